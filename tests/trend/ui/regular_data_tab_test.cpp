// The regular data tables tab on the real 双色球 history: each sub-tab fills its table when it
// shows, "刷新" fills the active one, and the grids end on the newest draw.
#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <memory>

#include "store/draw_tables.h"
#include "store/indicators/zones.h"
#include "support/store/work_set_fixture.h"
#include "support/ui/find_child.h"
#include "support/ui/screenshot.h"
#include "trend/ui/regular_data_tab.h"

namespace {

// The 双色球 zone labels on the current type for the length of a test.
class regular_data_tabs : public work_set_fixture {
protected:
    void SetUp() override {
        work_set_fixture::SetUp();
        saved_ = lottery_types[cur_lottery_type];
        lottery_types[cur_lottery_type].main_label = "红号";
        lottery_types[cur_lottery_type].extra_label = "蓝号";
    }
    void TearDown() override {
        lottery_types[cur_lottery_type] = saved_;
        work_set_fixture::TearDown();
    }
    tcpstyle saved_;
};

TEST_F(regular_data_tabs, fill_each_table_when_its_sub_tab_shows) {
    use_history("ssq.txt", 6, 1, 1, 33, 16);
    build_zone_tables();
    regular_data_tab tab(nullptr);
    tab.resize(1260, 640);
    tab.show();
    tab.tab_shown();
    const std::size_t rows = static_cast<std::size_t>(work_set.record_count());
    EXPECT_EQ(tab.table(0).rows.size(), rows);
    EXPECT_EQ(tab.table(0).captions[1], "红号1");
    EXPECT_EQ(tab.table(0).captions[7], "蓝号");
    EXPECT_TRUE(tab.table(1).rows.empty());
    save_screenshot(&tab, "trend_ts_sjb1");
    auto* pages = child<QTabWidget>(&tab, "pc_sjb");
    pages->setCurrentIndex(1);
    EXPECT_EQ(tab.table(1).rows.size(), rows);
    save_screenshot(&tab, "trend_ts_sjb2");
    pages->setCurrentIndex(2);
    ASSERT_EQ(tab.table(2).rows.size(), rows);
    EXPECT_EQ(tab.table(2).captions[6], "蓝号冷温热比");
    EXPECT_EQ(tab.table(2).rows.back()[0], std::to_string(work_set.row(work_set.record_count()).fields[0]));
    save_screenshot(&tab, "trend_ts_sjb3");
    const int32_t at = work_set.rec_no();
    child<QPushButton>(&tab, "Button1")->click();
    EXPECT_EQ(work_set.rec_no(), at);
}

}  // namespace
