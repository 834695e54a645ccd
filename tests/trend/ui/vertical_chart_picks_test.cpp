// The drawn vertical trend chart at work: picks in "选号区", the popup menu's commands on the
// column under the last right click, the forecast row, the floating selection-zone window and
// the number-selection dialog, over small draws and the real 双色球 history.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "combination/ui/group_notepad.h"
#include "combination/zh_model.h"
#include "indicators/indicator_page_request.h"
#include "platform/typed_requests.h"
#include "shell/dialog_requests.h"
#include "store/condition_records.h"
#include "store/draw_tables.h"
#include "store/indicators/fbd_globals.h"
#include "support/platform/provided_request.h"
#include "support/platform/zip_entries.h"
#include "support/ui/find_child.h"
#include "support/ui/screenshot.h"
#include "support/ui/user_input.h"
#include "support/ui/when_open.h"
#include "shell/ui/tf_xtqz.h"
#include "trend/ui/tf_addpredict.h"
#include "trend/ui/tf_sjq_selfcond.h"
#include "trend/ui/tf_xhq_to_gl.h"
#include "trend/ui/vertical_chart_tab.h"
#include "trend/ui/vertical_chart_view.h"
#include "trend/vertical_chart_fixture.h"
#include "trend/vertical_chart_picks.h"

namespace {

// Each test describes its draws and charts first, then calls make_tab, and works the tab through
// its grid and its named controls. The chart store and the condition lists are globals, so what a
// test appends has to be taken back in TearDown.
class vertical_picks_test : public vertical_chart_fixture {
protected:
    void SetUp() override {
        vertical_chart_fixture::SetUp();
        // The lists may already hold entries, so the tests compare with these counts and TearDown
        // returns to them.
        custom_count_ = custom_indicator_conds.count;
        blue_count_ = blue_indicator_conds.count;
    }
    void TearDown() override {
        // The tab goes first, while the draws and chart records it was built on are still there;
        // the base TearDown comes last.
        tab_.reset();
        // Setting the count back drops what the test appended. It also undoes the test that raises
        // the count to the capacity without filling the entries.
        custom_indicator_conds.count = custom_count_;
        blue_indicator_conds.count = blue_count_;
        // The combination window's model keeps its own lines, which must follow the shortened
        // lists.
        zh_window_model().refresh_condition_lists();
        vertical_chart_fixture::TearDown();
    }
    static void add_chart(const std::string& name, const std::vector<titem_data_info>& columns) {
        // A chart hangs under a class in the tree, so the first chart added also creates the class
        // "类". Later charts join it and become its next children.
        if (grid_admin.tgrid_class.count == 0) grid_admin.tgrid_class.names[0] = "类", grid_admin.tgrid_class.count = 1;
        tgrid_item& c = grid_admin.tgridsetting.items[static_cast<std::size_t>(grid_admin.tgridsetting.item_count++)];
        c = chart_of(columns);
        // The assignment above replaces the whole record, so the name has to be set after it.
        c.str_grid_mm = name;
    }
    // Charts must be added before this call. The draws are announced before the page and the tab
    // are told that they are shown, so the first drawing already has data.
    void make_tab() {
        tab_ = std::make_unique<vertical_chart_tab>();
        tab_->resize(1280, 720);
        tab_->show();
        tab_->draws_changed();
        tab_->page_shown();
        tab_->tab_shown();
    }
    // A point of the picture inside cell (col, row) of the last drawing.
    QPoint point_of(int32_t col, int32_t row) const {
        const QSize size = chart_view()->size();
        // Turns cell_at round by trying every second pixel from the top left. For a cell covering
        // x 21 to 40 and y 31 to 50 the first hit is (22, 32), and the returned (23, 33) lies one
        // pixel further inside, away from the border.
        for (int y = 0; y < size.height(); y += 2)
            for (int x = 0; x < size.width(); x += 2) {
                const tgrid_hit h = tab_->grid().cell_at({x, y});
                if (h.col == col && h.row == row) return {x + 1, y + 1};
            }
        // This records a failure but does not stop the test; the caller goes on with the point (0,
        // 0).
        ADD_FAILURE() << "no cell " << col << "," << row;
        return {};
    }
    int32_t selection_row() const { return vertical_selection_row(tab_->grid()); }
    // First grid column of chart column i.
    int32_t first_col(int32_t i) const {
        // One chart column can cover many grid columns: a trend column for 0 to 9 has one for each
        // value. Tests therefore add an offset to this result to reach a value. The result is -1
        // when the chart has no column i.
        for (int32_t col = 0; col < tab_->grid().col_count; ++col) {
            const vertical_column_hit h = vertical_column_at(tab_->grid(), tab_->chart_data(), col);
            if (h.index == i) return col;
        }
        return -1;
    }
    void click(int32_t col, int32_t row, Qt::MouseButton b = Qt::LeftButton) {
        // Calls the release handler directly with a point of the picture, so no real mouse event
        // or window focus is needed.
        tab_->chart_released(point_of(col, row), b, false);
    }
    // Picked cells in the selection row over grid columns from..from+width-1.
    int picks(int32_t from, int32_t width) const {
        int n = 0;
        // A picked cell is known by its tag 1; the text alone would not tell.
        for (int32_t c = from; c < from + width; ++c) n += tab_->grid().cell(c, selection_row()).tag == 1 ? 1 : 0;
        return n;
    }
    void use_ssq() { use_history("ssq.txt", 6, 1, 1, 33, 16); }

