// The tabs "形态走势" and "形态图表" on the real 双色球 history with the pattern filters. With
// ORVANTA_SCREENSHOTS set they leave pictures there.
#include "trend/ui/pattern_tabs.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "combination/zh_model.h"
#include "formula/functions_aggregate.h"
#include "formula/functions_draw_filter.h"
#include "platform/app_dir.h"
#include "platform/files.h"
#include "platform/text_codec.h"
#include "shell/dialog_requests.h"
#include "shell/ui/tf_xtqz.h"
#include "ssq_trend_fixture.h"
#include "store/condition_records.h"
#include "support/indicators/management_page_probe.h"
#include "support/platform/provided_request.h"
#include "support/ui/find_child.h"
#include "support/ui/screenshot.h"
#include "support/ui/user_input.h"
#include "support/ui/when_open.h"
#include "trend/ui/series_chart_view.h"

namespace {

// Drives the two pattern tabs as widgets of their own, without the page that normally hosts them,
// so each test calls lottery_changed and tab_shown itself before it reads a model or an edit.
// SetUp puts three indicators into the first system set and a style file into a temporary program
// folder, and both have to be there before a tab is filled. The two tabs share pattern_group, so a
// change made there reaches both on their next tab_shown. Results are read from the tabs' models,
// from the child controls by object name and from the shared list of custom conditions.
class pattern_tabs : public ssq_trend_fixture {
protected:
    // The base goes first: it puts its own indicator_sets in place, and system_sets[0] below is
    // the set it adds.
    void SetUp() override {
        ssq_trend_fixture::SetUp();
        register_aggregate_functions();
        register_draw_filter_functions();
        // The base already called this, but before the aggregate and draw filter functions were
        // registered, so it runs again with them.
        prepare_evaluation_context();
        // Gives z_num1 to z_num3 the names 红号1 to 红号3; z_num4 and z_nosuch in the style file stay
        // without an indicator.
        for (int i = 1; i <= 3; ++i)
            indicator_sets.system_sets[0].add("z_num" + std::to_string(i), "红号" + std::to_string(i));
        // Remembered for TearDown, because app_dir is shared by the whole program and the
        // temporary folder goes away with the fixture.
        previous_ = app_dir();
        set_app_dir(folder_.path().toStdString());
        QDir(folder_.path()).mkpath("save");
        // Four codes: the first three are used; a code of no set empties its edit.
        write_file_atomic(
            app_dir() + "save/zbzhxt_6.txt",
            utf8_to_gbk("前三个红号        z_num1 z_num2  z_num3 z_num4\r\n无此指标        z_num1 z_nosuch\r\n"));
        // The group outlives a tab, so indicators left by an earlier test would otherwise be what
        // the next one starts with.
        pattern_group() = {};
    }
    // Undoes SetUp in reverse: the program folder first, while folder_ still exists, and the
    // indicator sets last, in the base.
    void TearDown() override {
        set_app_dir(previous_);
        // Some tests append conditions that the combination window lists; the reset keeps them out
        // of the next test.
        zh_window_model().reset_every_zone();
        ssq_trend_fixture::TearDown();
    }
    QTemporaryDir folder_;
    std::string previous_;
};

// Controls side by side in a box keep a gap between them: none touches or covers its neighbour.
void expect_controls_apart(const QWidget& box) {
    // Direct children only: their geometries share the box's coordinates and can be compared,
    // while a grandchild's could not.
    const QList<QWidget*> controls = box.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // j starts after i, so each pair is compared once and no control with itself.
    for (qsizetype i = 0; i < controls.size(); ++i)
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            const QWidget* a = controls[i];
            const QWidget* b = controls[j];
            // isVisible is false until the window is shown, so a caller must call show() first or
            // every pair is skipped and the check passes without testing anything.
            if (!a->isVisible() || !b->isVisible()) continue;
            // One pixel is added left and right only. A control over x 0 to 9 grows to -1 to 10,
            // so a neighbour starting at 10 fails and one starting at 11 passes; controls stacked
            // directly above each other are accepted.
            EXPECT_FALSE(a->geometry().adjusted(-1, 0, 1, 0).intersects(b->geometry()))
                << a->objectName().toStdString() << " (" << a->metaObject()->className() << ") touches "
                << b->objectName().toStdString() << " (" << b->metaObject()->className() << ")";
        }
}

}  // namespace

TEST_F(pattern_tabs, the_controls_under_both_tables_keep_apart) {
    ts_zhxtdb table;
    table.resize(1280, 700);
    table.show();
    expect_controls_apart(*child<QGroupBox>(&table, "gb_zhxtdb"));
    ts_zbzhxt chart;
    chart.resize(1280, 700);
    chart.show();
    // The box is reached through one of its radio buttons, as their common parent.
    expect_controls_apart(*child<QRadioButton>(&chart, "rb_zbzhxt_2")->parentWidget());
}

