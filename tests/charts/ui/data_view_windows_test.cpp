// The data transformation, its value dialog and the interval view on the real 双色球 history.
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "charts/data_transform.h"
#include "charts/draw_view_fixture.h"
#include "charts/ui/number_grid_view.h"
#include "charts/ui/install.h"
#include "charts/ui/tf_bh.h"
#include "charts/ui/tf_dyz.h"
#include "charts/ui/tf_jgcl.h"
#include "platform/typed_requests.h"
#include "platform/ui/qt_text.h"
#include "shell/ui/subsystem_contract.h"
#include "support/platform/build_paths.h"
#include "support/ui/find_child.h"
#include "support/ui/screenshot.h"
#include "support/ui/when_open.h"

namespace {

// Runs the windows against global state: work_set for the draws, data_transform_index for the
// transform in force and cpdatainfo for the stored interval mode. Tests change a control or click
// a grid cell, then check the grid, those globals and the recorded messages together. Cells are
// clicked at real viewport positions, so a window has to be shown first. Modal windows are handled
// by a callback registered with when_open before the opening call, and each callback has to close
// its window. File names and answers for dialogs are queued in messages_ ahead of the press.
class data_view_windows_test : public draw_view_fixture {
protected:
    void SetUp() override {
        draw_view_fixture::SetUp();
        use_history("ssq.txt", ssq_type());
        set_zone_labels();
    }
    void TearDown() override {
        // Both transform sets are globals that the base fixture is not relied on to empty, so they
        // are cleared here and no transformed rows reach the next test.
        transform_map_set.set_record_count(0);
        transform_work_set.set_record_count(0);
        draw_view_fixture::TearDown();
    }

    // A point of the grid's viewport inside the cell, or (-1, -1).
    static QPoint point_of(const number_grid_view& grid, int32_t column, int32_t row) {
        // Samples the viewport every 4 pixels from 1 and takes the first hit, near the cell's
        // upper left corner. Adding 2 moves it off the border: a cell starting at 10 is missed at
        // 9, hit at 13 and clicked at 15. A cell of at least 6 pixels each way surely contains the
        // point.
        for (int y = 1; y < grid.viewport()->height(); y += 4)
            for (int x = 1; x < grid.viewport()->width(); x += 4)
                if (const auto c = grid.cell_at({x, y}); c && c->column == column && c->row == row)
                    return {x + 2, y + 2};
        return {-1, -1};
    }
    static void click(number_grid_view& grid, int32_t column, int32_t row, Qt::MouseButton button) {
        const QPoint at = point_of(grid, column, row);
        // A cell out of view fails with its position instead of a click at (-1, -1). The ASSERT
        // leaves this helper only, and the test goes on.
        ASSERT_GE(at.x(), 0) << "cell " << column << "," << row << " not in view";
        QTest::mouseClick(grid.viewport(), button, {}, at);
    }
    static std::string read_file(const std::string& path) {
        // Binary mode keeps CR LF as written, which the export tests compare. A file that cannot
        // be opened reads as an empty string.
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

}  // namespace

TEST_F(data_view_windows_test, transform_window_shows_transforms_and_keeps_the_selection) {
    Tf_bh w;
    w.show();
    auto* cb_bhstyle = child<QComboBox>(&w, "cb_bhstyle");
    auto* cb_bh_accord = child<QComboBox>(&w, "cb_bh_accord");
    auto* b_dyz = child<QPushButton>(&w, "b_dyz");
    auto* sg_bhdb = child<number_grid_view>(&w, "sg_bhdb");
    // One row per draw plus two more, one of which is the selection row.
    ASSERT_EQ(sg_bhdb->model().rows(), work_set.record_count() + 2);
    // The buttons of the transform search this program does not contain are off and say why.
    for (const char* name : {"b_zntj", "b_wjjs"}) {
        const auto* b = w.findChild<QPushButton*>(name);
        ASSERT_NE(b, nullptr) << name;
        EXPECT_FALSE(b->isEnabled()) << name;
        EXPECT_TRUE(b->toolTip().contains(q("此按钮不可用"))) << name;
    }
    // Item 0 stands for the original draws, so 51 items mean 50 transforms.
    EXPECT_EQ(cb_bhstyle->count(), 51);
    EXPECT_EQ(cb_bh_accord->count(), 800);

    // 对应值 with the original draws: the message and nothing opens.
    b_dyz->click();
    EXPECT_TRUE(messages_.saw(transform_no_values_text));

    // Numbers picked in the selection row stay picked, at their new values, under another transform.
    const int32_t pick = w.grid().pick_row();
    // With the original draws in place, column 3 of the selection row is number 3 and column 17 is
    // number 17.
    click(*sg_bhdb, 3, pick, Qt::LeftButton);
    click(*sg_bhdb, 17, pick, Qt::LeftButton);
    ASSERT_EQ(w.grid().selected_numbers(), (std::vector<int32_t>{3, 17}));
    cb_bhstyle->setCurrentIndex(1);
    EXPECT_EQ(data_transform_index, 1);
    // The selection now holds transformed values, so each is mapped back to the number it was
    // drawn as. The mapping need not keep the order, hence the sort before comparing with 3 and
    // 17.
    std::vector<int32_t> drawn;
    for (const int32_t v : w.grid().selected_numbers()) drawn.push_back(drawn_number_of_value(v));
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<int32_t>{3, 17}));

