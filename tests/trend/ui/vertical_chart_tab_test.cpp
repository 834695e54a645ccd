// The tab "纵向走势" on its own: the issue range, the tree and its commands, scrolling, the chart
// drawn over the real 双色球 history, and the three editors.
#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QCheckBox>
#include <QTimer>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTreeWidget>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <memory>

#include "platform/app_dir.h"
#include "platform/files.h"
#include "store/draw_tables.h"
#include "support/platform/test_folder.h"
#include "support/ui/eventually.h"
#include "support/ui/find_child.h"
#include "support/ui/screenshot.h"
#include "support/ui/user_input.h"
#include "support/ui/when_open.h"
#include "store/ui/qt_canvas.h"
#include "trend/grid_editor_model.h"
#include "trend/ui/tf_class_editor.h"
#include "trend/ui/tf_grid_editor.h"
#include "trend/ui/tf_line_list_editor.h"
#include "trend/ui/tf_regularzbzhset.h"
#include "trend/ui/vertical_chart_dialogs.h"
#include "trend/ui/trend_tab.h"
#include "trend/ui/vertical_chart_tab.h"
#include "trend/ui/vertical_chart_view.h"
#include "trend/vertical_chart_fixture.h"
#include "trend/vertical_chart_system.h"

namespace {

// Fixture for the tab and its editors. Classes and charts live in the global grid_admin, so tests
// fill it with add_class and add_chart before make_tab; a chart put there later reaches the tree
// through fill_chart_tree or the tab's own add command. Editor tests need no tab and work on
// grid_admin directly.
class vertical_chart_tab_test : public vertical_chart_fixture {
protected:
    // The base fixture goes up first and comes down last, so the folder and the tab live inside
    // its lifetime.
    void SetUp() override {
        vertical_chart_fixture::SetUp();
        folder_.SetUp();
    }
    void TearDown() override {
        // tab_ is a member and would otherwise live until the fixture's destructor, after
        // TearDown. Resetting it here destroys the widget and its timers while the folder and the
        // base fixture's state are still there.
        tab_.reset();
        folder_.TearDown();
        vertical_chart_fixture::TearDown();
    }
    // A second fixture held as a member, so its SetUp and TearDown must be called by hand.
    // TestBody is overridden only because it is pure virtual in testing::Test and the struct could
    // not be created without it; the using lines make the needed members public.
    struct folder : program_folder_test {
        void TestBody() override {}
        using program_folder_test::path;
        using program_folder_test::SetUp;
        using program_folder_test::TearDown;
    } folder_;

