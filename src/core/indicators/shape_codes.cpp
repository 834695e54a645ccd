/*
 * Reduces three integers to one shape value such as a sum, span or gap measure. Each function
 * reaches its input through take3, which rejects spans shorter than three and ignores values after
 * the third. Order matters for the gap-based and weighted results, as a, b and c are taken by
 * position.
 */
#include "core/indicators/shape_codes.h"

#include <algorithm>
#include <cmath>

#include "platform/checked_int.h"
#include "platform/errors.h"

namespace {
struct abc {
    int32_t a, b, c;
};

abc take3(std::span<const int32_t> values) {
    if (values.size() < 3) throw range_error("数组元素不足三个");
    return {values[0], values[1], values[2]};
}

int32_t checked_abs(int32_t v) { return v < 0 ? checked_neg(v) : v; }
int32_t gap(int32_t x, int32_t y) { return checked_abs(checked_sub(x, y)); }
int32_t sum3(const abc& v) { return checked_add(checked_add(v.a, v.b), v.c); }
}  // namespace

// For 2, 7, 9 the neighbouring gaps are 5 and 2, so the result is 3.
int32_t shape3_gap_diff(std::span<const int32_t> values) {
    const abc v = take3(values);
    return checked_abs(checked_sub(gap(v.a, v.b), gap(v.b, v.c)));
}

// For 1, 2, 3 this is 1 + 4 + 9 = 14.
int32_t shape3_weighted_sum(std::span<const int32_t> values) {
    const abc v = take3(values);
    return checked_add(checked_add(v.a, checked_mul(2, v.b)), checked_mul(3, v.c));
}

int32_t shape3_distinct_gaps(std::span<const int32_t> values) {
    const abc v = take3(values);
    const int32_t ab = gap(v.a, v.b);
    const int32_t bc = gap(v.b, v.c);
    const int32_t ac = gap(v.a, v.c);
    // Counts the different values among the three gaps: 1, 4, 7 has gaps 3, 3 and 6 and gives 2.
    int32_t distinct = 1;
    if (bc != ab) ++distinct;
    if (ac != ab && ac != bc) ++distinct;
    return distinct;
}

int32_t shape3_max(std::span<const int32_t> values) {
    const abc v = take3(values);
    return std::max({v.a, v.b, v.c});
}

int32_t shape3_min(std::span<const int32_t> values) {
    const abc v = take3(values);
    return std::min({v.a, v.b, v.c});
}

int32_t shape3_span(std::span<const int32_t> values) { return checked_sub(shape3_max(values), shape3_min(values)); }

// The wrap-around term is signed and depends on order: 1, 5, 8 compares 2, 4, 3 and gives 4, while
// 9, 0, 5 compares 13, 9, 5 and gives 13.
int32_t shape3_max_gap(std::span<const int32_t> values) {
    const abc v = take3(values);
    // a + 9 - c: the wrap-around gap of digits on a circle of ten.
    return std::max({checked_sub(checked_add(v.a, 9), v.c), gap(v.a, v.b), gap(v.b, v.c)});
}

int32_t shape3_int_mean(std::span<const int32_t> values) { return checked_div(shape3_sum(values), 3); }

int32_t shape3_nearest_mean(std::span<const int32_t> values) {
    const abc v = take3(values);
    // The mean to the nearest tenth, held in single precision like the distances.
    const double mean = static_cast<double>(sum3(v)) / 3.0;
    const float m = static_cast<float>(std::nearbyint(mean * 10.0) / 10.0);
    const float da = std::fabs(static_cast<float>(v.a) - m);
    const float db = std::fabs(static_cast<float>(v.b) - m);
    const float dc = std::fabs(static_cast<float>(v.c) - m);
    // The strict comparisons settle ties in favour of the later position: 5, 8, 5 has mean 6 and
    // distances 1, 2, 1, so c is returned. For 1, 2, 6 the mean is 3 and b is nearest.
    if (da < db && da < dc) return v.a;
    if (db < dc) return v.b;
    return v.c;
}

int32_t shape3_sum(std::span<const int32_t> values) { return sum3(take3(values)); }

// The remainder keeps the sign of the sum: 24 gives 4, -13 gives -3.
int32_t shape3_sum_tail(std::span<const int32_t> values) { return shape3_sum(values) % 10; }
