// The filtering run and the bet-list menu on screen over the real 双色球 history: the progress bar
// of a long run and its cancel button, the bets after a run, the list-mode dialog of 条件对错 that
// keeps its choice, and the bet editor, the printout and the clipboard through the menu entries.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>

#include <gtest/gtest.h>

#include "../combination_fixture.h"
#include "combination/ui/tf_zh.h"
#include "combination/ui/zh_dialogs.h"
#include "combination/zh_model.h"
#include "shell/messages_ids.h"
#include "shell/ui/tf_xgzh.h"
#include "support/ui/find_child.h"
#include "support/ui/screenshot.h"
#include "support/ui/when_open.h"
#include "zh_window_fixture.h"

namespace {

// Runs the filter and the bet menu in the combination window and compares the bets in combo_list
// and combo_count with what the labels, grid, clipboard and printout show. A click on the filter
// button returns only when the run is over, so the test watches it from a timer that fires
// meanwhile. Dialogs are handled the same way, by a callback registered with when_open before the
// entry is triggered. The progress bar is not reachable through the window, so it is looked up
// among the visible top-level widgets by its object name.
QProgressDialog* open_progress_bar() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* bar = qobject_cast<QProgressDialog*>(w);
            bar && bar->isVisible() && bar->objectName() == "job_progress")
            return bar;
    return nullptr;
}

class filter_run_window : public zh_window_fixture {
protected:
    // Takes the bet's number counted from 1, as in combo_list, while the view counts from 0.
    void select_grid_row(int row) {
        auto* grid = child<QTableView>(window.get(), "sg_zqresult");
        grid->selectRow(row - 1);
    }
};

TEST_F(filter_run_window, a_long_run_shows_its_progress_and_its_cancel_keeps_the_bets) {
    const std::vector<tcombo_row> kept = {{{1, 2, 3, 4, 5, 6, 0, 0}}, {{7, 8, 9, 10, 11, 12, 0, 0}}};
    ASSERT_TRUE(window->model().hand_over_bets(kept, true));
    // Walks the whole history for every candidate: long enough to be watched and stopped.
    custom_indicator_conds.append(indicator("count(mid(z_num1,z_num6)>5,0)", {}));
    // Exactly two of the numbers 1 to 7. This condition stays for the second run and alone decides
    // its count.
    number_group_conds.append(group({1, 2, 3, 4, 5, 6, 7}, {2}));
    // Waits, however busy the machine is, for the bar to show some progress; then cancels.
    bool seen = false;
    QTimer watch;
    watch.setInterval(50);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QProgressDialog* bar = open_progress_bar();
        // The bar may not be up yet or may still stand at 0; the timer then simply tries again 50
        // ms later.
        if (!bar || bar->value() <= 0) return;
        // Stopped before the picture and the cancel, so the timer can't fire a second time if
        // events are processed during them.
        watch.stop();
        seen = true;
        EXPECT_EQ(bar->labelText(), "正在过滤中，请稍候...");
        save_with_dialog(*window, bar, "f_zh_filter_running.png");
        for (QPushButton* b : bar->findChildren<QPushButton*>())
            if (b->text() == "取消") b->click();
    });
    watch.start();
    child<QPushButton>(window.get(), "b_filter")->click();
    // Needed if the run ended before any progress was seen: the timer would otherwise go on
    // firing.
    watch.stop();
    EXPECT_TRUE(seen);
    // A cancelled run must leave the two bets handed over at the start, not a partial result.
    EXPECT_EQ(combo_count, 2);
    EXPECT_EQ(label("l_zhgl_tzresult"), "投注结果：共2注");
    EXPECT_TRUE(messages.log.empty());

    // Drops the slow history condition, so the same button now runs to its end.
    custom_indicator_conds.count = 0;
    child<QPushButton>(window.get(), "b_filter")->click();
    // 21 pairs times 14,950 fours from the other 26 numbers. At 10,000 bets a page that is 31 full
    // pages and a part, so 32.
    EXPECT_EQ(combo_count, 313'950);  // C(7,2) x C(26,4)
    EXPECT_EQ(label("l_zhgl_tzresult"), "投注结果：共313950注");
    EXPECT_EQ(label("l_zh_pageinfo"), "第1页/ 32页");
    EXPECT_EQ(child<QTableView>(window.get(), "sg_zqresult")->model()->index(0, 1).data().toString(), "01");
    save_with_dialog(*window, nullptr, "f_zh_filter_done.png");
}

