#pragma once
// "智能搜索公式" of the search plans without its widgets: random plan formulas, each judged over the
// recent history by the rules every search plan is judged by (search_plan_rules.h), kept when its
// statistics pass the filters. The search runs as a job: candidate i is made from the seed and i
// alone and the passing ones are taken in candidate order, so a seed gives the same list on any
// number of workers.
#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "prediction/ssjh_library.h"
#include "store/history_snapshot.h"

class job_control;
struct search_plan_controls;

// The 44 indicator codes the generator draws from.
const std::vector<std::string>& plan_formula_pool();
// Formula groups of an item type: 3 for 直选复式, 2 for the three two-position types, else 1.
int plan_formula_group_count(const std::string& item_type);
// One random plan formula for a range of `value_count` values: per group ceil(R / 10) formulas
// "ref(((a)o1k1o3(b)o2k2)o5((c)o4k3),1)" joined by "$", the groups joined by "~".
std::string generate_plan_formula(std::mt19937_64& random, int32_t value_count, int groups);
inline constexpr const char* no_plan_item_text = "没有选中的计划项目";
// "随机生成公式": one such formula for the values and formula groups of an item type.
// range_error when the type's range of values is empty or too wide.
std::string random_item_formula(const std::string& item_type, std::mt19937_64& random);

struct plan_range_filter {
    int32_t from = 0, to = 0;
};
struct plan_search_filters {
    double accuracy_from = 90, accuracy_to = 100;
    std::optional<int32_t> max_wrong;  // 计划的最大连错 <=
    std::optional<plan_range_filter> current_wrong, current_right, left;
};

// What the walk of one formula gives.
struct plan_formula_stats {
    int32_t finished = 0, wrong = 0, left = 0;
    int32_t max_wrong_run = 0, current_wrong_run = 0, max_right_run = 0, current_right_run = 0;
    std::string prediction;  // of the plan running at the next draw
    bool faulty = false;     // a formula group did not compile or permute
};
// Accuracy in percent (3 decimals, halves to even, times 100); nothing when no plan finished.
std::optional<double> plan_accuracy(const plan_formula_stats& s);
// A formula without a finished plan has no accuracy and fails every filter.
bool plan_passes(const plan_formula_stats& s, const plan_search_filters& f);

struct plan_search_settings {
    std::string item_type;
    int style = 0;       // 0 定码, 1 杀码
    int32_t hmgs = 3;    // 号码个数
    int32_t zq = 3;      // 计划周期
    int32_t draws = 20;  // draws to evaluate before the next one
    bool sort = true;    // 将计算结果排序
    int32_t wanted = 1;  // 公式数量
    uint64_t seed = 1;
    plan_search_filters filters;
};
struct found_plan_formula {
    std::string formula;
    plan_formula_stats stats;
};
struct plan_search_outcome {
    std::vector<found_plan_formula> found;
    std::string last_formula;  // the formula generated last (chosen_formula)
    bool stopped = false;
};
// The settings of the page's selected item and controls (item type, style, 号码个数, 周期, sort,
// and the draws: from the fixed start issue to the newest, or 初始时运算期数). conversion_error for a
// text that is no integer; range_error without a selected item.
plan_search_settings plan_search_settings_of(const search_plan_controls& c);
// The draws from the issue to the newest (the 初始时运算期数 when the issue is missing).
int32_t draws_from_issue(const std::string& issue_text, int32_t otherwise);

// Walks one formula over the last `draws` working rows of the history before a clean forecast row
// (which replaces the history's own).
plan_formula_stats judge_plan_formula(const history_snapshot& history, const std::string& formula,
                                      const plan_search_settings& s);
// Searches until `wanted` formulas passed or the control is cancelled (what passed so far stays),
// judging each as judge_plan_formula does.
plan_search_outcome search_plan_formulas(const history_snapshot& history, const plan_search_settings& s, int threads,
                                         job_control* control);

// The ten columns of a result row: 公式, 准确率, 计划数, 错误数, 剩余期数, 最大连错, 当前连错, 最大连对,
// 当前连对, 本期结果.
using plan_result_row = std::array<std::string, 10>;
plan_result_row plan_result_row_of(const found_plan_formula& f);
// A header click on `column` (1..9): ascending, or descending when `sort_column` already names it;
// sort_column then becomes -column after a second click, else column. Column 9 compares as text,
// the others as numbers. Column 0 does not sort.
void sort_plan_rows(std::vector<plan_result_row>& rows, int column, int32_t& sort_column);
// "统计结果": how often each digit 0..9 occurs in the predictions.
std::array<int32_t, 10> prediction_digit_counts(const std::vector<std::string>& predictions);
// "保存上面所有公式到公式库": the library entry of one row.
struct plan_library_context {
    std::string item_name, style_text, lottery_name, start_issue_text;
    int32_t hmgs = 0, zq = 0, last_issue = 0, draws = 0;
};
tzhgl_ssjh_gs_library plan_library_entry_of(const plan_result_row& row, const plan_library_context& c);
