#pragma once
// The 关联分析 grid as a table model: the matching draws on the left, their next draws on the right,
// the header row orange, the issue columns light green with red text, the other columns in two
// alternating greens counted from each half's issue column.
#include "charts/association_grid.h"
#include "platform/ui/value_table_model.h"

class association_grid_model final : public value_table_model<row_index> {
public:
    explicit association_grid_model(QObject* parent = nullptr);

    void set_grid(association_grid grid);
    const association_grid& grid() const { return grid_; }

private:
    QVariant cell(int row, int column, int role) const;

    association_grid grid_;
};
