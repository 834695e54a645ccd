// The omission table tabs as a user drives them on the real 双色球 history: the default range, the
// selection row, the forecast row from the selection menu, the display menu and the tail picks.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "store/draw_tables.h"
#include "store/tdm_record.h"
#include "combination/zh_desktop.h"
#include "support/platform/recording_messages.h"
#include "support/store/scoped_registration.h"
#include "support/store/work_set_fixture.h"
#include "support/ui/find_child.h"
#include "support/ui/screenshot.h"
#include "trend/trend_grid_state.h"
#include "trend/ui/omission_chart_tab.h"

namespace {

class omission_chart_tabs : public work_set_fixture {
protected:
    void SetUp() override {
        work_set_fixture::SetUp();
        use_history("ssq.txt", 6, 1, 1, 33, 16);
        saved_extra_min_ = type_extra_min;
        type_extra_min = 1;  // the blue numbers of 双色球: 1..16
        trend_grids().omission_display_mode = 0;
    }
    void TearDown() override {
        type_extra_min = saved_extra_min_;
        work_set_fixture::TearDown();
    }
    std::unique_ptr<omission_chart_tab> shown(omission_kind kind) {
        auto tab = std::make_unique<omission_chart_tab>(kind, nullptr);
        tab->resize(1260, 640);
        tab->draws_changed();
        tab->page_shown();
        tab->show();
        tab->tab_shown();
        QApplication::processEvents();
        return tab;
    }
    // A press on a cell of the tab's grid ("sg_zhyltb" of the main table, "sg_ws_zqyltb" of the tail one).
    void press(omission_chart_tab& tab, const char* grid, int32_t column, int32_t row,
               Qt::MouseButton button = Qt::LeftButton) {
        emit child<lazy_grid_view>(&tab, grid)->cell_pressed({column, row}, button, QPoint(10, 10));
    }
    recording_messages messages;
    int saved_extra_min_ = 0;
};

TEST_F(omission_chart_tabs, the_main_table_shows_the_last_hundred_draws_and_picks_a_forecast_row) {
    int told = 0;
    scoped_slot<std::function<void()>> charts(zh_desktop().chart_pages_draws_changed, [&] { ++told; });
    auto tab = shown(omission_kind::main);
    const trend_omission_table& table = tab->table();
    ASSERT_EQ(table.last_draw_row(), 100);
    EXPECT_EQ(table.text(0, 100), std::to_string(work_set.row(work_set.record_count()).fields[0]));
    save_screenshot(tab.get(), "trend_ts_zhyltb");

    // Six picks in the selection row, then "将选号导入到预测区".
    const int32_t pick = table.pick_row();
    for (int32_t c : {1, 5, 9, 14, 20, 33}) press(*tab, "sg_zhyltb", c, pick);
    press(*tab, "sg_zhyltb", 33, pick);
    press(*tab, "sg_zhyltb", 33, pick);  // toggled off and on again
    EXPECT_TRUE(trend_grids().selection.main_selected(33));
    const int32_t rows = work_set.record_count();
    child<QAction>(tab.get(), "n_xhtoyc")->trigger();
    ASSERT_EQ(work_set.record_count(), rows + 1);
    EXPECT_EQ(work_set.row(rows + 1).fields[6], 33);
    EXPECT_EQ(child<QComboBox>(tab.get(), "cb_zhyltb_to")->currentText(), "2111111111");
    EXPECT_EQ(tab->table().text(0, tab->table().last_draw_row()), "预测区");
    save_screenshot(tab.get(), "trend_ts_zhyltb_forecast");
    child<QAction>(tab.get(), "n_clearyc")->trigger();
    EXPECT_EQ(work_set.record_count(), rows);
    EXPECT_EQ(told, 2);
    child<QAction>(tab.get(), "n_clearyc")->trigger();  // none left: nothing happens
    EXPECT_EQ(told, 2);
    EXPECT_TRUE(messages.log.empty());

    // A pick count that does not fit: the message, work_set unchanged.
    trend_grids().selection.cycle_tail(4);
    child<QAction>(tab.get(), "n_clearxh")->trigger();
    EXPECT_FALSE(trend_grids().selection.main_selected(33));
    EXPECT_EQ(trend_grids().selection.tail_counts[4], 1);  // only the main picks go
    press(*tab, "sg_zhyltb", 2, tab->table().pick_row());
    child<QAction>(tab.get(), "n_xhtoyc")->trigger();
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"选号区主号个数应为6个"});
    EXPECT_EQ(work_set.record_count(), rows);
    // The page shown again clears the picks.
    tab->page_shown();
    EXPECT_FALSE(trend_grids().selection.main_selected(table.number_of_column(2)));
}

TEST_F(omission_chart_tabs, display_modes_and_filters_refill_the_table) {
    auto tab = shown(omission_kind::main);
    child<QComboBox>(tab.get(), "cb_sortaccofq")->setCurrentIndex(2);  // 按奇偶
    EXPECT_EQ(tab->table().number_of_column(1), 2);                    // the even numbers, then the odd ones
    EXPECT_EQ(tab->table().number_of_column(17), 1);
    child<QRadioButton>(tab.get(), "rb_show_zhspec")->click();
    EXPECT_EQ(tab->table().settings().numbers, omission_numbers::main_and_extra);
    child<QAction>(tab.get(), "pm_item_squarenum")->trigger();
    EXPECT_EQ(trend_grids().omission_display_mode, 2);
    save_screenshot(tab.get(), "trend_ts_zhyltb_square_odd_even");
    child<QAction>(tab.get(), "pm_item_ballnum")->trigger();
}

TEST_F(omission_chart_tabs, the_tail_and_extra_tables_fill_from_their_own_ranges) {
    auto tail = shown(omission_kind::tail);
    ASSERT_EQ(tail->table().number_count(), 10);
    const int32_t pick = tail->table().pick_row();
    const int32_t digit = tail->table().number_of_column(4);
    for (int i = 0; i < 3; ++i) press(*tail, "sg_ws_zqyltb", 4, pick);
    EXPECT_EQ(trend_grids().selection.tail_counts[static_cast<std::size_t>(digit)], 3);
    save_screenshot(tail.get(), "trend_ts_ws_zqyltb");
    press(*tail, "sg_ws_zqyltb", 4, pick, Qt::RightButton);
    EXPECT_EQ(trend_grids().selection.tail_counts[static_cast<std::size_t>(digit)], 0);

    auto extra = shown(omission_kind::extra);
    EXPECT_EQ(extra->table().number_count(), 16);
    EXPECT_EQ(extra->table().last_draw_row(), 100);
    save_screenshot(extra.get(), "trend_ts_fqyltb");
}

}  // namespace
