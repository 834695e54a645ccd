#pragma once
// The formula generator of the plan optimisation dialog: formulas over one indicator that stay in a
// value range and meet the chosen limits over a search range of draws.
//
// Candidates come from one seeded engine, in batches; each batch is judged by the plan evaluation
// of the tab (evaluate_plan, all cores) and its candidates are taken in sequence order, so a seed
// gives the same formulas for any number of threads. docs/plan_formula_generator.md tells the shapes
// and the limits.
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "killplans/plan_evaluation.h"
#include "store/history_snapshot.h"

class job_control;

// A limit over the first `first` formulas of the plan.
struct plan_limit {
    int32_t value = 0;
    int32_t first = 0;
};

struct plan_generation_params {
    // The tab's evaluation (kind, style or indicator); its formulas and start issue are replaced.
    plan_evaluation_input base;
    std::string indicator = "z_hw";
    int32_t back_count = 6;
    int32_t value_from = 1;
    int32_t value_to = 10;
    int32_t from_issue = 0;
    int32_t to_issue = 0;
    bool quick = true;   // the formulas will get "[q]": the interpreter's shape, judged with "[q]"
    bool search = true;  // 搜索生成: each formula's accuracy within the target band
    double target_from = 80;
    double target_to = 100;
    int32_t formula_count = 1;
    std::optional<int32_t> formula_max_wrong_run;       // 方案中公式允许最大连错<=
    std::optional<plan_limit> plan_max_wrong_run;       // 方案允许最大连错<=
    std::optional<plan_limit> plan_last_wrong_run;      // 方案中最后连错的期数>=
    std::optional<plan_limit> wrong_formulas_per_draw;  // 每一期同时发生错误的公式数<=
    int32_t batch = 64;
    int64_t max_candidates = 2'000'000;  // gives up after so many tries
    int threads = 0;
};

struct plan_generation_result {
    std::vector<std::string> formulas;  // without "[q]", which the hand-over puts in front
    bool cancelled = false;
    bool started = false;  // false: the first issue is not in work_set
    int64_t candidates = 0;
};

// One candidate: "((r1*[-1]code)+..+(rn*[-n]code)+r)%m+lo" when quick, else the same sum
// written with ref(code,i); every r a fresh integer 0..99 from the engine.
std::string generated_plan_formula(const plan_generation_params& p, std::mt19937_64& random);

// How a formula fared over the search range: its rows judged right (1) or wrong (0), oldest first.
struct plan_formula_record {
    std::vector<uint8_t> right;
};
int32_t longest_wrong_run(const std::vector<uint8_t>& right);
int32_t last_wrong_run(const std::vector<uint8_t>& right);
// Whether the plan `accepted` (formula records, in plan order) with `candidate` appended as formula
// accepted.size()+1 still meets the plan limits that cover that formula.
bool plan_limits_met(const plan_generation_params& p, const std::vector<plan_formula_record>& accepted,
                     const plan_formula_record& candidate);

// Fills formulas 1..formula_count, judged over the history's working rows; progress(done) after
// each accepted formula (on the calling thread). Cancelled through control (the formulas found so
// far are kept).
plan_generation_result generate_plan_formulas(const history_snapshot& history, const plan_generation_params& p,
                                              std::mt19937_64& random, job_control* control = nullptr,
                                              const std::function<void(int32_t)>& progress = {});
