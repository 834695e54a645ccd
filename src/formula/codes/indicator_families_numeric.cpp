// The eleven numeric families. They work on fixed local counters and copies, without allocation.
#include <algorithm>
#include <array>
#include <utility>

#include "store/draw_tables.h"
#include "formula/codes/indicator_families.h"
#include "store/indicators/family_kinds.h"
#include "store/indicators/indicators_main_numbers.h"
#include "store/indicators/indicators_sums.h"
#include "store/indicators/occurrence_index.h"
#include "store/indicators/omission_cache.h"
#include "store/lottery_types.h"
#include "store/indicators/zones.h"
#include "platform/checked_int.h"
#include "platform/errors.h"

namespace {

// Slots of the copy of one draw's main numbers.
constexpr int32_t draw_slots = 7;
// Two numbers in 0..49 differ by at most 49, so the counter table of the difference families has
// 50 slots, 0..49.
constexpr int32_t max_difference = 49;
constexpr int32_t max_pair_sum = 98;
constexpr int32_t max_counted_number = 49;
// Zone z is read from bounds[z - 1] and bounds[z], so 50 slots serve zones 1..49.
constexpr int32_t zone_bound_slots = 50;

using draw_copy = std::array<uint8_t, draw_slots>;

void check_draw_slots(int32_t k) {
    if (k > draw_slots) throw range_error("号码个数超过7个");
}

// The main numbers of the current row as bytes (each must be 0..255).
draw_copy copy_main_numbers() {
    const main_numbers_view v = current_main_numbers();
    // This has to come before the loop: copy has slots 0..6, so an eighth number would be written
    // behind the array.
    check_draw_slots(v.k);
    draw_copy copy{};
    for (int32_t i = 1; i <= v.k; ++i) copy[static_cast<std::size_t>(i - 1)] = checked_byte(v.n[i]);
    return copy;
}

int32_t distance(int32_t a, int32_t b) {
    const int32_t d = checked_sub(a, b);
    return d < 0 ? checked_neg(d) : d;
}

// A byte result that grows by add.
void add_to_byte(int32_t& result, int32_t add) { result = checked_byte(static_cast<int64_t>(result) + add); }

// Adds one to the byte counter of a difference or sum, which must lie in 0..last.
template <std::size_t N>
void count_at(std::array<uint8_t, N>& counters, int32_t index) {
    // Both ends are tested before indexing, so a pair outside the table raises instead of changing
    // memory next to it. With N = 50 the last accepted index is 49.
    if (index < 0 || static_cast<std::size_t>(index) >= N) throw range_error("计数序号超出范围");
    counters[static_cast<std::size_t>(index)] = checked_byte(counters[static_cast<std::size_t>(index)] + 1);
}

template <std::size_t N>
int32_t counter_value(const std::array<uint8_t, N>& counters, uint8_t index) {
    // The value asked for must itself lie in the table: with N = 50, parameter 49 answers a count,
    // while 50 raises rather than giving 0.
    if (index >= N) throw range_error("计数序号超出范围");
    return counters[index];
}

// Pairs of main numbers of this draw, taken by difference or by sum.
template <std::size_t N, typename Combine>
int32_t pairs_in_draw(uint8_t parameter, Combine combine) {
    // All pairs are counted before the one asked for is read, so a single pair outside 0..N-1
    // raises whatever parameter is. For 3, 8, 13 by difference, slot 5 holds 2 and slot 10 holds
    // 1; parameter 5 gives 2.
    std::array<uint8_t, N> counters{};
    const main_numbers_view v = current_main_numbers();
    // j starts after i, so each unordered pair is taken once; seven numbers make 21 pairs.
    for (int32_t i = 1; i <= v.k; ++i)
        for (int32_t j = i + 1; j <= v.k; ++j) count_at(counters, combine(v.n[i], v.n[j]));
    return counter_value(counters, parameter);
}

// Pairs (number of the previous draw, number of this draw). On the first draw the previous draw
// is the draw itself.
template <std::size_t N, typename Combine>
int32_t pairs_with_previous(uint8_t parameter, Combine combine) {
    // Tested before the cursor moves, so a count refused here leaves the table where it was.
    check_draw_slots(work_main_count);
    t_s_dm& table = active_work_set();
    // The way back uses the reported move, not a fixed 1, so the cursor also ends on the right row
    // when there is no earlier draw to step to.
    const int32_t moved = table.move_by(-1);
    const draw_copy previous = copy_main_numbers();
    table.move_by(-moved);
    std::array<uint8_t, N> counters{};
    // Taken only after the cursor is back, so that it shows this draw; the previous one lives on
    // in the copy.
    const main_numbers_view v = current_main_numbers();
    // Each number meets each number: six against six give 36 pairs. p counts from 0 in the copy, c
    // from 1 in the view.
    for (int32_t p = 0; p < v.k; ++p)
        for (int32_t c = 1; c <= v.k; ++c) count_at(counters, combine(v.n[c], previous[static_cast<std::size_t>(p)]));
    return counter_value(counters, parameter);
}

int32_t pair_difference(int32_t a, int32_t b) { return distance(a, b); }
int32_t pair_sum(int32_t a, int32_t b) { return checked_add(a, b); }

// Looks only at the row under the cursor and does not move it; the callers do the stepping and
// test bof() first.
bool holds_main_number(const t_s_dm& table, int32_t number) {
    const int32_t* fields = table.row(table.rec_no()).fields.data();
    for (int32_t i = 1; i <= work_main_count; ++i)
        if (fields[i] == number) return true;
    return false;
}

}  // namespace

