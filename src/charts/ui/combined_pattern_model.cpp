/*
 * Serves a table of pattern texts to a view and colours its cells. The table is stored and the
 * columns are put again in one change_table call, since the column count and headers come from it;
 * the callbacks look up text and column kind by index in the stored table.
 */
#include "charts/ui/combined_pattern_model.h"

#include <QBrush>
#include <QColor>

#include "store/ui/qt_canvas.h"

// "07" is read as 0 * 10 + 7 = 7 and takes palette entry 7 if there is one, else white. An empty
// text or one with a non-digit, such as "-1", gets no fill.
QVariant pattern_cell_fill(const std::string& text) {
    if (text.empty() || text.size() >= 3) return {};
    int value = 0;
    for (const char ch : text) {
        if (ch < '0' || ch > '9') return {};
        value = value * 10 + (ch - '0');
    }
    if (value >= static_cast<int>(pattern_value_colors.size())) return QBrush(Qt::white);
    return QBrush(qcolor_of(pattern_value_colors[static_cast<std::size_t>(value)]));
}

void combined_pattern_model::set_table(combined_pattern_table table) {
    change_table([&] {
        table_ = std::move(table);
        put_columns(indexed_columns(
            static_cast<int>(table_.columns.size()),
            [this](int c) { return QString::fromStdString(table_.headers[static_cast<std::size_t>(c)]); },
            [this](int row, int c, int role) { return cell(row, c, role); }));
        put_row_count(static_cast<int>(table_.rows.size()));
    });
}

QVariant combined_pattern_model::cell(int row, int column, int role) const {
    const std::string& text = table_.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    const pattern_column kind = table_.columns[static_cast<std::size_t>(column)];
    // Only position and gap texts are read as values; other columns stay white even when they hold
    // digits.
    const bool value_cell = kind == pattern_column::position || kind == pattern_column::gap;
    switch (role) {
    case Qt::DisplayRole: return QString::fromStdString(text);
    case Qt::TextAlignmentRole: return QVariant::fromValue(Qt::AlignHCenter | Qt::AlignVCenter);
    case Qt::BackgroundRole: return value_cell ? pattern_cell_fill(text) : QVariant(QBrush(Qt::white));
    case Qt::ForegroundRole: return QBrush(kind == pattern_column::issue ? QColor(0, 0, 255) : QColor(Qt::black));
    default: return {};
    }
}
