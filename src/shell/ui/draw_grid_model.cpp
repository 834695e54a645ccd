/*
 * Supplies the draw grid's contents, its fixed colours and its whole-row height. The model hands
 * out text and style by role, the delegate paints a cell from those roles alone, and the view
 * trims its viewport whenever its geometry is updated. The style functions stand apart from the
 * model so that another grid can use them too.
 */
#include "shell/ui/draw_grid_model.h"

#include <QColor>
#include <QHeaderView>
#include <QScrollBar>
#include <QPainter>

#include "store/draw_tables.h"
#include "shell/draw_maintenance.h"

namespace {
const QColor header_colour(255, 203, 179);
const QColor row_number_colour(251, 232, 210);
const QColor cell_colour(206, 255, 255);
}  // namespace

draw_grid_model::draw_grid_model(QObject* parent) : value_table_model({}, parent) {
    set_header_style(numbered_grid_header_style);
}

QVariant numbered_grid_cell_style(int column, int role) {
    switch (role) {
    case Qt::BackgroundRole: return column == 0 ? row_number_colour : cell_colour;
    case Qt::ForegroundRole: return column == 0 ? QColor(Qt::blue) : QColor(Qt::black);
    case Qt::TextAlignmentRole: return QVariant::fromValue(Qt::AlignHCenter | Qt::AlignTop);
    default: return {};
    }
}

QVariant numbered_grid_header_style(int role) {
    if (role == Qt::BackgroundRole) return header_colour;
    if (role == Qt::ForegroundRole) return QColor(Qt::black);
    return {};
}

void draw_grid_model::refill() {
    // Columns and row count are replaced inside one change_table call, so they belong to the same
    // state of the table.
    change_table([this] {
        const std::vector<std::string> headers = draw_grid_headers();
        // The caption callback refers to the local headers and must not be called after this block
        // ends; the cell callback captures nothing and reads the draws when asked.
        put_columns(indexed_columns(
            static_cast<int>(headers.size()),
            [&headers](int c) { return QString::fromStdString(headers[static_cast<std::size_t>(c)]); },
            [](int row, int c, int role) -> QVariant {
                // Model rows count from 0 but draw_grid_text counts from 1: the top row asks for
                // record 1.
                if (role == Qt::DisplayRole) return QString::fromStdString(draw_grid_text(row + 1, c));
                return numbered_grid_cell_style(c, role);
            }));
        put_row_count(base_set.record_count());
    });
}

void draw_grid_delegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    painter->save();
    painter->fillRect(option.rect, index.data(Qt::BackgroundRole).value<QColor>());
    painter->setPen(index.data(Qt::ForegroundRole).value<QColor>());
    painter->setFont(option.font);
    painter->drawText(option.rect.adjusted(0, 4, 0, 0), Qt::AlignHCenter | Qt::AlignTop, index.data().toString());
    if (option.state & QStyle::State_Selected) {
        painter->setPen(QPen(Qt::darkGray, 1, Qt::DotLine));
        // A one-pixel pen draws the right and bottom edges just outside the rectangle's size, so
        // it is made one smaller: an 80 by 20 cell gets a 79 by 19 rectangle and the frame stays
        // inside.
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}

void draw_grid_view::updateGeometries() {
    // The base class runs first because it sets the margins for the headers, which are read next.
    QTableView::updateGeometries();
    const QMargins m = viewportMargins();
    const int row = verticalHeader()->defaultSectionSize();
    const int scroll_bar = horizontalScrollBar()->isVisible() ? horizontalScrollBar()->height() : 0;
    // The present bottom margin is not subtracted, so the result does not depend on an earlier
    // trim.
    const int space = height() - 2 * frameWidth() - m.top() - scroll_bar;
    // With 305 pixels of space and rows of 20, 305 % 20 leaves 5 blank. Space for one row or less
    // is not trimmed.
    const int spare = row > 0 && space > row ? space % row : 0;
    // Setting margins lays the view out again and can lead back here; the comparison ends that, as
    // the second pass finds the same value.
    if (m.bottom() != spare) setViewportMargins(m.left(), m.top(), m.right(), spare);
}
