#include "combination/ui/check_list_box.h"

#include <QResizeEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>

#include "combination/check_items.h"

check_list_box::check_list_box(check_items& items, int columns, QWidget* parent)
    : QListWidget(parent), items_(items), columns_(columns) {
    // Row by row: the columns then always fit the width, and only rows scroll.
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    // Each item at the left of its cell, as the columns of a check-list box line up.
    setItemAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        const int i = row(item);
        if (i < 0 || static_cast<std::size_t>(i) >= items_.size()) return;
        items_.tick(static_cast<std::size_t>(i), item->checkState() == Qt::Checked);
        if (ticked_by_user) ticked_by_user();
    });
    redraw();
}

void check_list_box::redraw() {
    const QSignalBlocker block(this);
    bool same_texts = static_cast<std::size_t>(count()) == items_.size();
    for (int i = 0; same_texts && i < count(); ++i)
        same_texts = item(i)->text() == QString::fromStdString(items_.text(static_cast<std::size_t>(i)));
    if (!same_texts) {
        clear();
        for (const std::string& text : items_.texts()) {
            auto* it = new QListWidgetItem(QString::fromStdString(text), this);
            it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        }
        fit_columns();
    }
    for (int i = 0; i < count(); ++i)
        item(i)->setCheckState(items_.ticked(static_cast<std::size_t>(i)) ? Qt::Checked : Qt::Unchecked);
}

int check_list_box::row_height() const {
    return std::max(fontMetrics().height(), style()->pixelMetric(QStyle::PM_IndicatorHeight)) + 6;
}

void check_list_box::fit(int width, int rows) { setFixedSize(width, rows * row_height() + 2 * frameWidth()); }

void check_list_box::resizeEvent(QResizeEvent* event) {
    QListWidget::resizeEvent(event);
    fit_columns();
}

void check_list_box::fit_columns() {
    // The width inside the frame, less room for the scroll bar whether or not it shows: the
    // viewport's own width lags behind before the first showing.
    const int inside = contentsRect().width() - verticalScrollBar()->sizeHint().width() - 1;
    const int width = std::max(1, inside / std::max(1, columns_));
    const QSize cell(width, row_height());
    // Items as large as their cell, so that none sticks out of its row.
    for (int i = 0; i < count(); ++i) item(i)->setSizeHint(cell);
    setGridSize(cell);
}