    // The tab's controls, by the object names a user's eye would find them by.
    vertical_chart_view* chart_view() const { return child<vertical_chart_view>(tab_.get(), "i_ver_zsd"); }
    QTreeWidget* tree() const { return child<QTreeWidget>(tab_.get(), "tv_grid"); }
    QMenu* chart_menu() const { return child<QMenu>(tab_.get(), "pm_ver_zsd"); }
    QAction* chart_action(const char* name) const { return child<QAction>(tab_.get(), name); }
    Tf_xhq_to_gl* selection_window() const { return child<Tf_xhq_to_gl>(tab_.get(), "f_xhq_to_gl"); }
    // Held by pointer so that a test can add its charts before the tab exists and TearDown can
    // destroy it early.
    std::unique_ptr<vertical_chart_tab> tab_;
    int32_t custom_count_ = 0;
    int32_t blue_count_ = 0;
};

TEST_F(vertical_picks_test, a_second_pick_moves_the_first_and_a_click_on_it_removes_it) {
    use_draws(1, 0, {{1}, {2}, {3}, {4}, {5}});
    // Three kinds side by side: a plain trend over 0 to 9, a trend split by the attribute odd or
    // even, and a list.
    add_chart("图", {column(column_trend, "z_num1", 0, 9), column(column_trend, "z_num1", 0, 1, "", 1),
                     column(column_list, "z_num1")});
    make_tab();
    const int32_t row = selection_row();
    ASSERT_GT(row, 0);
    const int32_t trend = first_col(0);
    // The column starts at value 0, so the offset 3 is the value 3.
    click(trend + 3, row);
    EXPECT_EQ(picks(trend, 10), 1);
    EXPECT_EQ(tab_->grid().get_text(trend + 3, row), "3");
    EXPECT_EQ(selection_window()->value(), 3);
    EXPECT_EQ(selection_window()->formula(), "z_num1");
    EXPECT_TRUE(selection_window()->isVisible());
    click(trend + 5, row);
    // A trend column holds one pick at most. The count stays 1 because the pick on 5 takes the
    // place of the one on 3.
    EXPECT_EQ(picks(trend, 10), 1);
    EXPECT_EQ(tab_->grid().cell(trend + 5, row).tag, 1);
    click(trend + 5, row);
    EXPECT_EQ(picks(trend, 10), 0);
    // With the last pick removed the floating window has nothing to show and hides.
    EXPECT_FALSE(selection_window()->isVisible());

    // The attribute column: a gap cell takes no pick; a label cell does, with the label index.
    const int32_t parity = first_col(1);
    // The attribute column is three cells wide: the label for odd, a gap and the label for even.
    // Offset 1 is the gap, and offset 2 is the second label with index 1, so the window gets the
    // value 1 and the formula jo(z_num1).
    click(parity + 1, row);
    EXPECT_EQ(picks(parity, 3), 0);
    click(parity + 2, row);
    EXPECT_EQ(tab_->grid().get_text(parity + 2, row), "偶");
    EXPECT_EQ(selection_window()->value(), 1);
    EXPECT_EQ(selection_window()->formula(), "jo(z_num1)");
    // A list column takes none.
    click(first_col(2), row);
    EXPECT_EQ(tab_->grid().get_text(first_col(2), row), "");
    // A click on a draw row highlights that draw.
    click(trend, 2);
    // Grid row 2 is the first row that shows a draw, so the highlighted draw equals the first
    // visible one.
    EXPECT_EQ(tab_->grid().hl_row, tab_->grid().top_row);
}

TEST_F(vertical_picks_test, zoom_and_scroll_keep_the_picks_and_another_chart_clears_them) {
    use_ssq();
    titem_data_info red = column(column_trend, "z_num1", 1, 33);
    red.str_caption = "红一";
    // The codes are parted by backslashes and closed by a backslash and the digit 0. In this
    // literal these are two ordinary characters, not a null byte.
    titem_data_info spread =
        column(column_distribution, "z_num1", 1, 33, "z_num1\\z_num2\\z_num3\\z_num4\\z_num5\\z_num6\\0");
    spread.str_caption = "红号分布";
    add_chart("红号", {red, spread});
    add_chart("其它", {column(column_single, "z_hz", 21, 183)});
    make_tab();
    // This column starts at 1 and not at 0, so the offset 6 is the number 7, the text expected
    // after the zoom.
    click(first_col(0) + 6, selection_row());
    click(first_col(1) + 2, selection_row());
    click(first_col(1) + 10, selection_row());
    // Unlike a trend column, a distribution column keeps several picks at once.
    EXPECT_EQ(picks(first_col(1), 33), 2);
    save_screenshot(tab_.get(), "ts_ver_zsd_picks");

    // A new cell size means a new drawing, so the picks must be put back into the new grid.
    tab_->set_cell_size(tab_->cell_size() + 2);
    EXPECT_EQ(tab_->grid().get_text(first_col(0) + 6, selection_row()), "7");
    EXPECT_EQ(picks(first_col(1), 33), 2);
    tab_->wheel_step(-3);
    // While the chart is scrolled back the pick is looked up in the row buffer. The selection row
    // itself is checked again after scrolling forward by the same three steps.
    EXPECT_EQ(tab_->grid().row_buffer(first_col(0) + 6).tag, 1);
    tab_->wheel_step(+3);
    EXPECT_EQ(picks(first_col(0), 33), 1);
    // Goes to the other chart and straight back. The picks must be gone although the first chart
    // is shown again, so they are not kept for each chart.
    tree()->setCurrentItem(tree()->topLevelItem(0)->child(1));
    tree()->setCurrentItem(tree()->topLevelItem(0)->child(0));
    EXPECT_EQ(picks(first_col(0), 33), 0);
    EXPECT_EQ(picks(first_col(1), 33), 0);
    EXPECT_EQ(fbd_sel_active, 0);
}

TEST_F(vertical_picks_test, the_flag_items_act_on_the_column_under_the_last_right_click) {
    use_draws(1, 0, {{1}, {2}, {3}});
    add_chart("图", {column(column_trend, "z_num1", 0, 9), column(column_trend, "z_num1", 0, 9)});
    make_tab();
    // The right click fixes the column that the menu works on and sets the check marks from that
    // column's flags.
    click(first_col(1) + 1, 3, Qt::RightButton);
    EXPECT_TRUE(chart_action("n_ver_zsd_ylz")->isChecked());
    // A left click elsewhere moves the highlight, not the menu column.
    click(first_col(0) + 1, 2);
    // The first flag was on and goes off, the second was off and goes on. Column 0, where the left
    // click went, must keep its own flags.
    chart_action("n_ver_zsd_ylz")->trigger();
    chart_action("n_ver_zsd_cyli")->trigger();
    EXPECT_TRUE(grid_admin.tgridsetting.items[0].items[0].bln_showylz);
    EXPECT_FALSE(grid_admin.tgridsetting.items[0].items[1].bln_showylz);
    EXPECT_TRUE(grid_admin.tgridsetting.items[0].items[1].bln_showcyli);
    EXPECT_FALSE(chart_action("n_ver_zsd_ylz")->isChecked());
    // The change has to reach the data the tab draws from as well as the stored chart.
    EXPECT_FALSE(tab_->chart_data().columns[1].bln_showylz);
}

TEST_F(vertical_picks_test, menu_commands_by_column_kind) {
    use_draws(2, 1, {{1, 2, 3}, {2, 3, 4}, {3, 4, 5}});
    titem_data_info blue = column(column_trend, "f_num1", 1, 16);
    blue.str_caption = "蓝";
    add_chart("图", {column(column_list, "z_num1", 0, 0, "js"),
                     column(column_distribution, "z_num1", 1, 5, "z_num1\\z_num2\\0"),
                     column(column_trend, "z_num1", 0, 9), blue});
    make_tab();
    // Counts which of the two requests a command sends, so that the test can tell the analysis
    // from the value picker.
    struct asked {
        int series = 0;
        int values = 0;
        std::string formula;
    } seen;
    std::string analysed_name;
    const provided_request<indicator_page_analysis_request> series([&](const indicator_page_analysis_request& r) {
        ++seen.series;
        seen.formula = r.formula;
        analysed_name = r.name;
    });
    const provided_request<value_choice_request> values([&](const value_choice_request& r) {
        ++seen.values;
        seen.formula = r.formula;
        // An empty result stands for a cancelled picker, so no condition is expected from it.
        return std::optional<value_choice_result>{};
    });
    // 列表 and 分布图 are no indicators.
    click(first_col(0), 2, Qt::RightButton);
    chart_action("n_ver_zsd_zq")->trigger();
    EXPECT_TRUE(messages_.saw("列表图暂不支持形成过滤条件。"));
    click(first_col(1), 2, Qt::RightButton);
    // The log is emptied so that the two commands below must account for exactly two messages.
    messages_.clear();
    chart_action("mi_ver_zsd_zbpx")->trigger();
    chart_action("n_verzsd_zbcode")->trigger();
    EXPECT_EQ(messages_.log.size(), 2u);
    EXPECT_TRUE(messages_.saw("空列、分布图或列表图都不是指标!"));
    EXPECT_EQ(seen.series, 0);
    // A trend column goes to the indicator management page's analysis; its code can be copied.
    click(first_col(2) + 1, 2, Qt::RightButton);
    chart_action("mi_ver_zsd_zbpx")->trigger();
    EXPECT_EQ(seen.series, 1);
    EXPECT_EQ(seen.formula, "z_num1");
    // A search backwards from position 0 can match only at the start, so this checks that the name
    // begins with the chart's name.
    EXPECT_EQ(analysed_name.rfind("图", 0), 0u) << analysed_name;
    Tf_text* text = shared_instance<Tf_text>();
    // The steps are registered before the command that opens the window. Its OK button does the
    // copying, so the clipboard is read only after the trigger has returned.
    when_open(text, [text] {
        EXPECT_EQ(child<QPushButton>(text, "b_ok")->text(), "复制代码");
        save_screenshot(text, "f_text_zbcode");
        child<QPushButton>(text, "b_ok")->click();
    });
    chart_action("n_verzsd_zbcode")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "z_num1");
    // A second-zone column without a picker range goes through the combination window's entry.
    click(first_col(3) + 1, 2, Qt::RightButton);
    chart_action("n_ver_zsd_zq")->trigger();
    EXPECT_EQ(seen.values, 1);
    EXPECT_EQ(seen.formula, "f_num1");
}

