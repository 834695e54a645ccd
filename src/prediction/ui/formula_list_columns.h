#pragma once
// The columns of the two formula lists of the search-plan page: the found formulas of
// "智能搜索公式" (rows of plan_result_row) and the entries of "计划公式收集库" (the texts of
// plan_library_row_texts). Both draw the first column on peach in blue and the others on light
// cyan in black, centred.
#include <string>
#include <vector>

#include "platform/ui/value_table_model.h"
#include "prediction/plan_formula_search.h"

// A row of the formula library browser: columns 0..8, column 2 empty, column 8 the statistics.
using plan_library_row = std::vector<std::string>;

std::vector<table_column<plan_result_row>> plan_result_columns();
std::vector<table_column<plan_library_row>> plan_library_columns();
