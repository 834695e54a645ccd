// combine(f1..fn, kind): thirty aggregates of the values of f1..fn on the current draw, the
// features "奇数个数" (0) to "尾和" (29) of the windows that build these formulas.
#include <array>
#include <cmath>

#include "store/indicators/family_kinds.h"
#include "store/indicators/indicators_sums.h"
#include "formula/cursor_rules.h"
#include "formula/eval_scratch.h"
#include "formula/functions_combine.h"
#include "formula/functions_combine_support.h"
#include "formula/value_tables.h"
#include "platform/checked_int.h"

namespace {

// Computes one statistic, chosen by the last argument, over the values that n formulas take on the
// current draw. evaluate reads those values once into scratch storage, then the kind, and
// dispatches on it. The helpers see the array through this non-owning view, which must not outlive
// that storage. Only the comparison with the previous draw evaluates the formulas again, moving
// the shared cursor and putting it back. It and the distinct-value counts mark values in a table
// made for the one call.
struct values_t {
    const int32_t* x;
    int32_t n;
};

template <class Pred>
int32_t count_if(values_t v, Pred pred) {
    int32_t c = 0;
    for (int32_t i = 0; i < v.n; ++i) {
        if (pred(v.x[i])) ++c;
    }
    return c;
}

// The remainder takes the sign of x, so a negative value can match only remainder 0: -3 % 2 is -1,
// not 1.
int32_t count_remainder(values_t v, int32_t divisor, int32_t remainder) {
    return count_if(v, [&](int32_t x) { return x % divisor == remainder; });
}

int32_t neighbour_gap(values_t v, int32_t i) { return checked_gap(v.x[i + 1], v.x[i]); }

int32_t sum_of(values_t v) {
    int32_t s = 0;
    for (int32_t i = 0; i < v.n; ++i) s = checked_add(s, v.x[i]);
    return s;
}

int32_t average(values_t v) {
    const int32_t sum = sum_of(v);
    if (v.n == 0) throw float_error("浮点运算无效（0/0）");
    // Adding 0.5 before truncation rounds a positive mean half up: 3 and 4 give 3.5 + 0.5 = 4.
    return static_cast<int32_t>(std::trunc(static_cast<double>(sum) / v.n + 0.5));
}

int32_t distinct_tails(values_t v) {
    std::array<bool, 10> seen{};
    int32_t c = 0;
    for (int32_t i = 0; i < v.n; ++i) {
        const int32_t tail = v.x[i] % 10;
        // A negative tail would index before the array, so it is refused; -10 still passes, as its
        // remainder is 0.
        if (tail < 0) throw range_error("数值超出范围");
        if (!seen[static_cast<std::size_t>(tail)]) {
            seen[static_cast<std::size_t>(tail)] = true;
            ++c;
        }
    }
    return c;
}

// The number of distinct values among the given ones, each in 0..2000.
template <class ValueAt>
int32_t distinct_values(value_tables& tables, int32_t count, ValueAt value_at) {
    int32_t c = 0;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t x = value_at(i);
        if (tables.flag(x)) continue;
        // The flag stays set after the count, so a second count on the same table would skip these
        // values.
        tables.set_flag(x, true);
        ++c;
    }
    return c;
}

// With no values the two starting bounds remain, and the result is -1 - 9999999 = -10000000.
int32_t spread(values_t v) {
    int32_t largest = -1;
    int32_t smallest = 9999999;
    for (int32_t i = 0; i < v.n; ++i) {
        if (v.x[i] > largest) largest = v.x[i];
        if (v.x[i] < smallest) smallest = v.x[i];
    }
    return checked_sub(largest, smallest);
}

// Gaps are taken between neighbours in argument order, without sorting: 1, 4, 9 has gaps 3 and 5
// and gives 5. Fewer than two values give -1.
int32_t largest_gap(values_t v) {
    int32_t best = -1;
    for (int32_t i = 0; i + 1 < v.n; ++i) {
        const int32_t g = neighbour_gap(v, i);
        if (g > best) best = g;
    }
    return best;
}

// Fewer than two values leave the starting 999999 as the result.
int32_t smallest_gap(values_t v) {
    int32_t best = 999999;
    for (int32_t i = 0; i + 1 < v.n; ++i) {
        const int32_t g = neighbour_gap(v, i);
        if (g < best) best = g;
    }
    return best;
}

