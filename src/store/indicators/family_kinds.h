#pragma once
// Named kinds of the formula families: the number after ":" in a c_2zbzh, c_3zbzh or c_zhfx code
// says what the values of its formulas are reduced to. The shape statistics of c_3zbzh (22..38)
// are also kinds of the formula function e_3zbxt, and those of c_zhfx the kinds of combine.
//
// Attributes: parity (odd 1), prime, big tail (tail 5..9), tail class (0-2, 3-5, 6-9), road (mod 3),
// "复隔中" (repeat / skip / middle against the two draws before) and "邻孤传" (against the draw
// before). A pattern reads the attributes in order as one number; a shape is the sorted multiset's
// index in its shape-code table.
#include <cstdint>

// c_twyc: the attribute compared position by position with an earlier draw.
namespace twyc_kind {
enum : uint8_t {
    parity = 0,
    prime = 1,
    road = 2,
    small_tail = 3,  // tail 0..4
    tail_class = 4,  // tails 0-2, 3-6, 7-9 (not the 3-5 of the formula families)
};
}  // namespace twyc_kind

// c_2zbzh: two values.
namespace pair_kind {
enum : uint8_t {
    parity_pattern = 0,
    odd_count = 1,
    prime_pattern = 2,
    prime_count = 3,
    big_tail_pattern = 4,
    big_tail_count = 5,
    tail_class_pattern = 6,
    tail_class_shape = 7,
    road_pattern = 8,
    road_shape = 9,
    repeat_skip_pattern = 10,
    repeat_skip_shape = 11,
    neighbour_pattern = 12,
    neighbour_shape = 13,
};
}  // namespace pair_kind

// c_3zbzh: three values; from 22 on also e_3zbxt. 14..21 name no shape of their own here.
namespace triple_kind {
enum : uint8_t {
    parity_pattern = 0,
    parity_shape = 1,
    prime_pattern = 2,
    prime_shape = 3,
    big_tail_pattern = 4,
    big_tail_shape = 5,
    tail_class_pattern = 6,
    tail_class_shape = 7,
    road_pattern = 8,
    road_shape = 9,
    repeat_skip_pattern = 10,
    repeat_skip_shape = 11,
    neighbour_pattern = 12,
    neighbour_shape = 13,
    // Statistics of the three values a, b, c.
    gap_difference = 22,   // abs(abs(a-b) - abs(b-c))
    weighted_sum = 23,     // a + 2b + 3c
    distinct_gaps = 24,    // distinct of |a-b|, |b-c|, |a-c|
    repeated_values = 25,  // values among those of the draw before
    largest_gap = 26,      // largest of a+9-c, |a-b|, |b-c|
    span = 27,             // max - min
    integer_mean = 28,     // (a+b+c) div 3
    largest = 29,
    nearest_mean = 30,  // the value nearest the mean
    smallest = 31,
    sum = 32,
    sum_tail = 33,  // (a+b+c) mod 10
    // Positions that keep their attribute against the draw before.
    kept_parity = 34,
    kept_prime = 35,
    kept_road = 36,
    kept_small_tail = 37,
    kept_value = 38,
};
}  // namespace triple_kind

// c_zhfx (one to twenty values) and the formula function combine (any number of values).
namespace statistic_kind {
enum : uint8_t {
    odd_count = 0,
    prime_count = 1,
    rounded_mean = 2,
    distinct_tails = 3,
    distinct_values = 4,
    values_of_previous_draw = 5,  // values among those of the draw before
    kept_values = 6,              // positions with the value of the draw before
    span = 7,
    largest_step = 8,  // of |v[i] - v[i-1]|
    smallest_step = 9,
    distinct_steps = 10,
    big_tail_count = 11,  // tail 5..9
    tail_6_to_9_count = 12,
    tail_3_to_5_count = 13,
    tail_0_to_2_count = 14,
    road_0_count = 15,  // 15..17: v mod 3 = 0, 1, 2
    mod4_0_count = 18,  // 18..21: v mod 4 = 0..3
    mod5_0_count = 22,  // 22..26: v mod 5 = 0..4
    sum = 27,
    sum_tail = 28,
    tail_sum = 29,
};
}  // namespace statistic_kind