    child<QToolButton>(&w, "UpDown1_up")->click();
    EXPECT_EQ(cb_bh_accord->currentText(), "2");
    child<QRadioButton>(&w, "rb_show_zhspec")->setChecked(true);
    // This display choice puts a separator into the text column; row 1 is enough to show that the
    // grid was refilled.
    EXPECT_NE(w.grid().text(w.grid().text_column(), 1).find(" | "), std::string::npos);
    save_screenshot(&w, "f_bh");

    // The value dialog for the next period shows the last map row.
    Tf_dyz* dyz = shared_instance<Tf_dyz>();
    when_open(dyz, [&] {
        EXPECT_EQ(child<QComboBox>(dyz, "ComboBox1")->currentText(), q(transform_next_period_item));
        const QStringList lines = child<QPlainTextEdit>(dyz, "Memo1")->toPlainText().split('\n');
        // Two lines belong together: the values in rising order and, beneath them, the original
        // numbers they come from.
        ASSERT_EQ(lines.size(), 2);
        EXPECT_TRUE(lines[0].startsWith(q("变值：01  02  ")));
        EXPECT_TRUE(lines[1].startsWith(q("原值：")));
        save_with_dialog(w, dyz, "f_bh_f_dyz.png");
        save_screenshot(dyz, "f_dyz");
        // Closing the dialog lets the b_dyz click below return; it blocks for as long as the
        // dialog is open.
        child<QPushButton>(dyz, "b_back")->click();
    });
    b_dyz->click();

    // 复原: the original draws and no transform in force.
    child<QPushButton>(&w, "Button1")->click();
    EXPECT_EQ(cb_bhstyle->currentIndex(), 0);
    EXPECT_EQ(data_transform_index, 0);
    // The picks survive the way back as well, again as plain drawn numbers.
    EXPECT_EQ(w.grid().selected_numbers(), (std::vector<int32_t>{3, 17}));
    w.close();
}

TEST_F(data_view_windows_test, grid_menu_opens_only_on_the_selection_row) {
    Tf_bh w;
    w.show();
    auto& sg_bhdb = *child<number_grid_view>(&w, "sg_bhdb");
    auto* pm2 = child<QMenu>(&w, "pm2");
    auto* n_xhtoyc = child<QAction>(&w, "n_xhtoyc");
    // Three right presses in one column, on the top row, on the row just above the selection row
    // and on the selection row itself, so the row alone decides whether the menu opens.
    click(sg_bhdb, 5, 0, Qt::RightButton);
    EXPECT_FALSE(pm2->isVisible());
    click(sg_bhdb, 5, w.grid().pick_row() - 1, Qt::RightButton);
    EXPECT_FALSE(pm2->isVisible());
    click(sg_bhdb, 5, w.grid().pick_row(), Qt::RightButton);
    EXPECT_TRUE(pm2->isVisible());
    pm2->hide();

    // The forecast row from the selection: refused with one number too many, then written.
    const int32_t rows = work_set.record_count();
    // No number has been left-clicked yet, so the count is not 6: the command shows its message
    // and adds no row.
    n_xhtoyc->trigger();
    EXPECT_TRUE(messages_.saw("选号区红号个数应为6个"));
    EXPECT_EQ(work_set.record_count(), rows);
    // Six left clicks give exactly the number of red balls required.
    for (const int32_t c : {1, 2, 3, 4, 5, 6}) click(sg_bhdb, c, w.grid().pick_row(), Qt::LeftButton);
    n_xhtoyc->trigger();
    // The forecast is stored as one more work_set record. The selection row moves down by one, so
    // the row above it now carries the forecast label.
    ASSERT_EQ(work_set.record_count(), rows + 1);
    EXPECT_EQ(w.grid().text(0, w.grid().pick_row() - 1), "预测区");
    child<QAction>(&w, "n_clearyc")->trigger();
    EXPECT_EQ(work_set.record_count(), rows);
    // Removing the forecast leaves the picks alone; they have their own command.
    child<QAction>(&w, "n_clearxh")->trigger();
    EXPECT_TRUE(w.grid().selected_numbers().empty());
    w.close();
}

