/*
 * Turns rows of optional texts into table cells with their text, alignment and colours. show()
 * replaces columns and rows together, and each column's closure sends the view's role queries to
 * kill_cell.
 */
#include "trend/ui/zhb_kill_model.h"

#include <QColor>
#include <utility>

#include "platform/ui/grid_header_fill.h"
#include "platform/ui/qt_text.h"

namespace {

QVariant kill_cell(const zhb_kill_row& row, int column, int role) {
    const std::optional<std::string>& text = row.cells[static_cast<std::size_t>(column)];
    // A cell without a value answers no role, so even in a marked row it gets no green; an empty
    // string still gets its background.
    if (!text) return {};
    switch (role) {
    case Qt::DisplayRole: return q(*text);
    case Qt::TextAlignmentRole: return int(Qt::AlignHCenter | Qt::AlignTop);
    case Qt::ForegroundRole: {
        static const QColor colours[] = {QColor(0, 0, 255), QColor(255, 0, 0), QColor(223, 95, 245)};
        // Columns 0 to 2 index the colour array; the rest are black.
        return column < 3 ? colours[column] : QColor(Qt::black);
    }
    case Qt::BackgroundRole: {
        const std::optional<std::string>& mark = row.cells[zhb_kill_row::mark_column];
        return mark && *mark == "正确" ? QColor(139, 248, 145) : QColor(Qt::white);
    }
    default: return {};
    }
}

}  // namespace

zhb_kill_model::zhb_kill_model(QObject* parent) : value_table_model({}, parent) {
    set_header_style([](int role) { return role == Qt::BackgroundRole ? QVariant(grid_header_salmon) : QVariant(); });
}

void zhb_kill_model::show(std::vector<zhb_kill_row> rows, const std::string& extra_label, const std::string& name) {
    const char* headers[] = {"期数", "开奖号", extra_label.c_str(), name.c_str(), "杀值", "是否正确", "杀值位置"};
    change_table([&] {
        put_columns(columns_of<zhb_kill_row>(zhb_kill_row::columns, [&headers](int c) {
            // The closure keeps c alone: headers is local, and two of its pointers belong to the
            // caller's strings.
            return table_column<zhb_kill_row>{q(headers[c]),
                                              [c](const zhb_kill_row& r, int role) { return kill_cell(r, c, role); }};
        }));
        put_rows(std::move(rows));
    });
}
