#pragma once
// The 相生相克 grid as a table model: the numbers of the range along both headers and, off the
// diagonal, how many draws held each pair, filled red above the 相生 threshold and green below the
// 相克 threshold.
#include <QAbstractTableModel>

#include "charts/pair_cooccurrence.h"

class pair_grid_model final : public QAbstractTableModel {
public:
    explicit pair_grid_model(QObject* parent = nullptr);

    void set_counts(pair_counts counts, int32_t xs, int32_t xk);
    const pair_counts& counts() const { return counts_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    pair_counts counts_;
    int32_t xs_ = 6;
    int32_t xk_ = 1;
};
