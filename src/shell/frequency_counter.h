#pragma once
// The frequency counter "频率统计器": how often each number occurs in groups the user pastes.
#include <string>
#include <vector>

// Counts the numbers of the lines over the range from..to (the texts of the two range fields), and
// gives the lines the result memo shows. Once the range fields have converted, every non-digit of
// the lines is turned into a blank in place (the user sees the cleaned groups, also when an item
// then fails).
// Numbers are written with two digits when two_digit (a lotto type) is set. A range field or item
// that is not an integer raises conversion_error; an item above 1000 or a range outside 0..1000
// raises range_error; an empty range (to = from - 1) raises division_error.
std::vector<std::string> count_frequencies(std::vector<std::string>& lines, const std::string& from_text,
                                           const std::string& to_text, bool two_digit);

// Whether the lines hold a number to count at all; without one "开始统计" says so and counts nothing.
bool holds_numbers(const std::vector<std::string>& lines);
inline constexpr const char* frequency_counter_no_numbers_text =
    "请先在上面输入要统计的号码组（不同号码间请以空格或其他符号隔开），再点击开始统计。";