    static void add_class(const std::string& name) {
        // The name goes into the slot at the old count, so the first class added has index 0, the
        // second 1. These indices are what add_chart takes as k.
        grid_admin.tgrid_class.names[static_cast<std::size_t>(grid_admin.tgrid_class.count++)] = name;
    }
    static void add_chart(int k, const std::string& name, const std::vector<titem_data_info>& columns) {
        tgrid_item& c = grid_admin.tgridsetting.items[static_cast<std::size_t>(grid_admin.tgridsetting.item_count++)];
        // chart_of replaces the whole slot, so the class index and the name have to be set after
        // this assignment or they would be overwritten.
        c = chart_of(columns);
        c.class_index = k;
        c.str_grid_mm = name;
    }
    // The 双色球 history and one chart without columns in one class, for the chart editor.
    void ssq_with_one_empty_chart() {
        use_ssq();
        add_class("类");
        add_chart(0, "图", {});
    }
    // The two charts of the screenshots: six red balls, and a distribution with data columns.
    static void add_ssq_charts() {
        // The order fixes the indices used below: class 0 gets chart 0, class 1 gets charts 1 and
        // 2.
        add_class("红号走势");
        add_class("综合");
        std::vector<titem_data_info> reds;
        for (int n = 1; n <= 3; ++n) {
            titem_data_info c = column(column_trend, "z_num" + std::to_string(n), 1, 33);
            c.str_caption = "红号" + std::to_string(n);
            reds.push_back(c);
        }
        add_chart(0, "红号一至三", reds);
        // The range covers every sum of six different numbers from 1 to 33: 1+2+3+4+5+6 = 21 at
        // the least, 28+29+30+31+32+33 = 183 at the most.
        titem_data_info sum = column(column_single, "z_hz", 21, 183);
        sum.str_caption = "和值";
        // Six red balls hold between 0 and 6 odd numbers, so the column needs seven values.
        titem_data_info odd = column(column_trend, "z_jsgs", 0, 6, "", 0);
        odd.str_caption = "奇数个数";
        odd.bln_showcyli = true;
        titem_data_info parity = column(column_trend, "z_num1", 0, 1, "", 1);
        parity.str_caption = "红一奇偶";
        // In the source each double backslash is one backslash in the string. The last part is
        // therefore the digit 0 after a separator, not a terminating null.
        titem_data_info spread =
            column(column_distribution, "z_num1", 1, 33, "z_num1\\z_num2\\z_num3\\z_num4\\z_num5\\z_num6\\0");
        spread.str_caption = "红号分布";
        titem_data_info gap = column(column_spacer, "z_hz", 0, 20);
        titem_data_info blue = column(column_trend, "f_num1", 1, 16);
        blue.str_caption = "蓝号";
        add_chart(1, "综合分析", {sum, odd, parity, gap, spread, blue});
        // Headers that are wider than their cells: a long caption over the two parity cells, the
        // three-digit labels of the sum.
        titem_data_info sum_parity = column(column_trend, "z_hz", 0, 1, "", 1);
        sum_parity.str_caption = "主区和值（特征：奇偶）";
        // Starting at 150 keeps every value of the column at three digits, the widest labels a sum
        // can have.
        titem_data_info sum_trend = column(column_trend, "z_hz", 150, 183);
        sum_trend.str_caption = "主区和值";
        add_chart(1, "和值", {sum_parity, sum_trend});
    }
    // Call this once the draws and any charts wanted from the start are in place. draws_changed
    // alone leaves the grid at row 0; tab_shown then draws the chart and moves it to the newest
    // draws, so it has to come last.
    void make_tab() {
        tab_.reset(new vertical_chart_tab);
        tab_->resize(1280, 720);
        tab_->show();
        tab_->draws_changed();
        tab_->page_shown();
        tab_->tab_shown();
    }
    void use_ssq() {
        lottery_types[cur_lottery_type].lotto_style = 1;
        // One draw has six red numbers from 1 to 33 and one blue number from 1 to 16.
        use_history("ssq.txt", 6, 1, 1, 33, 16);
        // Guards against a history that did not load: the scrolling tests need far more draws than
        // fit on the tab.
        ASSERT_GT(work_set.record_count(), 1000);
    }
    // Stops at the first pixel that differs. An image without pixels counts as white, so
    // EXPECT_FALSE(all_white(...)) also fails when there is no picture at all. qRgb sets full
    // alpha, so a transparent pixel is not white here.
    static bool all_white(const QImage& image) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255)) return false;
        return true;
    }
    QScrollBar* vertical() const { return child<QScrollBar>(tab_.get(), "sb_ver_zsd_v"); }

    // The tab's controls, by the object names a user's eye would find them by.
    vertical_chart_view* chart_view() const { return child<vertical_chart_view>(tab_.get(), "i_ver_zsd"); }
    QTreeWidget* tree() const { return child<QTreeWidget>(tab_.get(), "tv_grid"); }
    std::unique_ptr<vertical_chart_tab> tab_;
};

TEST_F(vertical_chart_tab_test, the_range_starts_one_hundred_draws_before_the_end) {
    // The range is inclusive: with 101 draws it runs from index 1 to index 100, which is 100
    // draws. With exactly 100 it starts at index 0, the smallest count for which count - 100 is a
    // valid index.
    for (int count : {100, 101}) {
        // Only the number of draws matters here, so each one holds the single number 1.
        std::vector<std::vector<int32_t>> draws(static_cast<std::size_t>(count), std::vector<int32_t>{1});
        use_draws(1, 0, draws);
        make_tab();
        EXPECT_EQ(child<QComboBox>(tab_.get(), "cb_ver_zsd_from")->currentIndex(), count - 100) << count;
        EXPECT_EQ(child<QComboBox>(tab_.get(), "cb_ver_zsd_to")->currentIndex(), count - 1) << count;
    }
}

