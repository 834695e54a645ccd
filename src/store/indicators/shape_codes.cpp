/*
 * Reduces two or three draw values to small integers: a class of a single value, a shape number
 * looked up in a sorted-code table, or a statistic of three values. The shape3 routines read their
 * input through take3, so a short span raises before anything is computed. shape3_statistic picks
 * a routine by kind, while shape3_against_previous serves the kinds that also need the draw
 * before. Nothing is kept between calls.
 */
#include "store/indicators/shape_codes.h"

#include <algorithm>
#include <array>
#include <utility>
#include <cmath>

#include "store/indicators/family_kinds.h"
#include "store/indicators/indicators_sums.h"
#include "platform/checked_int.h"
#include "platform/errors.h"

namespace {
struct abc {
    int32_t a, b, c;
};

// Values past the third are ignored, so a longer draw is judged by its first three.
abc take3(std::span<const int32_t> values) {
    if (values.size() < 3) throw range_error("数组元素不足三个");
    return {values[0], values[1], values[2]};
}

int32_t sum3(const abc& v) { return checked_add(checked_add(v.a, v.b), v.c); }
}  // namespace

// The code is compared as a 64-bit number, so one that is negative or above 255 matches no entry
// instead of being cut down to a byte that might.
int32_t shape_code_index(std::span<const uint8_t> codes, int64_t code) {
    for (std::size_t i = 0; i < codes.size(); ++i)
        if (codes[i] == code) return static_cast<int32_t>(i);
    return -1;
}

int32_t pair_shape(std::span<const uint8_t> codes, int32_t c1, int32_t c2) {
    if (c2 < c1) std::swap(c1, c2);
    return shape_code_index(codes, 10 * int64_t{c1} + c2);
}

// Order does not matter: (2, 0, 1) sorts to 0, 1, 2, reads as 12 and has index 4 in
// triple_codes_3. The 64-bit elements keep the multiplication by 100 from overflowing.
int32_t triple_shape(std::span<const uint8_t> codes, int32_t c1, int32_t c2, int32_t c3) {
    std::array<int64_t, 3> s{c1, c2, c3};
    std::sort(s.begin(), s.end());
    return shape_code_index(codes, 100 * s[0] + 10 * s[1] + s[2]);
}

// The nearer draw wins: a value found in both draws gives 0.
int32_t repeat_skip_class(int32_t v, std::span<const int32_t> previous, std::span<const int32_t> before) {
    if (std::find(previous.begin(), previous.end(), v) != previous.end()) return 0;
    return std::find(before.begin(), before.end(), v) != before.end() ? 1 : 2;
}

// Repetition is tested before adjacency: 5 against 5 and 6 gives 2, not 0. Differences are taken
// in 64 bits so extreme values cannot overflow, and there is no wrap-around, so 9 and 0 are not
// neighbours.
int32_t neighbour_class(int32_t v, std::span<const int32_t> previous) {
    if (std::find(previous.begin(), previous.end(), v) != previous.end()) return 2;
    for (int32_t p : previous)
        if (static_cast<int64_t>(v) - p == 1 || static_cast<int64_t>(p) - v == 1) return 0;
    return 1;
}

int32_t shape3_gap_diff(std::span<const int32_t> values) {
    const abc v = take3(values);
    return checked_abs(checked_sub(checked_gap(v.a, v.b), checked_gap(v.b, v.c)));
}

int32_t shape3_weighted_sum(std::span<const int32_t> values) {
    const abc v = take3(values);
    return checked_add(checked_add(v.a, checked_mul(2, v.b)), checked_mul(3, v.c));
}

