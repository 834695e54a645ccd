#include "combination/ui/bet_grid_model.h"

#include "combination/zh_model.h"
#include "store/combo_list.h"
#include "store/lottery_types.h"
#include "shell/ui/draw_grid_model.h"

bet_grid_model::bet_grid_model(const zh_model& window, QObject* parent) : QAbstractTableModel(parent), window_(window) {
    refill();
}

int bet_grid_model::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }
int bet_grid_model::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_; }

QVariant bet_grid_model::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    if (role != Qt::DisplayRole) return numbered_grid_cell_style(index.column(), role);
    const int32_t bet = window_.grid().first_bet + index.row();
    if (index.column() == 0) return QStringLiteral("第%1条").arg(bet);
    // A writer may have lowered combo_count or let the rows go without showing the page again.
    if (bet > combo_count || bet > combo_list.rows()) return QString();
    const auto k = static_cast<std::size_t>(work_main_count);
    const auto column = static_cast<std::size_t>(index.column());
    const tcombo_row& row = combo_list[bet];
    if (column <= k) return QString::fromStdString(format_ball_number(row.bytes[column - 1]));
    if (column == k + 1 && k < row.bytes.size()) return QString::number(row.bytes[k]);  // the hit count
    return QString();
}

QVariant bet_grid_model::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columns_) return {};
    if (role == Qt::DisplayRole)
        return QString::fromStdString(window_.grid().headers[static_cast<std::size_t>(section)]);
    return numbered_grid_header_style(role);
}

void bet_grid_model::refill() {
    beginResetModel();
    rows_ = window_.grid().rows;
    columns_ = static_cast<int>(window_.grid().headers.size());
    endResetModel();
}
