// The tabs "扩展系列一" and "扩展系列二" on the real 双色球 history, driven as the user drives them.
// With ORVANTA_SCREENSHOTS set they leave pictures there.
#include "trend/ui/extension_tabs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <tuple>
#include <vector>

#include "combination/zh_model.h"
#include "formula/functions_aggregate.h"
#include "formula/functions_draw_filter.h"
#include "platform/app_dir.h"
#include "shell/dialog_requests.h"
#include "support/indicators/management_page_probe.h"
#include "support/platform/provided_request.h"
#include "ssq_trend_fixture.h"
#include "store/condition_records.h"
#include "support/ui/find_child.h"
#include "support/ui/screenshot.h"
#include "trend/ui/series_chart_view.h"
#include "trend/ui/tf_line_list_editor.h"

namespace {

// Runs both extension tabs against the loaded history with the aggregate and draw filter functions
// registered, so that the formulas they build can be evaluated. A change in a tab's widgets
// rebuilds its formula, and the chart model's title and series follow, which is what the tests
// read back. Two hand-overs are followed to their ends: into the custom conditions through a
// provided picker, and into the management page through a probe. The picker and the probe have to
// exist before the button is clicked.
class extension_tabs : public ssq_trend_fixture {
protected:
    void SetUp() override {
        ssq_trend_fixture::SetUp();
        register_aggregate_functions();
        register_draw_filter_functions();
        prepare_evaluation_context();
    }
};

// The partition the second tab shows in its read-only edit.
QString partition(const ts_extend2& tab) { return child<QLineEdit>(&tab, "e_zbfq_fq")->text(); }

// Answers the line-list editor that the tab opens with the text typed into its edit.
void answer_partition_editor(QWidget* tab, const QString& text) {
    // The zero timer fires once the event loop runs again, which is inside the editor's own loop,
    // so this has to be called before the click that opens the editor. The text is copied because
    // the caller's string may be gone by then.
    QTimer::singleShot(0, tab, [text] {
        auto* d = shared_instance<Tf_wz_replace>();
        ASSERT_TRUE(d->isVisible());
        child<QLineEdit>(d, "Edit1")->setText(text);
        child<QPushButton>(d, "Button4")->click();
    });
}

}  // namespace

TEST_F(extension_tabs, first_tab_charts_the_design_zone_series_and_follows_its_parameters) {
    ts_extend tab;
    tab.resize(1280, 700);
    tab.show();
    tab.tab_shown();
    const auto n = static_cast<int32_t>(work_set.record_count());
    EXPECT_EQ(tab.model().title, "扩展指标：e_fq(0,4,1)的走势图");
    ASSERT_EQ(static_cast<int32_t>(tab.model().line.size()), n);
    auto* bar = child<QScrollBar>(&tab, "sb_extend_h");
    EXPECT_EQ(bar->maximum(), n - 1);
    // The tab opens on the newest 70 positions: with 1000 draws the bar stands at 931, and 931 to
    // 1000 is 70.
    EXPECT_EQ(bar->value(), n + 1 - 70);
    save_screenshot(&tab, "ts_extend");

    // Only the second argument follows this box: e_fq(0,4,1) becomes e_fq(0,3,1).
    child<QSpinBox>(&tab, "cb_c_fq_1")->setValue(3);
    EXPECT_EQ(tab.build_formula(), "e_fq(0,3,1)");
    // The style moves the first argument from 0 to 1 and leaves the 3 set just before.
    child<QComboBox>(&tab, "cb_c_fq_style")->setCurrentText("求奖号和值");
    EXPECT_EQ(tab.model().title, "扩展指标：e_fq(1,3,1)的走势图");
    // Choosing another kind swaps the whole formula for that kind's own function and parameters,
    // with no further click.
    child<QRadioButton>(&tab, "rb_c_lwr")->setChecked(true);
    EXPECT_EQ(tab.model().title, "扩展指标：e_cs(5,0,2)的走势图");

    // "放大" moves the window's start 5 on; "缩小" takes it back; the scroll bar follows.
    const double start = tab.model().axis_min;
    child<QPushButton>(&tab, "bb_extend_larger")->click();
    EXPECT_EQ(tab.model().axis_min, start + 5);
    EXPECT_EQ(bar->value(), static_cast<int>(start) + 5);
    child<QPushButton>(&tab, "bb_extend_smaller")->click();
    EXPECT_EQ(tab.model().axis_min, start);
    // The link works the other way as well: moving the bar sets the start of the axis.
    bar->setValue(100);
    EXPECT_EQ(tab.model().axis_min, 100);

    child<QCheckBox>(&tab, "cb_extend_bar")->setChecked(true);
    EXPECT_TRUE(tab.model().bar_visible);
    // One bar for each point of the line, so the two series share their positions.
    EXPECT_EQ(tab.model().bar.size(), tab.model().line.size());
    save_screenshot(&tab, "ts_extend_bars");
}

