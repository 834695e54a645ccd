#include "combination/loadzb_actions.h"

#include "combination/loadzb_panel.h"
#include "core/stats/stats_ranges.h"
#include "core/store/draw_tables.h"
#include "core/store/row_restore.h"
#include "formula/tmycompiler.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "shell/dialog_slots.h"

std::optional<value_range> loadzb_indicator_range(const std::string& formula) {
    work_set.last();
    tnode_cell tree;
    try {
        tree = formula_compiler.compile(formula);
    } catch (const state_error&) {
        throw;
    } catch (const orvanta_error&) {
        // a number too large or too many arguments: the formula is wrong all the same
    }
    if (tree.is_nil()) {
        show_message(loadzb_formula_error_text);
        return std::nullopt;
    }
    int32_t low = range_start_min, high = range_start_max;
    formula_range_min_max(tree, 1, work_set.record_count(), low, high);
    return value_range{low, high};
}

value_range loadzb_pick_range(const tloadzbinfo_data& row, value_range indicator) {
    if (row.value_count() > 0 && (row.values.at(0) < indicator.low || row.values.at(row.value_count() - 1) > indicator.high))
        return {0, quick_pick_widest};
    return indicator;
}

quick_pick_request loadzb_quick_pick_request(const tloadzbinfo_data& row, value_range indicator) {
    quick_pick_request r;
    r.caption = row.caption;
    r.formula = row.formula;
    r.indicator_name = row.caption;
    r.range_min = indicator.low;
    r.range_max = indicator.high;
    const bool has_values = row.value_count() > 0;
    r.from_text = std::to_string(has_values ? row.values.at(0) : indicator.low);
    r.to_text = std::to_string(has_values ? row.values.at(row.value_count() - 1) : indicator.high);
    r.values_text = loadzb_panel::values_text(row);
    return r;
}

bool loadzb_analysis_available() { return series_analysis_window().available(); }

void loadzb_analyse(const tloadzbinfo_data& row) {
    if (!loadzb_analysis_available()) return;
    const row_restore back(work_set);
    const auto view = prepare_filter_assistant(row.formula);
    if (!view) {
        show_message(loadzb_formula_error_text);
        return;
    }
    series_analysis_window().run({row.caption, view->range.low, view->range.high});
}
