#include "charts/ui/pair_grid_model.h"

#include <QBrush>
#include <QColor>

pair_grid_model::pair_grid_model(QObject* parent) : QAbstractTableModel(parent), counts_(1, 0) {}

void pair_grid_model::set_counts(pair_counts counts, int32_t xs, int32_t xk) {
    beginResetModel();
    counts_ = std::move(counts);
    xs_ = xs;
    xk_ = xk;
    endResetModel();
}

int pair_grid_model::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : counts_.high() - counts_.low() + 1;
}

int pair_grid_model::columnCount(const QModelIndex& parent) const { return rowCount(parent); }

QVariant pair_grid_model::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const int32_t a = counts_.low() + index.column();
    const int32_t b = counts_.low() + index.row();
    const bool diagonal = a == b;
    const int32_t count = counts_.at(a, b);
    switch (role) {
    case Qt::DisplayRole: return diagonal ? QVariant() : QVariant(QString::number(count));
    case Qt::TextAlignmentRole: return QVariant::fromValue(Qt::AlignHCenter | Qt::AlignVCenter);
    case Qt::BackgroundRole: {
        const pair_mark mark = diagonal ? pair_mark::plain : mark_of_pair(count, xs_, xk_);
        if (mark == pair_mark::sheng) return QBrush(QColor(255, 0, 0));
        if (mark == pair_mark::ke) return QBrush(QColor(0, 128, 0));
        return QBrush(QColor(209, 254, 254));
    }
    case Qt::ForegroundRole: return QBrush(Qt::black);
    default: return {};
    }
}

QVariant pair_grid_model::headerData(int section, Qt::Orientation, int role) const {
    if (section < 0 || section >= rowCount()) return {};
    if (role == Qt::DisplayRole) return QString::number(counts_.low() + section);
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignHCenter | Qt::AlignVCenter);
    return {};
}
