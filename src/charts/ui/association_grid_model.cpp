/*
 * Serves an association grid to a table view. A new grid is stored and the columns and row count
 * are put again from it within one change_table call; the column callbacks then read texts and
 * colours from the stored grid, so they hold no copy of their own.
 */
#include "charts/ui/association_grid_model.h"

#include <QBrush>
#include <QColor>
#include <utility>

#include "platform/ui/qt_text.h"

association_grid_model::association_grid_model(QObject* parent) : value_table_model({}, parent), grid_(0, 0, 0) {
    // The draws numbered from 1 down the side.
    set_vertical_header(
        [](int section, int role) { return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant(); });
}

void association_grid_model::set_grid(association_grid grid) {
    change_table([&] {
        grid_ = std::move(grid);
        // A grid with no main numbers, such as the one built at construction, gets no columns.
        const int columns = grid_.main_count() == 0 ? 0 : grid_.column_count();
        put_columns(indexed_columns(
            columns, [this](int c) { return q(grid_.header(c)); },
            [this](int row, int c, int role) { return cell(row, c, role); }));
        put_row_count(grid_.match_count());
    });
}

QVariant association_grid_model::cell(int row, int c, int role) const {
    const int w = grid_.half_width();
    switch (role) {
    case Qt::DisplayRole: return q(grid_.cell(row, c));
    case Qt::TextAlignmentRole: return QVariant::fromValue(Qt::AlignHCenter | Qt::AlignVCenter);
    case Qt::BackgroundRole: {
        if (c == 0 || c == w) return QBrush(QColor(210, 250, 186));
        // With w = 8, columns 1 and 9 both give k = 1 and so the same green.
        const int k = c < w ? c : c - w;
        return QBrush(k % 2 == 1 ? QColor(138, 237, 156) : QColor(162, 222, 223));
    }
    case Qt::ForegroundRole: return QBrush(c == 0 || c == w ? QColor(255, 0, 0) : QColor(Qt::black));
    default: return {};
    }
}
