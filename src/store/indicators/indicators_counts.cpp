/*
 * Counts how many main numbers of the current draw meet a condition such as parity, primality,
 * size, tail, remainder or zone. Most functions pass a predicate to count_main, which scans
 * positions 1..k of the current view, so a repeated number counts at each position. The
 * distinct-tail count scans the view itself, because it must remember which tails it has met.
 */
#include "store/indicators/indicators_counts.h"

#include "store/indicators/indicators_main_numbers.h"
#include "store/indicators/indicators_sums.h"
#include "store/indicators/zones.h"
#include "platform/checked_int.h"

namespace {
template <class Test>
int32_t count_main(Test test) {
    const main_numbers_view m = current_main_numbers();
    int32_t count = 0;
    for (int32_t i = 1; i <= m.k; ++i) {
        if (test(m.n[i])) ++count;
    }
    return count;
}

int32_t count_remainder(int32_t divisor, int32_t remainder) {
    return count_main([=](int32_t n) { return n % divisor == remainder; });
}
}  // namespace

int32_t zb_z_jsgs() {
    return count_main([](int32_t n) { return n % 2 == 1; });
}
int32_t zb_z_zsgs() { return count_main(is_prime); }

int32_t zb_z_dsgs() {
    // The threshold is half the width of the range, not shifted by main_min.
    const int32_t threshold = checked_div(checked_add(checked_sub(main_max, main_min), 1), 2);
    // With main_min 1 and main_max 33 the threshold is 33 / 2 = 16, so 17 is counted and 16 is
    // not.
    return count_main([threshold](int32_t n) { return n > threshold; });
}

int32_t zb_z_gwgs() {
    return count_main([](int32_t n) { return n % 10 >= 5; });
}

int32_t zb_z_wzgs() {
    const main_numbers_view m = current_main_numbers();
    uint32_t seen = 0;  // bit tail + 9: tails of negative numbers run down to -9
    // Equal tails set the same bit: 3, 13 and 25 set bits 12, 12 and 14, giving a count of 2.
    for (int32_t i = 1; i <= m.k; ++i) seen |= 1u << (m.n[i] % 10 + 9);
    return __builtin_popcount(seen);
}

int32_t zb_z_c3y0() { return count_remainder(3, 0); }
int32_t zb_z_c3y1() { return count_remainder(3, 1); }
int32_t zb_z_c3y2() { return count_remainder(3, 2); }
int32_t zb_z_c4y0() { return count_remainder(4, 0); }
int32_t zb_z_c4y1() { return count_remainder(4, 1); }
int32_t zb_z_c4y2() { return count_remainder(4, 2); }
int32_t zb_z_c4y3() { return count_remainder(4, 3); }
int32_t zb_z_c5y0() { return count_remainder(5, 0); }
int32_t zb_z_c5y1() { return count_remainder(5, 1); }
int32_t zb_z_c5y2() { return count_remainder(5, 2); }
int32_t zb_z_c5y3() { return count_remainder(5, 3); }
int32_t zb_z_c5y4() { return count_remainder(5, 4); }

int32_t zb_z_3fq_1qgs() {
    const int32_t c1 = zone_bounds(3)[1];
    return count_main([c1](int32_t n) { return n <= c1; });
}

int32_t zb_z_3fq_2qgs() {
    const int32_t c1 = zone_bounds(3)[1];
    const int32_t c2 = zone_bounds(3)[2];
    // The lower bound is exclusive and the upper inclusive, so zones do not overlap: with bounds
    // 11 and 22, 11 belongs to the first zone and 12..22 to this one.
    return count_main([c1, c2](int32_t n) { return n > c1 && n <= c2; });
}

int32_t zb_z_3fq_3qgs() {
    const int32_t c2 = zone_bounds(3)[2];
    const int32_t c3 = zone_bounds(3)[3];
    return count_main([c2, c3](int32_t n) { return n > c2 && n <= c3; });
}
