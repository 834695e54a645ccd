// The image tabs of the page "更多图表" on the real 双色球 history, driven as the user drives them:
// 特性分布 with its attributes, picks and scrolling, 扩展图表 and 田野走势图 with its matrix styles.
// With ORVANTA_SCREENSHOTS set they leave pictures.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "charts/feature_image.h"
#include "charts/ui/extend_image_tab.h"
#include "charts/ui/feature_image_tab.h"
#include "charts/ui/field_matrix_tab.h"
#include "charts/ui/image_chart_tab.h"
#include "charts/ui/install.h"
#include "charts/ui/tf_moredb.h"
#include "formula/evaluation_context.h"
#include "platform/app_dir.h"
#include "platform/files.h"
#include "platform/text_codec.h"
#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "support/platform/recording_messages.h"
#include "support/store/work_set_fixture.h"
#include "support/ui/find_child.h"
#include "support/ui/screenshot.h"

namespace {

// Builds the whole page in a temporary application folder and works on one tab at a time through
// open_on. Each test reads the tab's grid, the cell model behind its picture, and clicks the
// picture at points worked out from that grid. The tabs share a layout: fixed heading rows, then
// draws with the newest last, then the selection row. Scrolling changes the first draw shown, so
// the selection row is computed from the current place. File dialogs take their names from
// rec.files, queued before the press, and the style files land in the temporary folder.
class image_tabs : public work_set_fixture {
protected:
    void SetUp() override {
        work_set_fixture::SetUp();
        folder_ = std::make_unique<QTemporaryDir>();
        previous_dir_ = app_dir();
        // Must come before a page is built, because the field tab creates its style files under
        // this folder.
        set_app_dir(folder_->path().toStdString());
        use_history("ssq.txt", 6, 1, 1, 33);
        prepare_evaluation_context();
        // A full copy of the global entry is kept before its name is changed, so TearDown can put
        // everything back.
        saved_type_ = lottery_types[cur_lottery_type];
        lottery_types[cur_lottery_type].name = "双色球";
        set_zone_labels();
        register_moredb_tabs();
    }
    void TearDown() override {
        // The page goes first, while the folder and lottery type it was built with are still in
        // force; the folder itself is removed last.
        page_.reset();
        lottery_types[cur_lottery_type] = saved_type_;
        set_app_dir(previous_dir_);
        folder_.reset();
        work_set_fixture::TearDown();
    }

    // The page opened on the tab of that index.
    Tf_moredb& open_on(int index) {
        page_ = std::make_unique<Tf_moredb>();
        page_->resize(1280, 760);
        page_->show();
        child<QTabWidget>(page_.get(), "pc_moredb")->setCurrentIndex(index);
        // Lets the pending show, resize and paint events run, so that the grid has its final size
        // before a test reads it.
        QApplication::processEvents();
        return *page_;
    }
    // The centre of a cell of the tab's picture.
    static QPoint centre_of(image_chart_tab& tab, int32_t col, int32_t row) {
        // Turns cell coordinates into view coordinates. Only the horizontal offset is subtracted,
        // as vertical scrolling changes which draws fill the rows. With left edge 0, cell at 200,
        // width 20 and scroll 50, x is 0 + 200 - 50 + 10 = 160. The cell has to be in view for a
        // click to reach it.
        const t_s_cell& c = tab.grid().cell(col, row);
        return {tab.grid().bounds.left + c.left - tab.grid().scroll_x + c.width / 2,
                tab.grid().bounds.top + c.top + c.height / 2};
    }
    // A click of the mouse button on the picture at that point, as the user gives it.
    static void click_picture(image_chart_tab& tab, QPoint at, Qt::MouseButton button) {
        QTest::mouseClick(tab.findChild<image_chart_view*>(), button, {}, at);
    }
    // The row below the newest draw, as a grid row. With 2 fixed rows, 100 draws and draw 81
    // first, the draws fill rows 2 to 21 and the result is 2 + (100 - 81 + 1) = 22. When scrolled
    // back it can lie past the last visible row.
    static int32_t selection_row(image_chart_tab& tab) {
        const t_s_grid& g = tab.grid();
        return g.fixed_rows + (tab.place().draw_count - tab.place().first_row + 1);
    }

