#pragma once
// What the plan optimisation dialog "优化方案" / "单个公式搜索" reads and hands back, without its
// widgets: the caller's request, the parameter texts read into the generator's parameters, and the
// hand-over of the formulas.
#include <cstdint>
#include <string>
#include <vector>

#include "killplans/plan_evaluation.h"
#include "killplans/plan_generator.h"

struct plan_optimise_request {
    bool whole_plan = true;        // "优化方案"; false: "单个公式搜索" (one formula)
    int32_t formula_count = 1;     // the plan's formulas in use (1000, 120, 90, 220 on 大底推荐)
    int32_t default_count = 5;     // preselected in the count combos
    plan_evaluation_input base;    // the tab's evaluation: kind, style or indicator
    std::string value_from = "1";  // e_qzfrom
    std::string value_to = "10";   // e_qzto
    std::string accuracy_from = "80";
    std::vector<std::string> formulas;  // the plan's formulas now; those not produced stay
};

struct plan_optimise_result {
    int32_t formula_count = 1;          // formulas 1..formula_count are new
    std::vector<std::string> formulas;  // at least formula_count
};

// The texts and ticks of the dialog's parameter controls.
struct plan_optimise_texts {
    bool search = true;  // rb_sssc
    bool quick = true;   // cb_quick
    std::string indicator = "z_hw                    和尾";
    std::string back_count = "6";
    std::string value_from = "1", value_to = "10";
    std::string accuracy_from = "80", accuracy_to = "100";
    std::string search_from, search_to;  // issues
    bool last_run = false;
    std::string last_run_value = "1", last_run_first = "5";
    bool formula_wrong_run = false;
    std::string formula_wrong_run_value = "3";
    bool plan_wrong_run = false;
    std::string plan_wrong_run_value = "1", plan_wrong_run_first = "5";
    bool wrong_per_draw = false;
    std::string wrong_per_draw_value = "1", wrong_per_draw_first = "5";
};

// The indicator code of a combo text "code   name": the text before its first blank.
std::string optimise_indicator_code(const std::string& combo_text);
// Every text trimmed and read as a whole number; conversion_error naming the first that is none.
plan_generation_params read_optimise_params(const plan_optimise_texts& t, const plan_evaluation_input& base,
                                            int32_t formula_count);
// The item of the search range's first combo: 50 draws before the newest, the first with fewer.
int32_t search_range_first_item(int32_t items);
// "应用": "[q]" in front of formulas 1..count when quick, the rest untouched.
std::vector<std::string> applied_formulas(std::vector<std::string> formulas, int32_t count, bool quick);
// The caption after a generation: "搜索完毕（耗时" + ms + "微秒）".
std::string generation_done_caption(int64_t elapsed_ms);
