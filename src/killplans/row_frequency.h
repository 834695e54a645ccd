#pragma once
// "频率统计"/"交集统计" of a kill-number tab: for one row of the tab's result grid (a draw or the
// forecast row), how many of the plan's first k formulas give each value of the tab's range. The
// statistics read what the grid shows; nothing is evaluated again.
#include <cstdint>
#include <functional>
#include <string>

#include "killplans/plan_evaluation.h"
#include "killplans/plan_files.h"

// What the statistics of one tab count over.
struct row_frequency_range {
    int32_t lo = 0;
    int32_t hi = 0;
    int32_t limit = 49;  // the count array holds values 0..limit
    // The label of a value; decimal without leading zeros when empty.
    std::function<std::string(int32_t)> label;
    // Pattern styles of 形态: a cell holds a label, its value is the first v in lo..hi with that label.
    bool cells_hold_labels = false;
    // 大底推荐 on 组六/组三/组选: only codes whose digits never decrease are listed.
    bool sorted_codes_only = false;
};

struct row_frequency_result {
    std::string by_number;  // label（count）； for lo..hi ascending
    std::string by_count;   // the same, most frequent first, equal counts by value
    std::string caption;
};

inline constexpr const char* row_frequency_row_message = "请先在上面图表中选中要统计的那一期所在行。";

// The range of a tab for the number and decimal tabs (蓝码/红码杀号, 提胆, 杀尾, 大底推荐); the 形态 and
// 自定义杀 tabs build theirs from their style.
row_frequency_range row_frequency_range_of(plan_kind kind, ddtj_style style);

// row: the grid's selected row; n: the draws the grid evaluated (rows 1..n, forecast n+1);
// count_text: the tab's formula-count combo; an empty cell (a formula without values) counts
// nothing. Raises state_error with the row message for a row outside 1..n+1, conversion_error for a
// count or a value cell that is no whole number (or a formula beyond the grid's columns), and
// range_error for a value outside the count array; nothing is returned then.
row_frequency_result row_frequency(plan_kind kind, const plan_grid& grid, int32_t row, int32_t n,
                                   const std::string& count_text, const row_frequency_range& range);

// A cell's text without blanks at both ends, and as a whole decimal number (conversion_error
// naming the text when it is none); the exports read the grid's cells the same way.
std::string plan_cell_trimmed(const std::string& text);
int32_t plan_cell_whole_number(const std::string& text);
// A number field of a statistics dialog, read as a cell is; a text that is no whole number raises
// conversion_error with field_number_text, which names the field instead of quoting the text.
int32_t field_whole_number(const std::string& field, const std::string& text);
std::string field_number_text(const std::string& field);
