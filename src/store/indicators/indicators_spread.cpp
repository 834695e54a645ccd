#include "store/indicators/indicators_spread.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <utility>

#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "platform/checked_int.h"
#include "platform/errors.h"

namespace {

// Slots of the copy of one draw's numbers.
constexpr int32_t draw_slots = 7;
// Start of every "nearest distance" search: what a draw without a partner answers.
constexpr int32_t no_partner = 255;

int32_t distance(int32_t a, int32_t b) {
    const int32_t d = checked_sub(a, b);
    return d < 0 ? checked_neg(d) : d;
}

int32_t rounded_average(int32_t first_field, int32_t count) {
    const t_s_dm& table = active_work_set();
    int32_t sum = 0;
    if (first_field >= 0 && count <= tdm_field_count - first_field) {
        for (int32_t i = 0; i < count; ++i) sum = checked_add(sum, table.field(first_field + i));
    } else {
        for (int32_t i = 0; i < count; ++i) sum = checked_add(sum, table.get_field(first_field + i));
    }
    if (count == 0) throw float_error("浮点运算无效（零除以零）");
    return static_cast<int32_t>(std::trunc(static_cast<double>(sum) / count + 0.5));
}

// n[0..count) in ascending order (count at most 50).
using sorted_numbers = std::array<int32_t, tdm_field_count>;
void sort_into(const int32_t* n, int32_t count, sorted_numbers& out) {
    for (int32_t i = 0; i < count; ++i) {
        const int32_t v = n[i];
        int32_t j = i;
        for (; j > 0 && out[static_cast<std::size_t>(j - 1)] > v; --j)
            out[static_cast<std::size_t>(j)] = out[static_cast<std::size_t>(j - 1)];
        out[static_cast<std::size_t>(j)] = v;
    }
}

// The pairwise distance rule raises the overflow error when any two numbers lie 2^31 or more
// apart (their 32-bit difference, or its negation, does not fit); the two extremes tell.
void check_spread(int32_t low, int32_t high) {
    if (static_cast<int64_t>(high) - low > INT32_MAX) throw overflow_error("整数溢出");
}

// Bits v of the numbers v of n and of other (count each); false when one lies outside 0..63 (then no
// two of them are far enough apart to overflow). As unsigned, a negative number is above 63 too.
bool as_bit_pair(const int32_t* n, const int32_t* other, int32_t count, uint64_t& mine, uint64_t& theirs) {
    uint32_t any = 0;
    mine = 0;
    theirs = 0;
    for (int32_t i = 0; i < count; ++i) {
        const auto a = static_cast<uint32_t>(n[i]);
        const auto b = static_cast<uint32_t>(other[i]);
        any |= a | b;
        mine |= uint64_t{1} << (a & 63u);
        theirs |= uint64_t{1} << (b & 63u);
    }
    return any <= 63u;
}

// The largest distance from a number of mine to the nearest of theirs (not empty): theirs grows by
// one on both sides until it covers mine. Within 0..63 it never reaches no_partner.
int32_t largest_nearest_in(uint64_t mine, uint64_t theirs) {
    int32_t d = 0;
    for (uint64_t covered = theirs; (mine & ~covered) != 0; ++d) covered |= (covered << 1) | (covered >> 1);
    return d;
}

// Largest of the nearest distances from each number to the other numbers of the same draw, each
// nearest capped at no_partner: in ascending order the nearest is a neighbour.
int32_t largest_nearest_within(const int32_t* n, int32_t count) {
    sorted_numbers s;
    sort_into(n, count, s);
    check_spread(s[0], s[static_cast<std::size_t>(count - 1)]);
    int32_t largest = 0;
    for (int32_t i = 0; i < count; ++i) {
        int32_t nearest = no_partner;
        if (i > 0) nearest = std::min(nearest, s[static_cast<std::size_t>(i)] - s[static_cast<std::size_t>(i - 1)]);
        if (i + 1 < count)
            nearest = std::min(nearest, s[static_cast<std::size_t>(i + 1)] - s[static_cast<std::size_t>(i)]);
        largest = std::max(largest, nearest);
    }
    return largest;
}

// The same from each number of n to the nearest number of other (count each, at least 1); by bit
// sets where the numbers are small.
int32_t largest_nearest_to(const int32_t* n, const int32_t* other, int32_t count) {
    uint64_t mine = 0;
    uint64_t theirs = 0;
    if (as_bit_pair(n, other, count, mine, theirs)) return largest_nearest_in(mine, theirs);
    sorted_numbers a;
    sorted_numbers b;
    sort_into(n, count, a);
    sort_into(other, count, b);
    const auto last = static_cast<std::size_t>(count - 1);
    check_spread(b[0], a[last]);
    check_spread(a[0], b[last]);
    int32_t largest = 0;
    std::size_t j = 0;  // the first of b not below the current number
    for (std::size_t i = 0; i <= last; ++i) {
        const int32_t v = a[i];
        while (j <= last && b[j] < v) ++j;
        int32_t nearest = no_partner;
        if (j <= last) nearest = std::min(nearest, b[j] - v);
        if (j > 0) nearest = std::min(nearest, v - b[j - 1]);
        largest = std::max(largest, nearest);
    }
    return largest;
}

// The distance rule of z_pd/f_pd over the fields first_field .. first_field + count - 1.
int32_t distance_to_previous(int32_t first_field, int32_t count) {
    if (count > draw_slots) throw range_error("号码个数超出范围");
    t_s_dm& table = active_work_set();
    const int32_t row = table.rec_no();
    if (row <= 1) return 0;
    if (first_field >= 1 && first_field + count - 1 < tdm_field_count && row <= table.record_count()) {
        // Read in place; the cursor ends as the step back and forth leaves it.
        const int32_t* previous = std::as_const(table).row(row - 1).fields.data() + first_field;
        const int32_t* current = std::as_const(table).row(row).fields.data() + first_field;
        table.set_rec_no(row);
        return count > 0 ? largest_nearest_to(current, previous, count) : 0;
    }
    std::array<int32_t, draw_slots> previous{};
    table.prior();
    for (int32_t i = 0; i < count; ++i) previous[static_cast<std::size_t>(i)] = table.get_field(first_field + i);
    table.next();
    int32_t largest = 0;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t n = table.get_field(first_field + i);
        int32_t nearest = no_partner;
        for (int32_t j = 0; j < count; ++j) {
            const int32_t d = distance(n, previous[static_cast<std::size_t>(j)]);
            if (d < nearest) nearest = d;
        }
        if (nearest > largest) largest = nearest;
    }
    return largest;
}

}  // namespace

int32_t zb_z_aver() { return rounded_average(1, work_main_count); }

int32_t zb_f_aver() { return rounded_average(work_main_count + 1, work_extra_count); }

int32_t zb_z_pd() { return distance_to_previous(1, work_main_count); }

int32_t zb_f_pd() { return distance_to_previous(work_main_count + 1, work_extra_count); }

int32_t zb_z_sd() {
    const t_s_dm& table = active_work_set();
    const int32_t k = work_main_count;
    if (k < tdm_field_count) return k > 0 ? largest_nearest_within(table.row(table.rec_no()).fields.data() + 1, k) : 0;
    // More numbers than fields: read through the checked door, which raises at field 51.
    int32_t largest = 0;
    for (int32_t i = 1; i <= k; ++i) {
        const int32_t n = table.get_field(i);
        int32_t nearest = no_partner;
        for (int32_t j = 1; j <= k; ++j) {
            if (j == i) continue;
            const int32_t d = distance(n, table.get_field(j));
            if (d < nearest) nearest = d;
        }
        if (nearest > largest) largest = nearest;
    }
    return largest;
}
