#include "killplans/ui/plan_evaluation_view.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QProgressBar>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <atomic>
#include <optional>

#include "combination/zh_bet_commands.h"
#include "killplans/ui/plan_tab_panel.h"
#include "killplans/ui/tdsh_frame_registry.h"
#include "killplans/ui/tf_tdsh.h"
#include "platform/messages.h"
#include "platform/ui/qt_text.h"
#include "shell/ui/long_job_runner.h"

void show_plan_grid(QTableWidget* table, const plan_grid& grid) {
    table->setUpdatesEnabled(false);
    table->clearContents();
    table->setRowCount(grid.rows);
    table->setColumnCount(grid.cols);
    for (int32_t r = 0; r < grid.rows; ++r)
        for (int32_t c = 0; c < grid.cols; ++c) {
            const std::string& text = grid.text(r, c);
            if (!text.empty()) table->setItem(r, c, new QTableWidgetItem(q(text)));
        }
    const QFontMetrics metrics(table->font());
    // The cell's own margins come on top of the text, or a header as wide as its column is cut.
    const int margin = 2 * table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 6;
    for (int32_t c = 0; c < grid.cols; ++c) {
        const plan_column_width& w = grid.widths[static_cast<std::size_t>(c)];
        // A column one pixel wide is there only to be out of sight.
        table->setColumnHidden(c, w.fixed == 1);
        if (w.fixed > 0)
            table->setColumnWidth(c, w.fixed);
        else if (!w.sample.empty())
            table->setColumnWidth(c, metrics.horizontalAdvance(q(w.sample)) * w.times + w.extra + margin);
    }
    if (grid.rows > 0 && grid.cols > 0) table->setCurrentCell(grid.selected_row, grid.selected_col);
    table->setUpdatesEnabled(true);
}

void run_tab_evaluation(Tf_tdsh& window, plan_kind kind) {
    plan_tab_panel* panel = window.panel(kind);
    if (!panel || panel->start_issue->currentIndex() < 0) return;  // no start issue: nothing runs
    const auto start = static_cast<int32_t>(panel->start_issue->currentText().toInt());
    const std::optional<plan_evaluation_input> input = tab_evaluation_input(window.model(), kind, start);
    if (!input) return;

    // The forecast row goes here, on the thread that owns work_set, before the job reads it.
    delete_forecast_row();
    QProgressBar* bar = panel->progress;
    bar->setRange(0, 1000);
    bar->setValue(0);
    plan_evaluation_result result;
    std::atomic<job_control*> watched{nullptr};
    QTimer follow;
    QObject::connect(&follow, &QTimer::timeout, bar, [&] {
        if (const job_control* c = watched.load()) bar->setValue(static_cast<int>(c->fraction() * 1000));
    });
    follow.start(50);
    const bool done = run_with_progress("正在分析方案…", [&](job_control& control) {
        watched.store(&control);
        result = evaluate_plan(*input, &control);
    });
    follow.stop();
    if (!done || result.cancelled || !result.ran) return;  // the grid keeps what it showed
    bar->setValue(bar->maximum());
    show_plan_grid(panel->grid, result.grid);
    if (result.message) show_message(*result.message);
}

void register_tab_evaluations() {
    for (plan_kind kind : page_order_kinds) tdsh_evaluations().add(kind_name(kind), run_tab_evaluation);
}
