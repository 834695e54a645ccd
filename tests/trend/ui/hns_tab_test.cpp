// The "行列式" tab as the user drives it, on the real 双色球 history: the first page, the selection
// zone, the custom size check, the matrix dialogs and the filter pages' hand-over.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

#include "combination/zh_model.h"
#include "formula/evaluation_context.h"
#include "formula/functions_matrix.h"
#include "platform/app_dir.h"
#include "platform/files.h"
#include "platform/text_codec.h"
#include "store/condition_records.h"
#include "shell/dialog_requests.h"
#include "support/indicators/management_page_probe.h"
#include "support/platform/provided_request.h"
#include "support/platform/recording_messages.h"
#include "support/platform/test_folder.h"
#include "support/store/work_set_fixture.h"
#include "support/ui/find_child.h"
#include "support/ui/screenshot.h"
#include "support/ui/when_open.h"
#include "trend/ui/hns_tab.h"
#include "trend/ui/tf_hns_save.h"
#include "trend/ui/tf_jzset.h"
#include "trend/ui/tf_selfhns.h"

namespace {

// Puts the matrix tab into a plain parent widget, on a loaded history and inside a test program
// folder, and works it through named buttons and presses on the painted selection zone. The tab's
// matrix feeds its filter pages, which export number groups or formulas to the combination window
// or hand series and formulas to the analysis. Those condition tables and lists are global, so the
// tests that export take their entries out again. Orders typed into the matrix dialogs end up as
// files under the program folder. The dialog tests at the end need no tab and work on the shared
// dialog instances.
class hns_window : public work_set_fixture {
protected:
    void SetUp() override {
        work_set_fixture::SetUp();
        // The program folder is set up before the tab is made, because the tab writes its order
        // list below it.
        folder_.SetUp();
        use_history("ssq.txt", 6, 1, 1, 33, 16);
        parent_ = std::make_unique<QWidget>();
        parent_->resize(1260, 700);
        tab_ = std::make_unique<hns_tab>(parent_.get());
        tab_->widget()->setGeometry(0, 0, 1260, 700);
        parent_->show();
        QApplication::processEvents();
        tab_->page_shown();
        tab_->tab_shown();
    }
    void TearDown() override {
        // The tab goes before its parent, since a QWidget deletes its children and would otherwise
        // take the tab's widget away first.
        tab_.reset();
        parent_.reset();
        folder_.TearDown();
        work_set_fixture::TearDown();
    }
    QWidget* w() const { return tab_->widget(); }
    // Looked up by the common base class, so push buttons, radio buttons and check boxes all work
    // by name.
    void click(const char* name) const { child<QAbstractButton>(w(), name)->click(); }
    void press_selection(int column, int row, bool right = false) {
        const hns_painted& p = tab_->painted();
        // Column and row count from 0, and the 2 pixels step off the cell's border: with cells of
        // 20 pixels, column 1 is pressed 22 pixels right of the zone's left edge.
        tab_->press(p.selection.left + column * p.cell_size + 2, p.selection.top + row * p.cell_size + 2, right);
    }