int32_t zb_c_cz(uint8_t difference) { return pairs_in_draw<max_difference + 1>(difference, pair_difference); }

int32_t zb_c_hz(uint8_t sum) { return pairs_in_draw<max_pair_sum + 1>(sum, pair_sum); }

// Difference 0 counts the numbers repeated from the previous draw. On the first draw, paired with
// itself, k different numbers give k.
int32_t zb_c_xw_cz(uint8_t difference) { return pairs_with_previous<max_difference + 1>(difference, pair_difference); }

int32_t zb_c_xw_hz(uint8_t sum) { return pairs_with_previous<max_pair_sum + 1>(sum, pair_sum); }

// A number's omission is how many draws lie between this one and the last earlier draw holding it.
// Mode 0 counts the numbers whose omission is in low..high, both ends included; another mode adds
// those numbers up.
int32_t zb_c_ylz(uint8_t mode, uint8_t low, uint8_t high) {
    t_s_dm& table = active_work_set();
    const main_numbers_view v = current_main_numbers();
    const int32_t k = v.k;
    // Indexed from 1 like the fields of a row. The numbers are copied because the walk takes the
    // cursor off this draw.
    std::array<int32_t, tdm_field_count> numbers{};
    std::array<int32_t, tdm_field_count> omission{};
    for (int32_t i = 1; i <= k; ++i) numbers[static_cast<std::size_t>(i)] = v.n[i];
    const int32_t row = table.rec_no();
    omission_lookup cached(table, omission_domain::main_numbers);
    if (cached.ready()) {
        for (int32_t i = 1; i <= k; ++i)
            omission[static_cast<std::size_t>(i)] = cached.omission(numbers[static_cast<std::size_t>(i)]);
    } else {
        // One backward walk settles the omissions of all numbers; a number's omission is the count
        // of rows passed before the first row holding it, or all earlier rows when none does.
        std::array<bool, tdm_field_count> settled{};
        int32_t passed = 0;
        // Numbers not yet found; at 0 the walk can stop early.
        int32_t open = k;
        // Starts one row back, so this draw does not settle its own numbers. From row 10, a number
        // last drawn in row 7 sees rows 9 and 8 pass and gets 2.
        for (table.prior(); open > 0 && !table.bof(); table.prior()) {
            for (int32_t i = 1; i <= k; ++i) {
                const auto s = static_cast<std::size_t>(i);
                if (!settled[s] && holds_main_number(table, numbers[s])) {
                    settled[s] = true;
                    omission[s] = passed;
                    --open;
                }
            }
            ++passed;
        }
        for (int32_t i = 1; i <= k; ++i)
            if (!settled[static_cast<std::size_t>(i)]) omission[static_cast<std::size_t>(i)] = passed;
        // passed + 1 is the number of prior() calls the walk made, including the one after which
        // it ended.
        cached.walked(passed + 1);
    }
    table.set_rec_no(row);
    int32_t result = 0;
    for (int32_t i = 1; i <= k; ++i) {
        const auto s = static_cast<std::size_t>(i);
        if (omission[s] >= low && omission[s] <= high) add_to_byte(result, mode == 0 ? 1 : numbers[s]);
    }
    return result;
}

