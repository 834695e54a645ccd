// The tab "指标走势" on the real 双色球 history, driven as the user drives it. With
// ORVANTA_SCREENSHOTS set it leaves a picture there.
#include "trend/ui/ts_zbzs.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "combination/zh_model.h"
#include "shell/messages_ids.h"
#include "shell/ui/tf_xtqz.h"
#include "store/condition_records.h"
#include "support/indicators/management_page_probe.h"
#include "support/store/scoped_registration.h"
#include "support/ui/find_child.h"
#include "support/ui/screenshot.h"
#include "support/ui/user_input.h"
#include "support/ui/when_open.h"
#include "ssq_trend_fixture.h"
#include "trend/ui/tf_fxd.h"
#include "trend/ui/tf_zsdset.h"
#include "trend/wheel_step_counter.h"

namespace {

class indicator_trend_tab : public ssq_trend_fixture {
protected:
    void SetUp() override {
        ssq_trend_fixture::SetUp();
        // This becomes the second child of the first tree group, after z_hz. The tests that pick
        // child(1) expect to get z_kd from it.
        indicator_sets.system_sets[0].add("z_kd", "主区跨度");
        // The counter outlives a test. Wheel notches left over from an earlier one would shift the
        // page test below, which expects five notches to make exactly one step.
        wheel_step_counter() = 0;
    }
};

}  // namespace

TEST_F(indicator_trend_tab, showing_with_an_empty_tree_fills_it_and_draws_the_first_indicator_at_the_newest_draws) {
    ts_zbzs tab;
    tab.resize(1280, 700);
    tab.show();
    // Building and showing the widget leaves the tree empty; it is tab_shown that fills it and
    // picks the first indicator.
    EXPECT_EQ(child<QTreeWidget>(&tab, "tv_zbzs")->topLevelItemCount(), 0);
    tab.tab_shown();
    const int32_t n = work_set.record_count();
    EXPECT_EQ(tab.model().code(), "z_hz");
    EXPECT_EQ(tab.model().indicator.point_count, n);
    // The chart opens 60 draws before the end: with 1000 draws the first visible one would be 940.
    // The scroll bar carries the same number as its value, while its maximum is the full count n
    // and not n - 60.
    EXPECT_EQ(tab.model().indicator.first_visible, n - 60);
    EXPECT_EQ(child<QScrollBar>(&tab, "sb_zbzs_h")->value(), n - 60);
    EXPECT_EQ(child<QScrollBar>(&tab, "sb_zbzs_h")->maximum(), n);
    EXPECT_FALSE(tab.picture().isNull());
    const QString memo = child<QPlainTextEdit>(&tab, "m_zbzs_tj")->toPlainText();
    EXPECT_TRUE(memo.startsWith(QString::fromUtf8("主区和值统计结果：（最小值："))) << memo.toStdString();
    save_screenshot(&tab, "trend_indicator_tab");

    // Another indicator by a click in the tree.
    auto* tree = child<QTreeWidget>(&tab, "tv_zbzs");
    QTreeWidgetItem* span = tree->topLevelItem(0)->child(1);
    tree->setCurrentItem(span);
    // QTreeWidget does not emit itemClicked when the current item is set from code, so the test
    // emits it to stand for the user's click.
    emit tree->itemClicked(span, 0);
    EXPECT_EQ(tab.model().code(), "z_kd");
    EXPECT_EQ(tab.model().feature.caption, "主区跨度的升降");

    // Scrolled back, then new draws: the chart starts at the newest again.
    child<QScrollBar>(&tab, "sb_zbzs_h")->setValue(100);
    // One scroll bar drives both charts, so the indicator and its feature must start at the same
    // draw.
    EXPECT_EQ(tab.model().indicator.first_visible, 100);
    EXPECT_EQ(tab.model().feature.first_visible, 100);
    tab.draws_changed();
    tab.refresh_after_draws();
    // The position the user had scrolled to, 100, is given up on purpose: after new draws the
    // newest ones must be in view.
    EXPECT_EQ(tab.model().indicator.first_visible, n - 60);
}

