#pragma once
// The 魔力定杀组合 analysis: every ticked plan of a scheme set predicts one value per draw, from a
// start issue to the newest draw and once more on a forecast row for the next issue; on the real
// draws each kill or fix claim is judged right or wrong. The result is the text grid of the tab
// (predictions, statuses, optional summary columns, accuracy and runs per plan).
//
// The plans are shared out among the workers of a job (run_job_ranges) over a history snapshot:
// each worker compiles a plan's formula once and walks the working rows with a clean forecast row
// appended (every field 0 but its issue), so the grid is the same for any number of threads. A failing plan ends the
// analysis at the first failure in walk order (rows, then plans within a row) with its message; the grid keeps the rows
// before it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "killplans/plan_evaluation.h"
#include "prediction/predict_xml.h"
#include "store/history_snapshot.h"

class job_control;

struct magic_kill_options {
    int32_t start_issue = 0;             // an issue that no working row has starts at the first draw
    bool show_indicator_values = false;  // 显示指标值
    bool show_totals = false;            // 显示汇总信息
    int threads = 0;                     // 0: default_job_threads()
};

// Predicted values are flagged for the summary columns only within 0..magic_kill_max_flagged.
constexpr int32_t magic_kill_max_flagged = 2000;

struct magic_kill_result {
    bool ran = false;        // false: nothing ran (no draws, or cancelled)
    bool cancelled = false;  // the job was cancelled; keep the previous grid
    plan_grid grid;
    int32_t walked = 0;                    // R: the draws from the start issue to the newest
    std::vector<int32_t> plan_numbers;     // the set's number (1-based) of each analysed plan
    std::vector<int32_t> forecast_values;  // each analysed plan's prediction for the next issue
    std::vector<int32_t> right_count;      // per analysed plan
    std::optional<std::string> message;    // the failure that ended the analysis
};

magic_kill_result run_magic_kill_analysis(const history_snapshot& history, const tmlszh_fa& scheme,
                                          const magic_kill_options& options, job_control* control = nullptr);

// One row of the series the history button hands to the analysis window: the draw and how many
// analysed plans were not right on it.
struct magic_kill_history_row {
    int32_t issue = 0;
    std::vector<int32_t> numbers;  // main numbers, then extra numbers
    int32_t errors = 0;
};

// Reads the series back from an analysis grid: the issue of column 1, the numbers of column 2 as
// two-character fields at every third character, the status columns of the first `plans` plans
// whose text lacks "正确".
std::vector<magic_kill_history_row> magic_kill_history_rows(const plan_grid& grid, int32_t walked, int32_t plans);

// The plan line of the tab's check list: j + "：" + method + 杀/定 + subject.
std::string magic_kill_check_line(const tmlszh_fa_data& plan, int32_t j);
// The plan line of the editor's list.
std::string magic_kill_plan_line(const tmlszh_fa_data& plan);
// The formula a whole-number prediction-method plan predicts on.
inline constexpr const char* magic_kill_number_formula = "(z_num1+z_num2)%10";

// Right (1) or wrong (0) of every plan (all taken, ticked or not) on the draws of the history's
// working rows first_row..last_row, plan-major; the first failure in walk order ends it with its
// message.
struct magic_plan_hits {
    int32_t draws = 0;
    std::vector<std::vector<uint8_t>> right;  // [plan][draw]
    std::optional<std::string> message;
    bool cancelled = false;
};
magic_plan_hits judge_magic_plans(const history_snapshot& history, const std::vector<tmlszh_fa_data>& plans,
                                  int32_t first_row, int32_t last_row, int threads, job_control* control = nullptr);

// The labels of the four summary rows under the walked draws of a magic grid: 预测期, 正确率,
// 最大连对, 最大连错 in column 1.
void label_magic_summary_rows(plan_grid& g, int32_t walked);
