#include "charts/ui/association_grid_model.h"

#include <QBrush>
#include <QColor>
#include <utility>

#include "platform/ui/qt_text.h"

association_grid_model::association_grid_model(QObject* parent) : QAbstractTableModel(parent), grid_(0, 0, 0) {}

void association_grid_model::set_grid(association_grid grid) {
    beginResetModel();
    grid_ = std::move(grid);
    endResetModel();
}

int association_grid_model::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : grid_.match_count();
}

int association_grid_model::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || grid_.main_count() == 0 ? 0 : grid_.column_count();
}

QVariant association_grid_model::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int c = index.column();
    const int w = grid_.half_width();
    switch (role) {
    case Qt::DisplayRole: return q(grid_.cell(index.row(), c));
    case Qt::TextAlignmentRole: return QVariant::fromValue(Qt::AlignHCenter | Qt::AlignVCenter);
    case Qt::BackgroundRole: {
        if (c == 0 || c == w) return QBrush(QColor(210, 250, 186));
        const int k = c < w ? c : c - w;
        return QBrush(k % 2 == 1 ? QColor(138, 237, 156) : QColor(162, 222, 223));
    }
    case Qt::ForegroundRole: return QBrush(c == 0 || c == w ? QColor(255, 0, 0) : QColor(Qt::black));
    default: return {};
    }
}

QVariant association_grid_model::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) return q(grid_.header(section));
    return section + 1;
}