TEST_F(vertical_chart_tab_test, the_first_chart_is_drawn_and_the_wheel_scrolls_the_draws) {
    use_ssq();
    add_ssq_charts();
    make_tab();
    EXPECT_EQ(tab_->chart_index(), 0);
    EXPECT_EQ(tree()->topLevelItemCount(), 2);
    EXPECT_FALSE(all_white(chart_view()->picture()));
    EXPECT_EQ(tab_->grid().get_text(0, 0), "期数");
    save_screenshot(tab_.get(), "ts_ver_zsd_red");

    // The starting position is the base for the rest of the test: each later check is relative to
    // it, so the test does not depend on the length of the history.
    const int top = vertical()->value();
    EXPECT_EQ(top, tab_->grid().top_row);
    tab_->wheel_step(-1);
    EXPECT_EQ(vertical()->value(), top - 1);
    // The bar and the grid keep the position separately, so both are checked after a step.
    EXPECT_EQ(tab_->grid().top_row, top - 1);

    // With the tree focused the wheel leaves the draws alone.
    QApplication::setActiveWindow(tab_.get());
    tree()->setFocus();
    // Qt gives keyboard focus only inside the active window, and the change may need the event
    // loop. The assertion below ends the test if focus never arrives, since the wheel would then
    // scroll as usual.
    QApplication::processEvents();
    ASSERT_TRUE(tree()->hasFocus());
    tab_->wheel_step(-1);
    EXPECT_EQ(vertical()->value(), top - 1);
    // The auto-scroll timer steps upwards.
    tab_->set_auto_scroll(true, false, 5);
    // The timer only fires while events are processed, and how many steps pass before the check is
    // not fixed. So the test waits for any move above top - 1 instead of an exact row.
    EXPECT_TRUE(eventually([&] { return vertical()->value() < top - 1; }));
    // The timer has to be off before the following checks, or it would keep moving the rows they
    // compare.
    tab_->set_auto_scroll(false, false, 1000);

    // Draws changed: the next drawing starts at the newest draws again.
    tab_->draws_changed();
    EXPECT_EQ(tab_->grid().top_row, 0);
    // draws_changed only resets the position; the drawing done here computes it anew and ends at
    // the same row as the first time, because the draws are the same.
    tab_->tab_shown();
    EXPECT_EQ(tab_->grid().top_row, top);

    QTreeWidget* classes = tree();
    classes->setCurrentItem(classes->topLevelItem(1)->child(0));
    // chart_index counts through all charts, not within a class: the first child of the second
    // class is chart 1, because chart 0 belongs to the first class.
    EXPECT_EQ(tab_->chart_index(), 1);
    EXPECT_FALSE(all_white(chart_view()->picture()));
    save_screenshot(tab_.get(), "ts_ver_zsd_mixed");
    classes->setCurrentItem(classes->topLevelItem(1)->child(1));
    EXPECT_EQ(tab_->chart_index(), 2);
    save_screenshot(tab_.get(), "ts_ver_zsd_headers");
}

TEST_F(vertical_chart_tab_test, an_empty_chart_is_white_and_a_bad_code_shows_its_message) {
    use_draws(1, 0, {{1}, {2}, {3}});
    add_class("类");
    add_chart(0, "空", {});
    // The first column is valid and the second is not. The message counts columns from 1, so index
    // 1 is reported as column 2, and the valid column is not drawn either.
    add_chart(0, "坏", {column(column_single, "z_num1"), column(column_single, "nonsense(")});
    make_tab();
    EXPECT_TRUE(all_white(chart_view()->picture()));
    tree()->setCurrentItem(tree()->topLevelItem(0)->child(1));
    EXPECT_TRUE(messages_.saw("此图表中，第2列指标你无权限使用，或指标有误"));
    EXPECT_TRUE(all_white(chart_view()->picture()));
    // A formula that fails on a draw: its message, and the chart stays empty.
    add_chart(0, "失败", {column(column_distribution, "z_num1", 0, 9, "z_num1\\fbd_regular(60)")});
    // The chart was added to grid_admin behind the tab's back, so the tree has to be filled again
    // before its third child exists.
    tab_->fill_chart_tree();
    tree()->setCurrentItem(tree()->topLevelItem(0)->child(2));
    // The argument 60 lies outside the 0 to 49 named in the message, so the formula is accepted at
    // first and fails only when it is computed.
    EXPECT_TRUE(messages_.saw("数值超出0..49"));
    // No partial result is kept: the data is empty although z_num1, the other part of the column,
    // can be computed.
    EXPECT_TRUE(tab_->chart_data().empty());
    EXPECT_TRUE(all_white(chart_view()->picture()));
}

