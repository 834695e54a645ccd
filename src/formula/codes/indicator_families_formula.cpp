// The three formula families: two, three or up to twenty prediction formulas evaluated on the
// current draw (and, for some kinds, on earlier draws) and reduced to a shape code or a statistic.
#include <algorithm>
#include <array>
#include <cmath>

#include "store/draw_tables.h"
#include "store/indicators/family_kinds.h"
#include "store/indicators/formula_value_hook.h"
#include "formula/codes/indicator_families.h"
#include "store/indicators/indicators_sums.h"
#include "store/indicators/shape_codes.h"
#include "platform/checked_int.h"
#include "platform/errors.h"

namespace {

// Largest value that the kinds keeping a table of seen values accept.
constexpr int32_t max_seen_value = 2000;

// Values of the formulas on the current draw; false at the first formula that fails.
bool values_on_current(std::span<const std::string_view> formulas, std::span<int32_t> values) {
    for (std::size_t i = 0; i < formulas.size(); ++i) {
        values[i] = 0;
        // Stops at the first failure, so later slots are not written; callers must drop the whole
        // set on false.
        if (!evaluate_formula_text(formulas[i], values[i])) return false;
    }
    return true;
}

// Values on an earlier draw are taken whatever the interpreter's success flag says.
void values_on_moved(std::span<const std::string_view> formulas, std::span<int32_t> values) {
    for (std::size_t i = 0; i < formulas.size(); ++i) {
        // Clearing the slot first means a formula that fails without writing a result counts as 0
        // here, not as whatever the slot held before.
        values[i] = 0;
        evaluate_formula_text(formulas[i], values[i]);
    }
}

// Remainders keep the sign of the value, so a negative value has a class of 0 or below.
int32_t parity(int32_t v) { return v % 2; }
int32_t prime(int32_t v) { return is_prime(v) ? 1 : 0; }
int32_t big_tail(int32_t v) { return v % 10 >= 5 ? 1 : 0; }
int32_t road(int32_t v) { return v % 3; }
int32_t tail_class(int32_t v) {
    // Tails 0..2 give class 0, 3..5 class 1 and 6..9 class 2. A negative value has a remainder of
    // 0 or below and so lands in class 0.
    const int32_t t = v % 10;
    return t <= 2 ? 0 : (t <= 5 ? 1 : 2);
}
int32_t sorted_pair_code(int32_t a1, int32_t a2) { return pair_shape(pair_codes_3, a1, a2); }

// Formula values one and two draws back (on the first draws the nearest existing draw), with the
// cursor put back on the starting row.
template <std::size_t N>
struct earlier_values {
    std::array<int32_t, N> previous{};
    std::array<int32_t, N> before{};
};

template <std::size_t N>
earlier_values<N> values_back(std::span<const std::string_view> formulas, bool two_back) {
    earlier_values<N> e;
    t_s_dm& table = active_work_set();
    // The row is remembered by number because, near the start of the table, the two steps back may
    // cover fewer than two rows; stepping forward by two could then end on the wrong row.
    const int32_t row = table.rec_no();
    table.move_by(-1);
    values_on_moved(formulas, e.previous);
    // Without two_back the second step is skipped and before stays all zero, so it must not be
    // read in that case.
    if (two_back) {
        table.move_by(-1);
        values_on_moved(formulas, e.before);
    }
    table.set_rec_no(row);
    return e;
}

// Formula values on the previous draw, returning by the distance actually moved.
template <std::size_t N>
std::array<int32_t, N> values_one_back(std::span<const std::string_view> formulas) {
    std::array<int32_t, N> previous{};
    t_s_dm& table = active_work_set();
    const int32_t moved = table.move_by(-1);
    values_on_moved(formulas, previous);
    // move_by reports the signed distance covered, so negating it undoes exactly that: -1 is
    // answered by +1, and 0 on the first row by no move.
    table.move_by(-moved);
    return previous;
}

}  // namespace

