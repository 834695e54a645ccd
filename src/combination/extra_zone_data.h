#pragma once
// What the two second-zone filter pages share with the rest of the program: the accepted values of
// their built-in conditions and the second-zone result list, which the double-zone page pairs with
// the main-zone bets. Process-wide, like the condition lists.
#include <array>
#include <cstdint>

#include "store/value_list.h"

// Value sets 0..29 of each page; only 0..4 are used (see the pages' condition tables).
constexpr int extra_value_set_count = 30;
using textra_value_sets = std::array<value_list, extra_value_set_count>;
textra_value_sets& blue_cond_values();   // 除三余数, 除四余数, 除五余数, 绝对振幅, 遗漏值
textra_value_sets& extra_cond_values();  // 副号一, 副号二, 副区平均值, 副区和值, 副区差值

// One second-zone result: number 1 (and number 2 for pairs, the smaller first).
using textra_result = std::array<uint8_t, 2>;
// Every pair of 1..49 fits, so no run of the second-zone filter can overflow the list.
constexpr int32_t extra_result_capacity = 1176;
std::array<textra_result, extra_result_capacity>& extra_result_list();  // row r at index r - 1
int32_t& extra_result_count();

// Row r (1-based) of the list; range_error outside 1..extra_result_count.
const textra_result& extra_result(int32_t r);
// Appends a row; false (the list unchanged) when the list is full.
bool append_extra_result(uint8_t first, uint8_t second = 0);
// Removes row r (1-based, within the count); later rows move up.
void remove_extra_result(int32_t r);