TEST_F(vertical_chart_tab_test, the_scroll_bar_stands_on_the_rows_shown_after_the_first_chart_and_a_zoom) {
    use_ssq();
    add_class("类");
    make_tab();  // no chart yet: the scroll bar stands at the range's start
    tab_->chart_editor = [](QWidget*, int, int chart, int k) {
        grid_admin.tgridsetting.items[static_cast<std::size_t>(chart)] =
            chart_of({column(column_trend, "z_num1", 1, 33)});
        // The stub does what the real editor's OK does: it fills the slot it was given, finishes
        // the edit with class and name, and returns true. The tab's command then runs without a
        // modal dialog.
        finish_chart_edit(chart, k, "红一");
        return true;
    };
    trigger_action(tab_.get(), "mi_addgrid");
    tree()->setCurrentItem(tree()->topLevelItem(0)->child(0));
    ASSERT_EQ(tab_->chart_index(), 0);
    // The bar was set up while there was no chart. The first chart brings its own row position,
    // and the bar has to take it over.
    const int placed = tab_->grid().top_row;
    EXPECT_GT(placed, vertical()->minimum() + 10);  // at the newest draws
    EXPECT_EQ(vertical()->value(), placed);
    child<QPushButton>(tab_.get(), "b_ver_zsd_larger")->click();
    // Zooming changes how many rows fit and so may move the top row; the bar must follow it.
    EXPECT_EQ(vertical()->value(), tab_->grid().top_row);
    const int zoomed = tab_->grid().top_row;
    // A step starts from the bar's value. If that were out of date after the zoom, the grid would
    // jump instead of moving by one row.
    tab_->wheel_step(1);
    EXPECT_EQ(tab_->grid().top_row, zoomed + 1);
    EXPECT_EQ(vertical()->value(), zoomed + 1);
}

TEST_F(vertical_chart_tab_test, a_chart_added_while_there_is_no_class_goes_into_a_default_class_and_shows) {
    use_draws(1, 0, {{1}, {2}, {3}});
    make_tab();
    ASSERT_EQ(tree()->topLevelItemCount(), 0);
    // The editor's OK with its class box empty, as on a fresh install.
    tab_->chart_editor = [](QWidget*, int, int chart, int) {
        grid_admin.tgridsetting.items[static_cast<std::size_t>(chart)] = chart_of({column(column_single, "z_num1")});
        // Class -1 stands for no class chosen. The edit must then create a class, since a chart
        // hangs below a class node in the tree and would otherwise not be reachable.
        finish_chart_edit(chart, -1, "新图");
        return true;
    };
    trigger_action(tab_.get(), "mi_addgrid");
    ASSERT_EQ(tree()->topLevelItemCount(), 1);
    EXPECT_EQ(tree()->topLevelItem(0)->text(0), "默认分类");
    ASSERT_EQ(tree()->topLevelItem(0)->childCount(), 1);
    EXPECT_EQ(tree()->topLevelItem(0)->child(0)->text(0), "新图");
    EXPECT_EQ(tab_->chart_index(), 0);
    EXPECT_FALSE(all_white(chart_view()->picture()));
}

TEST_F(vertical_chart_tab_test, three_digit_omission_counts_fit_their_cells) {
    use_ssq();
    add_class("红号走势");
    add_chart(0, "红号一", {column(column_trend, "z_num1", 1, 33)});
    make_tab();
    // The whole history: numbers not drawn for more than 99 draws.
    child<QComboBox>(tab_.get(), "cb_ver_zsd_from")->setCurrentIndex(0);
    const int last = vertical()->maximum();
    // Setting the bar's value scrolls the grid, so the cells read below are those of the 20 rows
    // above the end and what follows.
    vertical()->setValue(last - 20);
    const t_s_grid& g = tab_->grid();
    QImage probe(1, 1, QImage::Format_RGB32);
    QPainter p(&probe);
    // The canvas is only used to measure text, so a painter on a one-pixel image is enough.
    qt_canvas measure(p);
    int wide = 0;
    // Starts behind the fixed rows and columns, so headers are left out, and covers only the rows
    // and columns on show.
    for (int32_t r = g.fixed_rows; r < g.fixed_rows + g.visible_rows; ++r)
        for (int32_t c = g.fixed_cols; c < g.cols_drawn; ++c) {
            const t_s_cell& cell = g.cell(c, r);
            if (cell.text.empty()) continue;
            // size() counts bytes, which for digits is the number of characters: "99" is not
            // counted, "100" is.
            wide += cell.text.size() >= 3;
            // The width depends on the font, so the cell's own font must be set before measuring.
            measure.font = cell.font;
            // Two pixels of the column stay free: in a column 20 wide the text may take up to 18.
            EXPECT_LE(measure.text_extent(cell.text).width, g.col_width(c) - 2) << cell.text << " in row " << r;
        }
    // Without this the loop could pass having met no three-digit count at all.
    EXPECT_GT(wide, 10);
    save_screenshot(tab_.get(), "ts_ver_zsd_long_omissions");
}

