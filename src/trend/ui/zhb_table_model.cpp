/*
 * Serves the conversion grid from a borrowed table and two lists of per-draw texts. fill replaces
 * data, columns and row count inside one change_table step, and later requests from the view reach
 * cell, which takes display text from text and picks colours by column. The table is read through
 * a pointer, so it must stay alive as long as the model shows it.
 */
#include "trend/ui/zhb_table_model.h"

#include <QColor>
#include <utility>

#include "platform/ui/grid_header_fill.h"
#include "platform/ui/qt_text.h"

namespace {

constexpr int zhb_columns = 209;

}  // namespace

zhb_table_model::zhb_table_model(QObject* parent) : value_table_model({}, parent) {
    set_header_style([](int role) { return role == Qt::BackgroundRole ? QVariant(grid_header_salmon) : QVariant(); });
    fill(nullptr, {}, {}, {});
}

void zhb_table_model::fill(const conversion_table* table, std::vector<std::string> issues,
                           std::vector<std::string> numbers, std::string name) {
    change_table([&] {
        table_ = table;
        issues_ = std::move(issues);
        numbers_ = std::move(numbers);
        name_ = std::move(name);
        put_columns(indexed_columns(
            zhb_columns, [this](int c) { return q(text(-1, c)); },
            [this](int row, int c, int role) { return cell(row, c, role); }));
        // Without a table there are no rows, so text never reaches table_ for a data cell while it
        // is null.
        put_row_count(table_ ? table_->draws() : 0);
    });
}

std::string zhb_table_model::text(int row, int column) const {
    if (row < 0) {
        if (column == 0) return "期数";
        if (column == 1) return "开奖号";
        if (column == 2) return name_;
        if (column <= 2 + conversion_depth) return "转换" + std::to_string(column - 2);
        return {};
    }
    // Both lists are indexed unchecked: fill needs at least draws() entries in each.
    if (column == 0) return issues_[static_cast<std::size_t>(row)];
    if (column == 1) return numbers_[static_cast<std::size_t>(row)];
    // Column 2 is level 0, the value itself, and column 5 is level 3; levels beyond the table's
    // depth stay blank.
    if (column - 2 <= table_->depth()) return std::to_string(table_->at(column - 2, row));
    return {};
}

QVariant zhb_table_model::cell(int row, int c, int role) const {
    if (role == Qt::DisplayRole) return q(text(row, c));
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignHCenter | Qt::AlignTop);
    if (role == Qt::BackgroundRole) return c == 0 ? QColor(172, 253, 186) : QColor(Qt::white);
    if (role == Qt::ForegroundRole)
        return c == 0 ? QColor(0, 0, 255)
                      : (c == 1 ? QColor(255, 0, 0) : (c == 2 ? QColor(223, 95, 245) : QColor(Qt::black)));
    return {};
}