    recording_messages rec;
    std::unique_ptr<Tf_moredb> page_;

private:
    std::unique_ptr<QTemporaryDir> folder_;
    std::string previous_dir_;
    tcpstyle saved_type_;
};

// ---- 特性分布 ----

TEST_F(image_tabs, feature_tab_shows_the_newest_draw_above_the_selection_row_and_picks_with_the_mouse) {
    Tf_moredb& page = open_on(3);
    auto* tab = dynamic_cast<feature_image_tab*>(page.tab("ts_whfb"));
    // The cast fails if another class is registered for this sheet, and the test stops before
    // using a null tab.
    ASSERT_NE(tab, nullptr);
    t_s_grid& g = tab->grid();
    const int32_t pick_row = selection_row(*tab);
    // Stops the test before it reads a cell that is not drawn. The next check is tighter: the
    // selection row is the very last visible one.
    ASSERT_LT(pick_row, g.fixed_rows + g.visible_rows);
    EXPECT_EQ(pick_row, g.fixed_rows + g.visible_rows - 1);
    EXPECT_EQ(g.get_text(0, pick_row), "选号区");
    EXPECT_EQ(g.get_text(0, pick_row - 1), std::to_string(at(work_set.record_count(), 0)));
    auto* v = child<QScrollBar>(&page, "sb_whfb_v");
    // The bar's value is the number of the first draw shown, so it can run up to the last draw.
    EXPECT_EQ(v->maximum(), work_set.record_count());
    EXPECT_EQ(v->value(), tab->place().first_row);
    save_screenshot(&page, "moredb_whfb");

    // 奇偶: a left press in the selection row picks, the line comes from the newest ball.
    child<QRadioButton>(&page, "rb_txfb_jo")->setChecked(true);
    click_picture(*tab, centre_of(*tab, 2, pick_row), Qt::LeftButton);
    EXPECT_EQ(g.get_text(2, pick_row), "偶");
    EXPECT_EQ(g.cell(2, pick_row).tag, image_picked);
    // Under this attribute column 1 is odd and column 2 even: a first ball of 10 gives column 2.
    const int32_t newest = at(work_set.record_count(), 1) % 2 != 0 ? 1 : 2;
    // The link is kept in the upper cell and points at the cell below it. Comparing addresses
    // shows that it leads to the picked cell itself, not to one with the same text.
    EXPECT_EQ(g.cell(newest, pick_row - 1).link_target, &g.cell(2, pick_row));
    save_screenshot(&page, "moredb_whfb_parity_pick");

    // The wheel's steps scroll the newest draw away and back; the pick comes back with it.
    tab->scroll_by(-1);
    // One step back moves the window by one draw, so the newest draw now stands where the
    // selection row was.
    EXPECT_EQ(g.get_text(0, pick_row), std::to_string(at(work_set.record_count(), 0)));
    tab->scroll_by(1);
    EXPECT_EQ(g.get_text(2, pick_row), "偶");

    // A right press on a draw row highlights it and opens the scrolling menu.
    click_picture(*tab, centre_of(*tab, 30, 5), Qt::RightButton);
    // hl_row holds a draw number, not a grid row. With 2 fixed rows, grid row 5 is the fourth draw
    // shown, first_row + 3.
    EXPECT_EQ(g.hl_row, tab->place().first_row + 3);
    auto* scroll_menu = child<QMenu>(&page, "pm_zsd");
    EXPECT_TRUE(scroll_menu->isVisible());
    scroll_menu->hide();

    // 清除选号区 from the menu, then another attribute starts again from the newest draws.
    page.findChild<QAction*>("n_clear")->trigger();
    EXPECT_EQ(g.get_text(2, pick_row), "");
    // A new pick is made so that the change of attribute has something to drop.
    click_picture(*tab, centre_of(*tab, 1, pick_row), Qt::LeftButton);
    child<QRadioButton>(&page, "rb_txfb_c5ys")->setChecked(true);
    // 0 means that no draw is highlighted.
    EXPECT_EQ(g.hl_row, 0);
    EXPECT_EQ(selection_row(*tab), pick_row);
    for (int32_t c = 1; c < g.cols_drawn; ++c) EXPECT_EQ(g.cell(c, pick_row).tag, 0) << c;
    EXPECT_TRUE(rec.texts().empty());
}

// ---- 田野走势图 ----

TEST_F(image_tabs, field_tab_shows_the_default_style_and_edits_saves_and_loads_matrices) {
    Tf_moredb& page = open_on(5);
    auto* tab = dynamic_cast<field_matrix_tab*>(page.tab("ts_tyzsd"));
    ASSERT_NE(tab, nullptr);
    t_s_grid& g = tab->grid();
    // Opening the tab is enough to write the first style into the empty folder.
    EXPECT_TRUE(file_exists(app_path("save/mb_tyd0.jz")));
    EXPECT_EQ(child<QLineEdit>(&page, "e_tyzsd_qm")->text().toStdString(), "田野走势图1");
    EXPECT_EQ(child<QComboBox>(&page, "cb_tyzsd_jz_c")->currentText().toStdString(), "6");
    // Six groups for the red numbers and one for the blue.
    EXPECT_EQ(field_frame(tab->matrix()).groups.size(), 7u);
    // Column 0 is the issue and the six red groups take the next 42, 7 each for a matrix of 6
    // columns, so the blue group starts at 43.
    EXPECT_EQ(g.get_text(43, 0), "蓝号");
    EXPECT_EQ(g.get_text(1, 1), "01");
    const int32_t pick_row = selection_row(*tab);
    EXPECT_EQ(g.get_text(0, pick_row), "选号区");
    EXPECT_EQ(pick_row, g.fixed_rows + g.visible_rows - 1);
    click_picture(*tab, centre_of(*tab, 3, pick_row), Qt::LeftButton);
    EXPECT_EQ(g.cell(3, pick_row).tag, image_picked);
    save_screenshot(&page, "moredb_tyzsd");

    // 修改: a cancelled dialog changes nothing; on OK cell 7 is written as "07", an empty one as "99".
    const std::string before = read_file_bytes(app_path("save/mb_tyd0.jz"));
    // The dialog is a replaceable function, so no window opens here. An empty optional stands for
    // Cancel, and the file must then be the same byte for byte.
    tab->matrix_dialog = [](const jzset_request&) { return std::optional<jzset_result>(); };
    child<QPushButton>(&page, "b_tyzsd_modify")->click();
    EXPECT_EQ(read_file_bytes(app_path("save/mb_tyd0.jz")), before);
    tab->matrix_dialog = [](const jzset_request& asked) {
        // The dialog has to be offered the cells now in force, not a blank matrix.
        EXPECT_EQ((*asked.cells)[0], "1");
        jzset_result typed;
        typed.columns = 2;
        typed.rows = 1;
        typed.name = "两格";
        // Cells the user did not fill carry the empty marker, so of the two cells in this 2 by 1
        // matrix just the first has a number.
        typed.cells.fill(jzset_empty_cell);
        typed.cells[0] = "7";
        return std::optional<jzset_result>(typed);
    };
    child<QPushButton>(&page, "b_tyzsd_modify")->click();
    // Style files are in GBK, so they are converted before the comparison. The lines are name,
    // columns, rows and then the cells, each followed by a blank.
    EXPECT_EQ(gbk_to_utf8(read_file_bytes(app_path("save/mb_tyd0.jz"))), "两格\r\n2\r\n1\r\n07 99 \r\n");
    EXPECT_EQ(child<QComboBox>(&page, "cb_tyzsd_style")->itemText(0).toStdString(), "两格");
    // 8 bytes are two characters of 3 bytes each in UTF-8, plus CR LF. The name is thus updated in
    // the list file as well as in the combo and the page's state.
    EXPECT_EQ(gbk_to_utf8(read_file_bytes(app_path("save/tyzsdstyle.txt"))).substr(0, 8), "两格\r\n");
    EXPECT_EQ(page.state().tyzsd_styles.front(), "两格");
    EXPECT_EQ(g.get_text(1, 1), "07");
    // The 99 is just the file's form of an empty cell; the picture shows no text there.
    EXPECT_EQ(g.get_text(2, 1), "");

    // 另存为 and 载入 into the second style.
    rec.files.push_back(app_path("two"));
    child<QPushButton>(&page, "b_tyzsd_save")->click();
    // Saving under another name writes the number as 7, without the leading zero that the change
    // above gives. The extension .jz is added to the typed name.
    EXPECT_EQ(gbk_to_utf8(read_file_bytes(app_path("two.jz"))), "两格\r\n2\r\n1\r\n7 99 \r\n");
    child<QComboBox>(&page, "cb_tyzsd_style")->setCurrentIndex(1);
    // The second style still has its default 6 columns, so the 2 columns after loading can only
    // come from the file.
    EXPECT_EQ(tab->matrix().columns, 6);
    rec.files.push_back(app_path("two.jz"));
    child<QPushButton>(&page, "b_tyzsd_load")->click();
    EXPECT_EQ(tab->matrix().columns, 2);
    EXPECT_EQ(tab->matrix().at(0), 7);
    // The loaded name replaces the second style's entry in the list.
    EXPECT_EQ(child<QComboBox>(&page, "cb_tyzsd_style")->itemText(1).toStdString(), "两格");

    // A file that is no matrix: told, the style stays.
    write_file_atomic(app_path("bad.jz"), utf8_to_gbk("坏\r\nx\r\n"));
    // The file has a name line, but x stands where the number of columns belongs.
    rec.files.push_back(app_path("bad.jz"));
    child<QPushButton>(&page, "b_tyzsd_load")->click();
    EXPECT_EQ(rec.texts().back(), "矩阵文件格式有误，无法载入");
    // The matrix loaded before stays in force, so a failed load does not leave half a matrix
    // behind.
    EXPECT_EQ(tab->matrix().columns, 2);

    // 尾号分析.
    child<QCheckBox>(&page, "cb_tyzsd_wh")->setChecked(true);
    EXPECT_EQ(g.get_text(1, 0), "红号1尾");
}

// ---- 扩展图表 ----

TEST_F(image_tabs, extend_tab_shows_its_three_pictures_and_the_zone_count_redraws_only_the_zones) {
    Tf_moredb& page = open_on(4);
    auto* tab = dynamic_cast<extend_image_tab*>(page.tab("ts_extend"));
    ASSERT_NE(tab, nullptr);
    t_s_grid& g = tab->grid();
    EXPECT_EQ(g.cols_drawn, 51);
    EXPECT_EQ(g.get_text(2, 0), "大数个数");
    const int32_t pick_row = selection_row(*tab);
    EXPECT_EQ(pick_row, g.fixed_rows + g.visible_rows - 1);
    EXPECT_EQ(g.get_text(0, pick_row - 1), std::to_string(at(work_set.record_count(), 0)));
    EXPECT_GE(g.col_width(1), 100);
    save_screenshot(&page, "moredb_extend_counts");

    // The zone count does not redraw the counts.
    image_chart_view* view = child<image_chart_view>(tab, "i_extend");
    // Qt changes the cache key when the image is altered or replaced, so an equal key shows that
    // nothing was drawn again.
    const qint64 before = view->picture().cacheKey();
    child<QComboBox>(&page, "cb_extend_fq")->setCurrentText("2");
    EXPECT_EQ(view->picture().cacheKey(), before);
    // The count of 2 chosen earlier takes effect now, when the zones picture is first shown.
    child<QRadioButton>(&page, "rb_extend_fq")->setChecked(true);
    // Each zone takes 7 columns, enough for counts 0 to 6 of six balls. Zone 1 starts at column 2,
    // zone 2 at 9, and zone 4 of four at 2 + 3 × 7 = 23.
    EXPECT_EQ(g.get_text(2, 0), "2-1分区个数");
    EXPECT_EQ(g.get_text(9, 0), "2-2分区个数");
    // With the zones in view the same combo redraws at once, with no other press.
    child<QComboBox>(&page, "cb_extend_fq")->setCurrentText("4");
    EXPECT_EQ(g.get_text(23, 0), "4-4分区个数");
    save_screenshot(&page, "moredb_extend_zones");

    child<QRadioButton>(&page, "rb_extend_hz")->setChecked(true);
    EXPECT_EQ(g.get_text(3, 0), "红球和值分布");
    click_picture(*tab, centre_of(*tab, 5, pick_row), Qt::LeftButton);
    // Column 5 is two past column 3, where the heading of the sums stands, and the pick shows its
    // 2.
    EXPECT_EQ(g.get_text(5, pick_row), "2");
    save_screenshot(&page, "moredb_extend_sums");
    // None of the switches, counts or picks above may raise a message.
    EXPECT_TRUE(rec.texts().empty());
}

}  // namespace
