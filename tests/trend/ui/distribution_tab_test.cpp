// The distribution chart tab on the real 双色球 history: its two views, picks in the "选号区" row
// through the image, the selection menu and the cold/hot settings, refused or taken.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <gtest/gtest.h>

#include <memory>

#include "store/draw_tables.h"
#include "store/indicators/cold_hot.h"
#include "shell/ui/tf_coldhotset.h"
#include "combination/zh_desktop.h"
#include "support/platform/recording_messages.h"
#include "support/store/scoped_registration.h"
#include "support/store/work_set_fixture.h"
#include "support/ui/find_child.h"
#include "support/ui/screenshot.h"
#include "support/ui/when_open.h"
#include "trend/trend_grid_state.h"
#include "trend/ui/distribution_tab.h"

namespace {

// Drives the distribution tab on a loaded history, with presses given as image coordinates and
// commands triggered through the tab's own actions and buttons. The chart's rows, picks and scroll
// position live in grid state reached through trend_grids, and the cold/hot limits in the global
// lwr_main_set. SetUp therefore resets the first and remembers the second before the tab is built.
// Each test then compares the chart, the work set and the recorded messages after an action.
class trend_distribution_tabs : public work_set_fixture {
protected:
    void SetUp() override {
        work_set_fixture::SetUp();
        use_history("ssq.txt", 6, 1, 1, 33, 16);
        saved_rule_ = lwr_main_set;
        trend_grids().distribution.set_first_draw(0);
        trend_grids().distribution.clear_picks();
        tab_ = std::make_unique<trend_distribution_tab>(nullptr);
        tab_->resize(1260, 660);
        tab_->show();
        // Called by hand, since no tab page is there to announce that this tab has come to the
        // front.
        tab_->tab_shown();
        QApplication::processEvents();
    }
    void TearDown() override {
        // The tab goes first, so the rule is put back and the work set fixture taken down with no
        // tab left that uses them.
        tab_.reset();
        lwr_main_set = saved_rule_;
        work_set_fixture::TearDown();
    }
    // Presses a number's cell in the selection row.
    void press_pick(int32_t n, Qt::MouseButton button = Qt::LeftButton) {
        const distribution_chart& c = tab_->chart();
        const t_s_grid& g = c.grid();
        const t_s_cell& cell = g.cell(distribution_chart::column_of(n), c.selection_row());
        // The cell's left edge is counted in the unscrolled grid, so the horizontal scroll is
        // taken off; the 4 pixels put the point inside the cell instead of on its border. With
        // bounds.left 10, cell.left 200 and scroll_x 50 the press lands at x = 164.
        tab_->image_pressed(QPoint(g.bounds.left + cell.left - g.scroll_x + 4, g.bounds.top + cell.top + 4), button,
                            QPoint(20, 20));
    }
    std::unique_ptr<trend_distribution_tab> tab_;
    recording_messages messages;
    tlwr_rule saved_rule_;
};

TEST_F(trend_distribution_tabs, shows_the_newest_draws_above_the_selection_row_and_picks_a_forecast) {
    const distribution_chart& c = tab_->chart();
    ASSERT_GT(c.selection_row(), 2);
    // The last row shown is the newest draw: with 100 draws and 30 rows the first one is 71, and
    // 71 + 30 - 1 = 100.
    EXPECT_EQ(c.first_draw() + c.draw_rows_shown() - 1, work_set.record_count());
    EXPECT_EQ(child<QScrollBar>(tab_.get(), "sb_fbd_v")->value(), c.first_draw());
    for (int32_t n : {3, 9, 16, 22, 27, 31}) press_pick(n);
    EXPECT_EQ(c.picked_numbers(), (std::vector<int32_t>{3, 9, 16, 22, 27, 31}));
    save_screenshot(tab_.get(), "trend_ts_fbd");

    int told = 0;
    // Counts the change notices sent to the combination desktop while this slot is in scope.
    scoped_slot<std::function<void()>> charts(zh_desktop().chart_pages_draws_changed, [&] { ++told; });
    const int32_t rows = work_set.record_count();
    child<QAction>(tab_.get(), "n_xhtoyc")->trigger();
    // Stops here on failure, because the next line reads the row that should have been added.
    ASSERT_EQ(work_set.record_count(), rows + 1);
    // The picks are stored from field 1 on, the lowest first.
    EXPECT_EQ(work_set.row(rows + 1).fields[1], 3);
    child<QAction>(tab_.get(), "n_clearyc")->trigger();
    EXPECT_EQ(work_set.record_count(), rows);
    // After this press the selection no longer holds six numbers, so the next hand-over is refused
    // with a message and the history keeps its length.
    press_pick(31);
    child<QAction>(tab_.get(), "n_xhtoyc")->trigger();
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"选号区号码个数应为6个"});
    EXPECT_EQ(work_set.record_count(), rows);
    // The total covers the accepted hand-over, the clearing and the refused attempt together.
    EXPECT_EQ(told, 3);
    child<QAction>(tab_.get(), "n_clearxh")->trigger();
    EXPECT_TRUE(c.picked_numbers().empty());

    // The wheel moves the rows one draw back.
    const int32_t first = c.first_draw();
    tab_->wheel_step(-1);
    EXPECT_EQ(c.first_draw(), first - 1);
}

