#pragma once
// The entries of the plan-item list lb_ssjh_item_style: each a double rounded frame on white, its
// name centred; the selected entry filled light violet with a blue name. Entries are 25 high.
#include <QStyledItemDelegate>

class plan_item_delegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
