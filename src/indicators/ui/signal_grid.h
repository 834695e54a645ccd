#pragma once
// The signal grid of the signal tab (sg_ftc_signal): six rows, the issue that starts each column in
// row 0 and up to five entries below it; row 0 and column 0 on a green ground, entries in bold, red
// for the first kind ("O", "降", "奇", "质", "大") and blue for the other. Cells are made on demand.
#include <QTableView>
#include <vector>

#include "indicators/signal_chart.h"
#include "platform/ui/value_table_model.h"

// Its rows are the six rows of every column; its columns, one a signal_column, come with the grid.
class signal_grid_model final : public value_table_model<row_index> {
    Q_OBJECT
public:
    explicit signal_grid_model(QObject* parent = nullptr);

    void set_grid(const std::vector<signal_column>& grid, signal_kind kind, bool words);

private:
    QVariant cell(int row, int column, int role) const;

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