    // program_folder_test is a test fixture itself, so it cannot be created without a TestBody and
    // its SetUp and TearDown are not open to others. The empty body and the using lines allow it
    // to be held as a member next to the other base fixture.
    struct folder_holder : program_folder_test {
        void TestBody() override {}
        using program_folder_test::SetUp;
        using program_folder_test::TearDown;
    } folder_;
    recording_messages rec_;
    std::unique_ptr<QWidget> parent_;
    std::unique_ptr<hns_tab> tab_;
};

TEST_F(hns_window, the_first_page_ends_with_the_selection_zone_and_the_order_list_is_written) {
    const hns_painted& p = tab_->painted();
    // Fifteen draws and the selection zone. With 100 draws the first caption belongs to draw 100 -
    // 14 = 86 and the fifteenth to draw 100.
    ASSERT_EQ(p.captions.size(), 16u);
    EXPECT_EQ(p.captions.back(), "选号区");
    EXPECT_EQ(p.captions.front(), std::to_string(work_set.row(work_set.record_count() - 14).fields[0]) + "期");
    EXPECT_TRUE(file_exists(app_path("save/hnssort.txt")));
    EXPECT_EQ(child<QComboBox>(w(), "cb_sort")->count(), 11);
    EXPECT_EQ(child<QLineEdit>(w(), "e_hns_c")->text(), "6");
    save_screenshot(w(), "hns_tab_operations");
    for (int page = 1; page <= 3; ++page) {
        child<QRadioButton>(w(), "rb_xs_zh")->setChecked(true);
        child<QTabWidget>(w(), "pc_hns")->setCurrentIndex(page);
        save_screenshot(w(), QString("hns_tab_filter%1").arg(page));
    }
    // Going through the pages must not raise a single message.
    EXPECT_TRUE(rec_.log.empty());
}

TEST_F(hns_window, presets_and_the_custom_size_check) {
    click("rb_57");
    EXPECT_EQ(child<QLineEdit>(w(), "e_hns_c")->text(), "5");
    EXPECT_EQ(child<QLineEdit>(w(), "e_hns_r")->text(), "7");
    click("rb_selfsize");
    auto* col = child<QComboBox>(w(), "cb_selfsize_col");
    auto* row = child<QComboBox>(w(), "cb_selfsize_row");
    row->setCurrentText("10");
    col->setCurrentText("10");
    // Qt sends activated only for a user's choice, not for setCurrentText, so the signal is sent
    // by hand.
    emit col->activated(col->currentIndex());
    // 10 times 10 is 100, one more than allowed. The columns fall back to 4 while the rows keep
    // their 10.
    EXPECT_TRUE(rec_.saw("行乘列不能大于99"));
    EXPECT_EQ(col->currentText(), "4");
    EXPECT_EQ(tab_->view().matrix.columns, 4);
    EXPECT_EQ(tab_->view().matrix.rows, 10);
    // Choosing "自定义" again with a size beyond the grid is checked the same way.
    click("rb_66");
    // 20 columns with the 10 rows still set would make 200 cells.
    col->setCurrentText("20");
    rec_.clear();
    click("rb_selfsize");
    EXPECT_TRUE(rec_.saw("行乘列不能大于99"));
    // The refused size ends in 4 columns by 10 rows again, not in the 6 by 6 chosen in between.
    EXPECT_EQ(tab_->view().matrix.cells(), 40);
}

TEST_F(hns_window, a_right_click_on_the_selection_zone_clears_the_picks_of_1_to_50_only) {
    // Picks are indexed by the digit itself in this mode, so digit 0 sits at index 0.
    click("cb_hns_wh");  // tail mode: 2 x 5 digits
    ASSERT_EQ(tab_->view().matrix.columns, 2);
    EXPECT_FALSE(child<QCheckBox>(w(), "cb_onlyone")->isHidden());
    press_selection(0, 0);  // digit 0
    press_selection(1, 0);  // digit 1
    EXPECT_EQ(tab_->picks()[0], -1);
    EXPECT_EQ(tab_->picks()[1], -1);
    press_selection(0, 0, true);
    // Index 0 lies outside the cleared range of 1 to 50, so digit 0 stays picked while digit 1 is
    // dropped.
    EXPECT_EQ(tab_->picks()[0], -1);
    EXPECT_EQ(tab_->picks()[1], 0);
    save_screenshot(w(), "hns_tab_tail_mode");
}

TEST_F(hns_window, row_one_goes_to_the_combination_window_as_a_number_group) {
    click("rb_66");
    child<QTabWidget>(w(), "pc_hns")->setCurrentIndex(1);
    // The row or column is checked before the hit count, so the two refusals come one after the
    // other as the gaps are filled.
    click("b_dcfilter");
    EXPECT_TRUE(rec_.saw("请选择好行号或列号"));
    click("cb_r1");
    click("b_dcfilter");
    EXPECT_TRUE(rec_.saw("请设置好出号个数。"));
    child<QLineEdit>(w(), "e_chgs")->setText("1 2");
    const int32_t before = number_group_conds.count;
    click("b_dcfilter");
    ASSERT_EQ(number_group_conds.count, before + 1);
    const std::vector<std::string>& lines = zh_window_model().lines(zh_list::number_groups);
    ASSERT_FALSE(lines.empty());
    // In the 6 by 6 matrix row one holds 1 to 6, written with two digits, and the typed counts
    // follow.
    EXPECT_EQ(lines.back(), "号码组: 01 02 03 04 05 06 ;命中个数: 1 2 ");
    EXPECT_TRUE(rec_.saw_containing("现已成功导出到vava的出号设置中"));
    // The shown line and the record count are undone together, because the list and the table must
    // keep matching for later tests.
    zh_window_model().lines(zh_list::number_groups).pop_back();
    number_group_conds.count = before;
}

TEST_F(hns_window, a_dynamic_export_follows_the_ranking_as_of_the_draw_to_come) {
    auto* method = child<QComboBox>(w(), "combo_hns_dynamic");
    method->setCurrentIndex(1);  // by frequency
    click("rb_hns_dynamic");
    EXPECT_FALSE(child<QRadioButton>(w(), "rb_xs_fh")->isEnabled());
    child<QTabWidget>(w(), "pc_hns")->setCurrentIndex(1);
    click("cb_r1");
    child<QLineEdit>(w(), "e_chgs")->setText("1");
    const int32_t before = number_group_conds.count;
    click("b_dcfilter");
    ASSERT_EQ(number_group_conds.count, before + 1);
    const tgroup_cond& g = number_group_conds.entry(before + 1);
    // Works out the same ranking apart from the tab: by frequency, highest first, over 5 draws, as
    // of the draw to come.
    const number_order next =
        hns_view{.dynamic = true, .how = {.by_frequency = true, .descending = true, .draws = 5}}.order_at(0, true);
    // Row one is the first six places of the ranking. It is sorted because the exported group
    // lists its numbers in ascending order, not by rank.
    std::vector<int32_t> expected(next.begin(), next.begin() + 6);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(std::vector<int32_t>(g.numbers.begin(), g.numbers.begin() + g.number_count), expected);
    zh_window_model().lines(zh_list::number_groups).pop_back();
    number_group_conds.count = before;

    child<QTabWidget>(w(), "pc_hns")->setCurrentIndex(2);
    EXPECT_EQ(child<QLineEdit>(w(), "e_hns_filter2_n")->text(), "6");
    save_screenshot(w(), "hns_tab_dynamic");
}

TEST_F(hns_window, the_filter_assistants_and_the_formula_hand_over) {
    prepare_evaluation_context();
    register_matrix_functions();
    // The count assistant opens the analysis window on its own series; the formula pages' assistants
    // go through the indicator management page, whose "开始剖析" evaluates their formula.
    management_page_probe page;
    // A reference and not a copy, so the sizes read below grow with each click.
    const std::vector<series_analysis_request>& opened = page.analysed;
    child<QTabWidget>(w(), "pc_hns")->setCurrentIndex(1);
    click("cb_r1");
    click("cb_c2");
    click("b_hns_glzs");
    ASSERT_EQ(opened.size(), 1u);
    // Shows that the count assistant went straight to the analysis without asking for the
    // management page.
    EXPECT_EQ(page.requests, 0);
    EXPECT_EQ(opened[0].caption, "行：1, 列：2, 的奖号出现个数走势图（过滤助手）");
    // Both are optional in a request, so they are checked before the lines below read through
    // them.
    ASSERT_TRUE(opened[0].values && opened[0].range);
    EXPECT_EQ(opened[0].values->size(), static_cast<std::size_t>(work_set.record_count()));
    // A row of this matrix has 6 cells, and the series' upper bound is 6 as well.
    EXPECT_EQ(opened[0].range->high, 6);

    // Page index, kind button, assistant button, start of the formula and full caption. The
    // formula lists the numbers in full, so only its start is given; the caption breaks off after
    // seven numbers.
    const std::vector<std::tuple<int, const char*, const char*, std::string, std::string>> formula_pages{
        {2, "rb_khgs", "b_hns_filter2_history", "e_hns_khkn_extend(0,6,6,0,1,2,",
         "6列Ｘ6行（01,02,03,04,05,06,07,...）空行个数"},
        {3, "rb_nzhxt", "b_hns_filter3_glzs", "e_hns_zhxt_extend(1,6,6,0,1,2,3,",
         "6列Ｘ6行（01,02,03,04,05,06,07,...）列组合形态"}};
    for (const auto& [index, kind, assistant, start, caption] : formula_pages) {
        child<QTabWidget>(w(), "pc_hns")->setCurrentIndex(index);
        click(kind);
        const std::size_t before = opened.size();
        click(assistant);
        const management_page_probe::fields shown = page.shown();
        EXPECT_TRUE(shown.formula.starts_with(start)) << shown;
        // The start of the formula was checked above; the whole of it is then held against the
        // pair of formula and caption expected on the page.
        EXPECT_EQ(shown, management_page_probe::handed(shown.formula, caption)) << assistant;
        ASSERT_EQ(opened.size(), before + 1) << assistant;
        EXPECT_EQ(opened.back().formula, shown.formula);
        EXPECT_EQ(opened.back().caption, caption);
    }
    EXPECT_EQ(page.requests, 2);

    // Takes the place of the value picker: it chooses 1 and 2 and gives back the name it was
    // offered, so the caption can be checked further on.
    provided_request<value_choice_request> picker{[](const value_choice_request& r) {
        value_choice_result c;
        c.values = {1, 2};
        c.name = r.name;
        return std::optional<value_choice_result>(c);
    }};
    const int32_t before = custom_indicator_conds.count;
    child<QTabWidget>(w(), "pc_hns")->setCurrentIndex(2);
    click("b_hns_filter2_dc");
    ASSERT_EQ(custom_indicator_conds.count, before + 1) << ::testing::PrintToString(rec_.texts());
    EXPECT_TRUE(custom_indicator_conds.entry(before + 1).formula.starts_with("e_hns_khkn_extend(0,6,6,0,1,2,"));
    EXPECT_EQ(custom_indicator_conds.entry(before + 1).caption, "6列Ｘ6行（01,02,03,04,05,06,07,...）空行个数");
    // Removes the exported line and its record as a pair, so the shared model is left as it was
    // found.
    zh_window_model().lines(zh_list::custom).pop_back();
    custom_indicator_conds.count = before;
}

TEST_F(hns_window, a_typed_matrix_is_stored_as_a_built_in_order_and_shown) {
    Tf_jzset* jz = f_jzset();
    Tf_hns_save* save = f_hns_save();
    // The outer steps start when the matrix dialog opens from the button clicked below. The save
    // dialog opens only from that dialog's own OK, so its steps are set up inside.
    when_open(jz, [&] {
        EXPECT_EQ(child<QComboBox>(jz, "cb_jz_c")->currentText(), "6");
        child<QComboBox>(jz, "cb_jz_c")->setCurrentText("3");
        child<QComboBox>(jz, "cb_jz_r")->setCurrentText("2");
        child<QLineEdit>(jz, "e_qm")->setText("三乘二");
        // Read row by row, three to a row: 5, 12 and an empty cell, then 7, 30 and 1. The cell
        // names give the column first, so 12 goes to cell_1_0.
        const char* values[] = {"5", "12", "空", "7", "30", "1"};
        int i = 0;
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 3; ++c)
                child<QComboBox>(jz, QString("cell_%1_%2").arg(c).arg(r).toLatin1().constData())
                    ->setCurrentText(values[i++]);
        save_screenshot(jz, "hns_dialog_jzset");
        when_open(save, [&] {
            save_screenshot(save, "hns_dialog_save");
            // The second slot: it is stored in inthns2.jz and appears as entry 2 of the tab's
            // list.
            child<QComboBox>(save, "cb_sort")->setCurrentIndex(1);
            child<QAbstractButton>(save, "b_ok")->click();
        });
        child<QAbstractButton>(jz, "b_ok")->click();
    });
    click("b_modrandsx");
    const hns_matrix& m = tab_->view().matrix;
    EXPECT_EQ(m.columns, 3);
    EXPECT_EQ(m.rows, 2);
    // The empty cell is kept as 99, so the order still has one value for each place.
    EXPECT_EQ((std::vector<int32_t>(m.order.begin(), m.order.begin() + 6)),
              (std::vector<int32_t>{5, 12, 99, 7, 30, 1}));
    // Name, columns and rows each take a line, followed by one line for each matrix row with
    // two-digit numbers and a blank after each.
    EXPECT_EQ(gbk_to_utf8(read_file_bytes(app_path("save/inthns2.jz"))),
              "三乘二\r\n3\r\n2\r\n05 12 99 \r\n07 30 01 \r\n");
    EXPECT_EQ(child<QComboBox>(w(), "cb_sort")->itemText(2), "三乘二");
    EXPECT_NE(gbk_to_utf8(read_file_bytes(app_path("save/hnssort.txt"))).find("三乘二"), std::string::npos);
    // Choosing the stored entry reads it back.
    click("rb_66");
    auto* sort = child<QComboBox>(w(), "cb_sort");
    sort->setCurrentIndex(2);
    // setCurrentIndex does not send activated, and the tab loads an order on that signal.
    emit sort->activated(2);
    EXPECT_EQ(tab_->view().matrix.columns, 3);
    EXPECT_EQ(tab_->view().matrix.at(2), 99);
}