// Tails are taken before adding, so 15 and 27 give 5 + 7 = 12, while the tail of their sum 42 is
// 2.
int32_t sum_of_tails(values_t v) {
    int32_t s = 0;
    for (int32_t i = 0; i < v.n; ++i) s = checked_add(s, v.x[i] % 10);
    return s;
}

// Kinds 5 and 6 compare with f1..fn one draw back (the first draw is its own previous draw).
int32_t against_previous_draw(const tbtreenode& node, values_t v, int32_t kind, value_tables& tables) {
    const scratch_values previous_room(static_cast<std::size_t>(v.n));
    int32_t* previous = previous_room.data();
    // The row is saved before the move and restored right after the evaluation, so the caller
    // continues on the draw it started from.
    const int32_t row = current_row();
    move_back(1);
    values_of(node, v.n, previous);
    restore_row(row);
    // This kind compares position by position, the other asks whether a value occurred anywhere:
    // for 3, 5, 5 now and 5, 3, 5 before, this one gives 1 and the other 3.
    if (kind == statistic_kind::kept_values) {
        int32_t c = 0;
        for (int32_t i = 0; i < v.n; ++i) {
            if (v.x[i] == previous[i]) ++c;
        }
        return c;
    }
    for (int32_t i = 0; i < v.n; ++i) tables.set_flag(previous[i], true);
    return count_if(v, [&](int32_t x) { return tables.flag(x); });
}

}  // namespace

int32_t tbtreenode_combine::evaluate() const {
    const int32_t n = formula_count(*this, 1);
    value_tables tables;
    const scratch_values x_room(static_cast<std::size_t>(n));
    int32_t* x = x_room.data();
    values_of(*this, n, x);
    const int32_t kind = value_of(*this, n);
    const values_t v{x, n};
    switch (kind) {
    case statistic_kind::odd_count: return count_remainder(v, 2, 1);
    case statistic_kind::prime_count: return count_if(v, is_prime);
    case statistic_kind::rounded_mean: return average(v);
    case statistic_kind::distinct_tails: return distinct_tails(v);
    case statistic_kind::distinct_values: return distinct_values(tables, n, [&](int32_t i) { return x[i]; });
    case statistic_kind::values_of_previous_draw:
    case statistic_kind::kept_values: return against_previous_draw(*this, v, kind, tables);
    case statistic_kind::span: return spread(v);
    case statistic_kind::largest_step: return largest_gap(v);
    case statistic_kind::smallest_step: return smallest_gap(v);
    case statistic_kind::distinct_steps:
        // n values have n - 1 steps, and equal steps count once: 1, 4, 7, 9 has steps 3, 3, 2 and
        // gives 2.
        return n < 2 ? 0 : distinct_values(tables, n - 1, [&](int32_t i) { return neighbour_gap(v, i); });
    case statistic_kind::big_tail_count: return count_if(v, [](int32_t a) { return a % 10 >= 5; });
    case statistic_kind::tail_6_to_9_count: return count_if(v, [](int32_t a) { return a % 10 >= 6; });
    case statistic_kind::tail_3_to_5_count: return count_if(v, [](int32_t a) { return a % 10 >= 3 && a % 10 < 6; });
    case statistic_kind::tail_0_to_2_count: return count_if(v, [](int32_t a) { return a % 10 < 3; });
    case statistic_kind::road_0_count:
    case statistic_kind::road_0_count + 1:
    // The kinds of one divisor are consecutive, so the distance from the first is the remainder
    // sought.
    case statistic_kind::road_0_count + 2: return count_remainder(v, 3, kind - statistic_kind::road_0_count);
    case statistic_kind::mod4_0_count:
    case statistic_kind::mod4_0_count + 1:
    case statistic_kind::mod4_0_count + 2:
    case statistic_kind::mod4_0_count + 3: return count_remainder(v, 4, kind - statistic_kind::mod4_0_count);
    case statistic_kind::mod5_0_count:
    case statistic_kind::mod5_0_count + 1:
    case statistic_kind::mod5_0_count + 2:
    case statistic_kind::mod5_0_count + 3:
    case statistic_kind::mod5_0_count + 4: return count_remainder(v, 5, kind - statistic_kind::mod5_0_count);
    case statistic_kind::sum: return sum_of(v);
    case statistic_kind::sum_tail: return sum_of(v) % 10;
    case statistic_kind::tail_sum: return sum_of_tails(v);
    default: return 0;
    }
}
