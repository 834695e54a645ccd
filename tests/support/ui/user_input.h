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
#include <QMenu>
#include <QTableView>
#include <QRect>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

#include "support/ui/find_child.h"

// Presses the button of that object name (a disabled button does nothing, as for the user).
inline void press(const QObject* window, const char* button) { child<QAbstractButton>(window, button)->click(); }

// Chooses the menu entry of that object name anywhere in the window, the pages' own menus too: its
// QAction is triggered (a disabled entry does nothing).
inline void trigger_action(const QObject* window, const char* entry) { child<QAction>(window, entry)->trigger(); }

// Where the item shows in the view's viewport, scrolled into sight (a tree opens its parents).
inline QPoint point_of(QAbstractItemView* view, const QModelIndex& at) {
    if (!at.isValid()) throw std::runtime_error("no such item");
    view->scrollTo(at);
    const QRect shown = view->visualRect(at);
    // A hidden row or column has no place: a click there would reach nothing and prove nothing.
    if (!shown.isValid() || shown.isEmpty()) throw std::runtime_error("the item is not shown");
    return shown.center();
}
inline QPoint point_of(QAbstractItemView* view, int row, int column = 0) {
    return point_of(view, view->model()->index(row, column, view->rootIndex()));
}

// A left click on the item: it becomes current (and selected) and the view's click signals go.
inline void click_item(QAbstractItemView* view, const QModelIndex& at) {
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, point_of(view, at));
}
inline void click_item(QAbstractItemView* view, int row, int column = 0) {
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, point_of(view, row, column));
}

// Press, release, the double click, release: what the mouse sends. The last release comes also
// when the double click's handler raises, so the next test starts with the button up.
inline void double_click_item(QAbstractItemView* view, int row, int column = 0) {
    const QPoint at = point_of(view, row, column);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    try {
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    } catch (...) {
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at);
        throw;
    }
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

// Chooses the entry of that text, with the keyboard, in the next popup menu that comes up and
// runs its own loop (a context menu opened by exec()). Call it before the click that opens the
// menu; a dialog the entry opens may then be answered with when_open, set up after this call.
inline void choose_in_next_menu(const QString& entry) {
    QTimer::singleShot(0, [entry] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            ADD_FAILURE() << "no menu came up";
            return;
        }
        for (QAction* a : menu->actions())
            if (a->text() == entry) {
                menu->setActiveAction(a);
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
        ADD_FAILURE() << "the menu has no entry " << entry.toStdString();
        menu->close();
    });
}

// A turn of the mouse wheel by delta (120 a notch) over the widget, delivered as the window system
// delivers it: spontaneous, which sendEvent() would clear, so straight through notify() as Qt
// Test's own mouse does. The widget must be shown.
inline void turn_wheel(QWidget* over, int delta) {
    const QPointF at = QRectF(over->rect()).center();
    QWheelEvent turn(at, over->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&turn);
    qApp->notify(over, &turn);
}

// Picks the entry as the user does from the drop-down: it becomes current and `activated` goes.
inline void pick_entry(QComboBox* box, int index) {
    box->setCurrentIndex(index);
    emit box->activated(index);
    emit box->textActivated(box->itemText(index));
}
