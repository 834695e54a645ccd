#pragma once
// What the prediction page's result tabs share: a text grid into a table widget, and work_set
// holding a series of the grid while the analysis window shows it.
#include <QFontMetrics>
#include <QStyle>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <vector>

#include "formula/lent_work_set.h"
#include "killplans/plan_evaluation.h"
#include "platform/ui/qt_text.h"
#include "prediction/magic_kill_analysis.h"
#include "store/analysis_fields.h"
#include "store/draw_tables.h"

// The analysis grid's texts and column widths into the table widget (a few plans over some hundred
// draws, so one item per cell is cheap here).
inline void fill_magic_grid_table(QTableWidget* table, const plan_grid& grid) {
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
    // The scroll bars follow the new columns first: the current cell is scrolled into the view as
    // the horizontal bar leaves it, or the last rows stay half hidden under the bar.
    table->doItemsLayout();
    if (grid.rows > 0 && grid.cols > 0) table->setCurrentCell(grid.selected_row, grid.selected_col);
    table->setUpdatesEnabled(true);
}

// work_set holds the series rows while the analysis window shows them, the errors in the analysis
// field; rebuilt on every way out.
class magic_series_in_work_set {
public:
    explicit magic_series_in_work_set(const std::vector<magic_kill_history_row>& rows) {
        for (const magic_kill_history_row& r : rows) {
            loan_.append(r.issue, r.numbers, analysis_value_field);
            work_set.set_field(analysis_value_field, r.errors);
        }
        loan_.finish();
    }

private:
    lent_work_set loan_;
};
