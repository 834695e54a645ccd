/*
 * Runs a tab's evaluation and puts its result on the screen. run_tab_evaluation leads from the
 * panel's choices through an input and a history snapshot to the job, and its early returns leave
 * the grid as it was. The panel's show_grid then comes back to show_plan_grid here, with the style
 * from grid_style_of.
 */
#include "killplans/ui/plan_evaluation_view.h"

#include <QHeaderView>
#include <QTableView>
#include <memory>
#include <optional>

#include "combination/zh_bet_commands.h"
#include "killplans/ui/plan_column_widths.h"
#include "killplans/ui/plan_grid_model.h"
#include "killplans/ui/plan_tab_panel.h"
#include "killplans/ui/tdsh_frame_registry.h"
#include "killplans/ui/tf_tdsh.h"
#include "platform/messages.h"
#include "platform/ui/qt_text.h"

void show_plan_grid(QTableView* table, plan_grid_model* model, plan_grid grid, plan_grid_style style) {
    // The wishes for cell and widths are copied first, because set_grid below takes the grid by
    // move.
    const int32_t selected_row = grid.selected_row, selected_col = grid.selected_col;
    std::vector<plan_column_width> widths = grid.widths;
    // Painting is held until the widths fit too, so the new texts are not drawn in the old
    // columns.
    table->setUpdatesEnabled(false);
    model->set_grid(std::move(grid), style);
    set_plan_column_widths(table, widths);
    // An empty grid has no cell that could become current.
    if (model->rowCount() > 0 && model->columnCount() > 0)
        table->setCurrentIndex(model->index(selected_row, selected_col));
    table->setUpdatesEnabled(true);
}

plan_grid_style grid_style_of(const kill_plans_model& model, plan_kind kind) {
    plan_grid_style style;
    style.kind = kind;
    // The test of the kind comes first, so a two-digit choice on 形态 does not change how another
    // tab paints.
    style.xtjs_pair =
        kind == plan_kind::xtjs && model.xtjs().button == xtjs_two_digit_button && model.xtjs().two_digit_item == 0;
    return style;
}

void run_tab_evaluation(Tf_tdsh& window, plan_kind kind) {
    plan_tab_panel* panel = window.panel(kind);
    if (!panel) return;
    const std::optional<int32_t> start = panel->choices().start_issue;
    if (!start) return;  // no start issue: nothing runs
    // An evaluation run by showing the page or a tab says nothing: what went wrong is said when
    // the user runs it.
    const bool say = !window.evaluating_on_show();
    const std::optional<plan_evaluation_input> input = tab_evaluation_input(window.model(), kind, *start, say);
    if (!input) return;

    // The job reads this snapshot, taken here on the thread that owns work_set.
    const history_snapshot history = history_for_plan_job();
    plan_evaluation_result result;
    // The job writes result through a reference, so it is read only once run_job has returned.
    const bool done = panel->run_job("正在分析方案…",
                                     [&](job_control& control) { result = evaluate_plan(history, *input, &control); });
    if (!done || result.cancelled || !result.ran) return;  // the grid keeps what it showed
    panel->fill_progress();
    panel->show_grid(std::move(result.grid), grid_style_of(window.model(), kind));
    // The message is copied before result is moved into the shared object. The grid has already
    // gone to the panel by then.
    const std::optional<std::string> message = result.message;
    window.keep_shown_result(kind, std::make_shared<const plan_evaluation_result>(std::move(result)));
    if (message && say) show_message(*message);
}

void register_tab_evaluations() {
    for (plan_kind kind : page_order_kinds) tdsh_evaluations().set(kind, run_tab_evaluation);
}