TEST_F(indicator_trend_tab, the_wheel_scrolls_unless_the_tree_has_the_focus_and_a_bad_middle_value_changes_nothing) {
    ts_zbzs tab;
    tab.resize(1000, 600);
    tab.show();
    tab.tab_shown();
    auto* bar = child<QScrollBar>(&tab, "sb_zbzs_h");
    bar->setValue(500);
    // One step back moves the chart by one draw, from 500 to 499.
    tab.wheel_step(-1);
    EXPECT_EQ(tab.model().indicator.first_visible, 499);
    child<QTreeWidget>(&tab, "tv_zbzs")->setFocus();
    QApplication::processEvents();
    // The desktop may refuse to activate the window, and then the tree gets no focus. The check
    // that the wheel leaves the chart alone makes sense only when the focus really arrived.
    if (child<QTreeWidget>(&tab, "tv_zbzs")->hasFocus()) {
        tab.wheel_step(-1);
        EXPECT_EQ(tab.model().indicator.first_visible, 499);
    }

    const std::string caption = tab.model().feature.caption;
    // Setting the edit text is enough to run the check, without Enter. "1.5" is a number but not a
    // whole one, so it is refused and the feature chart keeps its caption.
    child<QComboBox>(&tab, "cb_zbzs_zjz")->setEditText("1.5");
    EXPECT_TRUE(rec.saw("中间值必须是1以上的整数"));
    EXPECT_EQ(tab.model().feature.caption, caption);
}

TEST_F(indicator_trend_tab, the_page_builds_it_as_its_first_tab_and_a_draw_message_redraws_it) {
    // Declared before the page, so the entry is there when the page builds its tabs and is
    // destroyed only after the page is gone.
    scoped_entry<trend_tab_table> content{trend_tab_contents(), trend_sheet::zbzs,
                                          [](QWidget* p) -> trend_tab* { return new ts_zbzs(p); }};
    Tf_fxd page;
    page.resize(1280, 760);
    page.show();
    // The page hands out its tabs by their common base. The cast gives null if something other
    // than the registered maker filled this sheet.
    auto* tab = dynamic_cast<ts_zbzs*>(page.content("ts_zbzs"));
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->model().code(), "z_hz");
    // A delta of 120 is one notch of a usual mouse wheel. Five notches add up to a single step, so
    // the start goes from n - 60 to n - 61.
    for (int i = 0; i < 5; ++i) turn_wheel(&page, 120);
    const int32_t n = work_set.record_count();
    EXPECT_EQ(tab->model().indicator.first_visible, n - 61);
    page.handle_message(msg_draws_changed);
    EXPECT_EQ(tab->model().indicator.first_visible, n - 60);
    save_screenshot(&page, "trend_page");
}

TEST_F(indicator_trend_tab, a_picked_feature_goes_to_the_custom_list_with_its_own_line_and_message) {
    ts_zbzs tab;
    tab.resize(1000, 600);
    tab.show();
    tab.tab_shown();
    Tf_xtqz* picker = shared_instance<Tf_xtqz>();
    // The answers must be in place before the action below opens the dialog, because the line
    // after the trigger already reads the result.
    when_open(picker, [picker] {
        auto* list = child<QListWidget>(picker, "cb_xtqz");
        ASSERT_EQ(list->count(), 2);
        EXPECT_EQ(list->item(0)->text().toStdString(), "0= 升");
        list->item(0)->setCheckState(Qt::Checked);
        child<QCheckBox>(picker, "cb_xtqz_rc")->setChecked(true);
        child<QPushButton>(picker, "b_ok")->click();
    });
    child<QAction>(&tab, "m_zbzs_tztozq")->trigger();
    ASSERT_EQ(custom_indicator_conds.count, 1);
    // The records count from 1, so the first condition is at index 1. Its value 0 is the index of
    // the ticked entry "0= 升", and its formula wraps the indicator's code in sj(), the feature
    // drawn in the second chart.
    const tselfzbnode& e = custom_indicator_conds[1];
    EXPECT_EQ(e.formula, "sj(z_hz)");
    EXPECT_EQ(e.caption, "主区和值升降");
    EXPECT_EQ(e.values, (value_list{0}));
    EXPECT_EQ(e.tolerance, 1);
    EXPECT_EQ(zh_window_model().lines(zh_list::custom).back(), "主区和值升降  取值: 0    容错");
    EXPECT_TRUE(rec.saw("主区和值升降的过滤取值已设置好,可在vava的自定义指标中查看"));
    // The window model is shared by the whole test program, so its zones are reset for the tests
    // that follow.
    zh_window_model().reset_every_zone();
}

// "剖析" and the chart menu's "指标剖析" put the chosen indicator into the management page's fields
// and run its "开始剖析".
TEST_F(indicator_trend_tab, analysis_from_the_button_and_the_menu_runs_on_the_management_page) {
    management_page_probe page;
    ts_zbzs tab;
    tab.resize(1000, 600);
    tab.show();
    tab.tab_shown();
    child<QPushButton>(&tab, "b_zbzs_px")->click();
    EXPECT_EQ(page.shown(), management_page_probe::handed("z_hz", "主区和值"));
    ASSERT_EQ(page.analysed.size(), 1u);
    EXPECT_EQ(page.analysed[0].formula, "z_hz");
    EXPECT_EQ(page.analysed[0].caption, "主区和值");

    auto* tree = child<QTreeWidget>(&tab, "tv_zbzs");
    // Only the current item is set here, with no click sent. The menu command must still hand over
    // z_kd and not the z_hz analysed before.
    tree->setCurrentItem(tree->topLevelItem(0)->child(1));
    child<QAction>(&tab, "N3")->trigger();
    // The probe counts across both commands: one request from the button and one from the menu.
    EXPECT_EQ(page.requests, 2);
    EXPECT_EQ(page.shown(), management_page_probe::handed("z_kd", "主区跨度"));
    ASSERT_EQ(page.analysed.size(), 2u);
    EXPECT_EQ(page.analysed[1].formula, "z_kd");
}

