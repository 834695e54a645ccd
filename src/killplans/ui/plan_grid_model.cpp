#include "killplans/ui/plan_grid_model.h"

#include <QColor>

#include "platform/ui/qt_text.h"

namespace {

QColor plan_qcolor(const plan_rgb& c) { return QColor(c.r, c.g, c.b); }

}  // namespace

plan_grid_model::plan_grid_model(plan_kind kind, QObject* parent) : QAbstractTableModel(parent) { style_.kind = kind; }

void plan_grid_model::set_grid(plan_grid grid, plan_grid_style style) {
    beginResetModel();
    grid_ = std::move(grid);
    style_ = style;
    endResetModel();
}

int plan_grid_model::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : grid_.rows; }

int plan_grid_model::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : grid_.cols; }

QVariant plan_grid_model::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const int32_t r = index.row(), c = index.column();
    switch (role) {
    case Qt::DisplayRole: return q(grid_.text(r, c));
    case Qt::BackgroundRole: {
        const plan_cell_look look = plan_cell_looks(style_, grid_, r, c);
        return look.background ? QVariant(plan_qcolor(*look.background)) : QVariant();
    }
    case Qt::ForegroundRole: return plan_qcolor(plan_cell_looks(style_, grid_, r, c).text);
    case look_role: return QVariant::fromValue(plan_cell_looks(style_, grid_, r, c));
    default: return {};
    }
}