TEST_F(pattern_tabs, pattern_trend_of_the_first_common_combination_with_its_legend) {
    ts_zbzhxt tab;
    tab.resize(1280, 700);
    tab.show();
    tab.lottery_changed();
    tab.tab_shown();
    // The edits hold the indicator's name and its code, while the combo box keeps the file's line
    // as written, spacing included.
    EXPECT_EQ(child<QLineEdit>(&tab, "e_zbzhxt_zb1")->text(), "红号1 z_num1");
    EXPECT_EQ(child<QLineEdit>(&tab, "e_zbzhxt_zb3")->text(), "红号3 z_num3");
    EXPECT_EQ(child<QComboBox>(&tab, "cb_zbzhxt_style")->itemText(0), "前三个红号        z_num1 z_num2  z_num3 z_num4");
    EXPECT_EQ(tab.model().title, "当前指标组合形态：e_3zbxt(z_num1,z_num2,z_num3,0)的走势图");
    // One point for each draw; the ASSERT also keeps back() below from reading an empty line.
    ASSERT_EQ(static_cast<int32_t>(tab.model().line.size()), work_set.record_count());
    const int32_t n = work_set.record_count();
    // 单选奇偶 of three: 奇奇奇 is 0, the first number the slowest.
    const int32_t expected = (at(n, 1) % 2 == 0 ? 4 : 0) + (at(n, 2) % 2 == 0 ? 2 : 0) + (at(n, 3) % 2 == 0 ? 1 : 0);
    // An even number adds 4, 2 or 1 by its place: 奇偶奇 gives 0 + 2 + 0 = 2, and 偶偶偶 gives 7.
    EXPECT_EQ(tab.model().line.back().y, expected);
    EXPECT_TRUE(child<QPlainTextEdit>(&tab, "m_zbzhxt")
                    ->toPlainText()
                    .startsWith(QString::fromUtf8("      0=  奇奇奇      1=  奇奇偶")));
    save_screenshot(&tab, "ts_zbzhxt");

    // Two indicators: no 更多组合指标, the third edit off.
    child<QRadioButton>(&tab, "rb_zbzhxt_2")->click();
    EXPECT_FALSE(child<QLineEdit>(&tab, "e_zbzhxt_zb3")->isEnabled());
    EXPECT_FALSE(child<QRadioButton>(&tab, "rb_morezhzb")->isEnabled());
    child<QRadioButton>(&tab, "rb_zxlgc")->setChecked(true);
    // The function name follows the number of indicators and the last argument the chosen kind: 0
    // before, 13 with rb_zxlgc. z_num3 drops out although its edit was filled.
    EXPECT_EQ(tab.build_formula(), "e_2zbxt(z_num1,z_num2,13)");

    // A common combination with a code of no set empties that edit.
    child<QComboBox>(&tab, "cb_zbzhxt_style")->setCurrentIndex(1);
    // The second style line has z_nosuch in second place and nothing in third, so one edit is
    // emptied for an unknown code and the other for a missing one.
    EXPECT_EQ(child<QLineEdit>(&tab, "e_zbzhxt_zb2")->text(), "");
    EXPECT_EQ(child<QLineEdit>(&tab, "e_zbzhxt_zb3")->text(), "");
}

TEST_F(pattern_tabs, analysis_runs_the_pattern_formula_on_the_management_page) {
    // The probe must exist before the button is pressed, as it records what the tab hands over.
    management_page_probe page;
    ts_zbzhxt tab;
    tab.lottery_changed();
    tab.tab_shown();
    child<QPushButton>(&tab, "b_zbzhxt_zbpx")->click();
    const std::string formula = "e_3zbxt(z_num1,z_num2,z_num3,0)";
    EXPECT_EQ(page.shown(), management_page_probe::handed(formula, formula));
    ASSERT_EQ(page.analysed.size(), 1u);
    EXPECT_EQ(page.analysed[0].formula, formula);
}

TEST_F(pattern_tabs, an_empty_style_list_opens_both_tabs_empty_without_a_message) {
    // Replaces the two styles SetUp wrote; this has to happen before lottery_changed.
    write_file_atomic(app_dir() + "save/zbzhxt_6.txt", "");
    ts_zbzhxt trend;
    ts_zhxtdb table;
    // Both tabs are driven through the trend_tab interface, with widget() giving the QWidget to
    // size and show.
    for (trend_tab* tab : std::initializer_list<trend_tab*>{&trend, &table}) {
        tab->widget()->resize(1280, 700);
        tab->widget()->show();
        tab->lottery_changed();
        tab->tab_shown();
    }
    // The group the tabs start with is drawn.
    EXPECT_TRUE(rec.texts().empty()) << rec.texts().front();
    EXPECT_EQ(static_cast<int32_t>(trend.model().line.size()), work_set.record_count());
    EXPECT_GT(child<QTableView>(&table, "sg_zhxtdb")->model()->rowCount(), 0);
    // With no indicator in the group both stay empty, without the refusal of a formula.
    pattern_group().edits = {};
    trend.tab_shown();
    table.tab_shown();
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(rec.texts().empty()) << rec.texts().front();
    EXPECT_TRUE(trend.model().line.empty());
    EXPECT_EQ(child<QTableView>(&table, "sg_zhxtdb")->model()->rowCount(), 0);
}