TEST_F(indicator_trend_tab, auto_scroll_runs_at_the_chosen_speed_and_stops_itself_on_another_tab) {
    scoped_entry<trend_tab_table> content{trend_tab_contents(), trend_sheet::zbzs,
                                          [](QWidget* p) -> trend_tab* { return new ts_zbzs(p); }};
    Tf_fxd page;
    page.resize(1280, 760);
    page.show();
    auto* tab = dynamic_cast<ts_zbzs*>(page.content("ts_zbzs"));
    ASSERT_NE(tab, nullptr);
    auto* timer = child<QTimer>(tab, "t_zbzs_scroll");
    child<QAction>(tab, "n_zbzs_start")->trigger();
    EXPECT_TRUE(timer->isActive());
    child<QAction>(tab, "pm_zbzs_item_veryquick")->trigger();
    EXPECT_EQ(timer->interval(), 200);
    auto* bar = child<QScrollBar>(tab, "sb_zbzs_h");
    bar->setValue(100);
    // Emitting the signal by hand gives exactly one tick without waiting 200 ms, and a direct
    // connection makes the slots finish before the next line. Forward scrolling moves the start
    // from 100 to 101; after the scroll-up command the next tick brings it back to 100.
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
    EXPECT_EQ(tab->model().indicator.first_visible, 101);
    child<QAction>(tab, "n_zbzs_scroll_up")->trigger();
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
    EXPECT_EQ(tab->model().indicator.first_visible, 100);

    page.select_tab("ts_fbd");
    // The test looks at the timer only after one more tick on the other tab, since that tick is
    // where the tab may notice that it is no longer shown.
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
    EXPECT_FALSE(timer->isActive());
    EXPECT_TRUE(child<QAction>(tab, "n_zbzs_stop")->isChecked());
    EXPECT_FALSE(child<QAction>(tab, "n_zbzs_start")->isChecked());
}

TEST_F(indicator_trend_tab, the_chart_properties_set_the_statistics_range_and_the_display_mode_of_both_charts) {
    ts_zbzs tab;
    tab.resize(1000, 600);
    tab.show();
    tab.tab_shown();
    Tf_zsdset* d = shared_instance<Tf_zsdset>();
    when_open(d, [d] {
        const int count = child<QComboBox>(d, "cb_fxtj_to")->count();
        // The default range is the last 100 draws with both ends included: for 1000 entries that
        // is index 900 to 999.
        EXPECT_EQ(child<QComboBox>(d, "cb_fxtj_to")->currentIndex(), count - 1);
        EXPECT_EQ(child<QComboBox>(d, "cb_fxtj_from")->currentIndex(), count - 100);
        child<QCheckBox>(d, "cb_web")->setChecked(false);
        child<QRadioButton>(d, "rb_setfw")->click();
        // Combo box indexes start at 0 and draws at 1, so index 9 becomes draw 10 and index 19
        // becomes draw 20.
        child<QComboBox>(d, "cb_fxtj_from")->setCurrentIndex(9);
        child<QComboBox>(d, "cb_fxtj_to")->setCurrentIndex(19);
        child<QRadioButton>(d, "rb_jcxs")->click();
        child<QPushButton>(d, "b_ok")->click();
    });
    child<QAction>(&tab, "m_zbzs_db_property")->trigger();
    const indicator_trend_model& m = tab.model();
    // The statistics settings are checked on the indicator chart and the display settings on the
    // feature chart, so together they show that the dialog reaches both.
    EXPECT_EQ(m.indicator.stat_mode, 2);
    EXPECT_EQ(m.indicator.stat_from, 10);
    EXPECT_EQ(m.indicator.stat_to, 20);
    EXPECT_EQ(m.feature.y_range_mode, 1);
    EXPECT_FALSE(m.feature.show_grid);
    // The memo names the range by the first field of the two draws, not by their row numbers 10
    // and 20.
    const std::string range = "（统计范围：从" + std::to_string(work_set.row(10).fields[0]) + "至" +
                              std::to_string(work_set.row(20).fields[0]) + "）";
    EXPECT_NE(child<QPlainTextEdit>(&tab, "m_zbzs_tj")->toPlainText().toStdString().find(range), std::string::npos);
}
