#pragma once
// The class of one value under the plain number attributes, as the class and shape functions of
// the formulas share them. Remainders keep the sign of the value (a negative value has a negative
// road and tail), as the formulas have always computed them.
#include <cmath>
#include <cstdint>

#include "store/indicators/indicators_sums.h"

// The twelve attributes, in the order of their label tables (attribute_label_tables).
enum class number_attribute {
    odd_even,
    prime,
    big_small,
    big_mid_small,
    road,
    repeat_skip,
    neighbour,
    yin_yang,
    rise,
    rise_flat_fall,
    cold_hot,
    above_below
};

// How many classes the attribute has: two or three.
constexpr int32_t class_count_of(number_attribute a) {
    switch (a) {
    case number_attribute::odd_even:
    case number_attribute::prime:
    case number_attribute::big_small:
    case number_attribute::yin_yang:
    case number_attribute::rise: return 2;
    default: return 3;
    }
}

// "奇偶": 0 odd, 1 even.
inline int32_t class_odd_even(int32_t v) { return v % 2 == 0 ? 1 : 0; }
// "质合": 0 prime (1 counts as prime), 1 composite (0 and negative values too).
inline int32_t class_prime(int32_t v) { return is_prime(v) ? 0 : 1; }
// "大小" by the last digit: 0 big, 1 small (a negative last digit is small).
inline int32_t class_big_small(int32_t v) { return v % 10 < 5 ? 1 : 0; }
// "阴阳": 0 for the tails 0, 3, 4, 6, 7, else 1.
inline int32_t class_yin_yang(int32_t v) { return tail_yinyang(v) == 1 ? 0 : 1; }
// "大中小" of the value itself: 0 above 5, 2 below 3, else 1.
inline int32_t class_big_mid_small(int32_t v) { return v > 5 ? 0 : (v < 3 ? 2 : 1); }
// The big/middle/small class of a number's tail.
inline int32_t tail_size(int32_t v) { return class_big_mid_small(v % 10); }
// "012路": the remainder of 3.
inline int32_t class_road(int32_t v) { return v % 3; }
// "上下平" against the level m: 0 above, 1 below, 2 level.
inline int32_t class_above_below(int32_t v, int32_t m) { return v > m ? 0 : (v < m ? 1 : 2); }

// The level of "上下平": the truncation of sum / count + 0.5 (count > 0). The sum is taken in 64 bits,
// so no 32-bit input overflows, and the level of 32-bit values fits 32 bits again.
inline int32_t level_of(int64_t sum, int64_t count) {
    return static_cast<int32_t>(std::trunc(static_cast<double>(sum) / static_cast<double>(count) + 0.5));
}
