#pragma once
// The random search of the formula search dialog "公式搜索": one random formula at a time over an
// indicator, judged over a range of draws by the rule of a plan tab, until one lies in the target
// accuracy band (and, when asked, within a longest run of wrong draws).
//
// The formula is an interpreter formula, ((r1*[-1]code)+..+(rn*[-n]code)+r)%m+lo. It is judged
// either by the plan evaluation of the tab (the interpreter), or, with 加速, from its weights
// directly: the same values, the remainder keeping the dividend's sign, the same rule.
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "killplans/plan_tables.h"

struct formula_search_params {
    plan_kind kind = plan_kind::hmsh;  // the active tab of the plans page
    std::string indicator = "z_hw";
    int32_t back_count = 6;
    int32_t value_from = 1;
    int32_t value_to = 10;
    double target_from = 80;
    double target_to = 100;
    int32_t from_issue = 0;
    int32_t to_issue = 0;
    std::optional<int32_t> max_wrong_run;  // 允许最大连错
    std::string selfsh_code;               // 自定义杀: the indicator whose value is killed
    int threads = 0;
};

struct search_formula {
    std::string text;
    std::vector<int32_t> weights;  // r1..rn
    int32_t constant = 0;          // r
};

// The formula as the search judged it and as a plan must hold it: the interpreter's formula, "[q]"
// in front of the search's text (a plan compiles a formula without "[q]" as a condition formula).
std::string judged_search_formula(const std::string& text);

// The tabs with a rule: 不定位杀号, 蓝码杀号, 不定位定胆, 副区定胆, 自定义杀.
bool formula_search_has_rule(plan_kind kind);
search_formula random_search_formula(const formula_search_params& p, std::mt19937_64& random);

struct search_judgement {
    int32_t rows = 0;  // rows judged
    int32_t right = 0;
    int32_t longest_wrong = 0;
    bool dropped = false;              // its longest wrong run is above the limit
    std::optional<double> accuracy;    // none when no row was judged
    bool found = false;                // in the band and not dropped
    std::optional<std::string> error;  // the interpreter's message of a failing formula
};

// Judges the formula over the range; the cursor of work_set stays where it was. On the GUI thread
// (the interpreter's judgement runs the plan evaluation over a snapshot of work_set taken here).
search_judgement judge_search_formula(const formula_search_params& p, const search_formula& f, bool direct);

// The accuracy as the dialog shows it: up to 15 significant digits, 85.5 as "85.5".
std::string search_accuracy_text(double accuracy);