TEST(hns_dialogs, jzset_shows_the_cells_of_its_size_and_empties_the_others) {
    Tf_jzset* jz = f_jzset();
    when_open(jz, [&] {
        int shown = 0;
        for (int c = 0; c < 10; ++c)
            for (int r = 0; r < 10; ++r)
                shown +=
                    child<QComboBox>(jz, QString("cell_%1_%2").arg(c).arg(r).toLatin1().constData())->isVisibleTo(jz);
        // 3 columns by 2 rows leave 6 of the 100 cells showing.
        EXPECT_EQ(shown, 6);
        jz->reject();
    });
    // A rejected dialog gives no matrix back, whatever size it was opened with.
    EXPECT_FALSE(Tf_jzset::run({.columns = 3, .rows = 2}));

    std::array<std::string, 100> cells;
    cells.fill("7");
    when_open(jz, [&] {
        // Cell names count from 0, so this is the fifth column: inside a width of 6 and outside a
        // width of 4.
        auto* cell5 = child<QComboBox>(jz, "cell_4_0");
        EXPECT_TRUE(cell5->isVisibleTo(jz));
        child<QComboBox>(jz, "cb_jz_c")->setCurrentText("4");
        EXPECT_FALSE(cell5->isVisibleTo(jz));
        EXPECT_EQ(cell5->currentText(), "空");
        // Column 5 is emptied along with column 4, while cell_3_3 just inside the new width keeps
        // its 7.
        EXPECT_EQ(child<QComboBox>(jz, "cell_5_3")->currentText(), "空");
        EXPECT_EQ(child<QComboBox>(jz, "cell_3_3")->currentText(), "7");
        child<QAbstractButton>(jz, "b_ok")->click();
    });
    const auto typed = Tf_jzset::run({.columns = 6, .rows = 6, .cells = cells});
    ASSERT_TRUE(typed);
    // The result carries the size chosen in the dialog, not the 6 it was opened with.
    EXPECT_EQ(typed->columns, 4);
}