// Finds which numbers of this draw also came in a window of earlier draws. At row 10, skips 0 and
// 2 mean rows 9, 8 and 7. Mode 0 counts the numbers found, another mode adds them up.
int32_t zb_c_gqch(uint8_t mode, int32_t first_skip, int32_t last_skip) {
    const draw_copy numbers = copy_main_numbers();
    const int32_t k = work_main_count;
    std::array<bool, draw_slots> hit{};
    t_s_dm& table = active_work_set();
    const int32_t row = table.rec_no();
    table.move_by(checked_neg(checked_add(first_skip, 1)));
    // Widened before the subtraction so that far apart skips cannot overflow. A last_skip below
    // first_skip gives no rounds and the result 0.
    const int64_t rounds = static_cast<int64_t>(last_skip) - first_skip + 1;
    for (int64_t r = 0; r < rounds && !table.bof(); ++r) {
        // A flag, not a counter: a number found in several draws of the window still contributes
        // once.
        for (int32_t i = 0; i < k; ++i)
            if (holds_main_number(table, numbers[static_cast<std::size_t>(i)])) hit[static_cast<std::size_t>(i)] = true;
        table.move_by(-1);
    }
    table.set_rec_no(row);
    int32_t result = 0;
    for (int32_t i = 0; i < k; ++i)
        if (hit[static_cast<std::size_t>(i)]) add_to_byte(result, mode == 0 ? 1 : numbers[static_cast<std::size_t>(i)]);
    return result;
}

namespace {

// Attribute of a number for c_twyc by kind; kinds above 4 have none.
int32_t twyc_attribute(uint8_t kind, int32_t n) {
    const int32_t tail = n % 10;
    switch (kind) {
    case twyc_kind::parity: return n % 2;
    case twyc_kind::prime: return is_prime(n) ? 1 : 0;
    case twyc_kind::road: return n % 3;
    case twyc_kind::small_tail: return tail < 5 ? 1 : 0;
    // Tails 0..2, 3..6 and 7..9 give 0, 1 and 2, so 27 gives 2. Kinds above tail_class would land
    // here too, which is why zb_c_twyc returns before asking for them.
    default: return tail <= 2 ? 0 : (tail <= 6 ? 1 : 2);  // twyc_kind::tail_class
    }
}

}  // namespace

// Compares position by position, not set against set. With 14 now and 25 earlier in the same
// position, parity (0 and 1) differs, but the tail class (1 and 1) agrees and the position counts.
int32_t zb_c_twyc(uint8_t mode, uint8_t kind, int32_t skip) {
    const draw_copy current = copy_main_numbers();
    const int32_t k = work_main_count;
    t_s_dm& table = active_work_set();
    const int32_t moved = table.move_by(checked_neg(checked_add(skip, 1)));
    const draw_copy earlier = copy_main_numbers();
    table.move_by(-moved);
    // Tested after both copies, so a draw that cannot be copied raises even for an unknown kind,
    // and the cursor is already back.
    if (kind > twyc_kind::tail_class) return 0;
    int32_t result = 0;
    for (int32_t i = 0; i < k; ++i) {
        const auto s = static_cast<std::size_t>(i);
        if (twyc_attribute(kind, current[s]) == twyc_attribute(kind, earlier[s]))
            add_to_byte(result, mode == 0 ? 1 : current[s]);
    }
    return result;
}

