#pragma once
// The 关联分析 grid as a table model: the matching draws on the left, their next draws on the right,
// the header row orange, the issue columns light green with red text, the other columns in two
// alternating greens counted from each half's issue column.
#include <QAbstractTableModel>

#include "charts/association_grid.h"

class association_grid_model final : public QAbstractTableModel {
public:
    explicit association_grid_model(QObject* parent = nullptr);

    void set_grid(association_grid grid);
    const association_grid& grid() const { return grid_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    association_grid grid_;
};
