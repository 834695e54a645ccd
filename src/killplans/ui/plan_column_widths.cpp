#include "killplans/ui/plan_column_widths.h"

#include <QFontMetrics>
#include <QStyle>
#include <QTableView>

#include "platform/ui/qt_text.h"

void set_plan_column_widths(QTableView* view, std::span<const plan_column_width> widths) {
    const QFontMetrics metrics(view->font());
    // The cell's own margins come on top of the text, or a header as wide as its column is cut.
    const int margin = 2 * view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 6;
    for (int c = 0; c < static_cast<int>(widths.size()); ++c) {
        const plan_column_width& w = widths[static_cast<std::size_t>(c)];
        // A column one pixel wide is there only to be out of sight.
        view->setColumnHidden(c, w.fixed == 1);
        if (w.fixed > 0)
            view->setColumnWidth(c, w.fixed);
        else if (!w.sample.empty())
            view->setColumnWidth(c, metrics.horizontalAdvance(q(w.sample)) * w.times + w.extra + margin);
    }
}
