// The bet-list transforms, the notepad editor of the number groups and the "扩展条件" links on
// screen over the real 双色球 history: the dialogs through the menu, what they keep between uses,
// and the links that wait for the trend analysis window.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "../combination_fixture.h"
#include "../scratch_folder.h"
#include "combination/line_sets.h"
#include "combination/trend_tab_request.h"
#include "combination/ui/bet_transform_dialogs.h"
#include "combination/ui/extension_links_tab.h"
#include "combination/ui/group_notepad.h"
#include "combination/ui/tf_zh.h"
#include "combination/zh_model.h"
#include "platform/files.h"
#include "shell/dialog_requests.h"
#include "shell/messages_ids.h"
#include "support/ui/find_child.h"
#include "support/ui/screenshot.h"
#include "support/ui/when_open.h"
#include "zh_window_fixture.h"

namespace {

// Drives the bet-list dialogs, the notepad editor and the link labels by widget name in the real
// combination window, then checks the shared bet list and number_group_conds. For a dialog opened
// from the menu, the steps are handed to when_open first and the menu action is triggered
// afterwards, because the dialog runs inside that action. File names and answers for prompts are
// queued in messages beforehand and the texts shown are read back from it. Dialogs are shared
// instances that keep their contents between openings, which two of the tests rely on.
class bet_transforms_window : public zh_window_fixture {
protected:
    void TearDown() override {
        // The files, the chosen way and the result outlive the closing of the dialog, so without
        // this reset the next test would open it on the lists of this one.
        jqys_state() = {};
        zh_window_fixture::TearDown();
    }
    scratch_folder files;
};

TEST_F(bet_transforms_window, removing_typed_bets_through_the_menu_keeps_the_dialog_text) {
    // A row is eight bytes: six numbers, then zeros in the two places this lottery's bets leave
    // unused.
    const std::vector<tcombo_row> bets = {{{1, 2, 3, 4, 5, 6, 0, 0}}, {{7, 8, 9, 10, 11, 12, 0, 0}}};
    ASSERT_TRUE(window->model().hand_over_bets(bets, true));
    Tf_zq_lczh* dialog = shared_instance<Tf_zq_lczh>();
    when_open(dialog, [&] {
        child<QPlainTextEdit>(dialog, "m_delete")->setPlainText("01 02 03 04 05 06\n20 21");
        save_with_dialog(*window, dialog, "f_zq_lczh.png");
        child<QPushButton>(dialog, "b_ok")->click();
    });
    trigger("n_zq_lczh");
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"第2行号码组有误，请正确填入"});
    EXPECT_EQ(combo_count, 2);

    when_open(dialog, [&] {
        EXPECT_EQ(child<QPlainTextEdit>(dialog, "m_delete")->toPlainText(), "01 02 03 04 05 06\n20 21");
        child<QPlainTextEdit>(dialog, "m_delete")->setPlainText("01 02 03 04 05 06");
        child<QPushButton>(dialog, "b_ok")->click();
    });
    trigger("n_zq_lczh");
    EXPECT_EQ(combo_count, 1);
    EXPECT_EQ(child<QLabel>(window.get(), "l_zhgl_tzresult")->text(), "投注结果：共1注");
    // The kept lines come back as digits without blanks: "01 02 03 04 05 06" is returned as
    // "010203040506".
    EXPECT_EQ(Tf_zq_lczh::get_digit_lines(), std::vector<std::string>{"010203040506"});
}

TEST_F(bet_transforms_window, files_combine_in_the_dialog_and_the_result_becomes_the_bet_list) {
    write_file_atomic(files("a.txt"), "01 02 03 04 05 06\r\n07 08 09 10 11 12\r\n");
    write_file_atomic(files("b.txt"), "07 08 09 10 11 12\r\n13 14 15 16 17 18\r\n");
    // The queued names are used up in order, one for each press of b_add.
    messages.files = {files("a.txt"), files("b.txt")};
    Tf_jqys* dialog = shared_instance<Tf_jqys>();
    when_open(dialog, [&] {
        EXPECT_TRUE(child<QRadioButton>(dialog, "rb_jq")->isChecked());
        child<QPushButton>(dialog, "b_add")->click();
        child<QPushButton>(dialog, "b_add")->click();
        child<QRadioButton>(dialog, "rb_pq")->click();
        child<QPushButton>(dialog, "b_start")->click();
        EXPECT_EQ(child<QLabel>(dialog, "l_result_count")->text(), "注数：3");
        save_with_dialog(*window, dialog, "f_jqys.png");
        child<QPushButton>(dialog, "b_ok")->click();
    });
    trigger("n_jqys");
    EXPECT_EQ(combo_count, 3);
    // combo_list counts from 1, so entry 3 is the last bet, the line found in b.txt alone.
    EXPECT_EQ(combo_list[3].bytes, (std::array<uint8_t, 8>{13, 14, 15, 16, 17, 18, 0, 0}));

    // The list, the way and the result stay for the next opening; cancel changes nothing.
    when_open(dialog, [&] {
        EXPECT_EQ(child<QListWidget>(dialog, "ListBox1")->count(), 2);
        EXPECT_TRUE(child<QRadioButton>(dialog, "rb_pq")->isChecked());
        // Three result lines are joined by two line breaks, with none after the last.
        EXPECT_EQ(child<QPlainTextEdit>(dialog, "Memo1")->toPlainText().count('\n'), 2);
        child<QPushButton>(dialog, "b_cancel")->click();
    });
    trigger("n_jqys");
    EXPECT_EQ(combo_count, 3);
}

