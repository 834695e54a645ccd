#pragma once
// The ranking of a plan's formulas in use ("公式按准确率排序", "公式按频率排序"): a key per formula
// from the plan's evaluation, a stable order by the keys (equal keys keep their order), and the
// plan's first formulas in that order; the formulas beyond them stay where they are.
#include <cstdint>
#include <string>
#include <vector>

#include "killplans/plan_evaluation.h"

// Formula i's share of right draws: its right count over the walked draws.
std::vector<double> accuracy_keys(const plan_evaluation_result& result);
// For each formula, how many formulas of the plan share its value in row `row` of the value
// matrix (0 .. walked - 1 a draw, walked the forecast row); 0 for a formula without values.
// range_error for another row.
std::vector<double> frequency_keys(const plan_value_matrix& matrix, int32_t row);
// The formula numbers (0-based) in ranked order: highest key first or lowest key first.
std::vector<int> ranked_order(const std::vector<double>& keys, bool high_first);
// The plan with its first order.size() formulas in the ranked order.
std::vector<std::string> ranked_formulas(std::vector<std::string> plan, const std::vector<int>& order);
