// The plan synthesis window over the real 双色球 history: both tabs built from the plans page's
// tables, the twin controls, the plan selection dialog, the column widths, the custom indicator,
// the exported sheets, and screenshots of both tabs and the dialog.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <memory>

#include <gtest/gtest.h>

#include "../kill_plans_fixture.h"
#include "formula/evaluation_context.h"
#include "formula/functions_aggregate.h"
#include "killplans/ui/tf_fazh.h"
#include "killplans/ui/tf_fazh_set.h"
#include "killplans/ui/tf_tdsh.h"
#include "shell/messages_ids.h"
#include "shell/ui/shared_dialog.h"
#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "support/platform/recording_messages.h"
#include "support/shell/recorded_long_jobs.h"
#include "support/ui/find_child.h"
#include "support/ui/screenshot.h"

namespace {

// Gives every test a visible window over formulas that differ by plan and by slot, so that a
// mixed-up column or row gives other numbers.
class tf_fazh_test : public kill_plans_fixture {
protected:
    void SetUp() override {
        kill_plans_fixture::SetUp();
        use_ssq_for_evaluation();
        // Plan p's formula j: a number that moves with the draw.
        for (plan_table& t : kill_plans().tables)
            for (int p = 0; p < plans_per_table; ++p)
                for (int j = 0; j < t.slot_count(); ++j)
                    t.at(p, j) = "(z_num1*" + std::to_string(p + 2) + "+" + std::to_string(j * 7) + ")%33+1";
        // Built only once the tables hold formulas. Plan index 0 with slot 1 reads
        // "(z_num1*2+7)%33+1": a first number of 5 gives 17 % 33 + 1 = 18. The remainder plus one
        // keeps each result within 1..33, the range of the red balls.
        window = std::make_unique<Tf_fazh>();
        window->resize(1260, 760);
        window->show();
        window->form_show();
    }
    void TearDown() override {
        // The window is destroyed before the plan tables it was built from are replaced.
        window.reset();
        kill_plans() = kill_plan_tables();
        kill_plans_fixture::TearDown();
    }
    recording_messages rec;
    std::unique_ptr<Tf_fazh> window;
};

TEST_F(tf_fazh_test, comparison_opens_on_the_prediction_row_and_follows_the_analysed_issue) {
    EXPECT_EQ(child<QTabWidget>(window.get(), "PageControl1")->currentWidget(),
              child<QWidget>(window.get(), "ts_fabj"));
    EXPECT_EQ(child<QComboBox>(window.get(), "cb_fabj_ycq")->currentText(), "预测期");
    EXPECT_EQ(child<QLineEdit>(window.get(), "e_fabj_ycq")->text(), "尚未开奖");
    // Ten plans take rows 0 to 9, and the combined row 方案组合 is row 10.
    ASSERT_EQ(child<QTableWidget>(window.get(), "sg_fabj")->rowCount(), 11);
    EXPECT_EQ(child<QTableWidget>(window.get(), "sg_fabj")->item(10, 0)->text(), "方案组合");
    // The prediction row has no drawn numbers to compare with, so the result cannot be known yet.
    EXPECT_EQ(child<QTableWidget>(window.get(), "sg_fabj")->item(0, 3)->text(), "未知");
    save_screenshot(window.get(), "fazh_comparison");

    // Remembered to show that analysing another issue moves the current record but leaves the
    // number of records alone.
    const int32_t rows = work_set.record_count();
    child<QComboBox>(window.get(), "cb_fabj_ycq")
        ->setCurrentIndex(child<QComboBox>(window.get(), "cb_fabj_ycq")->count() - 2);  // the newest draw
    // Record numbers start at 1, so the newest draw has the number rec_no() == record_count().
    EXPECT_EQ(work_set.rec_no(), rows);
    // A drawn issue lists its numbers, with seven spaces in the text; the placeholder 尚未开奖 has
    // none.
    EXPECT_EQ(child<QLineEdit>(window.get(), "e_fabj_ycq")->text().count(' '), 7);
    EXPECT_NE(child<QTableWidget>(window.get(), "sg_fabj")->item(0, 3)->text(), "未知");
    EXPECT_EQ(work_set.record_count(), rows);
    EXPECT_TRUE(rec.log.empty());

    const xlsx_sheet sheet = window->comparison_export();
    // One header row plus the 11 grid rows. Grid row 10 therefore becomes sheet row 11, checked
    // below.
    ASSERT_EQ(sheet.rows.size(), 12u);
    // The title carries the issue chosen in the box at the time of the export, between full-width
    // brackets.
    EXPECT_EQ(sheet.rows[0][1], "红码杀号（分析期号：" +
                                    child<QComboBox>(window.get(), "cb_fabj_ycq")->currentText().toStdString() + "）");
    EXPECT_EQ(sheet.rows[11][0], "方案组合");
}

// The combination is a job of the shared runner: the type-level state stays frozen while it runs,
// so the draw poll holds off.
TEST_F(tf_fazh_test, the_combination_runs_as_a_job_of_the_shared_runner) {
    child<QTabWidget>(window.get(), "PageControl1")->setCurrentWidget(child<QWidget>(window.get(), "ts_fazh"));
    // Created after the tab switch, so that the one job it records must come from
    // build_combination() and not from showing the tab.
    recorded_long_jobs runner;
    window->build_combination();
    ASSERT_EQ(runner.jobs.size(), 1u);
    EXPECT_EQ(runner.jobs[0].text, "正在计算中，请稍候...");
    EXPECT_TRUE(runner.jobs[0].frozen);
    EXPECT_EQ(child<QTableWidget>(window.get(), "sg_fazh")->rowCount(), 52);
}

TEST_F(tf_fazh_test, twin_controls_selection_and_widths_on_the_combination_tab) {
    child<QTabWidget>(window.get(), "PageControl1")->setCurrentWidget(child<QWidget>(window.get(), "ts_fazh"));
    // The start issue: 50 before the newest.
    EXPECT_EQ(child<QComboBox>(window.get(), "cb_fazh_qsq")->currentText().toInt(),
              work_set.row(work_set.record_count() - 50).fields[0]);
    // Three leading columns (0 to 2), ten plans (3 to 12) and 方案组合 (13).
    ASSERT_EQ(child<QTableWidget>(window.get(), "sg_fazh")->columnCount(), 14);
    EXPECT_EQ(child<QTableWidget>(window.get(), "sg_fazh")->rowCount(), 52);
    EXPECT_EQ(child<QTableWidget>(window.get(), "sg_fazh")->item(51, 1)->text(), "预测期");
    EXPECT_EQ(child<QTableWidget>(window.get(), "sg_fazh")->item(51, 2)->text(), "");
    EXPECT_EQ(child<QTableWidget>(window.get(), "sg_fazh")->horizontalHeaderItem(2)->text(), "红球");

    // Each pair of twins is changed from both sides, and the second value differs from the first
    // (8, then 6), so a link that works one way only would be noticed.
    child<QComboBox>(window.get(), "cb_fazh_gsgs")->setCurrentText("8");
    EXPECT_EQ(child<QComboBox>(window.get(), "cb_fabj_gsgs")->currentText(), "8");
    child<QComboBox>(window.get(), "cb_fabj_gsgs")->setCurrentText("6");
    EXPECT_EQ(child<QComboBox>(window.get(), "cb_fazh_gsgs")->currentText(), "6");
    child<QComboBox>(window.get(), "cb_fazh_lbxs")->setCurrentIndex(2);
    EXPECT_EQ(child<QComboBox>(window.get(), "cb_fabj_lbxs")->currentIndex(), 2);
    child<QComboBox>(window.get(), "cb_fabj_lbxs")->setCurrentIndex(1);
    EXPECT_EQ(child<QComboBox>(window.get(), "cb_fazh_lbxs")->currentIndex(), 1);

    // 列宽 sets every plan column and the 方案组合 column until its own width is chosen.
    child<QComboBox>(window.get(), "cb_fazh_width")->setCurrentText("100");
    EXPECT_EQ(child<QTableWidget>(window.get(), "sg_fazh")->columnWidth(3), 100);
    EXPECT_EQ(child<QTableWidget>(window.get(), "sg_fazh")->columnWidth(13), 100);
    child<QComboBox>(window.get(), "cb_fazh_lastwidth")->setCurrentText("300");
    EXPECT_EQ(child<QTableWidget>(window.get(), "sg_fazh")->columnWidth(13), 300);
    // The last plan column keeps 100, so the separate width reaches column 13 alone.
    EXPECT_EQ(child<QTableWidget>(window.get(), "sg_fazh")->columnWidth(12), 100);
    save_screenshot(window.get(), "fazh_combination");

    // The dialog edits the window's own plan selection. The grid does not follow until
    // plan_selection_changed() and build_combination() are called further down.
    Tf_fazh_set dialog(window->plan_selection(), window.get());
    dialog.show();
    child<QListWidget>(&dialog, "lb_using")->setCurrentRow(2);
    child<QPushButton>(&dialog, "b_right")->click();  // 方案3
    // The first removal shifted the rows up: the list now reads 1, 2, 4, 5, 6, 7 and so on, so row
    // 5 is 方案7 and not 方案6.
    child<QListWidget>(&dialog, "lb_using")->setCurrentRow(5);
    child<QPushButton>(&dialog, "b_right")->click();  // 方案7
    EXPECT_EQ(child<QListWidget>(&dialog, "lb_usable")->count(), 2);
    save_with_dialog(*window, &dialog, "fazh_set.png");
    dialog.accept();
    window->plan_selection_changed();
    window->build_combination();
    // 14 columns less the two removed plans. Plans close up: 方案1 and 方案2 are in columns 3 and 4,
    // and 方案4 moves to column 5.
    ASSERT_EQ(child<QTableWidget>(window.get(), "sg_fazh")->columnCount(), 12);
    EXPECT_EQ(child<QTableWidget>(window.get(), "sg_fazh")->horizontalHeaderItem(3)->text(), "方案1");
    EXPECT_EQ(child<QTableWidget>(window.get(), "sg_fazh")->horizontalHeaderItem(5)->text(), "方案4");

    // The short export has 4 columns, which is the 12 on the grid less the eight plans still in
    // use.
    EXPECT_EQ(window->combination_export(false).rows.front().size(), 4u);
    // A header row plus the 52 rows of the grid.
    EXPECT_EQ(window->combination_export(true).rows.size(), 53u);

    // The last plan in use stays.
    while (child<QListWidget>(&dialog, "lb_using")->count() > 1) {
        // accept() only hid the dialog, so its lists and buttons still work. Row 0 is selected
        // anew on each turn because a removal shifts the rest up.
        child<QListWidget>(&dialog, "lb_using")->setCurrentRow(0);
        child<QPushButton>(&dialog, "b_right")->click();
    }
    // One more removal with a single plan left must change nothing, and the last check shows that
    // it raises no message either.
    child<QListWidget>(&dialog, "lb_using")->setCurrentRow(0);
    child<QPushButton>(&dialog, "b_right")->click();
    EXPECT_EQ(child<QListWidget>(&dialog, "lb_using")->count(), 1);
    EXPECT_TRUE(rec.log.empty());
}

TEST_F(tf_fazh_test, custom_kill_needs_the_loaded_indicator) {
    // Index 3 is the custom kill. Without an indicator the window gives a message and puts the box
    // back to index 0.
    child<QComboBox>(window.get(), "cb_fabj_style")->setCurrentIndex(3);
    EXPECT_TRUE(rec.saw("请返回到提胆杀号中的自定义杀号面版中载入自定义杀号，才能使用些功能。"));
    EXPECT_EQ(child<QComboBox>(window.get(), "cb_fabj_style")->currentIndex(), 0);
    // The box is back on index 0 by now, so the filter button has to refuse with a message of its
    // own.
    window->findChild<QPushButton*>("b_fabj_selfzb_filter")->click();
    EXPECT_TRUE(rec.saw("请先在方案类型中选择自定义杀号"));

    rec.clear();
    // Once an indicator is set, the same choice of index 3 is accepted without a message.
    window->set_custom_indicator("z_hz%10");
    child<QComboBox>(window.get(), "cb_fabj_style")->setCurrentIndex(3);
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(rec.log.empty()) << rec.texts().front();
    // isVisible() is true only when the parents are shown too, which is why SetUp shows the
    // window.
    EXPECT_TRUE(child<QLineEdit>(window.get(), "e_fabj_zbm")->isVisible());
    EXPECT_EQ(child<QLineEdit>(window.get(), "e_fabj_zbm")->text(), "z_hz%10");
    EXPECT_EQ(child<QTableWidget>(window.get(), "sg_fabj")->horizontalHeaderItem(1)->text(), "杀号列表");
    save_screenshot(window.get(), "fazh_custom_kill");
}

TEST_F(tf_fazh_test, the_plans_page_entry_places_and_shows_the_one_window) {
    auto page = std::make_unique<Tf_tdsh>();
    page->handle_message(msg_lottery_changed);
    page->handle_message(msg_draws_changed);
    page->resize(1100, 700);
    // An open indicator analysis window is closed first.
    QWidget analysis;
    // A plain QWidget stands in for the analysis window, so the object name is all that
    // open_from() can recognise it by.
    analysis.setObjectName("f_zbpxz");
    analysis.show();
    Tf_fazh::open_from(*page);
    EXPECT_FALSE(analysis.isVisible());
    Tf_fazh& shown = Tf_fazh::instance();
    EXPECT_TRUE(shown.isVisible());
    // A 10-pixel margin on the right and at the bottom of the page control.
    const QTabWidget* pages = shown.findChild<QTabWidget*>("PageControl1");
    // QRect::right() is left + width - 1, hence the extra 1. At a width of 1100 the right edge is
    // 1089, and 1100 - 1089 - 1 = 10.
    EXPECT_EQ(shown.width() - pages->geometry().right() - 1, 10);
    EXPECT_EQ(shown.height() - pages->geometry().bottom() - 1, 10);
    EXPECT_EQ(shown.y(), 30);
    // The width is taken over from the page, which was resized to 1100 above.
    EXPECT_EQ(shown.width(), 1100);
    // No custom-kill file is loaded: 自定义杀号 cannot be chosen.
    EXPECT_EQ(child<QLineEdit>(&shown, "e_fabj_zbm")->text(), "");
    EXPECT_EQ(child<QTableWidget>(&shown, "sg_fabj")->rowCount(), 11);
    EXPECT_EQ(&Tf_fazh::instance(), &shown);
    // The window has to be deleted by hand here, while the page it was opened from still exists;
    // the next test then opens a new one under another owner.
    delete &shown;
    page.reset();
    kill_plans() = kill_plan_tables();
}

TEST_F(tf_fazh_test, the_one_window_belongs_to_the_main_window_and_closes_with_esc) {
    QWidget main_window;
    main_window.setObjectName("f_main");
    main_window.show();
    // Set before the window is opened, so that the window gets this owner as its parent.
    set_shared_dialog_owner(&main_window);
    auto page = std::make_unique<Tf_tdsh>();
    page->handle_message(msg_lottery_changed);
    page->handle_message(msg_draws_changed);
    Tf_fazh::open_from(*page);
    Tf_fazh& shown = Tf_fazh::instance();
    // A window of its own that the main window owns: it stays above it and goes with it.
    EXPECT_EQ(shown.parentWidget(), &main_window);
    // A QWidget with a parent is normally embedded in it; this one must have the parent and still
    // be a window of its own.
    EXPECT_TRUE(shown.isWindow());
    ASSERT_TRUE(shown.isVisible());
    QTest::keyClick(&shown, Qt::Key_Escape);
    EXPECT_FALSE(shown.isVisible());
    // Cleared before main_window goes out of scope, or the shared pointer would dangle. The
    // analysis of plans window is a child of main_window and is deleted with it, so there is no
    // delete here.
    set_shared_dialog_owner(nullptr);
    page.reset();
    kill_plans() = kill_plan_tables();
}

}  // namespace