TEST_F(filter_run_window, the_list_mode_dialog_keeps_its_choice) {
    // The same dialog object serves every opening in this test, which is why a choice can carry
    // over from one run to the next.
    Tf_condchoice* dialog = shared_instance<Tf_condchoice>();
    when_open(dialog, [dialog] {
        EXPECT_TRUE(child<QRadioButton>(dialog, "rb_1")->isChecked());  // 全部显示 at first
        child<QRadioButton>(dialog, "rb_3")->click();
        if (!screenshot_folder().isEmpty()) {
            EXPECT_TRUE(dialog->grab().save(screenshot_folder() + "/f_condchoice.png"));
        }
        child<QPushButton>(dialog, "b_ok")->click();
    });
    EXPECT_EQ(Tf_condchoice::run({})->mode, 3);
    when_open(dialog, [dialog] {
        EXPECT_TRUE(child<QRadioButton>(dialog, "rb_3")->isChecked());
        dialog->reject();
    });
    // Rejecting gives an empty result rather than the mode that was still selected.
    EXPECT_FALSE(Tf_condchoice::run({}));
    // Puts the shared dialog back to its first choice, so the check at the top holds if the test
    // is repeated.
    when_open(dialog, [dialog] {
        child<QRadioButton>(dialog, "rb_1")->click();
        child<QPushButton>(dialog, "b_ok")->click();
    });
    EXPECT_EQ(Tf_condchoice::run({})->mode, 1);
}

TEST_F(filter_run_window, the_bet_menu_edits_copies_and_prints_through_its_dialogs) {
    const std::vector<tcombo_row> bets = {{{1, 7, 12, 23, 30, 33, 0, 0}}, {{2, 3, 4, 5, 6, 7, 0, 0}}};
    ASSERT_TRUE(window->model().hand_over_bets(bets, true));

    trigger("n_xgzh");  // no row chosen
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"请先在上边的列表中选择一组需要修改的号码"});
    select_grid_row(2);
    Tf_xgzh* editor = f_xgzh();
    when_open(editor, [editor] {
        EXPECT_EQ(editor->windowTitle(), "修改组号");
        EXPECT_FALSE(child<QLineEdit>(editor, "e_qs")->isVisible());
        EXPECT_EQ(child<QLineEdit>(editor, "e_zh")->text(), "02-03-04-05-06-07");
        child<QLineEdit>(editor, "e_zh")->setText("09-10-11-12-13-14");
        child<QPushButton>(editor, "b_ok")->click();
    });
    trigger("n_xgzh");
    // Only the second bet is rewritten; the two bytes after its six numbers stay zero.
    EXPECT_EQ(combo_list[2].bytes, (std::array<uint8_t, 8>{9, 10, 11, 12, 13, 14, 0, 0}));

    trigger("n_copyzh");
    // The copy already contains the edited bet, one bet a line with CR LF ends, unlike the
    // printout below, which is read back with plain line feeds.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "01 07 12 23 30 33\r\n09 10 11 12 13 14\r\n");

    Tf_printzh* separators = shared_instance<Tf_printzh>();
    when_open(separators, [&] {
        save_with_dialog(*window, separators, "f_printzh.png");
        child<QComboBox>(separators, "cb_redandred")->setCurrentText(",");
        child<QPushButton>(separators, "b_ok")->click();
    });
    trigger("n_printzh");
    // The viewer is still open when the trigger returns, so it is looked for afterwards instead of
    // through when_open.
    QDialog* viewer = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == "f_textview" && w->isVisible()) viewer = qobject_cast<QDialog*>(w);
    }
    // Has to stop the test here, since the viewer is dereferenced next.
    ASSERT_NE(viewer, nullptr);
    save_with_dialog(*window, viewer, "f_zh_printout.png");
    EXPECT_EQ(child<QPlainTextEdit>(viewer, "m_text")->toPlainText(), "01,07,12,23,30,33\n09,10,11,12,13,14\n");
    viewer->close();

    select_grid_row(1);
    trigger("N7");
    EXPECT_EQ(combo_count, 1);
    EXPECT_EQ(label("l_zhgl_tzresult"), "投注结果：共1注");
}

}  // namespace
