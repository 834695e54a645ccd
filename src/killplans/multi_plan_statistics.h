#pragma once
// The texts of "多方案频率统计" over the 自定义杀 grid: for each of the last q rows (the forecast row
// last), how many of the chosen plans kill each value of the custom-kill range.
#include <cstdint>
#include <string>
#include <vector>

#include "killplans/plan_evaluation.h"

inline constexpr int32_t multi_plan_value_limit = 2000;

struct multi_plan_request {
    int32_t last_rows = 5;  // q, the forecast row included
    int32_t formulas = 10;  // g, the formula columns 4 .. g + 3
    int32_t value_from = 0;
    int32_t value_to = 0;
    bool only_highest = false;  // "只统计方案中最高频率的号"
    int32_t count_from = 2;
    int32_t count_to = 100;
};

// One counted row: how many plans killed each value, the row's issue and indicator value texts.
struct multi_plan_record {
    std::vector<int32_t> counts;  // indexed 0..multi_plan_value_limit
    std::string issue;
    std::string value;
};

class multi_plan_counter {
public:
    // Raises range_error when the value range leaves 0..2000, state_error when q < 1: before any count.
    explicit multi_plan_counter(const multi_plan_request& request);
    // Adds one evaluated plan. A cell without a number raises conversion_error, a value outside
    // 0..2000 range_error; the whole grid is checked before the counts change.
    void add_plan(const plan_grid& grid);
    const std::vector<multi_plan_record>& records() const { return records_; }
    // "期号：" + issue, the total line, the count lines (" X " before the class of the row's value).
    std::vector<std::string> lines() const;

private:
    multi_plan_request request_;
    std::vector<multi_plan_record> records_;
};

// "历史错误次数": for each counted row with an indicator value (every draw row, not the forecast row),
// its issue and how many plans killed the value that came; and the largest count of any value in
// any row, `when_none` when that is 0 (the series' highest value). Raises conversion_error for an
// issue or value that is no whole number and range_error for a value outside 0..2000, before
// anything is handed on.
struct multi_plan_history {
    std::vector<int32_t> issues;
    std::vector<int32_t> killed;
    int32_t highest = 0;
};
multi_plan_history multi_plan_killed_history(const std::vector<multi_plan_record>& records, int32_t when_none);
