#pragma once
// What a grid whose first row holds the column titles shows where it opens: the titles at its top,
// seen by the title row's background in the painted grid, and its last row within the view.
#include <QAbstractItemModel>
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QTableView>

// The grid's top, inside its frame and a little below the top edge of the first column, wears the
// title row's background.
inline bool title_row_in_view(QTableView& view, const QColor& title_background) {
    QApplication::processEvents();
    const QImage shown = view.grab().toImage();
    const int x = view.frameWidth() + view.columnWidth(0) / 2;
    const int y = view.frameWidth() + 3;
    return QColor(shown.pixel(x, y)) == title_background;
}

inline bool last_row_in_view(const QTableView& view) {
    const int last = view.model()->rowCount() - 1;
    const int top = view.rowViewportPosition(last);
    return last >= 0 && top >= 0 && top + view.rowHeight(last) <= view.viewport()->height();
}
