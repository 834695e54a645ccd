/*
 * Prepares the indicator picker and the value picker for the condition editors and holds the slots
 * of the group dialogs. A picked indicator comes back with its code and name tidied. For the value
 * picker the formula is first compiled, then evaluated over the working draws to find the range
 * the list should offer.
 */
#include "combination/condition_dialogs.h"

#include "combination/value_choice.h"
#include "stats/stats_ranges.h"
#include "store/draw_tables.h"
#include "store/formula_text.h"
#include "store/lottery_types.h"
#include "formula/tmycompiler.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "shell/text_numbers.h"

zh_condition_dialogs& zh_dialogs() {
    static zh_condition_dialogs dialogs;
    return dialogs;
}

std::optional<indicator_pick_result> pick_main_zone_indicator() {
    indicator_pick_request request{.choose_mode = 1};
    if (work_extra_count > 0)
        request.caption = "指标选择(请选择只与" + lottery_types[cur_lottery_type].main_label + "相关的指标)";
    auto picked = zh_dialogs().indicator.run(request);
    if (!picked) return std::nullopt;
    picked->code = strip_spaces(picked->code);
    picked->name = trimmed(picked->name);
    return picked;
}

std::optional<value_choice_request> values_request(const std::string& formula, const std::string& name,
                                                   const std::vector<int32_t>& ticked, bool widen_for_ticked) {
    tnode_cell tree;
    try {
        tree = formula_compiler.compile(formula);
    } catch (const state_error&) {
        throw;  // the engines are not ready: not the formula's fault
    } catch (const orvanta_error&) {
        // Other program errors leave a nil tree, so a raised error and a plain refusal share the
        // message below.
        tree.reset();
    }
    if (tree.is_nil()) {
        show_message(formula_refused_text);
        return std::nullopt;
    }
    int32_t min = 0;
    int32_t max = 0;
    formula_range_min_max(tree, 1, work_set.record_count(), min, max);
    if (widen_for_ticked) {
        // A single ticked value outside the range is enough: with 3..18 and 25 ticked, the list
        // opens on 0..value_choice_widest, so the tick has a line to stand on.
        for (const int32_t v : ticked)
            if (v < min || v > max) min = 0, max = value_choice_widest;
    }
    return value_choice_request{.formula = formula,
                                .name = name,
                                .caption = name + "(取值选择)",
                                .value_min = min,
                                .value_max = max,
                                .ticked = ticked};
}
