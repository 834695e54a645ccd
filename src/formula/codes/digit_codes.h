#pragma once
// Code tables of the digit games and the two "follow" statistics of the prediction windows.
// A code is an integer whose decimal digits, padded in front with zeros, are the drawn digits
// (012 is 12).
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Slot 0 of each table is unused; entries are 1-based like the indexes the plans produce, ascending.
// The tables are fixed: they are computed when the program is compiled.
// Three different rising digits (012 .. 789).
extern const std::array<int32_t, 121> group6_codes;
// Exactly one repeated digit, otherwise rising: a a c (a < c) or a b b (a < b).
extern const std::array<int32_t, 91> group3_codes;
// Digits that never fall (000 .. 999).
extern const std::array<int32_t, 221> sorted_digit_codes;

// Rank-picking formula of each prediction method (names in predict_method_names); the prediction
// window fills it from its settings file.
extern std::array<std::string, 4> predict_method_formulas;

// The number written with at least `digits` digits (zeros in front), its digits sorted ascending,
// read back: 302 with 3 digits is 23 (023). range_error for more than 7 digits or a negative number.
int32_t sort_digits(int32_t number, int32_t digits);

// True when the pair's tens digit occurs in the number (written with work_main_count digits) and its
// units digit at another position. range_error for a pair outside 0..99 or work_main_count above 7.
bool digit_pair_in_number(int32_t pair, int32_t number);

// Replaces a[0..high] by the a[j]-th (from 1) number, ascending, among those whose work_main_count
// digits never fall. An index past the last such number gives 0. range_error for an index below 1
// or above 99999, a high bound outside the array, or work_main_count above 7.
void map_group_code_indexes(std::span<int32_t> a, int32_t high);

// Ranks the main numbers by how often they followed earlier draws that resemble the draw back_step
// rows before the current one. The pattern holds the main numbers at the positions where mask has
// "1"; a draw matches when it holds them at the same positions (any_position 0) or anywhere, one
// field each (otherwise). From each match, the draws from gap rows after it on, at most follow_count
// of them and only before the current row, have every main number counted. scan_limit > 0 examines
// at most that many draws. Afterwards counts[main_min + k - 1] is the number ranked k-th (most
// frequent first, ties to the smaller number). The cursor ends on the current row.
// range_error when main_max or a counted number lies outside 0..high or high outside the array.
void count_follow_values(std::span<int32_t> counts, int32_t high, std::string_view mask, int32_t gap,
                         int32_t follow_count, int32_t back_step, int32_t scan_limit, uint8_t any_position);

// One predicted value of the formula for the current row: the formula's value two rows back is the
// reference; after every earlier draw with that value, the values of the next method + 1 draws (only
// before the current row) are counted; low..high ranked by count, least first (ties to the smaller
// value); predict_method_formulas[method], evaluated on the previous row, picks the rank.
// range_error for values outside 0..2000, method outside 0..3 or a negative pick; conversion_error
// when the formula or the method's formula does not compile. The cursor ends on the current row
// (an evaluation error leaves it where the error happened).
int32_t predict_value_by_method(std::string_view formula, int32_t low, int32_t high, int32_t method);
