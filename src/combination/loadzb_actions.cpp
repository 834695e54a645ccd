/*
 * Turns a row of the panel into the input of the quick pick, the indicator analysis and the value
 * picker. To pick values, the row's formula is compiled, its smallest and largest value over the
 * draws are found, that range is replaced by a wide one if the row's own values stick out of it,
 * and the dialog's answer is stored in the row. Compiling moves the cursor of the shared work_set
 * to the last draw.
 */
#include "combination/loadzb_actions.h"

#include "combination/loadzb_panel.h"
#include "indicators/indicator_page_request.h"
#include "stats/stats_ranges.h"
#include "store/draw_tables.h"
#include "formula/tmycompiler.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "shell/dialog_requests.h"

namespace {

// The formula compiled with the newest draw current, where the cursor is left; nil after the message.
tnode_cell compiled_or_said(const std::string& formula) {
    work_set.last();
    tnode_cell tree;
    try {
        // Handlers are tried in order, so this one comes first to let a state_error reach the
        // caller instead of being reported as a wrong formula.
        tree = formula_compiler.compile(formula);
    } catch (const state_error&) {
        throw;
    } catch (const orvanta_error&) {
        // a number too large or too many arguments: the formula is wrong all the same
    }
    if (tree.is_nil()) show_message(loadzb_formula_error_text);
    return tree;
}

}  // namespace

std::optional<series_range> loadzb_indicator_range(const std::string& formula) {
    const tnode_cell tree = compiled_or_said(formula);
    if (tree.is_nil()) return std::nullopt;
    int32_t low = range_start_min, high = range_start_max;
    formula_range_min_max(tree, 1, work_set.record_count(), low, high);
    return series_range{low, high};
}

series_range loadzb_pick_range(const tloadzbinfo_data& row, series_range indicator) {
    // Only the first and last value are looked at, which relies on the values being ascending.
    // With an indicator range of 0 to 33, values 3 and 40 give 0 to quick_pick_widest because 40
    // is above 33; values 3 and 30 leave 0 to 33.
    if (row.value_count() > 0 &&
        (row.values.at(0) < indicator.low || row.values.at(row.value_count() - 1) > indicator.high))
        return {0, quick_pick_widest};
    return indicator;
}

quick_pick_request loadzb_quick_pick_request(const tloadzbinfo_data& row, series_range indicator) {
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

bool loadzb_analysis_available() { return is_provided<indicator_page_analysis_request>(); }

void loadzb_analyse(const tloadzbinfo_data& row) {
    // The page compiles the formula in lower case and says so when it does not compile.
    ask(indicator_page_analysis_request{.formula = row.formula, .name = row.caption});
}

bool loadzb_picker_available() { return is_provided<value_choice_request>(); }

bool loadzb_pick_values(tloadzbinfo_data& row) {
    // Checked before compiling, so without a picker no formula message appears and the cursor
    // stays put.
    if (!loadzb_picker_available()) return false;
    const std::optional<series_range> range = loadzb_indicator_range(row.formula);
    if (!range) return false;
    const series_range shown = loadzb_pick_range(row, *range);
    value_choice_request r;
    r.formula = row.formula;
    r.name = row.caption;
    r.caption = row.caption + "(取值选择)";
    r.value_min = shown.low;
    r.value_max = shown.high;
    r.tolerance_shown = false;
    r.ticked.assign(row.values.begin(), row.values.end());
    const std::optional<value_choice_result> picked = ask<value_choice_request>(r);
    if (!picked) return false;
    row.values.assign(picked->values);
    return true;
}
