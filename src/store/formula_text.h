#pragma once
// Small text routines around formulas typed by the user: a syntax pre-check, blank stripping,
// substring counting and the wrapping of a formula into an attribute function.
#include <cstdint>
#include <string>
#include <string_view>

// Checks, in this order: empty ("自定义公式不能为空", nothing else tested), a blank ("不能有空格"),
// the counts of "(" and ")" and of "[" and "]" (only counts, not nesting). When several fail, the
// last one's message is shown. True when all pass; otherwise one message and false.
bool check_formula_text(std::string_view text);

// The text without any blank " "; other characters stay.
std::string strip_spaces(std::string_view text);

// Non-overlapping occurrences of sub in text, searching on after each match; 0 for an empty sub.
int32_t count_substring(std::string_view sub, std::string_view text);

// Attribute kinds 0..11 that turn a formula into a class series: 0 unchanged, 1 "jo(f)", 2 "zh(f)",
// 3 "dx(f)", 4 "yy(f)", 5 "sj(f)", 6 "(f)%3", 7 "dzx(f)", 8 "lgc(f)", 9 "fgz(f)", 10 "spj(f)",
// 11 "lwr(f)". Another kind raises range_error.
constexpr int32_t attribute_kind_count = 12;
std::string wrap_attribute_formula(std::string_view formula, int32_t kind);
// The kind's caption ("" for 0, "奇偶" for 1, ...); range_error outside 0..11.
std::string attribute_kind_name(int32_t kind);

// True when the formula reads no extra number (it does not contain "f_num").
bool is_main_zone_formula(std::string_view text);