TEST(hns_dialogs, selfhns_places_numbers_in_design_order_and_undoes_the_last) {
    Tf_selfhns* d = f_selfhns();
    // Shown without waiting for a result, so the clicks can follow directly.
    d->show();
    child<QAbstractButton>(d, "source_7")->click();
    child<QAbstractButton>(d, "source_3")->click();
    child<QAbstractButton>(d, "source_7")->click();  // used already
    recording_messages rec;
    // Two numbers do not complete a design, so applying is refused with a message and the dialog
    // stays usable.
    child<QAbstractButton>(d, "b_apply")->click();
    EXPECT_TRUE(rec.saw("请先将行列式设计完，再应用."));
    save_screenshot(d, "hns_dialog_selfhns");
    child<QAbstractButton>(d, "b_cancel")->click();
    d->reject();
    // Places not yet filled are written as 00, ten to a line: 07, 03 and eight zeros, then the two
    // places left of the 12.
    EXPECT_EQ(selfhns_design_text({7, 3}, 12), "07  03  00  00  00  00  00  00  00  00  \r\n00  00  \r\n\r\n\r\n");
}

TEST(hns_dialogs, hns_save_keeps_nothing_between_showings) {
    Tf_hns_save* save = f_hns_save();
    when_open(save, [&] {
        // Changes both the choice and the list position, so the second showing has something to
        // forget.
        child<QRadioButton>(save, "rb_3")->setChecked(true);
        child<QComboBox>(save, "cb_sort")->setCurrentIndex(4);
        child<QAbstractButton>(save, "b_ok")->click();
    });
    const auto first = Tf_hns_save::run({hns_save_default_slot_names()});
    ASSERT_TRUE(first);
    // With this button chosen, the result is none even though the list stands at index 4.
    EXPECT_EQ(first->choice, hns_save_choice::none);
    // Only OK is clicked this time, so the result consists of the dialog's starting values.
    when_open(save, [&] { child<QAbstractButton>(save, "b_ok")->click(); });
    const auto second = Tf_hns_save::run({hns_save_default_slot_names()});
    ASSERT_TRUE(second);
    EXPECT_EQ(second->choice, hns_save_choice::builtin);
    // Slot 0 and not 4: the list position is reset for each showing, like the choice.
    EXPECT_EQ(second->slot, 0);
}

}  // namespace
