#pragma once
// The draw grid of the draw maintenance window: base_set as a table model (row number, issue, the
// numbers as two digits; the header of the current type), read without moving base_set's cursor,
// and the cell painting of the grid.
#include <QStyledItemDelegate>
#include <QTableView>

#include "platform/ui/value_table_model.h"

class draw_grid_model final : public value_table_model<row_index> {
    Q_OBJECT
public:
    explicit draw_grid_model(QObject* parent = nullptr);
    // Takes the table and the headers of the current type again.
    void refill();
};

// The look the draw grid and the bet grid share, by role: the row-number column (column 0) in blue
// on its own colour, the other cells black on light cyan, the text centred at the top; the header
// black on salmon. An empty value for every other role.
QVariant numbered_grid_cell_style(int column, int role);
QVariant numbered_grid_header_style(int role);

// Row-number column and number cells on their own colours, text centred 4 pixels below the cell's
// top; the current row keeps a dotted frame, since the fixed colours hide the selection.
class draw_grid_delegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// The grid's view: its viewport is a whole number of rows high, so that scrolled to the newest draw
// neither the top nor the bottom row shows cut; the pixels left over stay blank below the rows.
class draw_grid_view final : public QTableView {
    Q_OBJECT
public:
    using QTableView::QTableView;

protected:
    void updateGeometries() override;
};
