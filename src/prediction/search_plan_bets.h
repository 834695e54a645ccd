#pragma once
// 预测形成组号: the plan's prediction for the next draw as one test condition, and every main-zone
// candidate of the current play that passes it: every combination of the main numbers for lotto
// games (ascending, in lexicographic order), every digit tuple for digit games (position 1
// outermost). Candidates are tested on a copy of the drawn history with the placeholder draw after
// it (combination/candidate_context.h); work_set is not touched.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "prediction/search_plan_engine.h"

// A formula and the values it must give; no values lets every candidate pass.
struct plan_test_condition {
    std::string formula;
    std::vector<int32_t> values;
};

// "," + value for each of the first k values, in array order (empty for k = 0).
std::string plan_value_list_text(const plan_numbers& values, int32_t k);
// The formula of the position and pair kinds (直选复式 .. 不定位两码差值); empty for other kinds.
std::string plan_position_formula(plan_item_kind kind, const search_plan_prediction_arrays& p, int32_t k);

// The message of an indicator item without a blank or whose code does not compile.
inline constexpr const char* plan_indicator_code_wrong_text = "指标代码有误！";

// The condition of the item type with the style (0 定码, 1 杀码) and the prediction size k (clamped
// to the item's value range). Nothing for an indicator item whose code is missing or does not compile.
std::optional<plan_test_condition> plan_bet_condition(std::string_view type, int style, int32_t k,
                                                      const search_plan_prediction_arrays& p);

// Whether the current play gets a bet list: digit games of up to 3 positions; lotto games with
// "显示组号结果" ticked, up to 5 numbers of at most 15.
bool plan_bets_allowed(bool getzh);

// The bet texts of every candidate that passes. conversion_error-free: a formula that does not
// compile on the placeholder passes nothing.
std::vector<std::string> plan_bets(const plan_test_condition& condition);
