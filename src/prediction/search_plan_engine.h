#pragma once
// The search-plan engine of the 追号攻略 page: walks the recent history with the selected plan item
// and writes the plans it held ("中" / "错"), the plan still running at the next draw and the hit
// statistics. It leaves the prediction for the next draw in search_plan_prediction(), from which
// the transfers to conditions and bets work.
//
// A run appends a forecast row (the last issue + 1) to work_set for its duration and removes it on
// every path, also when an error interrupts the walk; a forecast row (issue forecast_issue) that
// stood at the end before the run is gone afterwards. The cursor ends on the last row.
#include <functional>
#include <string>
#include <vector>

#include "prediction/search_plan_rules.h"

// The tab's controls as the engine reads them.
struct search_plan_controls {
    int32_t item = -1;             // selected item of the list, -1 none
    int style_index = 0;           // 计划方式: 0 定码, 1 杀码
    int scheme_index = 0;          // 方案1..方案20
    std::string qs_text = "20";    // 初始时运算期数
    std::string hmgs_text = "1";   // 号码个数
    std::string zq_text = "1";     // 计划周期
    bool fixed_start = true;       // 固定起始期
    std::string fixed_start_text;  // the fixed start issue
    bool sort = true;              // 将计算结果排序
    bool nolong = true;            // 省略显示超长结果
    bool getzh = true;             // 显示组号结果
    std::string formula_edit;      // 当前公式 as typed (only its emptiness is read)
};

// The prediction of the latest plan started: the permuted values of each formula group. Element 0
// of group 2 or 3 is -1 when the formula has no such group.
struct search_plan_prediction_arrays {
    plan_numbers numbers_1{};
    plan_numbers numbers_2{};
    plan_numbers numbers_3{};
    plan_value_range range;  // of the latest run
    int32_t count = 0;       // values of each group that form the prediction (clamped to the range)
};
search_plan_prediction_arrays& search_plan_prediction();

struct search_plan_outcome {
    bool ran = false;                // an item was selected and the formula edit held something
    bool completed = false;          // the walk and the summary ran without an error or a faulty formula
    std::vector<std::string> lines;  // the text of the memo
};

// The messages a run shows.
inline constexpr const char* plan_formula_empty_text = "公式栏不能为空!";
inline constexpr const char* plan_formula_wrong_text = "当前公式有误，请检查公式！";

// Stores the controls into zhgl_ssjh_items (the three options and the selected item), then runs.
// With no item selected or an empty formula edit nothing happens (the empty edit shows
// plan_formula_empty_text). A text of the controls that is no integer raises conversion_error
// before anything is stored. Errors of the rules (range_error and the like) interrupt the walk and
// are raised after the forecast row is gone.
search_plan_outcome run_search_plan(const search_plan_controls& controls);

// The step a completed run ends with: the plan's bet list ("预测形成组号"). The bet panel's owner
// sets it; empty, a run ends without one.
std::function<void()>& search_plan_bet_step();

// Parts of the text, shared with the windows that judge formulas the same way.
// "<" + display name + "> " + 定/杀 + count text + unit.
std::string search_plan_title(std::string_view type, int style_index, std::string_view count_text);
// "奖号:" + main numbers (two digits, blank between) [+ "-" + extra numbers], of the current row.
std::string search_plan_draw_text();
// The accuracy of finished plans as shown: rounded to 3 decimals (halves to even), times 100, in the
// general float format; "0" when no plan finished.
std::string search_plan_accuracy_text(int32_t finished, int32_t wrong);
// The cut of a long prediction: above 31 GBK bytes, its first 31 bytes (never half a character)
// + "...(略)".
std::string shorten_plan_text(const std::string& text);
