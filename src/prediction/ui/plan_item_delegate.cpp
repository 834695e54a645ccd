/*
 * Paints a list entry entirely by itself, in layers from the white ground up to the centred text,
 * so later steps cover earlier ones. The base class is asked only for the width; the height is
 * fixed.
 */
#include "prediction/ui/plan_item_delegate.h"

#include <QPainter>

void plan_item_delegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QRect r = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->fillRect(r, Qt::white);
    painter->setPen(QColor(21, 19, 19));
    painter->setBrush(QColor(247, 247, 255));
    // QRect built from two points includes both corners. For an entry spanning x 0 to 99 this
    // frame covers 3 to 97 and the inner one 3 to 96, so they share the top left corner and part
    // at the right and bottom.
    painter->drawRoundedRect(QRect(QPoint(r.left() + 3, r.top() + 3), QPoint(r.right() - 2, r.bottom() - 2)), 4, 4);
    const QRect inner(QPoint(r.left() + 3, r.top() + 3), QPoint(r.right() - 3, r.bottom() - 3));
    painter->drawRoundedRect(inner, 2.5, 2.5);
    QColor text_colour = Qt::black;
    if (selected) {
        painter->setBrush(QColor(181, 178, 255));
        painter->drawRoundedRect(inner, 2.5, 2.5);
        text_colour = QColor(0, 0, 255);
    }
    if (selected && (option.state & QStyle::State_HasFocus)) {
        painter->setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter->setBrush(Qt::NoBrush);
        // A one pixel pen draws one pixel past the rectangle's width and height; the -1 keeps the
        // dotted focus frame inside the entry.
        painter->drawRect(r.adjusted(0, 0, -1, -1));
    }
    painter->setPen(text_colour);
    painter->setFont(option.font);
    painter->drawText(r, Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
    painter->restore();
}

QSize plan_item_delegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    return {QStyledItemDelegate::sizeHint(option, index).width(), 25};
}
