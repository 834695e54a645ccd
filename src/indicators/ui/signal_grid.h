#pragma once
// The signal grid of the signal tab (sg_ftc_signal): six rows, the issue that starts each column in
// row 0 and up to five entries below it; row 0 and column 0 on a green ground, entries in bold, red
// for the first kind ("O", "降", "奇", "质", "大") and blue for the other. Cells are made on demand.
#include <QAbstractTableModel>
#include <QTableView>
#include <vector>

#include "indicators/signal_chart.h"

class signal_grid_model final : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void set_grid(const std::vector<signal_column>& grid, signal_kind kind, bool words);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<signal_column> grid_;
    signal_kind kind_ = signal_kind::rise_fall;
    bool words_ = false;
};

class signal_grid_view final : public QTableView {
    Q_OBJECT
public:
    explicit signal_grid_view(QWidget* parent = nullptr);
    // The grid shown anew, scrolled to the newest column.
    void show_grid(const std::vector<signal_column>& grid, signal_kind kind, bool words);
    const signal_grid_model& grid_model() const { return model_; }

private:
    signal_grid_model model_;
};