// The result runs from 1 to 3: 4, 4, 4 gives 1, 1, 3, 5 has gaps 2, 2, 4 and gives 2, and 1, 2, 4
// has gaps 1, 2, 3 and gives 3.
int32_t shape3_distinct_gaps(std::span<const int32_t> values) {
    const abc v = take3(values);
    const int32_t ab = checked_gap(v.a, v.b);
    const int32_t bc = checked_gap(v.b, v.c);
    const int32_t ac = checked_gap(v.a, v.c);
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

// The first term has a sign and depends on the order of the values: 1, 2, 9 gives the largest of
// 1, 1 and 7, but 9, 2, 1 gives the largest of 17, 7 and 1.
int32_t shape3_max_gap(std::span<const int32_t> values) {
    const abc v = take3(values);
    // a + 9 - c: the wrap-around gap of digits on a circle of ten.
    return std::max({checked_sub(checked_add(v.a, 9), v.c), checked_gap(v.a, v.b), checked_gap(v.b, v.c)});
}

int32_t shape3_int_mean(std::span<const int32_t> values) { return checked_div(shape3_sum(values), 3); }

int32_t shape3_nearest_mean(std::span<const int32_t> values) {
    const abc v = take3(values);
    // The mean to the nearest tenth, held in single precision like the distances.
    const double mean = static_cast<double>(sum3(v)) / 3.0;
    // For 1, 2, 4 the mean 2.33 becomes 2.3, the distances are about 1.3, 0.3 and 1.7, and the
    // result is 2.
    const float m = static_cast<float>(std::nearbyint(mean * 10.0) / 10.0);
    const float da = std::fabs(static_cast<float>(v.a) - m);
    const float db = std::fabs(static_cast<float>(v.b) - m);
    const float dc = std::fabs(static_cast<float>(v.c) - m);
    // The strict comparisons settle ties: 1, 1, 4 has distances 1, 1, 2, so the first value fails
    // here and the second is returned.
    if (da < db && da < dc) return v.a;
    if (db < dc) return v.b;
    return v.c;
}

int32_t shape3_sum(std::span<const int32_t> values) { return sum3(take3(values)); }

int32_t shape3_sum_tail(std::span<const int32_t> values) { return shape3_sum(values) % 10; }

// An unknown kind returns before the values are looked at, so even a short span gives nothing
// rather than an error.
std::optional<int32_t> shape3_statistic(int32_t kind, std::span<const int32_t> values) {
    switch (kind) {
    case triple_kind::gap_difference: return shape3_gap_diff(values);
    case triple_kind::weighted_sum: return shape3_weighted_sum(values);
    case triple_kind::distinct_gaps: return shape3_distinct_gaps(values);
    case triple_kind::largest_gap: return shape3_max_gap(values);
    case triple_kind::span: return shape3_span(values);
    case triple_kind::integer_mean: return shape3_int_mean(values);
    case triple_kind::largest: return shape3_max(values);
    case triple_kind::nearest_mean: return shape3_nearest_mean(values);
    case triple_kind::smallest: return shape3_min(values);
    case triple_kind::sum: return shape3_sum(values);
    case triple_kind::sum_tail: return shape3_sum_tail(values);
    default: return std::nullopt;
    }
}

// The range test relies on the kept kinds being numbered without a gap; a kind added between them
// also needs a case in shape3_against_previous, or it counts as 0.
bool shape3_compares_previous(int32_t kind) {
    return kind == triple_kind::repeated_values ||
           (kind >= triple_kind::kept_parity && kind <= triple_kind::kept_value);
}

int32_t shape3_against_previous(int32_t kind, std::span<const int32_t> values, std::span<const int32_t> previous) {
    const abc v = take3(values);
    const abc p = take3(previous);
    const std::array<int32_t, 3> now{v.a, v.b, v.c};
    const std::array<int32_t, 3> before{p.a, p.b, p.c};
    // Each current value counts separately: 3, 3, 5 after 3, 7, 8 gives 2, while 3, 7, 8 after 3,
    // 3, 5 gives 1.
    if (kind == triple_kind::repeated_values)
        return static_cast<int32_t>(std::count_if(now.begin(), now.end(), [&](int32_t x) {
            return std::find(before.begin(), before.end(), x) != before.end();
        }));
    // Compares position by position, unlike the repeated count: 1, 2, 3 after 3, 2, 1 keeps three
    // parities but one value.
    auto kept = [&](auto rule) {
        int32_t n = 0;
        for (std::size_t i = 0; i < 3; ++i) n += rule(now[i]) == rule(before[i]);
        return n;
    };
    switch (kind) {
    case triple_kind::kept_parity: return kept([](int32_t x) { return x % 2; });
    case triple_kind::kept_prime: return kept([](int32_t x) { return is_prime(x); });
    case triple_kind::kept_road: return kept([](int32_t x) { return x % 3; });
    case triple_kind::kept_small_tail: return kept([](int32_t x) { return x % 10 < 5; });
    case triple_kind::kept_value: return kept([](int32_t x) { return x; });
    default: return 0;
    }
}
