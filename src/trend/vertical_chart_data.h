#pragma once
// The evaluation of a vertical trend chart over an issue range of the working set: the value of
// every column on every draw of the range, kept beside the chart rather than in the draws' own
// fields (a chart may have 61 columns, and the fields after the numbers are not free). The rows at
// which each shown value occurs are collected once here, so a drawing (also each scroll step)
// looks the omission counts and statistics up instead of walking the draws again.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "store/paint/t_s_grid_records.h"

// Kinds of chart columns.
enum vertical_column_kind : uint8_t {
    column_single = 0,        // 数据单列
    column_trend = 1,         // 走势图
    column_distribution = 2,  // 分布图
    column_list = 3,          // 列表
    column_groups = 4,        // 分组图
    column_spacer = 5,        // 空列
};

struct vertical_column_values {
    // Kinds 0 and 1: the (attribute-classed) value of each draw of the range.
    std::vector<int32_t> values;
    // Kind 2: per draw the (value, colour value) of each value formula.
    std::vector<std::vector<std::pair<int32_t, int32_t>>> balls;
    // Kind 4: per draw the value of each group formula.
    std::vector<std::vector<int32_t>> groups;
    // Kind 3: per draw the list text.
    std::vector<std::string> texts;
    // Kinds 1 and 2: the values that have a cell, and for each (index value - cell_low) the record
    // numbers of the range's draws that hit it, ascending.
    int32_t cell_low = 0;
    int32_t cell_high = -1;
    std::vector<std::vector<int32_t>> hit_rows;
    // Kind 1 without attribute: some value lay below the low / above the high value.
    bool below = false;
    bool above = false;
};

struct vertical_chart_data {
    std::vector<titem_data_info> columns;
    std::vector<vertical_column_values> values;
    int32_t first_row = 0;  // record numbers of the range in the working set
    int32_t last_row = 0;
    // The message of a code that did not compile; the columns are then empty.
    std::string error;

    bool empty() const { return columns.empty(); }
    // Values of column i on record row (a record of the range).
    const vertical_column_values& column(std::size_t i) const { return values[i]; }
    std::size_t offset(int32_t row) const { return static_cast<std::size_t>(row - first_row); }
};

// Record number of an issue by key search in the working set; `fallback` when it is not there.
int32_t record_of_issue(int32_t issue, int32_t fallback);

// Evaluates the columns of the chart over records first..last of the working set (swapped when
// given the other way round, clamped into the table). The cursor returns to its row. A column code
// that does not compile gives the message "此图表中，第N列指标你无权限使用，或指标有误" in `error`
// and no columns.
vertical_chart_data evaluate_vertical_chart(const tgrid_item& chart, int32_t first, int32_t last);

// Statistics of one cell value, from its hit rows, over the range's draws up to record `row`.
struct vertical_value_stats {
    int32_t hits = 0;
    int32_t max_gap = 0;
    int32_t average_gap = 0;
    int32_t current_omission = 0;
    int32_t longest_run = 0;
};
// Draws since the last hit at or before `row` (0 when `row` hits; every draw from the range's
// first when none does).
int32_t omission_at(const std::vector<int32_t>& hits, int32_t first_row, int32_t row);
// The newest hit at or before `row`, or first_row - 1 when there is none.
int32_t last_hit_at(const std::vector<int32_t>& hits, int32_t first_row, int32_t row);
// Hit count; the largest gap (also the stretches before the first and after the last hit); the
// average of the gaps before each hit (the current omission left out), rounded half to even, 0
// without hits; the current omission; the longest run of consecutive hits (at least 1).
vertical_value_stats value_stats_at(const std::vector<int32_t>& hits, int32_t first_row, int32_t row);
