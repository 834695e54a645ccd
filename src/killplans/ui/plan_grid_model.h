#pragma once
// A tab's result grid as a table model over the evaluation's plan_grid: the texts are handed out
// cell by cell as the view asks for them, so a whole-history run of a thousand formulas makes no
// item per cell. The cell's look (plan_cell_looks) comes as its background and text colours and,
// for the list column, its items; plan_grid_delegate paints them.
#include "killplans/plan_grid_look.h"
#include "platform/ui/value_table_model.h"

class plan_grid_model final : public value_table_model<row_index> {
public:
    // The look of a cell, under this role as a plan_cell_look.
    static constexpr int look_role = Qt::UserRole + 1;

    explicit plan_grid_model(plan_kind kind, QObject* parent = nullptr);

    void set_grid(plan_grid grid, plan_grid_style style);
    const plan_grid& grid() const { return grid_; }
    const plan_grid_style& style() const { return style_; }

private:
    QVariant cell(int row, int column, int role) const;

    plan_grid grid_;
    plan_grid_style style_;
};

Q_DECLARE_METATYPE(plan_cell_look)
