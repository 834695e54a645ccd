// The 魔力胆组 and 魔力断组 tabs on their own and on the prediction page: the analysis over the real
// histories, the start issue picked 100 draws back, the refusal of 断组 for other games, the history
// and column series handed to the analysis window with work_set put back; screenshots.
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QScrollBar>
#include <memory>

#include <gtest/gtest.h>

#include "formula/evaluation_context.h"
#include "formula/functions_classes.h"
#include "combination/zh_capacity.h"
#include "combination/zh_model.h"
#include "prediction/magic_transfers.h"
#include "prediction/ui/magic_groups_tab.h"
#include "prediction/ui/tf_fwfs.h"
#include "prediction/ui/tf_predict.h"
#include "store/condition_records.h"
#include "shell/dialog_requests.h"
#include "shell/startup_objects.h"
#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "support/platform/provided_request.h"
#include "support/platform/recording_messages.h"
#include "support/store/work_set_fixture.h"
#include "support/ui/find_child.h"
#include "support/ui/grid_rows_in_view.h"
#include "support/ui/screenshot.h"
#include "support/ui/user_input.h"

namespace {

// A right click on a cell of the grid's column, then 当前方案形成条件 from the tab's menu.
void condition_of_column(QWidget* page, const char* kind, int col) {
    // The widget names are built from kind, so "dz" gives sg_dz, n_dz_tj and pm_dz. The click
    // lands on row 1, the first one under the title row, because only the column matters to the
    // callers. The menu is closed by hand, so the next right click starts without an open popup.
    const std::string p(kind);
    right_click_item(child<QTableView>(page, ("sg_" + p).c_str()), 1, col);
    trigger_action(page, ("n_" + p + "_tj").c_str());
    child<QMenu>(page, ("pm_" + p).c_str())->close();
}

// Holds one tab of either kind over a chosen draw history. A test loads the game first and opens
// the tab second, because the tab fills its start issues from the draws in place at that moment.
// Tests of the whole page leave tab null and find their widgets through the page, so the accessors
// below are not for them.
class magic_groups_tab_test : public work_set_fixture {
protected:
    void SetUp() override {
        work_set_fixture::SetUp();
        // The whole entry is copied before use_ssq or use_fc3d writes lotto_style into it. Save
        // and restore both go through cur_lottery_type, so a test that changes that index has to
        // put it back before TearDown.
        saved_type_ = lottery_types[cur_lottery_type];
    }
    void TearDown() override {
        // The tab goes first, while the lottery type and the draws it was opened on are still in
        // place.
        tab.reset();
        lottery_types[cur_lottery_type] = saved_type_;
        work_set_fixture::TearDown();
    }
    // Lotto game with six numbers from 1 to 33. It may also be called with a tab already open:
    // that swaps the game underneath the tab, which is how the refusal of 断组 is reached.
    void use_ssq() {
        lottery_types[cur_lottery_type].lotto_style = 1;
        use_history("ssq.txt", 6, 1, 1, 33, 16);
        prepare_evaluation_context();
        register_class_functions();
    }
    // Digit game with three digits from 0 to 9, the sort of game the 断组 tab accepts.
    void use_fc3d() {
        lottery_types[cur_lottery_type].lotto_style = 2;
        use_history("fc3d.txt", 3, 0, 0, 9);
        prepare_evaluation_context();
        register_class_functions();
    }
    void open_tab(magic_groups_kind kind) {
        tab = std::make_unique<magic_groups_tab>(kind);
        tab->resize(1260, 760);
        tab->show();
        // Delivers the show and layout events, so that row positions, visibility and simulated
        // clicks work on a grid that has its final size.
        QApplication::processEvents();
    }