TEST_F(pattern_tabs, more_combination_kinds_go_to_the_combination_windows_own_add) {
    ts_zbzhxt tab;
    tab.lottery_changed();
    tab.tab_shown();
    std::string asked;
    // Answers the value request in place of a dialog for as long as it lives, and keeps the
    // formula asked for.
    provided_request<value_choice_request> picker([&](const value_choice_request& r) {
        asked = r.formula;
        return std::optional<value_choice_result>(value_choice_result{.values = {1}, .value_min = 0, .value_max = 9});
    });
    child<QRadioButton>(&tab, "rb_morezhzb")->setChecked(true);
    child<QComboBox>(&tab, "cb_morezhzb")->setCurrentIndex(2);
    // These further kinds have no legend, so the text box is blank.
    EXPECT_EQ(child<QPlainTextEdit>(&tab, "m_zbzhxt")->toPlainText(), "");
    child<QPushButton>(&tab, "b_zbzhxt_filterset")->click();
    EXPECT_EQ(asked, "e_3zbxt(z_num1,z_num2,z_num3,24)");
    // Conditions are counted from 1, so the entry at count is the newest.
    EXPECT_EQ(custom_indicator_conds[custom_indicator_conds.count].formula, asked);
}

TEST_F(pattern_tabs, table_of_two_indicators_and_the_filter_of_a_right_clicked_column) {
    ts_zhxtdb tab;
    tab.resize(1280, 700);
    tab.show();
    auto* grid = child<QTableView>(&tab, "sg_zhxtdb");
    QAbstractItemModel* model = grid->model();
    // Attached before the first fill so that it watches the model change from 16 columns to 15;
    // Fatal stops the run at the first broken model rule.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    tab.lottery_changed();
    tab.tab_shown();  // three indicators first, then two: the columns change under the tester
    EXPECT_EQ(model->columnCount(), 16);
    child<QRadioButton>(&tab, "rb_zhxtdb_2zb")->click();
    const pattern_table& t = tab.table();
    EXPECT_EQ(t.fixed_columns, 4);
    ASSERT_EQ(t.rows.size(), 100u);
    EXPECT_EQ(model->columnCount(), 15);
    EXPECT_EQ(model->headerData(4, Qt::Horizontal).toString(), "奇偶");
    // The newest draw is the last of the 100 rows, hence row 99.
    EXPECT_EQ(grid->currentIndex().row(), 99);
    EXPECT_EQ(model->index(99, 1).data().toString().toStdString(), t.rows[99][1]);
    save_screenshot(&tab, "ts_zhxtdb");

    // A fixed column does nothing; 奇偶 lists four values and appends the picked ones.
    const int32_t before = custom_indicator_conds.count;
    // A right click on a cell of the column, then 过滤设置 from the menu it opens.
    const auto filter_column = [grid](int column) { right_click_item(grid, 0, column); };
    // Arranged before the right click, because that click is what opens the menu. Column 3 is the
    // last of the four fixed columns 0 to 3.
    choose_in_next_menu("过滤设置");
    filter_column(3);
    EXPECT_EQ(custom_indicator_conds.count, before);
    // One shared dialog serves both filter runs below, so the pointer stays good for the cancelled
    // one.
    Tf_xtqz* picker = shared_instance<Tf_xtqz>();
    choose_in_next_menu("过滤设置");
    when_open(picker, [picker] {
        auto* list = child<QListWidget>(picker, "cb_xtqz");
        ASSERT_EQ(list->count(), 4);
        EXPECT_EQ(list->item(3)->text(), "3=  偶偶");
        EXPECT_EQ(child<QLineEdit>(picker, "e_zbmm")->text(), "e_2zbxt(z_num1,z_num2,0)");
        // Rows 1 and 3 are ticked, and the condition below holds the values 1 and 3.
        list->item(1)->setCheckState(Qt::Checked);
        list->item(3)->setCheckState(Qt::Checked);
        child<QPushButton>(picker, "b_ok")->click();
    });
    filter_column(4);
    // An ASSERT, since the entry read next is the new one only if exactly one was added.
    ASSERT_EQ(custom_indicator_conds.count, before + 1);
    const tselfzbnode& e = custom_indicator_conds[custom_indicator_conds.count];
    EXPECT_EQ(e.formula, "e_2zbxt(z_num1,z_num2,0)");
    EXPECT_EQ(e.values, (value_list{1, 3}));
    EXPECT_EQ(zh_window_model().lines(zh_list::custom).back(), "e_2zbxt(z_num1,z_num2,0)  取值: 1  3  ");
    EXPECT_TRUE(rec.saw(pattern_filter_done_text));

    // Cancel leaves the conditions as they were.
    choose_in_next_menu("过滤设置");
    when_open(picker, [picker] { child<QPushButton>(picker, "b_cancel")->click(); });
    filter_column(5);
    EXPECT_EQ(custom_indicator_conds.count, before + 1);
}
