/*
 * Turns the texts of the optimisation dialog into generator parameters, and prepares the formulas
 * and the caption shown once a search has ended. The functions share no state and work on their
 * arguments alone.
 */
#include "killplans/plan_optimise.h"

#include <algorithm>

#include "shell/text_numbers.h"

std::string optimise_indicator_code(const std::string& combo_text) {
    const std::string text = trimmed(combo_text);
    // Without a blank, find gives npos and substr keeps the whole text. Trimming first matters: a
    // leading blank would otherwise end the code at once and leave it empty.
    return text.substr(0, text.find(' '));
}

plan_generation_params read_optimise_params(const plan_optimise_texts& t, const plan_evaluation_input& base,
                                            int32_t formula_count) {
    const auto number = [](const std::string& s) { return text_to_int(trimmed(s)); };
    plan_generation_params p;
    p.base = base;
    p.value_from = number(t.value_from);
    p.value_to = number(t.value_to);
    p.target_from = number(t.accuracy_from);
    p.target_to = number(t.accuracy_to);
    p.back_count = number(t.back_count);
    p.from_issue = number(t.search_from);
    p.to_issue = number(t.search_to);
    // The limits are read before their ticks are looked at, so a text that is no number raises an
    // error even when its limit is off.
    const plan_limit last{number(t.last_run_value), number(t.last_run_first)};
    const plan_limit per_draw{number(t.wrong_per_draw_value), number(t.wrong_per_draw_first)};
    const plan_limit plan_run{number(t.plan_wrong_run_value), number(t.plan_wrong_run_first)};
    const int32_t formula_run = number(t.formula_wrong_run_value);
    // A limit without its tick keeps the default of plan_generation_params.
    if (t.last_run) p.plan_last_wrong_run = last;
    if (t.wrong_per_draw) p.wrong_formulas_per_draw = per_draw;
    if (t.plan_wrong_run) p.plan_max_wrong_run = plan_run;
    if (t.formula_wrong_run) p.formula_max_wrong_run = formula_run;
    p.indicator = optimise_indicator_code(t.indicator);
    p.quick = t.quick;
    p.search = t.search;
    p.formula_count = formula_count;
    return p;
}

// 120 items give 70; with 50 or fewer the result is held at 0 instead of going negative.
int32_t search_range_first_item(int32_t items) { return std::max(0, items - 50); }

std::vector<std::string> applied_formulas(std::vector<std::string> formulas, int32_t count, bool quick) {
    if (!quick) return formulas;
    // A count beyond the end of the list stops at the last formula, so both bounds are needed.
    // With count 2 and five formulas, the last three stay as they were.
    for (int32_t i = 0; i < count && i < static_cast<int32_t>(formulas.size()); ++i)
        formulas[static_cast<std::size_t>(i)] = "[q]" + formulas[static_cast<std::size_t>(i)];
    return formulas;
}

std::string generation_done_caption(int64_t elapsed_ms) {
    return "搜索完毕（耗时" + std::to_string(elapsed_ms) + "微秒）";
}
