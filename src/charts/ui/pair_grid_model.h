#pragma once
// The 相生相克 grid as a table model: the numbers of the range along both headers and, off the
// diagonal, how many draws held each pair, filled red above the 相生 threshold and green below the
// 相克 threshold.
#include "charts/pair_cooccurrence.h"
#include "platform/ui/value_table_model.h"

class pair_grid_model final : public value_table_model<row_index> {
public:
    explicit pair_grid_model(QObject* parent = nullptr);

    void set_counts(pair_counts counts, int32_t xs, int32_t xk);
    const pair_counts& counts() const { return counts_; }

private:
    QVariant cell(int row, int column, int role) const;
    // The header of the number at a section, the same along the top and down the side.
    QVariant header(int section, int role) const;

    pair_counts counts_;
    int32_t xs_ = 6;
    int32_t xk_ = 1;
};