    // Collects the messages raised during a test. An empty log after a run is the tests' proof
    // that the analysis refused nothing.
    recording_messages messages;
    // The tab's own widgets, by the names its kind gives them.
    template <class T>
    T* tab_child(const char* fixed, const char* split) const {
        // Needs an open tab, since the kind is read from it. The same accessor then finds sg_mldz
        // on a fixed tab and sg_dz on a split one.
        return child<T>(tab.get(), tab->kind() == magic_groups_kind::fixed ? fixed : split);
    }
    QTableView* grid() const { return tab_child<QTableView>("sg_mldz", "sg_dz"); }
    QAbstractItemModel* cells() const { return grid()->model(); }
    QString cell(int r, int c) const { return cells()->index(r, c).data().toString(); }
    QComboBox* start_issue() const { return tab_child<QComboBox>("cb_mldz_qsq", "cb_dz_qsq"); }
    void start_analysis() const { tab_child<QPushButton>("b_mldz_start", "b_dz_start")->click(); }

    std::unique_ptr<magic_groups_tab> tab;

private:
    tcpstyle saved_type_;
};

TEST_F(magic_groups_tab_test, fixed_groups_on_the_real_history_and_their_series) {
    use_ssq();
    open_tab(magic_groups_kind::fixed);
    // The index is counted from the end of the list, so the expectation holds for however many
    // draws the history file has.
    EXPECT_EQ(start_issue()->currentIndex(), start_issue()->count() - 100);
    // Without a result there is no history to hand over. The button is expected to come on through
    // the run below.
    EXPECT_FALSE(tab_child<QPushButton>("b_mldz_history_rc", "b_dz_history_rc")->isEnabled());
    start_analysis();
    // 105 rows are one title row, 100 draws, the forecast row and three summary rows. The forecast
    // therefore stands in row 101, which the check of 预测期 relies on.
    ASSERT_EQ(cells()->rowCount(), 105);
    // Three leading columns, then six schemes of four columns each. The first scheme takes columns
    // 3 to 6, with its group in column 5 and its hits in column 6.
    EXPECT_EQ(cells()->columnCount(), 4 * 6 + 3);
    EXPECT_EQ(cell(0, 5), QStringLiteral("3码胆组"));
    EXPECT_EQ(cell(101, 1), QStringLiteral("预测期"));
    // The grid opens on its newest rows with its titles still in view.
    EXPECT_TRUE(last_row_in_view(*grid()));
    EXPECT_TRUE(title_row_in_view(*grid(), QColor(251, 183, 166)));
    EXPECT_TRUE(tab_child<QPushButton>("b_mldz_history_rc", "b_dz_history_rc")->isEnabled());
    EXPECT_TRUE(messages.log.empty());

    std::vector<series_analysis_request> opened;
    int32_t rows_while_open = 0;
    // Answers the request in place of the analysis window for as long as this object lives.
    // work_set holds the handed-over series only while the request is open, so its row count has
    // to be read inside the handler; after the click it would be too late.
    provided_request<series_analysis_request> analysis{[&](const series_analysis_request& r) {
        opened.push_back(r);
        rows_while_open = work_set.record_count();
    }};
    tab_child<QPushButton>("b_mldz_history_rc", "b_dz_history_rc")->click();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].caption, "3码胆组(方案1至方案6)历史容错情况(即错误个数)");
    // One row for each of the 100 draws analysed.
    EXPECT_EQ(rows_while_open, 100);
    // Afterwards work_set is rebuilt from the draw tables (none loaded here).
    EXPECT_NE(work_set.record_count(), 100);

    // 当前列数据分析 from the menu of a right click on the column.
    const auto analyse_column = [&](int col) {
        // Row 1 is an ordinary draw row. The column under the mouse decides which series is asked
        // for.
        right_click_item(grid(), 1, col);
        trigger_action(tab.get(), "n_mldz_sjfx");
        child<QMenu>(tab.get(), "pm_mldz")->close();
    };
    analyse_column(6);  // the first scheme's hits
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].caption, "3码胆组(方案1)命中个数");
    // Column 5 holds group texts and no counts, so there is no series to analyse: opened stays at
    // two requests and the refusal is the only message so far.
    analyse_column(5);  // a group column
    EXPECT_EQ(opened.size(), 2u);
    ASSERT_EQ(messages.texts().size(), 1u);
    EXPECT_EQ(messages.texts().front(), magic_column_refusal);
    save_screenshot(tab.get(), "magic_fixed_groups_tab");
}

