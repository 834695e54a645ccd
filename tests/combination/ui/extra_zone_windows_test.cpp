// The second-zone pages on screen: 蓝号过滤 over the real 双色球 history (a ticked condition, the
// run, the result list, the hint of its custom list), 副区过滤 over a five-and-two history, and
// 双区匹配 with its matching, the prize dialog filled from a typed issue and the prize column.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolTip>

#include <gtest/gtest.h>

#include "../combination_fixture.h"
#include "combination/extra_zone_pages.h"
#include "combination/ui/tf_checkreward.h"
#include "combination/ui/tf_zh.h"
#include "combination/zh_inbox.h"
#include "combination/zh_model.h"
#include "shell/messages_ids.h"
#include "support/ui/find_child.h"
#include "support/ui/when_open.h"

namespace {

// These tests drive the second-zone pages through a real window: a history is set, open() builds
// the window and sends it msg_draws_changed, show_tab() brings a page up, and controls found by
// object name are clicked. Results are read back from the widgets. The conditions, results and
// bets live in globals outside the window, so what one test leaves there would reach the next
// unless it is cleared. Pictures are written only when ORVANTA_SCREENSHOTS names a folder.
QString screenshot_folder() { return QString::fromLocal8Bit(qgetenv("ORVANTA_SCREENSHOTS")); }

// The mouse moved to `at` of the list's lines.
void move_mouse(QListWidget* list, QPoint at) {
    // Sent straight to the viewport, so the real cursor plays no part, and sendEvent returns only
    // after the list has handled it: the hint can be checked on the very next line.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(list->viewport()->mapToGlobal(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &move);
}

// Without a screenshot folder this does nothing. A picture that can't be written fails the test
// but doesn't stop it.
void save(QWidget* w, const QString& name) {
    if (!screenshot_folder().isEmpty()) {
        EXPECT_TRUE(w->grab().save(screenshot_folder() + "/" + name));
    }
}

class extra_zone_windows : public combination_fixture {
protected:
    // Call it after the lottery type and draws are set, since msg_draws_changed makes the window
    // read them. The messages are cleared last, so a test sees only what its own steps cause.
    void open() {
        window = std::make_unique<Tf_zh>();
        window->handle_message(msg_draws_changed);
        window->resize(1260, 660);
        window->show();
        messages.clear();
    }
    void show_tab(const char* name) {
        auto* tabs = child<QTabWidget>(window.get(), "p_hmzh");
        tabs->setCurrentWidget(child<QWidget>(window.get(), name));
    }
    // The window goes first, so no page is still showing the lists while they are emptied, and the
    // base fixture takes its own state down last.
    void TearDown() override {
        window.reset();
        extra_result_count() = 0;
        double_zone_page().rows.clear();
        combination_fixture::TearDown();
    }
    std::unique_ptr<Tf_zh> window;
};

TEST_F(extra_zone_windows, the_blue_page_runs_its_ticked_conditions) {
    use_ssq();
    open();
    show_tab("ts_lhgl");
    QWidget* page = child<QWidget>(window.get(), "ts_lhgl");
    // The count below holds only if the prime box is the sole condition, so whatever the page had
    // ticked is reset first.
    child<QPushButton>(page, "b_lhgl_reset")->click();
    auto* prime = child<QCheckBox>(page, "cb_bluezh");
    prime->click();
    EXPECT_TRUE(child<QComboBox>(page, "combo_bluezh")->isEnabled());
    auto* two = child<QCheckBox>(page, "cb_bluetwojz");
    two->click();
    EXPECT_EQ(child<QLineEdit>(page, "e_bluetwojzto")->text(), "16");
    // The second click unticks the box again: it was ticked only to see its upper bound filled
    // with 16, and must not narrow the run.
    two->click();
    child<QPushButton>(page, "b_bluefilter")->click();
    auto* list = child<QListWidget>(page, "lb_bluefilter");
    // Of the blue numbers 1 to 16 the run keeps 01 02 03 05 07 11 13. That makes seven because 1
    // is counted with the primes, and it puts 07 at index 4.
    ASSERT_EQ(list->count(), 7);
    EXPECT_EQ(list->item(4)->text(), "07");
    EXPECT_EQ(child<QLabel>(page, "l_lhgl_tzresult")->text(), "过滤结果：共7个");
    save(window.get(), "ts_lhgl.png");
}

TEST_F(extra_zone_windows, the_blue_custom_list_hints_the_formula_of_the_line_under_the_mouse) {
    use_ssq();
    open();
    blue_indicator_conds.append(indicator("f_num1%2", {0}, "蓝奇偶"));
    blue_indicator_conds.append(indicator("f_num1%3", {1, 2}));
    // One line for each condition, in the same order, because the hint finds its formula by row.
    // The lines are written directly into the model, so this has to come before the page is shown.
    window->model().lines(zh_list::blue) = {"蓝奇偶 取值: 0 ", "f_num1%3 取值: 1 2 "};
    show_tab("ts_lhgl");  // the page shows the lists as it comes up
    QWidget* page = child<QWidget>(window.get(), "ts_lhgl");
    child<QTabWidget>(page, "pc_lhgl")->setCurrentWidget(child<QWidget>(page, "ts_lhgl_selfzb"));
    auto* list = child<QListWidget>(page, "lb_lhgl_selfzb");
    ASSERT_EQ(list->count(), 2);

    // The formula, not the line's caption, and at once.
    move_mouse(list, list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(QToolTip::text(), "该指标代码是：f_num1%2");
    move_mouse(list, list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(QToolTip::text(), "该指标代码是：f_num1%3");
    // The text is also left as the list's own tooltip, which is what the check below the last line
    // looks at.
    EXPECT_EQ(list->toolTip(), "该指标代码是：f_num1%3");
    save(window.get(), "ts_lhgl_selfzb.png");

    // Below the last line the list has no hint.
    const QRect last = list->visualItemRect(list->item(1));
    // Makes sure there is empty space under the last line; otherwise the next point would lie
    // outside the viewport and prove nothing.
    ASSERT_LT(last.bottom() + 5, list->viewport()->height());
    move_mouse(list, QPoint(last.center().x(), last.bottom() + 5));
    EXPECT_TRUE(list->toolTip().isEmpty());
}

TEST_F(extra_zone_windows, the_second_zone_page_lists_its_pairs) {
    set_type("大乐透", true, "前区", "后区");
    use_draws(5, 2, {{1, 2, 3, 4, 5, 3, 7}, {6, 7, 8, 9, 10, 1, 12}}, 1, 35, 12);
    // A global that the fixture's TearDown here doesn't restore, so the test keeps the old value
    // and puts it back at its end.
    const int saved_extra_min = type_extra_min;
    type_extra_min = 1;
    open();
    show_tab("ts_fqgl");
    QWidget* page = child<QWidget>(window.get(), "ts_fqgl");
    child<QPushButton>(page, "b_fqgl_reset")->click();
    child<QPushButton>(page, "b_fqgl_start")->click();
    auto* grid = child<QTableView>(page, "sg_fqresult");
    // Two numbers out of 12 give 12 x 11 / 2 = 66 pairs, and the header is row 0 of the model,
    // hence 67. The last pair, 11 12, is then at row 66.
    EXPECT_EQ(grid->model()->rowCount(), 67);
    EXPECT_EQ(grid->model()->index(0, 1).data().toString(), "副号一");
    EXPECT_EQ(grid->model()->index(66, 2).data().toString(), "12");
    EXPECT_EQ(child<QLabel>(page, "l_fqgl_tzresult")->text(), "投注结果：共66注");
    EXPECT_EQ(window->windowTitle(), "vava  已得到符合条件的副号组有66个");
    EXPECT_EQ(child<QPlainTextEdit>(page, "m_fqkxhm")->toPlainText().left(6), "01 02 ");
    save(window.get(), "ts_fqgl.png");
    // Numbers another window hands over show in the memos at once.
    combination_inbox().set_extra_numbers(true, 1, 12, std::vector<int32_t>{3, 9}, "3  9  ");
    // The memo shows the handed-over text as it came, double spaces included, not the numbers
    // formatted anew as 03 09.
    EXPECT_EQ(child<QPlainTextEdit>(page, "m_fqdm")->toPlainText(), "3  9  ");
    type_extra_min = saved_extra_min;
}

TEST_F(extra_zone_windows, pages_and_second_zone_lists_follow_what_other_windows_hand_over) {
    use_ssq();
    open();
    auto* pages = child<QTabWidget>(window.get(), "p_hmzh");
    auto* conditions = child<QTabWidget>(window.get(), "PageControl2");
    zh_inbox zh = combination_inbox();
    // Replaced while another page may be in front; the list is only checked once switch_pages has
    // brought its page up.
    zh.replace_extra_results(std::vector<int32_t>{1, 2, 16});
    zh.switch_pages("ts_lhgl");
    EXPECT_EQ(pages->currentWidget(), child<QWidget>(window.get(), "ts_lhgl"));
    auto* results = child<QListWidget>(child<QWidget>(window.get(), "ts_lhgl"), "lb_bluefilter");
    ASSERT_EQ(results->count(), 3);
    EXPECT_EQ(results->item(2)->text(), "16");
    // Shown again while the page is in front, the list follows.
    zh.replace_extra_results(std::vector<int32_t>{5});
    ASSERT_EQ(results->count(), 1);
    EXPECT_EQ(results->item(0)->text(), "05");

    // The first name picks the page, the second the condition tab inside it.
    zh.switch_pages("ts_zqgl", "ts_zh_selfcond");
    EXPECT_EQ(pages->currentWidget()->objectName(), "ts_zqgl");
    EXPECT_EQ(conditions->currentWidget(), child<QWidget>(window.get(), "ts_zh_selfcond"));
    // 双色球 has no 副区过滤 page: asking for it leaves the window where it is.
    zh.switch_pages("ts_fqgl");
    EXPECT_EQ(pages->currentWidget()->objectName(), "ts_zqgl");
    // The user's own choice of page is what the next change keeps.
    pages->setCurrentWidget(child<QWidget>(window.get(), "ts_sqzh"));
    // An empty page name changes the condition tab alone.
    zh.switch_pages({}, "ts_zh_selfzb");
    EXPECT_EQ(pages->currentWidget(), child<QWidget>(window.get(), "ts_sqzh"));
    EXPECT_EQ(conditions->currentWidget(), child<QWidget>(window.get(), "ts_zh_selfzb"));
    // TearDown resets the result count but not these lines, so they are emptied here.
    blue_page().result_lines.clear();
}

TEST_F(extra_zone_windows, the_double_zone_page_matches_and_checks_prizes) {
    use_ssq();
    open();
    combo_list.ensure_rows(5);
    // Rows count from 1. All five bets share 1 to 5 and differ in the sixth number, 6 to 10, so
    // only the first can hit all six below.
    for (int32_t r = 1; r <= 5; ++r) combo_list[r].bytes = {1, 2, 3, 4, 5, static_cast<uint8_t>(5 + r)};
    combo_count = 5;
    extra_result_count() = 0;
    append_extra_result(1);
    append_extra_result(2);
    show_tab("ts_sqzh");
    QWidget* page = child<QWidget>(window.get(), "ts_sqzh");
    child<QPushButton>(page, "b_kszh")->click();
    auto* grid = child<QTableView>(page, "sg_sqzh");
    ASSERT_EQ(grid->model()->rowCount(), 6);
    // The two blue numbers are dealt out in turn: bets 1 to 5 get 01 02 01 02 01, so the third has
    // 01.
    EXPECT_EQ(grid->model()->index(3, 7).data().toString(), "01");
    EXPECT_TRUE(grid->isColumnHidden(8));

    // The issue of the newest draw fills both edits at once.
    const std::string issue = std::to_string(work_set.row(work_set.record_count()).fields[0]);
    auto* dialog = shared_instance<Tf_checkreward>();
    // Registered before the click that opens the dialog, because the callback has to fill it in
    // and close it while it is open.
    when_open(dialog, [&] {
        child<QLineEdit>(dialog, "me_qs")->setText(QString::fromStdString(issue));
        EXPECT_FALSE(child<QLineEdit>(dialog, "e_zh")->text().trimmed().isEmpty());
        // The drawn numbers are overwritten with fixed ones, so the prizes don't depend on which
        // draw is newest.
        child<QLineEdit>(dialog, "e_zh")->setText("01-02-03-04-05-06");
        child<QLineEdit>(dialog, "e_spec")->setText("01");
        save(dialog, "f_checkreward.png");
        child<QPushButton>(dialog, "b_ok")->click();
    });
    child<QPushButton>(page, "Button14")->click();
    EXPECT_FALSE(grid->isColumnHidden(8));
    EXPECT_EQ(grid->model()->index(1, 8).data().toString(), "一等奖");
    // Against 01 to 06 with blue 01, bet 1 hits everything. Bets 3 and 5 have five reds and the
    // blue, third prize; bets 2 and 4 have five reds only, fourth prize.
    EXPECT_EQ(child<QPlainTextEdit>(page, "m_reward")->toPlainText().toStdString(),
              "一等奖:1个;二等奖:0个;三等奖:2个;四等奖:2个;五等奖:0个;六等奖:0个;未中奖:0个");
    save(window.get(), "ts_sqzh.png");
}

}  // namespace