// Reduces two formula values to one code. Pattern kinds keep which formula had which class by
// writing the classes as digits in base 2 or 3, count kinds add them up, and shape kinds pass both
// classes to sorted_pair_code. Only the repeat_skip and neighbour kinds evaluate the formulas on
// earlier draws. A result of 0 is ambiguous: it may be a real code, a failed formula or an
// unhandled kind.
int32_t zb_c_2zbzh(std::string_view formula1, std::string_view formula2, uint8_t kind) {
    const std::array<std::string_view, 2> formulas{formula1, formula2};
    std::array<int32_t, 2> v{};
    if (!values_on_current(formulas, v)) return 0;
    const int32_t x = v[0];
    const int32_t y = v[1];
    switch (kind) {
    case pair_kind::parity_pattern: return 2 * parity(x) + parity(y);
    case pair_kind::odd_count: return (parity(x) == 1) + (parity(y) == 1);
    case pair_kind::prime_pattern: return 2 * prime(x) + prime(y);
    case pair_kind::prime_count: return prime(x) + prime(y);
    case pair_kind::big_tail_pattern: return 2 * big_tail(x) + big_tail(y);
    case pair_kind::big_tail_count: return big_tail(x) + big_tail(y);
    // Values 14 and 28 have tails 4 and 8, classes 1 and 2, so the code is 3 * 1 + 2 = 5; swapped,
    // they give 3 * 2 + 1 = 7.
    case pair_kind::tail_class_pattern: return 3 * tail_class(x) + tail_class(y);
    case pair_kind::tail_class_shape: return sorted_pair_code(tail_class(x), tail_class(y));
    case pair_kind::road_pattern: return 3 * road(x) + road(y);
    case pair_kind::road_shape: return sorted_pair_code(road(x), road(y));
    case pair_kind::repeat_skip_pattern:
    case pair_kind::repeat_skip_shape: {
        // Both values are classed against the earlier values of both formulas, so x can match what
        // the second formula gave before.
        const auto e = values_back<2>(formulas, true);
        const int32_t a = repeat_skip_class(x, e.previous, e.before);
        const int32_t b = repeat_skip_class(y, e.previous, e.before);
        return kind == pair_kind::repeat_skip_pattern ? 3 * a + b : sorted_pair_code(a, b);
    }
    case pair_kind::neighbour_pattern:
    case pair_kind::neighbour_shape: {
        // Neighbours are looked up in the previous draw only, which saves evaluating the formulas
        // a second draw back.
        const auto e = values_back<2>(formulas, false);
        const int32_t a = neighbour_class(x, e.previous);
        const int32_t b = neighbour_class(y, e.previous);
        return kind == pair_kind::neighbour_pattern ? 3 * a + b : sorted_pair_code(a, b);
    }
    default: return 0;  // no shape of its own
    }
}

namespace {

using attribute_fn = int32_t (*)(int32_t);

int32_t identity(int32_t v) { return v; }

}  // namespace

// The three-value counterpart of zb_c_2zbzh. The attribute functions are handed to four small
// reducers, so a new attribute needs only a function and its cases. Kinds not listed in the switch
// fall through to the shape3 helpers in the default branch.
int32_t zb_c_3zbzh(const std::array<std::string_view, 3>& formulas, uint8_t kind) {
    std::array<int32_t, 3> v{};
    if (!values_on_current(formulas, v)) return 0;
    // The first formula takes the highest digit: parities 1, 0, 1 give 4 + 0 + 1 = 5.
    auto binary = [&v](attribute_fn a) { return 4 * a(v[0]) + 2 * a(v[1]) + a(v[2]); };
    // Classes 0..2 become base 3 digits: values 10, 5 and 9 have remainders 1, 2 and 0 by 3,
    // giving 9 + 6 + 0 = 15.
    auto ternary = [&v](attribute_fn a) { return 9 * a(v[0]) + 3 * a(v[1]) + a(v[2]); };
    auto sorted2 = [&v](attribute_fn a) { return triple_shape(triple_codes_2, a(v[0]), a(v[1]), a(v[2])); };
    auto sorted3 = [&v](attribute_fn a) { return triple_shape(triple_codes_3, a(v[0]), a(v[1]), a(v[2])); };
    switch (kind) {
    case triple_kind::parity_pattern: return binary(parity);
    case triple_kind::parity_shape: return sorted2(parity);
    case triple_kind::prime_pattern: return binary(prime);
    case triple_kind::prime_shape: return sorted2(prime);
    case triple_kind::big_tail_pattern: return binary(big_tail);
    case triple_kind::big_tail_shape: return sorted2(big_tail);
    case triple_kind::tail_class_pattern: return ternary(tail_class);
    case triple_kind::tail_class_shape: return sorted3(tail_class);
    case triple_kind::road_pattern: return ternary(road);
    case triple_kind::road_shape: return sorted3(road);
    case triple_kind::repeat_skip_pattern:
    case triple_kind::repeat_skip_shape: {
        const auto e = values_back<3>(formulas, true);
        std::array<int32_t, 3> c{};
        for (std::size_t i = 0; i < 3; ++i) c[i] = repeat_skip_class(v[i], e.previous, e.before);
        return kind == triple_kind::repeat_skip_pattern ? 9 * c[0] + 3 * c[1] + c[2]
                                                        : triple_shape(triple_codes_3, c[0], c[1], c[2]);
    }
    case triple_kind::neighbour_pattern:
    case triple_kind::neighbour_shape: {
        const auto e = values_back<3>(formulas, false);
        std::array<int32_t, 3> c{};
        for (std::size_t i = 0; i < 3; ++i) c[i] = neighbour_class(v[i], e.previous);
        return kind == triple_kind::neighbour_pattern ? 9 * c[0] + 3 * c[1] + c[2]
                                                      : triple_shape(triple_codes_3, c[0], c[1], c[2]);
    }
    default:
        // Statistics that need the current values alone are tried first, so the cursor moves only
        // for kinds that compare with the previous draw. The test is whether a statistic came
        // back, so one equal to 0 is returned as well.
        if (const auto statistic = shape3_statistic(kind, v)) return *statistic;
        if (shape3_compares_previous(kind)) return shape3_against_previous(kind, v, values_one_back<3>(formulas));
        return 0;  // 14..21 and above 38 have no shape of their own
    }
}