TEST_F(extension_tabs, to_filter_hands_the_formula_to_the_custom_conditions) {
    std::string asked;
    // Answers the value picker in place of a user and notes which formula it was asked about.
    provided_request<value_choice_request> picker([&](const value_choice_request& r) {
        asked = r.formula;
        return std::optional<value_choice_result>(
            value_choice_result{.values = {1, 2}, .value_min = 0, .value_max = 6});
    });
    ts_extend tab;
    tab.tab_shown();
    // The condition table is global, so the test compares with the count found here instead of
    // assuming an empty table.
    const int32_t before = custom_indicator_conds.count;
    child<QPushButton>(&tab, "b_extend_tofilter")->click();
    ASSERT_EQ(custom_indicator_conds.count, before + 1);
    EXPECT_EQ(asked, "e_fq(0,4,1)");
    // Entries are numbered from 1, so the index equal to the count is the newest one.
    EXPECT_EQ(custom_indicator_conds[custom_indicator_conds.count].formula, "e_fq(0,4,1)");
    // Takes the added condition out of the shared model again, which other tests use too.
    zh_window_model().reset_every_zone();
}

// "指标剖析" of both tabs puts the tab's formula into the management page as code and name and runs
// its "开始剖析".
TEST_F(extension_tabs, analysis_runs_the_formula_on_the_management_page) {
    // Created before the tabs' buttons are used, so that it receives what they hand over.
    management_page_probe page;
    ts_extend first;
    first.tab_shown();
    ts_extend2 second;
    second.tab_shown();
    const std::vector<std::tuple<QWidget*, const char*, std::string>> cases{
        {&first, "b_extend_zbpx", "e_fq(0,4,1)"}, {&second, "b_extend2_zbpx", "e_twyc(0,0,0)"}};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& [tab, button, formula] = cases[i];
        child<QPushButton>(tab, button)->click();
        EXPECT_EQ(page.shown(), management_page_probe::handed(formula, formula)) << button;
        // Guards the two reads of entry i below. It also shows that one click starts exactly one
        // analysis.
        ASSERT_EQ(page.analysed.size(), i + 1) << button;
        EXPECT_EQ(page.analysed[i].formula, formula);
        EXPECT_EQ(page.analysed[i].caption, formula);
    }
}