TEST_F(magic_groups_tab_test, split_groups_on_the_real_digit_history_and_refused_for_lotto) {
    use_fc3d();
    open_tab(magic_groups_kind::split);
    start_analysis();
    ASSERT_EQ(cells()->rowCount(), 105);
    // Three leading columns and five schemes of five columns, 28 in all. The first scheme takes
    // columns 3 to 7: its title text is in column 4 and its three groups are in columns 5, 6 and
    // 7.
    EXPECT_EQ(cells()->columnCount(), 5 * 5 + 3);
    EXPECT_EQ(cell(0, 4), QStringLiteral("方案1"));
    EXPECT_TRUE(tab_child<QPushButton>("b_mldz_tjz", "b_dz_tjz")->isEnabled());
    EXPECT_TRUE(messages.log.empty());
    save_screenshot(tab.get(), "magic_split_groups_tab");

    // The game changes under the open tab without draws_changed, so the refusal has to come from
    // the start of the analysis itself. The 105 rows of the earlier run must not stay on show: the
    // grid falls back to a single row.
    use_ssq();
    start_analysis();
    EXPECT_EQ(cells()->rowCount(), 1);
    ASSERT_EQ(messages.texts().size(), 1u);
    EXPECT_EQ(messages.texts().front(), magic_split_refusal);
}

