#pragma once
// Paints a cell of a tab's result grid from its look: the fill, then the text once, centred and
// 4 pixels below the cell's top, or the list column item by item in red and black.
#include <QStyledItemDelegate>

class plan_grid_delegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
