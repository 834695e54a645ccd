#pragma once
// What the user does to a window, done through the control the user touches, so that a control
// whose signal reaches no handler fails its test: a button pressed, a menu entry chosen by its
// object name, a list row or a grid cell clicked with the mouse, a combo box entry picked, a right
// click. The window must be shown (its views laid out) for the mouse.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QTableView>
#include <QTest>
#include <stdexcept>
#include <string>

#include "support/ui/find_child.h"

// Presses the button of that object name (a disabled button does nothing, as for the user).
inline void press(const QObject* window, const char* button) { child<QAbstractButton>(window, button)->click(); }

// Chooses the menu entry (a QAction) of that object name; a disabled entry does nothing.
inline void choose(const QObject* window, const char* entry) { child<QAction>(window, entry)->trigger(); }

// Where the item at (row, column) shows in the view's viewport, scrolled into sight first.
inline QPoint point_of(QAbstractItemView* view, int row, int column = 0) {
    const QModelIndex at = view->model()->index(row, column, view->rootIndex());
    if (!at.isValid()) throw std::runtime_error("no item at row " + std::to_string(row));
    view->scrollTo(at);
    return view->visualRect(at).center();
}

// A left click on the item: it becomes current (and selected) and the view's click signals go.
inline void click_item(QAbstractItemView* view, int row, int column = 0) {
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, point_of(view, row, column));
}

// Press, release, the double click, release: what the mouse sends.
inline void double_click_item(QAbstractItemView* view, int row, int column = 0) {
    const QPoint at = point_of(view, row, column);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at);
}

// A right click on the item, as the mouse asks for the context menu there.
inline void right_click_item(QAbstractItemView* view, int row, int column = 0) {
    const QPoint at = point_of(view, row, column);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
    QApplication::sendEvent(view->viewport(), &event);
}

// A left click on the column's header, scrolled into sight first.
inline void click_header(QTableView* view, int column) {
    QHeaderView* header = view->horizontalHeader();
    if (view->model()->rowCount() > 0) view->scrollTo(view->model()->index(0, column));
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
}

// Picks the entry as the user does from the drop-down: it becomes current and `activated` goes.
inline void pick_entry(QComboBox* box, int index) {
    box->setCurrentIndex(index);
    emit box->activated(index);
    emit box->textActivated(box->itemText(index));
}