TEST_F(trend_distribution_tabs, cold_hot_settings_store_only_what_the_dialog_hands_back) {
    // The process id in the name keeps test processes running side by side out of each other's
    // settings.
    const QString folder =
        QDir::tempPath() + "/orvanta-fbd-settings-" + QString::number(QCoreApplication::applicationPid());
    // Must come before the dialog stores anything: QSettings uses a new path only for objects
    // created afterwards.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    child<QRadioButton>(tab_.get(), "rb_fbd_lwr")->click();
    EXPECT_TRUE(child<QPushButton>(tab_.get(), "b_fbd_lwr")->isEnabled());
    EXPECT_FALSE(child<QComboBox>(tab_.get(), "cb_fbd")->isEnabled());
    // Known starting limits, window 30, cold 3 and hot 8, against which the three showings below
    // are compared.
    lwr_main_set = {30, 3, 8};

    // A dismissed dialog hands nothing back, so the window stays at 30.
    when_open(f_coldhotset(), [] { f_coldhotset()->reject(); });
    child<QPushButton>(tab_.get(), "b_fbd_lwr")->click();
    EXPECT_EQ(lwr_main_set.window, 30);

    // A text that is no whole number: nothing of the three is kept.
    when_open(f_coldhotset(), [] {
        child<QLineEdit>(f_coldhotset(), "e_qsfield")->setText("20");
        child<QLineEdit>(f_coldhotset(), "e_cold")->setText("x");
        child<QPushButton>(f_coldhotset(), "b_ok")->click();
    });
    child<QPushButton>(tab_.get(), "b_fbd_lwr")->click();
    // The text 20 was valid by itself; 30 here shows that it is not stored alone when its
    // neighbour is refused.
    EXPECT_EQ(lwr_main_set.window, 30);
    EXPECT_EQ(lwr_main_set.cold_limit, 3);
    // The single message belongs to the refused text; dismissing the dialog gave none.
    EXPECT_EQ(messages.log.size(), 1u);

    when_open(f_coldhotset(), [] {
        // Blanks around the number are accepted: " 20 " is stored as 20.
        child<QLineEdit>(f_coldhotset(), "e_qsfield")->setText(" 20 ");
        child<QLineEdit>(f_coldhotset(), "e_cold")->setText("2");
        child<QLineEdit>(f_coldhotset(), "e_hot")->setText("6");
        child<QPushButton>(f_coldhotset(), "b_ok")->click();
    });
    child<QPushButton>(tab_.get(), "b_fbd_lwr")->click();
    EXPECT_EQ(lwr_main_set.window, 20);
    EXPECT_EQ(lwr_main_set.hot_limit, 6);
    // A fresh QSettings object reads the value back from the redirected folder, so this checks the
    // stored copy and not just the global.
    EXPECT_EQ(QSettings(QSettings::NativeFormat, QSettings::UserScope, "vareridirad").value("qs").toInt(), 20);
    save_screenshot(tab_.get(), "trend_ts_fbd_cold_hot");
    QDir(folder).removeRecursively();
}

}  // namespace