TEST_F(vertical_picks_test, labelled_columns_go_through_the_labelled_picker_and_a_full_list_refuses) {
    use_ssq();
    // The four columns get their labels in different ways: odd or even, the remainder after
    // division by 3, words given in str_a, and plain numbers written with two digits.
    titem_data_info parity = column(column_trend, "z_num1", 0, 1, "", 1);
    parity.str_caption = "红一";
    titem_data_info ways = column(column_trend, "z_num2", 0, 2, "", 6);
    ways.str_caption = "红二";
    titem_data_info words = column(column_trend, "z_jsgs", 0, 2);
    words.str_caption = "奇数个数";
    words.str_a = "少\\中\\多";
    titem_data_info digits = column(column_trend, "z_num1", 1, 12);
    digits.str_caption = "红一位";
    digits.b_szws = 2;
    add_chart("图", {parity, ways, words, digits});
    make_tab();
    // One expected pass through the picker: the lines it must list, the line to tick, and the
    // condition that must come out of it.
    struct labelled_case {
        int column;
        std::vector<QString> lines;
        int ticked;
        std::string formula;
        std::string caption;
        int32_t value;
    };
    const std::vector<labelled_case> cases{
        {0, {"0= 奇", "1= 偶"}, 1, "jo(z_num1)", "图之红一奇偶", 1},
        {1, {"0= 0路", "1= 1路", "2= 2路"}, 2, "(z_num2)%3", "图之红二012路", 2},
        {2, {"0 = 少", "1 = 中", "2 = 多"}, 0, "z_jsgs", "图之奇数个数", 0},
        {3, {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12"}, 4, "z_num1", "图之红一位", 5},
    };
    Tf_xtqz* picker = f_xtqz();
    for (const labelled_case& t : cases) {
        SCOPED_TRACE(t.caption);
        click(first_col(t.column), 2, Qt::RightButton);
        const int32_t before = custom_indicator_conds.count;
        messages_.clear();
        // Capturing the locals by reference works because the steps run during the trigger below,
        // inside the same pass of the loop.
        when_open(picker, [&] {
            auto* list = child<QListWidget>(picker, "cb_xtqz");
            std::vector<QString> lines;
            for (int i = 0; i < list->count(); ++i) lines.push_back(list->item(i)->text());
            EXPECT_EQ(lines, t.lines);
            EXPECT_EQ(child<QLineEdit>(picker, "e_zbmm")->text().toStdString(), t.caption);
            if (t.column == 0) save_screenshot(picker, "f_xtqz_jo");
            list->item(t.ticked)->setCheckState(Qt::Checked);
            child<QCheckBox>(picker, "cb_xtqz_rc")->setChecked(true);
            child<QPushButton>(picker, "b_ok")->click();
        });
        chart_action("n_ver_zsd_zq")->trigger();
        ASSERT_EQ(custom_indicator_conds.count, before + 1);
        // The list counts from 1, so the newest entry is at the old count plus 1.
        const tselfzbnode& e = custom_indicator_conds[before + 1];
        EXPECT_EQ(e.formula, t.formula);
        EXPECT_EQ(e.caption, t.caption);
        EXPECT_EQ(e.tolerance, 1);
        ASSERT_EQ(e.values.size(), 1u);
        EXPECT_EQ(e.values[0], t.value);
        EXPECT_TRUE(messages_.saw(
            "过滤条件设置结果是：" + t.caption + "  取值: " + std::to_string(t.value) +
            "    容错。现已成功导出到vava的自定义指标条件中。如果点击vava中的过滤按钮即可得到组号结果。"));
    }
    // A full list: a message, and the count stays.
    click(first_col(0), 2, Qt::RightButton);
    // Raising the count alone makes the list full. This is done after the right click, and
    // TearDown sets the count back.
    custom_indicator_conds.count = tselfzb::capacity;
    messages_.clear();
    when_open(picker, [&] {
        child<QListWidget>(picker, "cb_xtqz")->item(0)->setCheckState(Qt::Checked);
        child<QPushButton>(picker, "b_ok")->click();
    });
    chart_action("n_ver_zsd_zq")->trigger();
    EXPECT_EQ(custom_indicator_conds.count, tselfzb::capacity);
    // Exactly one message: the refusal must not be followed by the success text.
    EXPECT_EQ(messages_.log.size(), 1u);
}

TEST_F(vertical_picks_test, the_selection_window_hands_its_values_to_the_lists) {
    use_draws(1, 1, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}, 1, 9, 9);
    add_chart("图", {column(column_trend, "z_num1", 0, 9), column(column_trend, "f_num1", 0, 9)});
    make_tab();
    click(first_col(0) + 2, selection_row());
    Tf_xhq_to_gl* w = selection_window();
    // Each press appends the picked value to the edit, so two presses give "2 2 ". The condition
    // made from it still holds one value, as a repeated number counts once.
    child<QPushButton>(w, "b_add")->click();
    child<QPushButton>(w, "b_add")->click();
    EXPECT_EQ(child<QLineEdit>(w, "e_qz")->text(), "2 2 ");
    save_screenshot(w, "f_xhq_to_gl");
    const int32_t before = custom_indicator_conds.count;
    child<QPushButton>(w, "Button1")->click();
    ASSERT_EQ(custom_indicator_conds.count, before + 1);
    EXPECT_EQ(custom_indicator_conds[before + 1].value_count(), 1);
    EXPECT_EQ(custom_indicator_conds[before + 1].caption, "图之z_num1");
    EXPECT_FALSE(w->isVisible());
    // A pick in another column empties the typed values; f_num goes to the second zone.
    click(first_col(1) + 3, selection_row());
    EXPECT_EQ(child<QLineEdit>(w, "e_qz")->text(), "");
    // The edit is empty after the change of column, so this press is refused. The same button
    // works once a value has been added.
    child<QPushButton>(w, "Button1")->click();
    EXPECT_TRUE(messages_.saw("你尚未为当前指标取值或取值栏为空!"));
    child<QPushButton>(w, "b_add")->click();
    const int32_t blue_before = blue_indicator_conds.count;
    child<QPushButton>(w, "Button1")->click();
    // The code f_num1 sends the condition to the second zone's list, while the first zone's count
    // stays where it was.
    EXPECT_EQ(blue_indicator_conds.count, blue_before + 1);
    EXPECT_EQ(custom_indicator_conds.count, before + 1);
    // Unticking "选号区过滤提示" hides the window; picks then leave it hidden.
    chart_action("n_xhq_gl_hint")->trigger();
    click(first_col(0) + 4, selection_row());
    EXPECT_FALSE(w->isVisible());
}

TEST_F(vertical_picks_test, the_forecast_row_is_added_once_and_cleared) {
    use_ssq();
    add_chart("红号", {column(column_trend, "z_num1", 1, 33), column(column_trend, "f_num1", 1, 16)});
    make_tab();
    const int32_t count = work_set.record_count();
    Tf_addpredict* d = shared_instance<Tf_addpredict>();
    // Two forecasts one after the other: the second must overwrite the first, so the record count
    // grows by 1 and not by 2.
    for (const char* typed : {"01-12-33-05-16-20:10", "02-13-30-05-16-21:11"}) {
        when_open(d, [d, typed] {
            QLineEdit* e = child<QLineEdit>(d, "e_zh");
            e->setText(typed);
            save_screenshot(d, "f_addpredict");
            child<QPushButton>(d, "b_ok")->click();
        });
        chart_action("n_ver_zsd_addpredict")->trigger();
    }
    ASSERT_EQ(work_set.record_count(), count + 1);
    EXPECT_EQ(at(count + 1, 0), forecast_issue);
    // The numbers keep the order in which they were typed. Sorted, the second number would be 5
    // and not 13. The number after the colon goes to place 7.
    EXPECT_EQ(at(count + 1, 2), 13);
    EXPECT_EQ(at(count + 1, 3), 30);
    EXPECT_EQ(at(count + 1, 7), 11);
    save_screenshot(tab_.get(), "ts_ver_zsd_forecast");
    // An empty place: the message, the dialog stays open.
    when_open(d, [d, this] {
        child<QLineEdit>(d, "e_zh")->setText("01-02");
        child<QPushButton>(d, "b_ok")->click();
        EXPECT_TRUE(d->isVisible());
        EXPECT_TRUE(messages_.saw("所有号码格不能为空或字符"));
        // A refused entry keeps the dialog open, so the steps must close it themselves before the
        // test can go on.
        child<QPushButton>(d, "Button1")->click();
    });
    chart_action("n_ver_zsd_addpredict")->trigger();
    chart_action("n_ver_zsd_clearpredict")->trigger();
    EXPECT_EQ(work_set.record_count(), count);
    // A second clearing finds no forecast row and must not remove a real draw.
    chart_action("n_ver_zsd_clearpredict")->trigger();
    EXPECT_EQ(work_set.record_count(), count);
}

TEST_F(vertical_picks_test, a_distribution_column_becomes_a_number_selection_condition) {
    use_ssq();
    titem_data_info spread =
        column(column_distribution, "z_num1", 1, 33, "z_num1\\z_num2\\z_num3\\z_num4\\z_num5\\z_num6\\0");
    // The blank at the end is deliberate: the caption expected below has it trimmed before the
    // colon.
    spread.str_caption = "红号分布 ";
    add_chart("红号", {spread});
    make_tab();
    int helper_runs = 0;
    const provided_request<series_analysis_request> series([&](const series_analysis_request& r) {
        ++helper_runs;
        EXPECT_EQ(r.formula, "combine_hmzh(0,0,6,z_num1,z_num2,z_num3,z_num4,z_num5,z_num6)");
    });
    Tf_sjq_selfcond* d = shared_instance<Tf_sjq_selfcond>();
    when_open(d, [d, this] {
        QListWidget* values = child<QListWidget>(d, "clb_hm");
        QListWidget* counts = child<QListWidget>(d, "clb_gs");
        EXPECT_EQ(values->count(), 33);
        // Seven counts for six codes, because a draw can hit from 0 to 6 of the chosen numbers.
        EXPECT_EQ(counts->count(), 7);
        // With no value ticked the filter assistant still runs.
        child<QPushButton>(d, "b_filterzs")->click();
        child<QPushButton>(d, "b_ok")->click();
        EXPECT_TRUE(messages_.saw("请先选择号码！"));
        pick_entry(child<QComboBox>(d, "combo_ws_sel"), 3);  // 质数
        // Item 0 is the number 1, which this choice ticks along with the primes; item 3 is the
        // number 4 and stays empty. The caption below lists the resulting twelve numbers.
        EXPECT_EQ(values->item(0)->checkState(), Qt::Checked);
        EXPECT_EQ(values->item(3)->checkState(), Qt::Unchecked);
        child<QPushButton>(d, "b_ok")->click();
        // The numbers are checked before the hit counts, so this message appears only once some
        // numbers are ticked.
        EXPECT_TRUE(messages_.saw("请对命中个数进行设置!"));
        counts->item(1)->setCheckState(Qt::Checked);
        counts->item(2)->setCheckState(Qt::Checked);
        child<QCheckBox>(d, "cb_selfcondrc")->setChecked(true);
        save_screenshot(d, "f_sjq_selfcond");
        child<QPushButton>(d, "b_ok")->click();
    });
    click(first_col(0), 2, Qt::RightButton);
    const int32_t before = custom_indicator_conds.count;
    chart_action("n_ver_zsd_zq")->trigger();
    EXPECT_EQ(helper_runs, 1);
    ASSERT_EQ(custom_indicator_conds.count, before + 1);
    const tselfzbnode& e = custom_indicator_conds[before + 1];
    EXPECT_EQ(e.caption, "红号之红号分布：号码组（1,2,3,5,7,11,13,17,19,23,29,31）的出号个数");
    // The stored values are the ticked hit counts 1 and 2; the chosen numbers themselves appear in
    // the caption.
    EXPECT_EQ(std::vector<int32_t>(e.values.begin(), e.values.end()), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(e.tolerance, 1);
    EXPECT_TRUE(messages_.saw(e.caption + "的过滤取值已设置好,可在vava的自定义指标中查看"));
}

TEST_F(vertical_picks_test, the_popup_menu_on_the_real_history) {
    use_ssq();
    add_chart("红号", {column(column_trend, "z_num1", 1, 33), column(column_trend, "f_num1", 1, 16)});
    make_tab();
    QMenu* menu = chart_menu();
    // popup returns at once, unlike exec, so the events are processed by hand to get the menu
    // painted before the picture is taken.
    menu->popup(chart_view()->mapToGlobal(QPoint(300, 200)));
    QApplication::processEvents();
    save_screenshot(menu, "pm_ver_zsd");
    menu->hide();
    // The speed items set the timer's interval.
    chart_action("mi_ver_zsd_quick")->trigger();
    chart_action("mi_ver_zsd_start")->trigger();
    const QTimer* timer = tab_->findChild<QTimer*>("t_ver_zsd");
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 500);
    EXPECT_TRUE(timer->isActive());
    chart_action("mi_ver_zsd_stop")->trigger();
    EXPECT_FALSE(timer->isActive());
}

TEST_F(vertical_picks_test, the_export_writes_every_draw_and_stops_at_a_bad_column) {
    use_draws(1, 0, {{1}, {2}, {3}, {4}});
    titem_data_info first = column(column_single, "z_num1");
    // A spreadsheet would compute this title if it were written as a formula; the checks below
    // want it stored as plain text.
    first.str_caption = "=1+1";
    titem_data_info parity = column(column_trend, "z_num1", 0, 1, "", 1);
    titem_data_info bad = column(column_single, "nonsense(");
    bad.str_caption = "坏";
    add_chart("图", {first, parity, column(column_single, "z_num1")});
    make_tab();
    // The chart's code goes bad after it was drawn (the file was edited by hand, say).
    grid_admin.tgridsetting.items[0].items[2] = bad;
    grid_admin.tgridsetting.items[0].items[3] = column(column_single, "z_num1");
    grid_admin.tgridsetting.items[0].item_count = 4;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("orvanta-export-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // Yes means all columns. The answer and the file name are queued before the command asks for
    // them, and the name has no extension, so the export must add ".xlsx".
    messages_.answers.push_back(answer::yes);
    messages_.files.push_back((folder / "all").string());
    chart_action("excel1")->trigger();
    EXPECT_TRUE(messages_.saw("无权限使用该指标，或指标有误"));
    const auto files = read_zip_entries((folder / "all.xlsx").string());
    ASSERT_TRUE(files.contains("xl/worksheets/sheet1.xml"));
    const std::string& sheet = files.at("xl/worksheets/sheet1.xml");
    const std::string& strings = files.at("xl/sharedStrings.xml");
    // Strings only: every cell refers to the shared strings, none holds a formula.
    EXPECT_EQ(sheet.find("<f>"), std::string::npos);
    std::size_t cells = 0;
    std::size_t shared = 0;
    for (std::size_t at = sheet.find("<c "); at != std::string::npos; at = sheet.find("<c ", at + 1)) {
        ++cells;
        // The offset 3 skips the cell tag's opening. The next blank ends the cell reference, and
        // the seven characters from there must mark a shared string.
        shared += sheet.compare(sheet.find(' ', at + 3), 7, " t=\"s\">") == 0 ? 1 : 0;
    }
    // Five rows (the header and four draws) of 期号, two columns; the bad column's title alone.
    EXPECT_EQ(cells, 5u * 3u + 1u);
    EXPECT_EQ(shared, cells);
    EXPECT_NE(sheet.find("<c r=\"A1\" t=\"s\"><v>0</v>"), std::string::npos);
    EXPECT_EQ(strings.find("<t>期号</t>") < strings.find("<t>=1+1</t>"), true);
    EXPECT_NE(strings.find("<t>奇偶</t>"), std::string::npos);
    EXPECT_NE(strings.find("<t>坏</t>"), std::string::npos);
    // The header and four draws fill rows 1 to 5, so there must be a cell A5 and no A6.
    EXPECT_EQ(sheet.find("r=\"A6\""), std::string::npos);
    EXPECT_NE(sheet.find("r=\"A5\""), std::string::npos);

    // No: only the column under the last right click.
    click(first_col(1), 2, Qt::RightButton);
    messages_.answers.push_back(answer::no);
    messages_.files.push_back((folder / "one.xlsx").string());
    chart_action("excel1")->trigger();
    const std::string one = read_zip_entries((folder / "one.xlsx").string()).at("xl/worksheets/sheet1.xml");
    // The file holds the issue in column A and the clicked column in B, so nothing may stand in C.
    EXPECT_NE(one.find("r=\"B5\""), std::string::npos);
    EXPECT_EQ(one.find("r=\"C1\""), std::string::npos);
    std::filesystem::remove_all(folder);
}

}  // namespace