TEST_F(data_view_windows_test, export_appends_txt_and_asks_for_the_extra_numbers) {
    Tf_bh w;
    w.show();
    // The name is given without an extension, and the file is then read as draws.txt. The yes
    // answers the question about the blue number.
    messages_.files.push_back(path("draws"));
    messages_.answers.push_back(answer::yes);
    child<QPushButton>(&w, "b_dc")->click();
    EXPECT_TRUE(messages_.saw("是否有蓝号？"));
    const std::string text = read_file(path("draws.txt"));
    // 24 characters are the 7-digit issue, five numbers with their blanks and the first digit of
    // the sixth number.
    EXPECT_EQ(text.substr(0, 24), "2003001 10 11 12 13 26 2");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), work_set.record_count());
    w.close();

    Tf_jgcl j;
    j.show();
    messages_.files.push_back(path("interval.txt"));
    child<QPushButton>(&j, "b_dc")->click();
    // This export runs the numbers together without the blue one: 7 digits, a blank, 6 × 2 digits
    // and CR LF make 22 characters. The name already ends in .txt and is used as it is.
    EXPECT_EQ(read_file(path("interval.txt")).substr(0, 22), "2003001 101112132628\r\n");
    j.close();
}

TEST_F(data_view_windows_test, interval_view_applies_each_change_at_once) {
    const int32_t all = work_set.record_count();
    Tf_jgcl* w = shared_instance<Tf_jgcl>();
    auto* rb_nojg = child<QRadioButton>(w, "rb_nojg");
    auto* rb_jgqs = child<QRadioButton>(w, "rb_jgqs");
    auto* gb_jgqs = child<QComboBox>(w, "gb_jgqs");
    auto* gb_qwh = child<QComboBox>(w, "gb_qwh");
    // The callback runs inside Tf_jgcl::run at the end of the test, so everything in it sees the
    // window open with mode 1 and interval 2.
    when_open(w, [&] {
        EXPECT_TRUE(rb_jgqs->isChecked());
        EXPECT_EQ(gb_jgqs->currentText(), "2");
        EXPECT_EQ(cpdatainfo.types[0].b_jgcl_style, 1);
        const int32_t kept = work_set.record_count();
        // Strictly under half: for 1000 draws, taking each second one would leave 500 and fail, so
        // an interval of 2 must skip more than that.
        EXPECT_LT(kept, all / 2);
        EXPECT_EQ(w->grid().rows(), kept + 2);
        save_screenshot(w, "f_jgcl");

        // A typed non-number: the message, mode and view unchanged.
        gb_jgqs->setEditText("x");
        // Return is what submits typed text; setting it alone does not.
        QTest::keyClick(gb_jgqs->lineEdit(), Qt::Key_Return);
        EXPECT_TRUE(messages_.saw(interval_bad_number_text("x")));
        EXPECT_EQ(cpdatainfo.types[0].i_jgcl_qs, 2);
        EXPECT_EQ(work_set.record_count(), kept);

        // Choosing the mode of a combo holding a non-number leaves the stored mode, and its button, as they were.
        rb_nojg->click();
        EXPECT_EQ(cpdatainfo.types[0].b_jgcl_style, 0);
        // The combo still holds x, so the switch is refused and the earlier button is checked
        // again. All draws stay in view.
        rb_jgqs->click();
        EXPECT_EQ(cpdatainfo.types[0].b_jgcl_style, 0);
        EXPECT_TRUE(rb_nojg->isChecked());
        EXPECT_FALSE(gb_jgqs->isEnabled());
        EXPECT_EQ(work_set.record_count(), all);
        // A valid number is put back so that the bad text does not affect the steps that follow.
        gb_jgqs->setEditText("2");

        child<QRadioButton>(w, "rb_qwh")->click();
        EXPECT_TRUE(gb_qwh->isEnabled());
        EXPECT_FALSE(gb_jgqs->isEnabled());
        EXPECT_EQ(cpdatainfo.types[0].b_jgcl_style, 2);
        // The expected last digit is read from the combo, not fixed here. With 5, issue 2003015
        // stays and 2003016 goes.
        const int32_t tail = gb_qwh->currentText().toInt();
        for (int32_t r = 1; r <= work_set.record_count(); ++r)
            EXPECT_EQ(std::as_const(work_set).row(r).fields[0] % 10, tail);
        EXPECT_EQ(cpdatainfo.types[0].b_jgcl_qwh, tail);
        rb_nojg->click();
        EXPECT_EQ(work_set.record_count(), all);
        EXPECT_EQ(w->grid().rows(), all + 2);
        // Ends the modal run; without it the call below would not return.
        child<QPushButton>(w, "b_ok")->click();
    });
    Tf_jgcl::run({1, 2, 0, 5});
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(cpdatainfo.types[0].b_jgcl_style, 0);
    EXPECT_EQ(cpdatainfo.types[0].i_jgcl_qs, 2);  // "无间隔" keeps the interval
}

