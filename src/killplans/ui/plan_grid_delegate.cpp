/*
 * Paints a result cell from the plan_cell_look that plan_grid_model hands out under look_role. The
 * base class's paint is not called, so a selected cell gets no highlight, just the dotted frame
 * when it has the focus.
 */
#include "killplans/ui/plan_grid_delegate.h"

#include <QPainter>

#include "killplans/ui/plan_grid_model.h"
#include "platform/ui/qt_text.h"

namespace {

constexpr int plan_text_top = 4;

QColor plan_cell_colour(const plan_rgb& c) { return QColor(c.r, c.g, c.b); }

}  // namespace

void plan_grid_delegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const auto look = index.data(plan_grid_model::look_role).value<plan_cell_look>();
    const QRect cell = option.rect;
    painter->save();
    painter->setClipRect(cell);
    painter->fillRect(cell, look.background ? plan_cell_colour(*look.background) : QColor(Qt::white));
    painter->setFont(option.font);
    const QFontMetrics metrics(option.font);
    // drawText wants the baseline: a cell at 48 with an ascent of 11 gives 48 + 4 + 11 = 63.
    const int baseline = cell.top() + plan_text_top + metrics.ascent();
    if (look.list) {
        // A sample gives a fixed step, so items line up from row to row; without one an item takes
        // its own width and two blanks.
        const int step = look.step_sample.empty() ? 0 : metrics.horizontalAdvance(q(look.step_sample));
        int x = cell.left() + look.first_left;
        for (const plan_list_item& item : look.items) {
            const QString text = q(item.text);
            painter->setPen(item.red ? QColor(255, 0, 0) : QColor(0, 0, 0));
            painter->drawText(x, baseline, text);
            x += step > 0 ? step : metrics.horizontalAdvance(text + "  ");
        }
    } else {
        const QString text = index.data(Qt::DisplayRole).toString();
        painter->setPen(plan_cell_colour(look.text));
        painter->drawText(cell.left() + (cell.width() - metrics.horizontalAdvance(text)) / 2, baseline, text);
    }
    if (option.state & QStyle::State_HasFocus) {
        painter->setPen(QPen(QColor(0, 0, 0), 1, Qt::DotLine));
        // An outline of one pixel reaches one past the width and height, hence the -1.
        painter->drawRect(cell.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}
