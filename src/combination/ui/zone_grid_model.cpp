/*
 * Serves grid cells whose texts come from a callback and whose colours depend only on the cell's
 * position.
 */
#include "combination/ui/zone_grid_model.h"

#include <QColor>
#include <utility>

#include "platform/ui/qt_text.h"

namespace extra_zone_ui {

void zone_grid_model::show(int rows, int columns, std::function<std::string(int row, int column)> text) {
    change_table([&] {
        // The callback is kept and called again on later reads, so whatever it captures must
        // outlive its use here.
        text_ = std::move(text);
        put_columns(indexed_columns(
            columns, [](int c) { return QString(); }, [this](int row, int c, int role) { return cell(row, c, role); }));
        put_row_count(rows);
    });
}

QVariant zone_grid_model::cell(int r, int c, int role) const {
    static const QColor header(255, 203, 179), number(251, 232, 210), plain(206, 255, 255);
    switch (role) {
    case Qt::DisplayRole: return text_ ? q(text_(r, c)) : QVariant();
    case Qt::TextAlignmentRole: return int(Qt::AlignCenter);
    // Row 0 is tested first, so the corner cell counts as header, not as a group number.
    case Qt::BackgroundRole: return r == 0 ? header : c == 0 ? number : plain;
    case Qt::ForegroundRole: return r > 0 && c == 0 ? QColor(0, 0, 255) : QColor(0, 0, 0);
    default: return {};
    }
}

}  // namespace extra_zone_ui