TEST_F(vertical_chart_tab_test, class_commands_renumber_and_refill_the_tree) {
    use_draws(1, 0, {{1}, {2}, {3}});
    add_class("甲");
    add_class("乙");
    add_chart(0, "a", {column(column_single, "z_num1")});
    add_chart(1, "b", {column(column_single, "z_num1")});
    make_tab();
    tree()->setCurrentItem(tree()->topLevelItem(0));
    // The question is asked and answered while the command runs, so the answer has to be queued
    // beforehand.
    messages_.answers.push_back(answer::yes);
    trigger_action(tab_.get(), "n_deleteltb");
    ASSERT_EQ(tree()->topLevelItemCount(), 1);
    EXPECT_EQ(tree()->topLevelItem(0)->text(0), "乙");
    // Deleting class 0 also removes its chart "a". Chart "b" moves up to slot 0 and its class
    // index drops from 1 to 0, matching the new position of its class.
    EXPECT_EQ(grid_admin.tgridsetting.items[0].class_index, 0);
    {
        // Clears the selection without the tab hearing of it, so that the move command finds no
        // class or chart to work on.
        const QSignalBlocker block(tree());
        tree()->setCurrentItem(nullptr);
    }
    trigger_action(tab_.get(), "n_ltbup");
    EXPECT_TRUE(messages_.saw("请先选中要上移的分类或该分类的某个图，再进行上移．"));
    // Adding a chart through the editor; cancel takes it back.
    tab_->chart_editor = [](QWidget*, int, int, int) { return false; };
    trigger_action(tab_.get(), "mi_addgrid");
    // The one chart is "b", left from the deletion above; a cancelled add must not leave an empty
    // slot behind it.
    EXPECT_EQ(grid_admin.tgridsetting.item_count, 1);
}

TEST_F(vertical_chart_tab_test, the_chart_editor_adds_features_and_refuses_a_62nd_column) {
    ssq_with_one_empty_chart();
    Tf_grid_editor editor;
    editor.start(1, 0, 0);
    editor.show();
    ASSERT_NE(child<QTreeWidget>(&editor, "tv_zb")->currentItem(), nullptr);
    press(&editor, "b_pl_tz");
    QListWidget* list = child<QListWidget>(&editor, "lb_grid");
    ASSERT_EQ(list->count(), 11);
    EXPECT_TRUE(list->item(0)->text().endsWith("（特征：奇偶）"));
    EXPECT_TRUE(list->item(10)->text().endsWith("（特征：尾的冷温热）"));
    save_screenshot(&editor, "f_grid_editor");

    // The 11 feature columns plus 50 more make 61, exactly the limit, so the next press is the
    // first to be refused.
    for (int i = 0; i < 50; ++i) press(&editor, "b_add");
    EXPECT_EQ(editor.chart_buffer().item_count, 61);
    // Earlier messages are dropped so that the refusal checked below can only come from the next
    // press.
    messages_.clear();
    press(&editor, "b_add");
    EXPECT_EQ(editor.chart_buffer().item_count, 61);
    EXPECT_TRUE(messages_.saw("一个图表最多61列，不能再添加"));
    messages_.files.push_back(folder_.path("any.ini"));
    press(&editor, "b_loadzt");
    EXPECT_EQ(editor.chart_buffer().item_count, 61);

    press(&editor, "b_clear");
    write_file_atomic(folder_.path("bad.ini"), "[grid]\r\ngridtype=9\r\n");
    messages_.files.push_back(folder_.path("bad.ini"));
    press(&editor, "b_loadzt");
    EXPECT_TRUE(messages_.saw("读入窗体参数时出现错误！"));
    // The chart was cleared before loading, so 0 shows that the rejected file added no column, not
    // even a partly read one.
    EXPECT_EQ(editor.chart_buffer().item_count, 0);

    child<QLineEdit>(&editor, "me_zbqzto")->setText("");
    messages_.clear();
    press(&editor, "b_add");
    EXPECT_EQ(editor.chart_buffer().item_count, 0);
    // An empty upper value is refused with exactly one message; its wording is not fixed here.
    EXPECT_EQ(messages_.log.size(), 1u);
}