// The grid's model under the model tester through real runs of both kinds, every cell the text the
// analysis made, and the marks: 断组's groups holding a digit of the draw, 胆组's drawn numbers red.
TEST_F(magic_groups_tab_test, the_grid_model_shows_the_analysis_with_its_marks) {
    const QColor split_mark(242, 78, 60), drawn_red(255, 0, 0);
    for (const magic_groups_kind kind : {magic_groups_kind::split, magic_groups_kind::fixed}) {
        const bool split = kind == magic_groups_kind::split;
        if (split)
            use_fc3d();
        else
            use_ssq();
        open_tab(kind);
        // Attached before the run, so the tester also watches the model change from its empty
        // state to the full result. In Fatal mode a breach of the model rules aborts the test
        // program instead of being logged.
        QAbstractItemModelTester tester(cells(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        start_analysis();
        // A reference into the tab's own result, valid only until tab.reset() at the end of the
        // pass.
        const plan_grid& g = tab->last_result().grid;
        ASSERT_EQ(cells()->rowCount(), g.rows);
        ASSERT_EQ(cells()->columnCount(), g.cols);
        int marked = 0;
        for (int r = 0; r < g.rows; ++r)
            for (int c = 0; c < g.cols; ++c) {
                const QModelIndex at = cells()->index(r, c);
                ASSERT_EQ(at.data().toString().toStdString(), g.text(r, c)) << r << "," << c;
                // Keeps the rows between the title and the three summary rows, 1 to 101 in a grid
                // of 105. Of each scheme's block it leaves out the second column: columns 4, 8, 12
                // and so on for 胆组, and 4, 9, 14 and so on for 断组. The three leading columns are
                // outside the blocks.
                const bool body_group = r > 0 && r < g.rows - 3 && c >= 3 && (c - 3) % (split ? 5 : 4) != 1;
                // The two kinds mark in different ways: 断组 colours the background of the cell and
                // 胆组 the text, so the role to read depends on the kind.
                const QColor shown =
                    split ? at.data(Qt::BackgroundRole).value<QColor>() : at.data(Qt::ForegroundRole).value<QColor>();
                if (!body_group || shown != (split ? split_mark : drawn_red)) continue;
                ++marked;
                // A marked group shares a number with the draw.
                const QString text = at.data().toString(), drawn = cell(r, 2);
                bool shares = false;
                // Digits are compared one character at a time, skipping the blanks in the draw.
                // Lotto numbers have to be compared whole: by characters, 03 and 30 would seem to
                // share a number.
                if (split)
                    for (const QChar d : drawn) shares = shares || (d != ' ' && text.contains(d));
                else
                    for (const QString& n : text.split(' ', Qt::SkipEmptyParts))
                        shares = shares || drawn.split(' ', Qt::SkipEmptyParts).contains(n);
                EXPECT_TRUE(shares) << r << "," << c;
            }
        // Without this the checks above would also pass on a grid that marks nothing.
        EXPECT_GT(marked, 0) << (split ? "断组" : "胆组");
        // A fixed width of 1 in the result is the sign for a column the grid hides, so every
        // column is checked in both directions.
        for (int c = 0; c < g.cols; ++c)
            EXPECT_EQ(grid()->isColumnHidden(c), g.widths[static_cast<std::size_t>(c)].fixed == 1) << c;
        EXPECT_EQ(grid()->currentIndex(), cells()->index(g.selected_row, g.selected_col));
        // Closes this tab before the next pass loads the other game, so no 断组 tab is left standing
        // on the lotto history.
        tab.reset();
    }
}

// A right click on the grid opens the tab's menu for the cell under the mouse.
TEST_F(magic_groups_tab_test, a_right_click_on_the_grid_picks_the_cell_under_the_mouse) {
    use_fc3d();
    open_tab(magic_groups_kind::split);
    start_analysis();
    // Row and column differ from each other, so a swap of popup_row and popup_col would show.
    right_click_item(grid(), 3, 6);
    EXPECT_EQ(tab->popup_row, 3);
    EXPECT_EQ(tab->popup_col, 6);
    auto* menu = child<QMenu>(tab.get(), "pm_dz");
    // The menu opens without blocking, so the test runs on while it is shown and has to close it
    // itself.
    EXPECT_TRUE(menu->isVisible());
    menu->close();
}

TEST_F(magic_groups_tab_test, the_start_issue_is_the_first_with_fewer_than_100_draws) {
    std::vector<std::vector<int32_t>> draws;
    // The factors 1, 3 and 7 with the remainder by 10 keep each digit within 0 to 9, the range
    // given to use_draws.
    for (int i = 0; i < 150; ++i) draws.push_back({i % 10, (i * 3) % 10, (i * 7) % 10});
    use_draws(3, 0, draws, 0, 9);
    open_tab(magic_groups_kind::split);
    // 150 draws less 100 gives index 50.
    EXPECT_EQ(start_issue()->currentIndex(), 50);
    // One draw short of 100: 99 - 100 would be -1, and the first issue is taken instead. The open
    // tab learns of the new draws through draws_changed, which refills its list.
    draws.resize(99);
    use_draws(3, 0, draws, 0, 9);
    tab->draws_changed();
    EXPECT_EQ(start_issue()->currentIndex(), 0);
}

TEST_F(magic_groups_tab_test, the_page_holds_both_tabs_and_runs_them_as_they_show) {
    use_fc3d();
    Tf_predict page;
    page.resize(1260, 760);
    page.show();
    auto* tabs = child<QTabWidget>(&page, "pc_predict");
    auto* fixed = child<magic_groups_tab>(&page, "ts_mldz");
    auto* split = child<magic_groups_tab>(&page, "ts_dz");
    auto* bar = child<QProgressBar>(&page, "pb_predict");
    QApplication::processEvents();
    // Index 2 is the 断组 tab, shown here because the game has three digits.
    EXPECT_TRUE(tabs->isTabVisible(2));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("魔力胆组"));
    // No start button is pressed: making the tab current is enough to run its analysis, and the
    // 105 rows are there when the call returns.
    tabs->setCurrentWidget(fixed);
    EXPECT_EQ(child<QTableView>(&page, "sg_mldz")->model()->rowCount(), 105);
    tabs->setCurrentWidget(split);
    EXPECT_EQ(child<QTableView>(&page, "sg_dz")->model()->rowCount(), 105);
    // The progress bar sits at the bottom of the page, below the tabs, and every tab's run fills it.
    EXPECT_EQ(bar->parentWidget(), &page);
    EXPECT_GE(bar->geometry().top(), tabs->geometry().bottom());
    EXPECT_EQ(bar->value(), bar->maximum());
    // Emptied by hand, so a full bar afterwards can only come from a new run. Coming back to a tab
    // that already has a result therefore runs it again.
    bar->setValue(0);
    tabs->setCurrentWidget(fixed);
    EXPECT_EQ(bar->value(), bar->maximum());
    tabs->setCurrentWidget(split);
    save_screenshot(&page, "predict_page_split_groups");
}

TEST_F(magic_groups_tab_test, the_forecast_groups_become_a_condition_group_and_a_single_condition) {
    use_fc3d();
    Tf_predict page;
    page.resize(1260, 760);
    page.show();
    auto* tabs = child<QTabWidget>(&page, "pc_predict");
    auto* split = child<magic_groups_tab>(&page, "ts_dz");
    tabs->setCurrentWidget(split);
    QApplication::processEvents();
    std::vector<condition_group_request> groups;
    // Stands in for the condition group dialog: it keeps a copy of each request and returns true.
    // The members themselves are checked in cond_group_members, which the tab fills.
    provided_request<condition_group_request> group_dialog{[&](const condition_group_request& r) {
        groups.push_back(r);
        return true;
    }};
    press(&page, "b_dz_tjz");
    ASSERT_EQ(groups.size(), 1u);
    // One line for each of the five schemes.
    ASSERT_EQ(groups[0].lines.size(), 5u);
    ASSERT_EQ(cond_group_members.count, 5);
    const magic_group_result& r = split->last_result();
    // Row walked + 1 is the forecast row, after the title row and the walked draws: row 101 for
    // 100 draws. Columns 5 to 7 hold the three groups of the first scheme.
    const std::string g1 = r.grid.text(r.walked + 1, 5), g2 = r.grid.text(r.walked + 1, 6),
                      g3 = r.grid.text(r.walked + 1, 7);
    EXPECT_EQ(cond_group_members[1].formula, magic_split_cells_formula(g1, g2, g3));
    EXPECT_EQ(groups[0].lines[0], "分位不定位垃圾复式(" + g1 + "," + g2 + "," + g3 + ") 取值：1 ");
    // From 3 to 1: no member, and the dialog still opens.
    child<QComboBox>(&page, "cb_faz_from")->setCurrentText("3");
    child<QComboBox>(&page, "cb_faz_to")->setCurrentText("1");
    press(&page, "b_dz_tjz");
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_TRUE(groups[1].lines.empty());
    // The five members of the first press must not survive a press that selects no scheme.
    EXPECT_EQ(cond_group_members.count, 0);

    // The single condition of the first scheme through 分位不定位复式条件, kept (保留) with 容错.
    custom_indicator_conds.count = 0;
    zh_window_model().lines(zh_list::custom).clear();
    // Called in place of showing the dialog, so the choices can be made from code. Returning true
    // lets the transfer go on with what is ticked here.
    page.show_fwfs = [&](Tf_fwfs& d) {
        EXPECT_EQ(child<QLineEdit>(&d, "Edit1")->text().toStdString(), g1);
        child<QRadioButton>(&d, "rb_retain")->setChecked(true);
        child<QCheckBox>(&d, "cb_rc")->setChecked(true);
        d.show();
        save_screenshot(&d, "magic_split_single_condition_dialog");
        return true;
    };
    condition_of_column(&page, "dz", 1);  // outside a scheme: nothing
    EXPECT_EQ(custom_indicator_conds.count, 0);
    // Column 6 shows only the second group, yet the condition takes all three: a click inside a
    // scheme's block stands for the whole scheme.
    condition_of_column(&page, "dz", 6);
    ASSERT_EQ(custom_indicator_conds.count, 1);
    EXPECT_EQ(custom_indicator_conds[1].formula, magic_split_cells_formula(g1, g2, g3));
    EXPECT_EQ(custom_indicator_conds[1].caption, "分位不定位垃圾复式(" + g1 + "," + g2 + "," + g3 + ")");
    // Follows from ticking cb_rc in the dialog; the same tick puts 容错 into the line below.
    EXPECT_EQ(custom_indicator_conds[1].tolerance, 1);
    const std::string line = "分位不定位垃圾复式(" + g1 + "," + g2 + "," + g3 + ") 容错 取值: 0";
    EXPECT_EQ(zh_window_model().lines(zh_list::custom), (std::vector<std::string>{line}));
    // back() on an empty list is undefined, so the test has to stop here if no message came.
    ASSERT_FALSE(messages.texts().empty());
    EXPECT_EQ(
        messages.texts().back(),
        "过滤条件：" + line + "。现已成功导出到vava的自定义指标条件中。如果点击vava中的过滤按钮即可得到组号结果。");
    // Both stores are global and outlive the page, so they are left empty for the tests that
    // follow.
    custom_indicator_conds.count = 0;
    zh_window_model().lines(zh_list::custom).clear();
}

TEST_F(magic_groups_tab_test, the_fixed_group_single_condition_goes_through_the_value_picker) {
    use_fc3d();
    Tf_predict page;
    page.resize(1260, 760);
    page.show();
    auto* tabs = child<QTabWidget>(&page, "pc_predict");
    auto* fixed = child<magic_groups_tab>(&page, "ts_mldz");
    tabs->setCurrentWidget(fixed);
    QApplication::processEvents();
    custom_indicator_conds.count = 0;
    zh_window_model().lines(zh_list::custom).clear();
    const magic_group_result& r = fixed->last_result();
    // The expected member is built from the same three inputs the page shows: the forecast group
    // of the first scheme, the number chosen in cb_mldz_dzgs and the state of cb_mldz_onlyone.
    const magic_member m =
        magic_fixed_member(r.grid.text(r.walked + 1, 5), child<QComboBox>(&page, "cb_mldz_dzgs")->currentText().toInt(),
                           child<QCheckBox>(&page, "cb_mldz_onlyone")->isChecked());
    std::vector<value_choice_request> picked;
    provided_request<value_choice_request> picker{[&](const value_choice_request& q) {
        picked.push_back(q);
        // Plays the user who picks the values 1 and 2. The name given back is the member's own
        // caption, which is why the stored caption can be compared with it below.
        return std::optional<value_choice_result>(value_choice_result{.values = {1, 2}, .name = m.entry.caption});
    }};
    condition_of_column(&page, "mldz", 1);  // outside a scheme: nothing
    EXPECT_TRUE(picked.empty());
    condition_of_column(&page, "mldz", 4);
    ASSERT_EQ(picked.size(), 1u);
    ASSERT_EQ(custom_indicator_conds.count, 1);
    EXPECT_EQ(custom_indicator_conds[1].formula, m.entry.formula);
    EXPECT_EQ(custom_indicator_conds[1].caption, m.entry.caption);
    EXPECT_EQ(zh_window_model().lines(zh_list::custom).size(), 1u);
    custom_indicator_conds.count = 0;
    zh_window_model().lines(zh_list::custom).clear();
}

// A full custom list refuses every transfer with the capacity message and adds nothing.
TEST_F(magic_groups_tab_test, a_full_custom_list_refuses_the_transfers) {
    use_fc3d();
    Tf_predict page;
    page.resize(1260, 760);
    page.show();
    auto* tabs = child<QTabWidget>(&page, "pc_predict");
    auto* fixed = child<magic_groups_tab>(&page, "ts_mldz");
    auto* split = child<magic_groups_tab>(&page, "ts_dz");
    // Each tab is shown once before the list is filled up, so both have a result to transfer and
    // the refusals below cannot come from a missing analysis.
    tabs->setCurrentWidget(fixed);
    QApplication::processEvents();
    tabs->setCurrentWidget(split);
    QApplication::processEvents();
    const int32_t saved_count = custom_indicator_conds.count;
    // Only the count is raised. The entries and the shown lines stay as they are, so lines need
    // not equal the capacity.
    custom_indicator_conds.count = tselfzb::capacity;
    const std::size_t lines = zh_window_model().lines(zh_list::custom).size();
    int group_dialogs = 0, pickers = 0;
    provided_request<condition_group_request> group_dialog{[&](const condition_group_request&) {
        ++group_dialogs;
        return true;
    }};
    provided_request<value_choice_request> picker{[&](const value_choice_request&) {
        ++pickers;
        return std::optional<value_choice_result>(value_choice_result{.values = {1}});
    }};
    int fwfs_dialogs = 0;
    // Counts the call and returns true each time, so the dialog is accepted if it is ever reached.
    page.show_fwfs = [&](Tf_fwfs&) { return ++fwfs_dialogs > 0; };
    condition_of_column(&page, "dz", 6);
    EXPECT_EQ(messages.texts().back(), custom_indicator_full_text());
    // Emptied so that the next back() cannot read the refusal of the split transfer.
    messages.log.clear();
    tabs->setCurrentWidget(fixed);
    condition_of_column(&page, "mldz", 4);
    EXPECT_EQ(messages.texts().back(), custom_indicator_full_text());
    tabs->setCurrentWidget(split);
    press(&page, "b_dz_tjz");
    EXPECT_EQ(messages.texts().back(), custom_indicator_full_text());
    // All three counters at zero show that the capacity is checked before any dialog opens, so the
    // user is not asked for choices that would be lost.
    EXPECT_EQ(group_dialogs, 0);
    EXPECT_EQ(pickers, 0);
    EXPECT_EQ(fwfs_dialogs, 0);
    EXPECT_EQ(custom_indicator_conds.count, tselfzb::capacity);
    EXPECT_EQ(zh_window_model().lines(zh_list::custom).size(), lines);
    // One place left: the single condition takes it, the last entry the list holds.
    custom_indicator_conds.count = tselfzb::capacity - 1;
    condition_of_column(&page, "dz", 6);
    EXPECT_EQ(fwfs_dialogs, 1);
    EXPECT_EQ(custom_indicator_conds.count, tselfzb::capacity);
    EXPECT_EQ(zh_window_model().lines(zh_list::custom).size(), lines + 1);
    // Takes back the one line added and then the count, so the global list is as long as the test
    // found it.
    zh_window_model().lines(zh_list::custom).pop_back();
    custom_indicator_conds.count = saved_count;
}

// The analysis ends on its last summary row: whole above the horizontal scroll bar, which the
// grid's new columns bring, at every height of the tab.
TEST_F(magic_groups_tab_test, the_last_summary_row_stands_whole_above_the_scroll_bar) {
    use_ssq();
    for (const int height : {640, 741, 760}) {
        // A new tab for each height, because the scroll bar has to appear through the columns of
        // that tab's first run.
        tab = std::make_unique<magic_groups_tab>(magic_groups_kind::fixed);
        tab->resize(1260, height);
        tab->show();
        QApplication::processEvents();
        start_analysis();
        // The new columns bring the scroll bar and shrink the viewport. The geometry is read only
        // after those layout events are through.
        QApplication::processEvents();
        ASSERT_TRUE(grid()->horizontalScrollBar()->isVisible());
        const QRect last = grid()->visualRect(cells()->index(cells()->rowCount() - 1, 0));
        // bottom() is the last pixel inside the row, and the viewport ends above the scroll bar.
        // In a viewport 600 pixels high the row may thus end at 599 at the latest.
        EXPECT_LT(last.bottom(), grid()->viewport()->height()) << "a tab " << height << " pixels high";
    }
}

}  // namespace