int32_t zb_c_fq(uint8_t mode, uint8_t zones, uint8_t zone) {
    std::array<int32_t, zone_bound_slots> bounds{};
    partition_range(zones, 1, main_max, bounds);
    // Keeps both bounds[zone - 1] and bounds[zone] inside the array.
    if (zone < 1 || zone >= zone_bound_slots) throw range_error("分区序号超出范围");
    if (zone > zones) return 0;  // only zones 1..zones have bounds
    // A zone begins one above the upper bound of the zone before it: with bounds 0, 11, 22, zone 2
    // covers 12..22.
    const int32_t low = checked_add(bounds[zone - 1u], 1);
    const int32_t high = bounds[zone];
    const main_numbers_view v = current_main_numbers();
    int32_t result = 0;
    for (int32_t i = 1; i <= v.k; ++i)
        if (v.n[i] >= low && v.n[i] <= high) add_to_byte(result, mode == 0 ? 1 : v.n[i]);
    return result;
}

int32_t zb_c_ys(uint8_t mode, uint8_t divisor, uint8_t remainder) {
    const main_numbers_view v = current_main_numbers();
    if (divisor == 0) throw division_error("除数为零");
    int32_t result = 0;
    // A remainder not below divisor matches nothing. Of 3, 8, 14 with divisor 5 and remainder 3,
    // mode 0 gives 2 and another mode 11.
    for (int32_t i = 1; i <= v.k; ++i)
        if (v.n[i] % divisor == remainder) add_to_byte(result, mode == 0 ? 1 : v.n[i]);
    return result;
}

namespace {

// 0 is refused like 50, so slot 0 of the count table stays unused.
int32_t counted_number_index(int32_t n) {
    if (n < 1 || n > max_counted_number) throw range_error("号码超出1..49");
    return n;
}

}  // namespace

int32_t zb_c_lwr(int32_t draws, int32_t low, int32_t high) {
    if (main_max > max_counted_number) throw range_error("号码范围超过49");
    std::array<int32_t, max_counted_number + 1> counts{};
    t_s_dm& table = active_work_set();
    const int32_t k = current_main_numbers().k;
    const int32_t row = table.rec_no();
    // Near the start fewer draws exist and the counts cover just those; draws of 0 or less leaves
    // every count at 0.
    for (int32_t d = 0; d < draws; ++d) {
        table.prior();
        if (table.bof()) break;
        const int32_t* fields = std::as_const(table).row(table.rec_no()).fields.data();
        for (int32_t i = 1; i <= k; ++i) ++counts[static_cast<std::size_t>(counted_number_index(fields[i]))];
    }
    table.set_rec_no(row);
    const main_numbers_view v = current_main_numbers();
    int32_t result = 0;
    for (int32_t i = 1; i <= v.k; ++i) {
        const int32_t c = counts[static_cast<std::size_t>(counted_number_index(v.n[i]))];
        if (c >= low && c <= high) add_to_byte(result, 1);
    }
    return result;
}

int32_t zb_c_same(uint8_t ignored, int32_t draws, uint8_t minimum) {
    const main_numbers_view v = current_main_numbers();
    check_draw_slots(v.k);
    std::array<int32_t, draw_slots> numbers{};
    for (int32_t i = 0; i < v.k; ++i) numbers[static_cast<std::size_t>(i)] = v.n[i + 1];
    t_s_dm& table = active_work_set();
    const int32_t row = table.rec_no();
    int32_t result = 0;
    for (int32_t d = 0; d < draws; ++d) {
        table.move_by(-1);
        if (table.bof()) break;
        int32_t shared = 0;
        for (int32_t i = 0; i < v.k; ++i)
            if (holds_main_number(table, numbers[static_cast<std::size_t>(i)])) ++shared;
        // Counts draws, not numbers: with minimum 2, a draw sharing 5 and 9 adds one. minimum 0
        // accepts each draw visited.
        if (shared >= minimum) ++result;
    }
    table.set_rec_no(row);
    return result;
}

// ---- Passes over a whole table ----

namespace {

// The working main count of the family passes; false where every draw raises in the door.
bool family_main_count(int32_t& k) {
    // Fields are read at 1..k, so k has to stay below tdm_field_count; a negative count becomes 0
    // and makes the loops empty.
    if (work_main_count >= tdm_field_count) return false;
    k = work_main_count < 0 ? 0 : work_main_count;
    return true;
}

// What add_to_byte makes of the additions: nothing when a partial sum leaves 0..255 (the door
// raises there).
class byte_sum {
public:
    void add(int32_t v) {
        sum_ += v;
        // The failure sticks, because add_to_byte raises at the first bad partial sum: 250 + 10
        // fails even if a later addend would bring the sum back.
        if (sum_ < 0 || sum_ > 255) failed_ = true;
    }
    // The sum as the draw's value, or the draw left to the door.
    void put(series_fill& out, int32_t row) const {
        if (failed_) {
            out.leave_to_door(row);
        } else {
            out.set(row, static_cast<int32_t>(sum_));
        }
    }

private:
    int64_t sum_ = 0;
    bool failed_ = false;
};

}  // namespace