namespace {

// Marks of the values 0..2000 already seen; a value outside raises range_error.
class seen_values {
public:
    // Returns true only the first time a value is marked, which lets callers count distinct values
    // directly. The range check must come before the value is used as an index.
    bool mark(int32_t v) {
        if (v < 0 || v > max_seen_value) throw range_error("数值超出0..2000");
        const bool fresh = !seen_[static_cast<std::size_t>(v)];
        seen_[static_cast<std::size_t>(v)] = true;
        return fresh;
    }
    bool holds(int32_t v) const {
        if (v < 0 || v > max_seen_value) throw range_error("数值超出0..2000");
        return seen_[static_cast<std::size_t>(v)];
    }

private:
    // One slot more than max_seen_value, because 0 and 2000 are both accepted.
    std::array<bool, max_seen_value + 1> seen_{};
};

int32_t count_if_value(std::span<const int32_t> v, bool (*test)(int32_t)) {
    int32_t n = 0;
    for (int32_t x : v)
        if (test(x)) ++n;
    return n;
}

int32_t sum_of(std::span<const int32_t> v, int32_t (*term)(int32_t)) {
    int32_t s = 0;
    // Signed overflow is undefined in C++, so the terms are added through checked_add instead of a
    // plain +.
    for (int32_t x : v) s = checked_add(s, term(x));
    return s;
}

// Expects values of 0 or more: the remainder of a negative value is never positive, so it would
// miss the classes above 0. zb_c_zhfx turns negative values away before calling this.
int32_t count_mod(std::span<const int32_t> v, int32_t divisor, int32_t remainder) {
    int32_t n = 0;
    for (int32_t x : v)
        if (x % divisor == remainder) ++n;
    return n;
}

}  // namespace