// "用文字替换数值" and "数值指定位数" exclude each other: ticking the first turns the second off,
// unticking it turns the second on again, also on a column with a feature.
TEST_F(vertical_chart_tab_test, unticking_text_replacement_turns_the_digits_box_on) {
    ssq_with_one_empty_chart();
    Tf_grid_editor editor;
    editor.start(1, 0, 0);
    editor.show();
    auto* replace = child<QCheckBox>(&editor, "cb_wz_replace");
    auto* digits = child<QCheckBox>(&editor, "cb_szws");
    // Both passes use the same editor. Each ends with the replacement unticked, so the second
    // starts from the same state, only with the feature box ticked.
    for (const bool feature : {false, true}) {
        if (feature) child<QCheckBox>(&editor, "cb_tz_style")->click();
        // click() is used because it emits clicked as a user's click does; setChecked would not.
        replace->click();
        ASSERT_TRUE(replace->isChecked()) << feature;
        EXPECT_FALSE(digits->isEnabled()) << feature;
        replace->click();
        EXPECT_TRUE(digits->isEnabled()) << feature;
        EXPECT_FALSE(child<QWidget>(&editor, "e_wz_replace")->isEnabled()) << feature;
    }
}

TEST_F(vertical_chart_tab_test, indicator_wrapping_renames_the_column_and_takes_the_wrapped_range) {
    ssq_with_one_empty_chart();
    Tf_grid_editor editor;
    editor.start(1, 0, 0);
    editor.show();
    auto* wrap = child<QPushButton>(&editor, "b_zbjg");
    auto* title = child<QLineEdit>(&editor, "e_zb_mm");
    const std::string code = editor.current_code();
    const QString name = title->text();
    // The expected result is built around this code, so an empty one would make the comparison
    // below meaningless.
    ASSERT_FALSE(code.empty());
    // Only the trend and single-column kinds wrap their indicator.
    const std::vector<std::pair<const char*, bool>> kinds{{"rb_grid_fbd", false}, {"rb_grid_lb", false},
                                                          {"rb_grid_fzd", false}, {"rb_grid_kn", false},
                                                          {"rb_grid_sjd", true},  {"rb_grid_zsd", true}};
    // The order matters: the last kind is the trend, which leaves the wrap button enabled for the
    // click further down.
    for (const auto& [kind, enabled] : kinds) {
        child<QRadioButton>(&editor, kind)->click();
        EXPECT_EQ(wrap->isEnabled(), enabled) << kind;
    }
    // Choosing a kind can rewrite the title, so the saved one is put back before the wrapped name
    // is compared with it.
    title->setText(name);

    // The editor opens this same shared dialog, which is why the test can prepare its answer
    // before it is shown.
    Tf_zbcook* cook = shared_instance<Tf_zbcook>();
    when_open(cook, [cook] {
        child<QComboBox>(cook, "cb_style")->setCurrentText("除10余数（尾数）");
        child<QPushButton>(cook, "b_ok")->click();
    });
    // The dialog is worked and closed during this click, so when_open has to be set up before it,
    // and the checks can follow directly.
    wrap->click();
    // The parentheses keep the whole indicator under the remainder: a+b must become (a+b)%10, not
    // a+b%10.
    EXPECT_EQ(editor.current_code(), "(" + code + ")%10");
    EXPECT_EQ(title->text(), name + "除10余数（尾数）");
    EXPECT_EQ(child<QLineEdit>(&editor, "me_zbqzfrom")->text(), "0");
    // A remainder by 10 lies between 0 and 9, so wrapping replaces the range the indicator had
    // before.
    EXPECT_EQ(child<QLineEdit>(&editor, "me_zbqzto")->text(), "9");
    press(&editor, "b_add");
    ASSERT_EQ(editor.chart_buffer().item_count, 1);
    EXPECT_EQ(editor.chart_buffer().items[0].str_zb, "(" + code + ")%10");
    save_screenshot(&editor, "f_grid_editor_zbjg");

    // Cancel leaves the column as it was.
    when_open(cook, [cook] { child<QPushButton>(cook, "b_cancel")->click(); });
    wrap->click();
    // The code is still wrapped once; a cancel that applied the choice would give ((code)%10)%10.
    EXPECT_EQ(editor.current_code(), "(" + code + ")%10");
}