bool c_ylz_series(uint8_t mode, uint8_t low, uint8_t high, t_s_dm& table, series_fill& out) {
    int32_t k = 0;
    if (!family_main_count(k)) return false;
    occurrence_index index;
    index_domain(index, table, omission_domain::main_numbers);
    for (int32_t r = 1; r <= out.rows(); ++r) {
        const int32_t* f = std::as_const(table).row(r).fields.data();
        byte_sum result;
        for (int32_t i = 1; i <= k; ++i) {
            // Must agree with the walk in zb_c_ylz, which does not count the row holding the
            // number.
            const int32_t om = omission_since(index.latest_before(f[i], r), r);
            if (om >= low && om <= high) result.add(mode == 0 ? 1 : f[i]);
        }
        result.put(out, r);
    }
    return true;
}

bool c_gqch_series(uint8_t mode, int32_t first_skip, int32_t last_skip, t_s_dm& table, series_fill& out) {
    int32_t k = 0;
    // Cases the pass does not reproduce are refused as a whole, before the index is built.
    if (!family_main_count(k) || k > draw_slots || first_skip < 0 || last_skip < first_skip) return false;
    occurrence_index index;
    index_domain(index, table, omission_domain::main_numbers);
    for (int32_t r = 1; r <= out.rows(); ++r) {
        const int32_t* f = std::as_const(table).row(r).fields.data();
        bool bytes = true;
        for (int32_t i = 1; i <= k; ++i) bytes = bytes && f[i] >= 0 && f[i] <= 255;
        if (!bytes) {
            out.leave_to_door(r);  // the copy of the draw refuses the number
            continue;
        }
        // The draws first_skip + 1 .. last_skip + 1 back, as far as they exist.
        const int64_t newest = static_cast<int64_t>(r) - first_skip - 1;
        // With the lower end held at 1 or more, an answer below row 1 cannot pass the test.
        const int64_t oldest = std::max<int64_t>(1, static_cast<int64_t>(r) - last_skip - 1);
        byte_sum result;
        // latest_before gets newest + 1 so that newest itself is included. Checking the latest
        // occurrence is enough: if it is older than oldest, so are the others.
        for (int32_t i = 1; newest >= 1 && i <= k; ++i)
            if (index.latest_before(f[i], static_cast<int32_t>(newest + 1)) >= oldest) result.add(mode == 0 ? 1 : f[i]);
        result.put(out, r);
    }
    return true;
}

bool c_lwr_series(int32_t draws, int32_t low, int32_t high, t_s_dm& table, series_fill& out) {
    int32_t k = 0;
    if (!family_main_count(k) || main_max > max_counted_number) return false;
    // Checked once for the whole table, so the loops below can index the counters by a number
    // directly.
    if (!main_numbers_within(table, k, 1, max_counted_number)) return false;
    // step lets the same function add a row or, when negative, take it out again.
    const auto add = [k](std::array<int32_t, max_counted_number + 1>& c, const int32_t* f, int32_t step) {
        for (int32_t i = 1; i <= k; ++i) c[static_cast<std::size_t>(f[i])] += step;
    };
    sliding_window<std::array<int32_t, max_counted_number + 1>, decltype(add)> window(table, draws, add);
    for (int32_t r = 1; r <= out.rows(); ++r) {
        // Has to run before the counters are read for row r.
        window.before(r);
        const int32_t* f = std::as_const(table).row(r).fields.data();
        byte_sum result;
        for (int32_t i = 1; i <= k; ++i) {
            const int32_t c = window.counters[static_cast<std::size_t>(f[i])];
            if (c >= low && c <= high) result.add(1);
        }
        result.put(out, r);
    }
    return true;
}
