#include "shell/value_picker.h"

#include <algorithm>

#include "core/store/draw_tables.h"
#include "core/store/lottery_types.h"
#include "core/store/t_s_dm.h"
#include "formula/tbtreenode.h"
#include "formula/tmycompiler.h"
#include "shell/dialog_slots.h"

void value_picker_model::start(const value_pick_request& request) {
    values_ = request.values;
    ticks_.assign(values_.size(), false);
    formula_ = request.formula;
    name_ = request.name;
    tolerance_ = false;
}

void value_picker_model::invert() {
    for (std::size_t i = 0; i < ticks_.size(); ++i) ticks_[i] = !ticks_[i];
}

value_pick_result value_picker_model::result() const {
    value_pick_result r;
    for (std::size_t i = 0; i < ticks_.size(); ++i) {
        if (ticks_[i]) r.ticked.push_back(static_cast<int>(i));
    }
    r.name = name_;
    r.tolerance = tolerance_;
    return r;
}

bool value_picker_model::filter_assistant_available() { return series_analysis_window().available(); }

void value_picker_model::filter_assistant() const {
    if (!filter_assistant_available()) return;
    const auto view = prepare_filter_assistant(formula_);
    if (!view) return;
    series_analysis_window().run({view->caption, view->range.low, view->range.high});
}

value_range filter_assistant_range(t_s_dm& table, const std::function<int32_t()>& evaluate, int32_t main_count) {
    int32_t high = -999;
    int32_t low = 9999999;
    table.first();
    while (!table.eof()) {
        const int32_t v = evaluate();
        high = std::max(high, v);
        low = std::min(low, v);
        table.edit();
        table.set_field(10, v);
        table.next();
    }
    if (high == low) high = low + main_count - 1;
    return {low, high};
}

std::optional<filter_assistant_view> prepare_filter_assistant(const std::string& formula) {
    tnode_cell tree = formula_compiler.compile(formula);
    if (tree.is_nil()) return std::nullopt;
    filter_assistant_view view;
    view.range = filter_assistant_range(work_set, [&tree] { return evaluate_cell(tree); }, work_main_count);
    view.caption = formula + filter_assistant_suffix;
    tree.reset();
    work_set.last();
    work_set.move_by(-36);
    return view;
}
