#pragma once
// The plan optimiser of the magic-kill schemes: random searches for method formulas (mode 0) or
// plan formulas (mode 1) that make a set's plans meet target accuracies over a stretch of draws.
// Each try is judged on all cores (judge_magic_plans); the search ends when a try meets the
// targets, when the control is cancelled (stop) or after max_tries.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "prediction/magic_kill_analysis.h"
#include "store/history_snapshot.h"

class job_control;

struct magic_optimise_targets {
    int32_t accuracy_from = 75;  // per cent, inclusive
    int32_t accuracy_to = 100;
    std::optional<int32_t> last_all_wrong_at_least;   // 方案中公式最后连错的期数>=
    std::optional<int32_t> scheme_wrong_run_at_most;  // 方案允许最大连错<=
    std::optional<int32_t> wrong_per_draw_at_most;    // 每一期同时发生错误的公式数<=
    std::optional<int32_t> plan_wrong_run_at_most;    // 方案中公式允许最大连错<=
};

// Whether the hits meet the targets.
bool magic_targets_met(const magic_plan_hits& hits, const magic_optimise_targets& targets);

struct magic_optimise_request {
    std::vector<tmlszh_fa_data> plans;
    uint8_t mode = 0;       // 0 the prediction methods, 1 the plan formulas
    bool simple = true;     // 精简算法
    bool search = true;     // 搜索生成 (else 随机生成: one formula per plan, untested)
    int32_t first_row = 1;  // the stretch of the history's working rows
    int32_t last_row = 0;
    magic_optimise_targets targets;
    std::vector<std::string> pool;  // the formula pool of the long form
    uint64_t seed = 0;
    int64_t max_tries = 0;  // 0: until met or stopped
    int threads = 0;        // 0: default_job_threads()
};

struct magic_optimise_outcome {
    bool met = false;
    bool stopped = false;
    int64_t tries = 0;
    std::vector<tmlszh_fa_data> plans;             // mode 1: with the formulas found
    std::array<std::string, 4> method_formulas{};  // mode 0: the four formulas of the last try
    std::optional<std::string> message;            // "公式有误！" / "简易公式有误！" ended it
};

// predict_method_formulas is as it was afterwards, whatever happens.
magic_optimise_outcome run_magic_optimise(const history_snapshot& history, const magic_optimise_request& request,
                                          job_control* control = nullptr);

// The formula pool of the long random formulas, one formula a line ("database/mlszh_pool.txt"
// below app_dir, or the built-in list when the file is missing).
std::vector<std::string> magic_formula_pool();
