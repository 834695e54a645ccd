#pragma once
// What a click on a row of a tab's result grid lists in the tab's memo: the values the plan's
// first `formula_count` formulas give on a draw row or the forecast row (each value once, ascending,
// within the tab's range), on 形态 and 自定义杀 the row's kill list. None when the click does
// nothing: outside the cells or on a row whose column 4 is empty. A title or accuracy row gives an
// empty line, and so does a formula cell without a number (it is skipped).
#include <cstdint>
#include <optional>
#include <string>

#include "killplans/plan_evaluation.h"

struct plan_row_list {
    std::string line;
    bool codes = false;  // 大底推荐: the line lists codes for its transfers
};

std::optional<plan_row_list> plan_row_listing(plan_kind kind, const plan_grid& grid, int32_t row,
                                              int32_t formula_count);