TEST_F(data_view_windows_test, menu_requests_open_the_windows_and_digit_games_are_refused) {
    install_charts();
    // Checked with ASSERT because the rest of the test depends on both requests having a provider.
    ASSERT_TRUE(is_provided<transform_request>());
    ASSERT_TRUE(is_provided<interval_view_request>());
    Tf_bh* bh = shared_instance<Tf_bh>();
    bool opened = false;
    when_open(bh, [&] {
        // Visibility is noted while the window is open, since it is closed again by the time ask
        // returns.
        opened = bh->isVisible();
        child<QPushButton>(bh, "b_ok")->click();
    });
    ask<transform_request>({});
    EXPECT_TRUE(opened);
    Tf_jgcl* jgcl = shared_instance<Tf_jgcl>();
    // Reset so that the first window's success cannot count for the second.
    opened = false;
    when_open(jgcl, [&] {
        opened = jgcl->isVisible();
        child<QPushButton>(jgcl, "b_ok")->click();
    });
    ask<interval_view_request>({});
    EXPECT_TRUE(opened);

    // A game of digits replaces the history. No callback is registered this time: the request must
    // answer with a message and return without opening the window.
    use_history("fc3d.txt", fc3d_type());
    ask<transform_request>({});
    EXPECT_TRUE(messages_.saw(transform_digit_game_text));
    EXPECT_FALSE(bh->isVisible());
    // Providers are global, so they are withdrawn before other tests run.
    withdraw_subsystem("charts");
}

TEST_F(data_view_windows_test, help_page_names_every_caption_of_the_three_windows) {
    const std::string page = read_file(shipped_files_folder() + "/database/help.html");
    // A missing page reads as empty; stopping here avoids one failure for each caption.
    ASSERT_FALSE(page.empty());
    Tf_bh bh;
    Tf_dyz dyz;
    Tf_jgcl jgcl;
    for (const QWidget* window : std::vector<const QWidget*>{&bh, &dyz, &jgcl}) {
        // Captions come from the live windows: title, buttons, labels and menu entries. A new or
        // renamed control is therefore checked without touching this test.
        QStringList captions{window->windowTitle()};
        for (const QAbstractButton* b : window->findChildren<QAbstractButton*>()) captions << b->text();
        for (const QLabel* l : window->findChildren<QLabel*>()) captions << l->text();
        for (const QMenu* m : window->findChildren<QMenu*>())
            for (const QAction* a : m->actions()) captions << a->text();
        for (const QString& caption : captions) {
            // Separators and icon buttons have no text, and an empty string would be found in any
            // page.
            if (caption.isEmpty()) continue;
            // The search is literal on the raw HTML, so a caption must stand there unbroken by
            // tags or entities. The failure message names window and caption.
            EXPECT_NE(page.find(ss(caption)), std::string::npos) << ss(window->objectName()) << ": " << ss(caption);
        }
    }
}
