// The picture chart tabs on the real 双色球 history: where each starts, the scroll bars, the page
// buttons of the extra omission trend, and the pictures themselves.
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <gtest/gtest.h>

#include "store/draw_tables.h"
#include "support/store/work_set_fixture.h"
#include "support/ui/find_child.h"
#include "support/ui/screenshot.h"
#include "indicators/ui/picture_chart.h"
#include "trend/ui/picture_chart_tabs.h"

namespace {

// Opens each picture chart tab on the full history and checks where its view starts and how far
// the wheel and the buttons move it. A test builds the tab on the stack, passes it to open() and
// then compares the tab's own position with its scroll bar. Any position set in work_set must be
// there before the tab opens.
class picture_chart_tabs : public work_set_fixture {
protected:
    void SetUp() override {
        work_set_fixture::SetUp();
        use_history("ssq.txt", 6, 1, 1, 33, 16);
    }
    // A template because the tabs are used by their own types; tab_shown is called by hand as no
    // page hosts them.
    template <class Tab>
    void open(Tab& tab) {
        tab.resize(1260, 640);
        tab.show();
        tab.tab_shown();
        // Lets pending layout and paint events run before positions and pictures are read.
        QApplication::processEvents();
    }
};

TEST_F(picture_chart_tabs, the_interval_chart_starts_36_draws_before_the_newest) {
    interval_chart_tab tab(nullptr);
    open(tab);
    EXPECT_EQ(tab.start_row(), work_set.record_count() - 36);
    EXPECT_EQ(child<QScrollBar>(&tab, "sb_jgd_h")->value(), tab.start_row());
    EXPECT_FALSE(child<picture_chart>(&tab, "i_jgd")->picture().isNull());
    save_screenshot(&tab, "trend_ts_jgd");
    child<QRadioButton>(&tab, "rb_zhflag")->click();
    save_screenshot(&tab, "trend_ts_jgd_points");
    tab.wheel_step(-1);
    // One step of -1 moves one draw back, from 36 before the newest to 37.
    EXPECT_EQ(tab.start_row(), work_set.record_count() - 37);
}

TEST_F(picture_chart_tabs, the_deviation_chart_starts_where_work_set_stands) {
    // Moves work_set off the newest draw first, so that the chart's start can only come from
    // there.
    work_set.set_rec_no(work_set.record_count() - 40);
    deviation_chart_tab tab(nullptr);
    open(tab);
    EXPECT_EQ(child<QScrollBar>(&tab, "sb_average_h")->value(), work_set.record_count() - 40);
    save_screenshot(&tab, "trend_ts_average");
    child<QRadioButton>(&tab, "rb_lsxs")->click();
    save_screenshot(&tab, "trend_ts_average_variation");
}

TEST_F(picture_chart_tabs, omission_trends_show_the_newest_entries_and_page) {
    omission_trend_tab main(false, nullptr);
    open(main);
    ASSERT_GT(main.runs().runs.size(), 36u);
    EXPECT_EQ(main.runs().first_shown, main.runs().runs.size() - 36);
    // The bar counts from 1 and first_shown from 0: with 136 entries first_shown is 100 and the
    // bar stands at 101.
    EXPECT_EQ(child<QScrollBar>(&main, "sb_dgqzylzs_h")->value(), static_cast<int>(main.runs().first_shown) + 1);
    save_screenshot(&main, "trend_ts_dgqzylzs");
    child<QComboBox>(&main, "cb_dgqzylzs")->setCurrentIndex(48);  // 49: never drawn in 双色球
    EXPECT_EQ(main.runs().runs.size(), 1u);
    // A number without a single hit has one run, as long as the whole history.
    EXPECT_EQ(main.runs().runs[0].omission, work_set.record_count());

    omission_trend_tab extra(true, nullptr);
    open(extra);
    const std::size_t first = extra.runs().first_shown;
    // More than 36 entries must lie before the view, so that a full page back stays above 0 and
    // the unsigned subtraction below cannot wrap.
    ASSERT_GT(first, 36u);
    child<QPushButton>(&extra, "Button19")->click();
    EXPECT_EQ(extra.runs().first_shown, first - 36);
    child<QPushButton>(&extra, "Button43")->click();
    // Back 36, then forward 1, leaves the view 35 before where it began.
    EXPECT_EQ(extra.runs().first_shown, first - 35);
    child<QPushButton>(&extra, "Button20")->click();
    child<QPushButton>(&extra, "Button20")->click();
    // Paging forward ends with the last entry as the first one shown, not beyond it.
    EXPECT_EQ(extra.runs().first_shown, extra.runs().runs.size() - 1);
    child<QPushButton>(&extra, "Button43")->click();  // past the last entry: nothing
    EXPECT_EQ(extra.runs().first_shown, extra.runs().runs.size() - 1);
    child<QPushButton>(&extra, "Button19")->click();
    save_screenshot(&extra, "trend_ts_fhylzs");
}

}  // namespace