TEST_F(bet_transforms_window, the_notepad_editor_writes_back_only_a_list_that_reads) {
    child<QPushButton>(child<QWidget>(window.get(), "ts_zh_selfcond"), "b_chset_jsb")->click();
    auto* editor = shared_instance<Tf_chset_jsb>();
    ASSERT_TRUE(editor->isVisible());
    // The editor is not modal, so the click returns while it is open and the test works on it
    // directly instead of through when_open.
    EXPECT_FALSE(editor->isModal());
    auto* memo = child<QPlainTextEdit>(editor, "m_chset");
    EXPECT_EQ(memo->toPlainText(), "");
    memo->setPlainText("01 02=1\n\n05 06\n");
    child<QPushButton>(editor, "Button3")->click();  // 前后倒置 stops at the line without separator
    EXPECT_EQ(memo->toPlainText(), "1=01 02\n05 06");
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"第2行没有=或:作为分隔符"});

    Tf_text* text = shared_instance<Tf_text>();
    when_open(text, [&] {
        EXPECT_EQ(text->windowTitle(), "统一设置出号个数");
        EXPECT_EQ(child<QLabel>(text, "l_text")->text(), "出号个数");
        child<QLineEdit>(text, "e_text")->setText("2");
        child<QPushButton>(text, "b_ok")->click();
    });
    child<QPushButton>(editor, "Button6")->click();
    // The typed 2 replaces what stands right of the separator in the first line and is appended
    // with "=" to the second, which had none.
    EXPECT_EQ(memo->toPlainText(), "1=2\n05 06=2");
    // The text carries no tolerance up to here; after this button the second group is written back
    // with tolerance 1.
    child<QPushButton>(editor, "Button5")->click();
    save_with_dialog(*window, editor, "f_chset_jsb.png");
    child<QPushButton>(editor, "b_ok")->click();  // 写回
    EXPECT_FALSE(editor->isVisible());
    // The groups count from 1, so index 2 is the second line, "05 06".
    ASSERT_EQ(number_group_conds.count, 2);
    EXPECT_EQ(number_group_conds[2].number_count, 2);
    EXPECT_EQ(number_group_conds[2].tolerance, 1);
    auto* list = child<QListWidget>(window.get(), "lb_selfcond");
    EXPECT_EQ(list->count(), 2);

    // 载入 on the tab, replacing the list with the file's.
    write_file_atomic(files("g.chs"), "05,01:3 容错\r\n");
    messages.files.push_back(files("g.chs"));
    messages.answers.push_back(answer::yes);
    child<QPushButton>(child<QWidget>(window.get(), "ts_zh_selfcond"), "b_chset_dr")->click();
    ASSERT_EQ(number_group_conds.count, 1);
    // The file names 05 before 01, yet the second number is 5: a group holds its numbers in
    // ascending order.
    EXPECT_EQ(number_group_conds[1].number(2), 5);
    EXPECT_EQ(list->count(), 1);
}

TEST_F(bet_transforms_window, the_links_wait_for_the_trend_window_and_then_open_its_tab) {
    auto* tabs = child<QTabWidget>(window.get(), "PageControl2");
    tabs->setCurrentIndex(tabs->count() - 1);
    auto* hns = child<QLabel>(window.get(), "l_hns");
    EXPECT_EQ(hns->text(), "通过行列式图表设置行列条件");
    // Nothing provides trend_tab_request yet, so the link is greyed out and its tooltip has to
    // carry the explanation.
    EXPECT_FALSE(hns->isEnabled());
    EXPECT_FALSE(hns->toolTip().isEmpty());
    save_with_dialog(*window, nullptr, "ts_extend.png");

    std::vector<std::string> opened;
    // The provider that was there before is kept and put back at the end. The lambda holds a
    // reference to the local list opened, which must not be called after the test returns.
    const auto previous = provide<trend_tab_request>([&](const trend_tab_request& r) { opened.push_back(r.tab); });
    {
        // A second tab is made while the request has a provider, and its labels are enabled. The
        // inner scope destroys it before the provider is put back.
        extension_links_tab links;
        links.show();
        auto* label = child<QLabel>(&links, "l_hns");
        EXPECT_TRUE(label->isEnabled());
        QTest::mouseClick(label, Qt::LeftButton);
        QTest::mouseClick(child<QLabel>(&links, "l_xtzs"), Qt::LeftButton);
    }
    provide<trend_tab_request>(previous);
    EXPECT_EQ(opened, (std::vector<std::string>{"ts_hns", "ts_zbzhxt"}));
}

}  // namespace