int32_t zb_c_zhfx(std::span<const std::string_view> formulas, uint8_t kind) {
    // This check must stay ahead of the span below, which covers n elements of a store that holds
    // zhfx_max_formulas.
    if (formulas.size() > static_cast<std::size_t>(zhfx_max_formulas)) throw range_error("公式个数超过20个");
    const std::size_t n = formulas.size();
    std::array<int32_t, zhfx_max_formulas> store{};
    const std::span<int32_t> values(store.data(), n);
    if (!values_on_current(formulas, values)) return -1;
    // The cases below rely on this: remainders are used as array indexes and compared with 1,
    // which works only for values of 0 or more.
    for (int32_t x : values)
        if (x < 0) return -1;
    const std::span<const int32_t> v = values;

    switch (kind) {
    case statistic_kind::odd_count: return count_if_value(v, [](int32_t x) { return x % 2 == 1; });
    case statistic_kind::prime_count: return count_if_value(v, [](int32_t x) { return is_prime(x); });
    case statistic_kind::rounded_mean: {
        // An empty list would divide 0 by 0, and the resulting NaN has no defined conversion to an
        // integer.
        if (n == 0) return 0;
        const int32_t sum = sum_of(v, identity);
        // Halves round up, as no value is negative here: 3 and 4 average 3.5, which becomes 4.0
        // and gives 4; 1, 1 and 2 average 1.33, which becomes 1.83 and gives 1.
        return static_cast<int32_t>(std::trunc(static_cast<double>(sum) / static_cast<double>(n) + 0.5));
    }
    case statistic_kind::distinct_tails: {
        std::array<bool, 10> tails{};
        int32_t distinct = 0;
        for (int32_t x : v)
            if (!tails[static_cast<std::size_t>(x % 10)]) {
                tails[static_cast<std::size_t>(x % 10)] = true;
                ++distinct;
            }
        return distinct;
    }
    case statistic_kind::distinct_values: {
        // Unlike the tail count above, this kind limits the values themselves: one above 2000
        // raises range_error.
        seen_values seen;
        int32_t distinct = 0;
        for (int32_t x : v)
            if (seen.mark(x)) ++distinct;
        return distinct;
    }
    case statistic_kind::values_of_previous_draw:
    case statistic_kind::kept_values: {
        std::array<int32_t, zhfx_max_formulas> previous_store{};
        const std::span<int32_t> previous(previous_store.data(), n);
        t_s_dm& table = active_work_set();
        const int32_t row = table.rec_no();
        table.move_by(-1);
        values_on_moved(formulas, previous);
        table.set_rec_no(row);
        int32_t count = 0;
        // The first kind looks for each current value anywhere among the previous ones, the second
        // compares formula by formula. With 5, 5, 8 now and 1, 5, 2 before, the first counts both
        // fives and gives 2, the second gives 1.
        if (kind == statistic_kind::values_of_previous_draw) {
            seen_values seen;
            // The previous values have not been through the negative check above, so a negative
            // one raises range_error here instead of giving -1.
            for (int32_t p : previous) seen.mark(p);
            for (int32_t x : v)
                if (seen.holds(x)) ++count;
        } else {
            for (std::size_t i = 0; i < n; ++i)
                if (v[i] == previous[i]) ++count;
        }
        return count;
    }
    case statistic_kind::span: {
        // For an empty range minmax_element returns end iterators, which must not be dereferenced.
        if (n == 0) return 0;
        const auto [low, high] = std::minmax_element(v.begin(), v.end());
        return checked_sub(*high, *low);
    }
    case statistic_kind::largest_step:
    case statistic_kind::smallest_step:
    case statistic_kind::distinct_steps: {
        // With fewer than two values the loop never runs and the starting values are the answer:
        // -1 for the largest step, 999999 for the smallest and 0 for the distinct count. That -1
        // looks the same as the one for a failed formula.
        int32_t largest = -1;
        int32_t smallest = 999999;
        seen_values seen;
        int32_t distinct = 0;
        for (std::size_t i = 1; i < n; ++i) {
            // Steps are taken between neighbours in formula order, without sorting: 3, 9, 7, 1 has
            // steps 6, 2, 6, so the largest is 6, the smallest 2 and the distinct count 2.
            const int32_t d0 = checked_sub(v[i], v[i - 1]);
            const int32_t d = d0 < 0 ? checked_neg(d0) : d0;
            largest = std::max(largest, d);
            smallest = std::min(smallest, d);
            // The kind is tested first so that mark, with its limit of 2000, is reached only when
            // distinct steps are wanted; the other two kinds accept larger steps.
            if (kind == statistic_kind::distinct_steps && seen.mark(d)) ++distinct;
        }
        return kind == statistic_kind::largest_step ? largest
                                                    : (kind == statistic_kind::smallest_step ? smallest : distinct);
    }
    case statistic_kind::big_tail_count: return count_if_value(v, [](int32_t x) { return x % 10 >= 5; });
    case statistic_kind::tail_6_to_9_count: return count_if_value(v, [](int32_t x) { return x % 10 >= 6; });
    case statistic_kind::tail_3_to_5_count:
        return count_if_value(v, [](int32_t x) { return x % 10 >= 3 && x % 10 <= 5; });
    case statistic_kind::tail_0_to_2_count: return count_if_value(v, [](int32_t x) { return x % 10 <= 2; });
    case statistic_kind::road_0_count:
    case statistic_kind::road_0_count + 1:
    // The offset from the first kind of the group is the remainder to count, so the kinds of a
    // group must stay consecutive and in remainder order. The groups for 4 and 5 below work the
    // same way.
    case statistic_kind::road_0_count + 2: return count_mod(v, 3, kind - statistic_kind::road_0_count);
    case statistic_kind::mod4_0_count:
    case statistic_kind::mod4_0_count + 1:
    case statistic_kind::mod4_0_count + 2:
    case statistic_kind::mod4_0_count + 3: return count_mod(v, 4, kind - statistic_kind::mod4_0_count);
    case statistic_kind::mod5_0_count:
    case statistic_kind::mod5_0_count + 1:
    case statistic_kind::mod5_0_count + 2:
    case statistic_kind::mod5_0_count + 3:
    case statistic_kind::mod5_0_count + 4: return count_mod(v, 5, kind - statistic_kind::mod5_0_count);
    case statistic_kind::sum: return sum_of(v, identity);
    // The last digit of the total, while the next kind totals the last digits: 18 and 7 give 25
    // and so 5 here, but 8 + 7 = 15 there.
    case statistic_kind::sum_tail: return sum_of(v, identity) % 10;
    case statistic_kind::tail_sum: return sum_of(v, [](int32_t x) { return x % 10; });
    default: return 0;
    }
}