TEST_F(vertical_chart_tab_test, sub_charts_saved_and_loaded_add_their_columns_with_the_file_defaults) {
    ssq_with_one_empty_chart();
    Tf_grid_editor editor;
    editor.start(1, 0, 0);
    editor.show();
    // The column gets a feature so that the test also shows it surviving the trip through the
    // file.
    child<QCheckBox>(&editor, "cb_tz_style")->click();
    press(&editor, "b_add");
    auto* list = child<QListWidget>(&editor, "lb_grid");
    ASSERT_EQ(list->count(), 1);
    list->setCurrentRow(0);
    messages_.files.push_back(folder_.path("column"));
    press(&editor, "b_savezt");
    // The name was given without an extension, so saving has to add ".ini".
    ASSERT_TRUE(file_exists(folder_.path("column.ini")));
    // Loading adds a column after the others, its list line as adding writes it.
    messages_.files.push_back(folder_.path("column.ini"));
    press(&editor, "b_loadzt");
    ASSERT_EQ(editor.chart_buffer().item_count, 2);
    EXPECT_EQ(list->item(1)->text(), list->item(0)->text());
    EXPECT_TRUE(list->item(1)->text().endsWith("（特征：奇偶）"));
    EXPECT_EQ(editor.chart_buffer().items[1].str_zb, editor.chart_buffer().items[0].str_zb);
    // Keys a file leaves out take their defaults: both flags on, the high value 9.
    write_file_atomic(folder_.path("short.ini"), "[grid]\r\nstr_zb=z_hz\r\nstr_caption=x\r\n");
    messages_.files.push_back(folder_.path("short.ini"));
    press(&editor, "b_loadzt");
    ASSERT_EQ(editor.chart_buffer().item_count, 3);
    const titem_data_info& c = editor.chart_buffer().items[2];
    EXPECT_TRUE(c.bln_drawlinkline);
    EXPECT_TRUE(c.bln_showylz);
    EXPECT_EQ(c.i_qz_from, 0);
    EXPECT_EQ(c.i_qz_to, 9);
    // The file names no feature, so the list line is the bare caption without a feature suffix.
    EXPECT_EQ(list->item(2)->text(), "x");
}

TEST_F(vertical_chart_tab_test, the_kinds_of_the_chart_editor_set_their_ranges) {
    use_draws(3, 0, {{1, 2, 3}, {4, 5, 6}});
    add_class("类");
    add_chart(0, "图", {});
    Tf_grid_editor editor;
    editor.start(1, 0, 0);
    editor.show();
    child<QRadioButton>(&editor, "rb_grid_kn")->click();
    EXPECT_EQ(child<QLineEdit>(&editor, "e_zb_mm")->text(), "空列");
    EXPECT_FALSE(child<QLineEdit>(&editor, "me_zbqzfrom")->isEnabled());
    press(&editor, "b_add");
    ASSERT_EQ(editor.chart_buffer().item_count, 1);
    EXPECT_EQ(editor.chart_buffer().items[0].gridtype, column_spacer);
    EXPECT_EQ(editor.chart_buffer().items[0].i_qz_from, 0);
    // The range fields are disabled for a spacer, so its 0 to 20 comes from the kind, not from the
    // user.
    EXPECT_EQ(editor.chart_buffer().items[0].i_qz_to, 20);

    child<QRadioButton>(&editor, "rb_grid_fzd")->click();
    press(&editor, "b_add");
    // The refused press adds nothing, which is why the next accepted column is the second one.
    EXPECT_TRUE(messages_.saw("分布图或列表指令处不能为空!"));
    child<QLineEdit>(&editor, "e_fbd_param")->setText("z_num1\\z_num2\\z_num3\\a$b$c");
    press(&editor, "b_add");
    ASSERT_EQ(editor.chart_buffer().item_count, 2);
    EXPECT_EQ(editor.chart_buffer().items[1].i_qz_from, 1);
    // The text has three codes and then a part with three pieces split by $. The range is counted
    // from this text and becomes 1 to 3.
    EXPECT_EQ(editor.chart_buffer().items[1].i_qz_to, 3);

    // Showing a column puts its kind back; OK hands the chart over.
    click_item(child<QListWidget>(&editor, "lb_grid"), 0);
    EXPECT_TRUE(child<QRadioButton>(&editor, "rb_grid_kn")->isChecked());
    child<QLineEdit>(&editor, "e_grid_mm")->setText(" 新图 ");
    child<QPushButton>(&editor, "b_ok")->click();
    EXPECT_EQ(grid_admin.tgridsetting.items[0].item_count, 2);
    // The name was typed with a space on each side and is stored trimmed.
    EXPECT_EQ(grid_admin.tgridsetting.items[0].str_grid_mm, "新图");
}

// Plays the user on the modal dialog that opens next: act gets it and must close it.
template <class Act>
void on_next_modal(Act act) {
    // A timer of 0 fires as soon as an event loop runs, here the dialog's own, so this must be
    // called before the dialog is opened. act is copied because on_next_modal has returned by
    // then.
    QTimer::singleShot(0, [act] {
        QWidget* open = QApplication::activeModalWidget();
        if (!open) {
            ADD_FAILURE() << "no modal dialog";
            return;
        }
        act(open);
        // A dialog left open would hold the test in its event loop for ever, so it is reported and
        // closed by force.
        if (open->isVisible()) {
            ADD_FAILURE() << open->objectName().toStdString() << " stayed open";
            open->close();
        }
    });
}