TEST_F(extension_tabs, second_tab_enables_the_chosen_kind_and_partitions_an_indicator) {
    // The fixed seed makes the random partition repeatable. The tab gets only a pointer, so the
    // generator is declared first and outlives it.
    std::mt19937 random(7);
    ts_extend2 tab(nullptr, &random);
    tab.resize(1280, 700);
    tab.show();
    tab.tab_shown();
    EXPECT_EQ(tab.model().title, "扩展指标：e_twyc(0,0,0)的走势图");
    // Only the widgets of the chosen kind are enabled; the first kind is active when the tab
    // opens.
    EXPECT_FALSE(child<QLineEdit>(&tab, "e_hmzh")->isEnabled());
    EXPECT_TRUE(child<QComboBox>(&tab, "cb_c_twyc_1")->isEnabled());

    child<QRadioButton>(&tab, "rb_zbfq")->setChecked(true);
    EXPECT_TRUE(child<QPushButton>(&tab, "b_zbfq_rand")->isEnabled());
    EXPECT_FALSE(child<QComboBox>(&tab, "cb_c_twyc_1")->isEnabled());
    // After the indicator and the style number come the zones with jgf between them, here four:
    // 0,1 then 2,3 then 4,5,6 then 7,8,9.
    EXPECT_EQ(tab.model().title, "扩展指标：e_zbfq(z_num1,0,0,1,jgf,2,3,jgf,4,5,6,jgf,7,8,9)的走势图");
    EXPECT_FALSE(tab.model().line.empty());

    // "按尾值分区" splits 0..9 evenly; the count combo decides the zones.
    child<QComboBox>(&tab, "combo_zbfq_fqgs")->setCurrentText("3");
    child<QComboBox>(&tab, "combo_zbfq_style")->setCurrentIndex(1);
    // Ten digits in three zones give sizes 3, 3 and 4; the one left over goes to the last zone.
    EXPECT_EQ(partition(tab).toStdString(), "0,1,2\\3,4,5\\6,7,8,9");
    // The style index 1 appears as the second argument, and each backslash of the shown partition
    // becomes a jgf.
    EXPECT_EQ(tab.build_formula(), "e_zbfq(z_num1,1,0,1,2,jgf,3,4,5,jgf,6,7,8,9)");
    // 红号一 over the history by value: the three zones cover its whole range.
    child<QComboBox>(&tab, "combo_zbfq_style")->setCurrentIndex(0);
    const std::vector<std::string> zones = partition_groups(partition(tab).toStdString());
    ASSERT_EQ(zones.size(), 3u);
    // The comma is compared too, so that a zone starting with 10 or more would not pass for one
    // starting with 1.
    EXPECT_EQ(zones.front().substr(0, 2), "1,");

    child<QPushButton>(&tab, "b_zbfq_rand")->click();
    // The zones' contents are random, so only their number is checked.
    EXPECT_EQ(partition_groups(partition(tab).toStdString()).size(), 3u);
    save_screenshot(&tab, "ts_extend2");

    // A count outside 1..100 leaves the partition as it was.
    const QString kept = partition(tab);
    child<QComboBox>(&tab, "combo_zbfq_fqgs")->setCurrentText("101");
    child<QPushButton>(&tab, "b_zbfq_rand")->click();
    EXPECT_EQ(partition(tab), kept);
    EXPECT_TRUE(rec.saw(zone_count_refused_text));
}

TEST_F(extension_tabs, partition_settings_take_the_edited_text_and_refuse_an_empty_one) {
    QTemporaryDir folder;
    const std::string previous = app_dir();
    // Moved before the tab is built, so that files the tab keeps under the program folder land in
    // the temporary one.
    set_app_dir(folder.path().toStdString());
    QDir(folder.path()).mkpath("save");
    ts_extend2 tab;
    tab.resize(1280, 700);
    tab.show();
    child<QRadioButton>(&tab, "rb_zbfq")->setChecked(true);

    // Queued before the click, because the click returns only when the editor has closed.
    answer_partition_editor(&tab, "1,2\\3\\4,5");
    QTest::mouseClick(child<QLineEdit>(&tab, "e_zbfq_fq"), Qt::LeftButton);
    EXPECT_EQ(partition(tab), "1,2\\3\\4,5");
    // The count follows the typed text: two backslashes make three zones.
    EXPECT_EQ(child<QComboBox>(&tab, "combo_zbfq_fqgs")->currentText(), "3");
    EXPECT_EQ(tab.model().title, "扩展指标：e_zbfq(z_num1,0,1,2,jgf,3,jgf,4,5)的走势图");

    // Text made only of blanks counts as empty: it is refused with a message and the earlier
    // partition stays.
    answer_partition_editor(&tab, "  ");
    QTest::mouseClick(child<QLineEdit>(&tab, "e_zbfq_fq"), Qt::LeftButton);
    EXPECT_EQ(partition(tab), "1,2\\3\\4,5");
    EXPECT_TRUE(rec.saw(empty_partition_text));
    set_app_dir(previous);
}
