// The tab "指标剖析" of the trend page: the embedded analysis window on the real 双色球 history.
#include "trend/ui/ts_zbpxz.h"

#include <QTreeWidget>
#include <gtest/gtest.h>

#include "indicators/ui/analysis_opener.h"
#include "indicators/ui/install.h"
#include "indicators/ui/tf_zbpxz.h"
#include "store/draw_tables.h"
#include "support/store/scoped_registration.h"
#include "support/ui/find_child.h"
#include "support/ui/screenshot.h"
#include "support/ui/user_input.h"
#include "ssq_trend_fixture.h"
#include "trend/ui/tf_fxd.h"

namespace {

class embedded_analysis_tab : public ssq_trend_fixture {
protected:
    void SetUp() override {
        ssq_trend_fixture::SetUp();
        indicator_sets.system_sets[0].add("z_num7", "篮球");
        // The open bracket without its partner makes this a code that cannot compile. The first
        // test clicks it to get the refusal.
        indicator_sets.add_own_set("自定义").add("no_such(", "坏指标");
        install_indicators();
    }
    // A member is built before SetUp and the test body run, so the maker is in the table before
    // any Tf_fxd is built.
    scoped_entry<trend_tab_table> content{trend_tab_contents(), trend_sheet::zbpxz,
                                          [](QWidget* p) -> trend_tab* { return new ts_zbpxz(p); }};
};

}  // namespace

TEST_F(embedded_analysis_tab, showing_with_an_empty_tree_fills_it_and_analyses_the_first_indicator_in_place) {
    Tf_fxd page;
    page.resize(1280, 760);
    page.select_tab("ts_zbpxz");
    page.show();
    Tf_zbpxz* w = f_zbpxz_embedded();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(page.isAncestorOf(w));
    EXPECT_EQ(w->model().caption, "主区和值");
    EXPECT_EQ(w->model().series_code, "主区和值");
    // A spread between the bounds shows that values were computed, not only that a caption was
    // set.
    EXPECT_GT(w->model().value_max, w->model().value_min);
    EXPECT_EQ(work_set.rec_no(), work_set.record_count());  // left on the newest draw
    save_screenshot(&page, "trend_embedded_analysis");

    // A code that does not compile: the message, and the window keeps its series.
    auto* tree = child<QTreeWidget>(&page, "tv_zbpxz");
    // The index names the first child of the second top-level row: the own set with the code
    // "no_such(".
    click_item(tree, tree->model()->index(0, 0, tree->model()->index(1, 0)));
    EXPECT_TRUE(rec.saw("无权限使用该指标，或指标有误"));
    EXPECT_EQ(w->model().caption, "主区和值");
}

TEST_F(embedded_analysis_tab, an_empty_history_shows_an_empty_series) {
    // Replaces the history loaded by SetUp with one of no draws, before the page is built.
    use_draws(6, 1, {});
    Tf_fxd page;
    page.resize(1280, 760);
    page.select_tab("ts_zbpxz");
    page.show();
    Tf_zbpxz* w = f_zbpxz_embedded();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->model().caption, "主区和值");
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty log.
    EXPECT_TRUE(rec.log.empty()) << rec.log.front().text;
}
