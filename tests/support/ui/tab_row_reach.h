#pragma once
// Whether every tab of a scrolling tab row can be reached as a user reaches it: in view, or behind
// a scroll arrow that can be pressed towards it. choose_tab() brings a tab into view with the
// arrows and clicks it.
#include <QTabBar>
#include <QToolButton>
#include <QtTest/QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>

// The part of the tab row that shows tabs: the scroll arrows, while they show, cover its right end.
inline int tab_row_shown_width(const QTabBar& bar) {
    int right = bar.width();
    for (const QToolButton* arrow : bar.findChildren<QToolButton*>())
        if (arrow->isVisible()) right = std::min(right, arrow->x());
    return right;
}

inline bool tab_in_view(const QTabBar& bar, int tab) {
    const QRect r = bar.tabRect(tab);
    return r.left() >= 0 && r.right() < tab_row_shown_width(bar);
}

inline QToolButton* arrow_towards_tab(const QTabBar& bar, int tab) {
    const Qt::ArrowType way = bar.tabRect(tab).left() < 0 ? Qt::LeftArrow : Qt::RightArrow;
    for (QToolButton* arrow : bar.findChildren<QToolButton*>())
        if (arrow->arrowType() == way) return arrow;
    return nullptr;
}

// Every tab of the row is in view or behind an arrow that can be pressed towards it.
inline void expect_every_tab_reachable(const QTabBar& bar, const std::string& look) {
    for (int j = 0; j < bar.count(); ++j) {
        if (!bar.isTabVisible(j) || tab_in_view(bar, j)) continue;
        const QToolButton* arrow = arrow_towards_tab(bar, j);
        EXPECT_TRUE(arrow && arrow->isVisible() && arrow->isEnabled())
            << look << ": tab " << bar.tabText(j).toStdString() << " at " << bar.tabRect(j).x()
            << " cannot be reached after choosing " << bar.tabText(bar.currentIndex()).toStdString();
    }
}

// Brings the tab into view with the arrows, as a user does, and clicks it.
inline void choose_tab(QTabBar& bar, int tab, const std::string& look) {
    for (int presses = 0; !tab_in_view(bar, tab); ++presses) {
        QToolButton* arrow = arrow_towards_tab(bar, tab);
        ASSERT_TRUE(presses < 40 && arrow && arrow->isEnabled()) << look << ": no way to " << tab;
        arrow->click();
    }
    QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, bar.tabRect(tab).center());
    ASSERT_EQ(bar.currentIndex(), tab) << look;
    EXPECT_TRUE(tab_in_view(bar, tab)) << look << ": the chosen tab " << bar.tabText(tab).toStdString() << " lies at "
                                       << bar.tabRect(tab).x() << " of " << tab_row_shown_width(bar);
    expect_every_tab_reachable(bar, look);
}
