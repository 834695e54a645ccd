#pragma once
// The texts of "统计" (多期统计 over the 不定位杀号 grid): for each of the last q rows (the forecast
// row last) the numbers that lo..hi of the formulas give, then the second count over those lines.
#include <cstdint>
#include <string>
#include <vector>

#include "killplans/plan_evaluation.h"

inline constexpr const char* statistics_rows_message = "统计期数不能大于定胆杀号中的显示期数!";

// "====总共T次，平均A次====" with A = trunc(T / values + 0.5), then "共c次：" lines for c = 0 .. the
// largest count, each listing the labels with that count followed by ",".
std::vector<std::string> count_class_lines(const std::vector<int32_t>& counts, int32_t lo, int32_t hi,
                                           const std::vector<std::string>& labels);

// How many of the formula cells first_col .. first_col + formulas - 1 of a row give each number
// 0..limit: conversion_error for a cell without a number, range_error for one beyond 0..limit.
std::vector<int32_t> plan_row_counts(const plan_grid& grid, int32_t row, int32_t first_col, int32_t formulas,
                                     int32_t limit);

struct multi_period_request {
    int32_t last_rows = 5;  // q, the forecast row included
    int32_t count_from = 2;
    int32_t count_to = 100;
    int32_t formulas = 0;  // f, the formula columns 3 .. f + 2
    int32_t n = 0;         // the draw rows the grid shows
    bool two_digits = true;
};
// The memo lines. Raises state_error with the rows message when q > n + 1 (or q < 1),
// conversion_error for a formula cell without a number, range_error for a number outside 0..49.
std::vector<std::string> multi_period_statistics(const plan_grid& grid, const multi_period_request& request);