TEST_F(vertical_chart_tab_test, the_editors_are_made_once_and_keep_what_their_show_does_not_reset) {
    add_class("甲");
    add_class("乙");
    add_class("丙");
    add_chart(0, "图", {});
    QWidget* seen = nullptr;
    on_next_modal([&](QWidget* d) {
        seen = d;
        child<QCheckBox>(d, "cb_showcyli")->setChecked(true);
        child<QPushButton>(d, "b_cancel")->click();
    });
    EXPECT_FALSE(run_grid_editor(nullptr, 1, 0, 0));
    on_next_modal([&](QWidget* d) {
        // The same pointer shows that the second call reuses the dialog. The box ticked before the
        // cancel is still ticked, so neither cancelling nor showing resets it.
        EXPECT_EQ(d, seen);
        EXPECT_TRUE(child<QCheckBox>(d, "cb_showcyli")->isChecked());
        child<QPushButton>(d, "b_cancel")->click();
    });
    EXPECT_FALSE(run_grid_editor(nullptr, 1, 0, 0));

    // The line-list editor keeps its lines when the next file is not there.
    make_folders(app_dir() + "save");
    write_line_list(app_dir() + "save/wz_replace.txt", {"零\\一", "小\\大"});
    on_next_modal([](QWidget* d) { child<QPushButton>(d, "Button5")->click(); });
    EXPECT_FALSE(run_line_list_editor(nullptr, "替换文字编辑", app_dir() + "save/wz_replace.txt", ""));
    on_next_modal([](QWidget* d) {
        // save/none.txt does not exist, so the two lines read by the previous call are still in
        // the list.
        EXPECT_EQ(child<QListWidget>(d, "ListBox1")->count(), 2);
        child<QPushButton>(d, "Button5")->click();
    });
    EXPECT_FALSE(run_line_list_editor(nullptr, "分区设置", app_dir() + "save/none.txt", ""));

    // The class editor ends the list at the first empty name, without a refusal.
    messages_.clear();
    on_next_modal([](QWidget* d) {
        // Row 1 is the second class. Its name is only a space, which counts as empty, so the list
        // ends there and "丙" in row 2 is dropped too, leaving one class.
        child<QTableWidget>(d, "sg_grid_class")->item(1, 1)->setText(" ");
        child<QPushButton>(d, "b_ok")->click();
    });
    EXPECT_TRUE(run_class_editor(nullptr));
    EXPECT_EQ(grid_admin.tgrid_class.count, 1);
    EXPECT_TRUE(messages_.log.empty());
}

TEST_F(vertical_chart_tab_test, the_class_and_line_list_editors) {
    add_class("甲");
    add_class("乙");
    Tf_ver_zsd_style_editor classes;
    classes.start();
    classes.show();
    auto* class_grid = child<QTableWidget>(&classes, "sg_grid_class");
    EXPECT_EQ(class_grid->item(1, 1)->text(), "乙");
    EXPECT_EQ(class_grid->item(49, 0)->text(), "49");
    save_screenshot(&classes, "f_ver_zsd_style_editor");
    // Row 2 is the first free row after the two classes, so the list has no gap and OK counts
    // three.
    class_grid->item(2, 1)->setText("丙");
    child<QPushButton>(&classes, "b_ok")->click();
    EXPECT_EQ(grid_admin.tgrid_class.count, 3);

    make_folders(app_dir() + "save");
    write_line_list(app_dir() + "save/wz_replace.txt", {"零\\一\\二", "小\\大"});
    Tf_wz_replace lines;
    lines.start("替换文字编辑", app_dir() + "save/wz_replace.txt", "");
    lines.show();
    QListWidget* list = child<QListWidget>(&lines, "ListBox1");
    ASSERT_EQ(list->count(), 2);
    save_screenshot(&lines, "f_wz_replace");
    child<QLineEdit>(&lines, "Edit1")->setText(" 奇\\偶 ");
    child<QPushButton>(&lines, "Button1")->click();
    child<QPushButton>(&lines, "Button4")->click();
    // Reads the file, not the list on screen, so it shows that Button4 saved the line Button1
    // added, trimmed and after the others.
    EXPECT_EQ(read_line_list(app_dir() + "save/wz_replace.txt"),
              (std::vector<std::string>{"零\\一\\二", "小\\大", "奇\\偶"}));
}

}  // namespace
