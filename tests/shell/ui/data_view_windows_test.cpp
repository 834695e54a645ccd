// The play-way, draw-order and lottery-type windows driven by their buttons, and the lottery type
// switched in the running program: 双色球 to 3D (its real history imported) and back, each type
// showing its own draws in the maintenance grid and the status line.
//
// With ORVANTA_SCREENSHOTS set, each window is also saved there as a PNG to be looked at.
#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include <vector>

#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "store/settings.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/text_codec.h"
#include "shell/messages_ids.h"
#include "shell/playway_list.h"
#include "shell/ui/placeholder_page.h"
#include "shell/ui/tf_cpstyle.h"
#include "shell/ui/tf_gxsjq.h"
#include "shell/ui/tf_main.h"
#include "shell/ui/tf_perm_style.h"
#include "shell/ui/tf_playway.h"
#include "support/platform/recording_messages.h"
#include "support/platform/test_folder.h"
#include "support/store/work_set_fixture.h"
#include "support/ui/find_child.h"
#include "support/ui/when_open.h"
#include "support/ui/screenshot.h"
#include "support/store/saved_store_state.h"
#include "support/shell/ui/main_window_page.h"
#include "support/shell/ui/menu_entry.h"

namespace {

// Runs the play-way, draw-order and lottery-type windows, alone and from the main window's menu,
// and checks the files, globals, page messages and status labels they change. Dialog clicks are
// registered with when_open(), then run() or a menu entry opens the window and returns after it is
// closed. Answers and file names for later prompts are queued in rec beforehand. The tests write
// into a program folder of their own, and the play-way list, lottery types and current type are
// saved in SetUp and restored in TearDown.
class data_view_windows_test : public program_folder_test {
    // Declared before the other members, so it is destroyed after them, once TearDown has run.
    saved_store_state kept_;  // the store's globals as the test found them, put back after it
protected:
    void SetUp() override {
        program_folder_test::SetUp();
        saved_entries_ = playway_entries();
        saved_types_ = lottery_types;
        saved_type_ = cur_lottery_type;
    }
    void TearDown() override {
        // The globals go back before the base class ends its part, the reverse of the order in
        // SetUp.
        playway_entries() = saved_entries_;
        lottery_types = saved_types_;
        cur_lottery_type = saved_type_;
        program_folder_test::TearDown();
    }
    recording_messages rec;

private:
    std::vector<std::string> saved_entries_;
    std::array<tcpstyle, lottery_type_slots> saved_types_;
    uint8_t saved_type_ = 0;
};

// Starting the main window in a folder without a list is enough to write one, with the original
// play way as its single line.
TEST_F(data_view_windows_test, a_first_start_creates_the_play_way_list) {
    Tf_main w;
    w.show();
    // The file is compared as bytes: GBK text, the name and its positions separated by blanks, and
    // a CRLF at the end of the line.
    EXPECT_EQ(read_file_bytes(path("save/cpplaywayset.cps")), utf8_to_gbk("原始玩法      123456+7") + "\r\n");
    // Closing the main window asks a question, so the answer has to be queued before close().
    rec.answers.push_back(answer::yes);
    EXPECT_TRUE(w.close());
}

// The current entry is found by its positions: 12345 matches the second line, so row 1 is selected
// and its name and positions fill the edits.
TEST_F(data_view_windows_test, the_play_way_dialog_selects_the_current_entry_and_returns_the_chosen_one) {
    playway_entries() = {"原始玩法      123456", "前五      12345", "空位"};
    std::optional<playway_result> r;
    when_open(f_playway(), [] {
        EXPECT_EQ(f_playway()->windowTitle(), "玩法设置(双击列表可进行快速选择)");
        auto* list = child<QListWidget>(f_playway(), "ListBox1");
        EXPECT_EQ(list->currentRow(), 1);
        EXPECT_EQ(child<QLineEdit>(f_playway(), "e_name")->text(), "前五");
        EXPECT_EQ(child<QLineEdit>(f_playway(), "e_site")->text(), "12345");
        save_screenshot(f_playway(), "f_playway");
        list->setCurrentRow(0);  // the keyboard moves the selection: the edits follow
        EXPECT_EQ(child<QLineEdit>(f_playway(), "e_site")->text(), "123456");
        child<QPushButton>(f_playway(), "b_ok")->click();
    });
    r = Tf_playway::run({"12345"});
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->name, "原始玩法");
    EXPECT_EQ(r->site, "123456");
    // The list is written when the dialog ends, including the line without positions, which stays
    // as it is.
    EXPECT_EQ(read_file_bytes(path("save/cpplaywayset.cps")),
              utf8_to_gbk("原始玩法      123456\r\n前五      12345\r\n空位\r\n"));
}

// An entry without positions cannot be chosen, and leaving by cancel drops the choice but not the
// edits made to the list.
TEST_F(data_view_windows_test, empty_positions_keep_the_dialog_open_and_a_cancel_still_writes_the_list) {
    playway_entries() = {"原始玩法      123456", "名字 "};
    std::optional<playway_result> r;
    when_open(f_playway(), [this] {
        auto* list = child<QListWidget>(f_playway(), "ListBox1");
        // The signal is emitted directly, as a double click on the row would do; here it must be
        // refused and not close the dialog.
        emit list->itemDoubleClicked(list->item(1));  // no positions after the name
        EXPECT_TRUE(f_playway()->isVisible());
        EXPECT_TRUE(rec.saw("数据位置文本框内不能为空!"));
        child<QLineEdit>(f_playway(), "e_name")->setText("后三");
        child<QLineEdit>(f_playway(), "e_site")->setText("456");
        // Adds the name and positions in the edits as a third line; the cancel that follows still
        // writes it to the file.
        child<QPushButton>(f_playway(), "b_add")->click();
        EXPECT_EQ(list->count(), 3);
        child<QPushButton>(f_playway(), "b_cancel")->click();
    });
    // No entry has the positions 9, so the dialog opens without a matching play way.
    r = Tf_playway::run({"9"});
    EXPECT_FALSE(r.has_value());
    EXPECT_EQ(read_file_bytes(path("save/cpplaywayset.cps")),
              utf8_to_gbk("原始玩法      123456\r\n名字 \r\n后三      456\r\n"));
}

TEST_F(data_view_windows_test, the_draw_order_dialog_shows_the_stored_order_and_returns_the_checked_one) {
    when_open(f_perm_style(), [] {
        EXPECT_TRUE(child<QRadioButton>(f_perm_style(), "rb_zx")->isChecked());
        EXPECT_EQ(child<QRadioButton>(f_perm_style(), "rb_dx")->text(), "单选排列方式，即按开奖号码实际顺序排列");
        save_screenshot(f_perm_style(), "f_perm_style");
        child<QRadioButton>(f_perm_style(), "rb_dx")->click();
        child<QPushButton>(f_perm_style(), "b_ok")->click();
    });
    // The stored order 1 is the group order, rb_zx; the click on rb_dx turns it into 0.
    const auto r = Tf_perm_style::run({1});
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->permstyle, 0);
    when_open(f_perm_style(), [] { child<QPushButton>(f_perm_style(), "b_cancel")->click(); });
    EXPECT_FALSE(Tf_perm_style::run({0}).has_value());
}

// The window reports a chosen slot even when left through its close box, and tells apart choosing
// a slot from saving its definition.
TEST_F(data_view_windows_test, the_type_editor_shows_the_slots_and_always_closes_with_ok) {
    // Gives the slots their default names, such as 自定义彩种0 for slot 0, before slot 3 is changed.
    reset_lottery_types();
    lottery_types[3].name = "七乐彩";
    lottery_types[3].has_extra = 0;
    const uint8_t before = cur_lottery_type;
    when_open(f_cpstyle(), [] {
        EXPECT_TRUE(child<QRadioButton>(f_cpstyle(), "rb3")->isChecked());
        EXPECT_EQ(child<QRadioButton>(f_cpstyle(), "rb3")->text(), "七乐彩");
        EXPECT_EQ(child<QRadioButton>(f_cpstyle(), "rb0")->text(), "自定义彩种0");
        EXPECT_TRUE(child<QRadioButton>(f_cpstyle(), "rb6")->isVisibleTo(f_cpstyle()));
        EXPECT_FALSE(child<QRadioButton>(f_cpstyle(), "rb7")->isVisibleTo(f_cpstyle()));
        EXPECT_EQ(child<QLineEdit>(f_cpstyle(), "e_cpmm")->text(), "七乐彩");
        EXPECT_FALSE(child<QComboBox>(f_cpstyle(), "combo_spec_to")->isEnabled());
        // Slot 3 has no extra number, so the extra range starts disabled; ticking the box enables
        // it at once, before anything is saved.
        child<QCheckBox>(f_cpstyle(), "cb_hasspec")->click();
        EXPECT_TRUE(child<QComboBox>(f_cpstyle(), "combo_spec_to")->isEnabled());
        child<QRadioButton>(f_cpstyle(), "rb5")->click();
        f_cpstyle()->close();  // the close box
    });
    const auto r = Tf_cpstyle::run({3});
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->chosen_slot, 5);
    // The box was ticked but Button1 was not clicked, so nothing counts as saved.
    EXPECT_FALSE(r->saved);
    EXPECT_EQ(cur_lottery_type, before);  // the caller switches, not the window
}

// Sets slot `slot` up as a digit game of three numbers 0..9 in the open type editor and saves it.
void make_digit_game(int slot, const char* name) {
    // The slot comes first, because choosing one loads its own values into the fields filled in
    // below.
    child<QRadioButton>(f_cpstyle(), ("rb" + std::to_string(slot)).c_str())->click();
    child<QLineEdit>(f_cpstyle(), "e_cpmm")->setText(QString::fromUtf8(name));
    child<QComboBox>(f_cpstyle(), "combo_ltorsz")->setCurrentText("数字型");
    child<QComboBox>(f_cpstyle(), "combo_zhgs")->setCurrentText("3");
    child<QComboBox>(f_cpstyle(), "combo_zh_from")->setCurrentText("0");
    child<QComboBox>(f_cpstyle(), "combo_zh_to")->setCurrentText("9");
    child<QCheckBox>(f_cpstyle(), "cb_hasspec")->setChecked(false);
    child<QPushButton>(f_cpstyle(), "Button1")->click();
}

// Changes the play way and then the draw order through the menu, and follows each change into the
// work set, the settings, the status line and the messages a page receives.
TEST_F(data_view_windows_test, play_way_and_order_change_the_running_program_s_view_and_tell_every_page) {
    // The history has to be in place before the main window is created, which loads the draws of
    // type 0.
    write_history_file(path("database/basedata0.rec"), "ssq.txt");
    Tf_main w;
    w.show();
    auto* zh = dynamic_cast<placeholder_page*>(page_of(w, "f_zh"));
    ASSERT_NE(zh, nullptr);
    // The type starts with its original play way, all seven numbers.
    EXPECT_EQ(work_main_count, 6);
    EXPECT_EQ(work_extra_count, 1);
    // Remembers how many messages came during the start, so that the comparison below covers just
    // those caused by the play way.
    const std::size_t heard = zh->received().size();

    when_open(f_playway(), [] {
        // The list's 原始玩法 is the current play way.
        EXPECT_EQ(child<QListWidget>(f_playway(), "ListBox1")->currentRow(), 0);
        EXPECT_EQ(child<QLineEdit>(f_playway(), "e_site")->text(), "123456+7");
        child<QLineEdit>(f_playway(), "e_name")->setText("红号玩法");
        // Leaving out +7 drops the extra number: the work set keeps its 6 main numbers and goes
        // from 1 extra to 0.
        child<QLineEdit>(f_playway(), "e_site")->setText("123456");
        child<QPushButton>(f_playway(), "b_ok")->click();
    });
    choose_menu_entry(w, "n_cpdatainfo_playway");
    EXPECT_EQ(work_main_count, 6);
    EXPECT_EQ(work_extra_count, 0);
    EXPECT_EQ(cpdatainfo.types[0].str_playway_site, "123456");
    // The order counts as well as the set: the pages hear of the lottery change before the draws
    // and the settings.
    EXPECT_EQ(std::vector<int>(zh->received().begin() + static_cast<std::ptrdiff_t>(heard), zh->received().end()),
              (std::vector<int>{msg_lottery_changed, msg_draws_changed, msg_settings_loaded}));
    EXPECT_EQ(child<hover_label>(&w, "l_status2_info2")->text().toStdString(),
              "自定义彩种0  红号玩法  无间隔  单选排列  无变换");

    when_open(f_perm_style(), [] {
        child<QRadioButton>(f_perm_style(), "rb_zx")->click();
        child<QPushButton>(f_perm_style(), "b_ok")->click();
    });
    choose_menu_entry(w, "n_perm_style");
    EXPECT_NE(child<hover_label>(&w, "l_status2_info2")->text().toStdString().find("组选排列"), std::string::npos);
    EXPECT_EQ(cpdatainfo.types[0].b_permstyle, 1);
    EXPECT_EQ(zh->received().back(), msg_draws_changed);
    // Three messages came from the play way and two more from the draw order, which makes five
    // since the start.
    EXPECT_EQ(zh->received().size(), heard + 5);
    rec.answers.push_back(answer::yes);
    EXPECT_TRUE(w.close());
}

// Adds a named type 0 with a real history and two helpers: choose_type() switches through the type
// editor, and grid_summary() reads what the maintenance grid shows for the current type. Both
// files are written in SetUp, before a test creates its main window.
class type_switch_test : public data_view_windows_test {
protected:
    void SetUp() override {
        data_view_windows_test::SetUp();
        reset_lottery_types();
        lottery_types[0].name = "双色球";
        save_lottery_types();
        write_history_file(path("database/basedata0.rec"), "ssq.txt");
    }
    // Chooses slot in the type editor (after `edit` ran in it) and closes it.
    void choose_type(Tf_main& w, int slot, const std::function<void()>& edit = {}) {
        // The editing step may move to another slot, so the wanted slot is clicked after it and
        // decides the result.
        when_open(f_cpstyle(), [slot, edit] {
            if (edit) edit();
            child<QRadioButton>(f_cpstyle(), ("rb" + std::to_string(slot)).c_str())->click();
            save_screenshot(f_cpstyle(), "f_cpstyle");
            child<QPushButton>(f_cpstyle(), "b_ok")->click();
        });
        choose_menu_entry(w, "n_cpstyle");
    }
    // The maintenance grid's row count and its last row's issue and numbers, read while it is open.
    std::string grid_summary(Tf_main& w, const std::function<void()>& act = {}) {
        std::string summary;
        // Capturing by reference works because choose_menu_entry() below returns after the window
        // has closed, while summary still exists.
        when_open(f_gxsjq(), [&] {
            // Runs before the model is read, so an import done here already shows in the summary.
            if (act) act();
            const QAbstractItemModel* m = child<QTableView>(f_gxsjq(), "sg_sjk")->model();
            const int last = m->rowCount() - 1;
            summary = std::to_string(m->rowCount()) + ":";
            // Column 0 is left out; the rest gives, for example, "3493: 2026096 01 04 16 22 26 31
            // 04", the row count followed by the last draw.
            for (int c = 1; c < m->columnCount(); ++c)
                summary += " " + m->index(last, c).data().toString().toStdString();
            child<QPushButton>(f_gxsjq(), "b_return")->click();
        });
        choose_menu_entry(w, "n_gxsjq");
        return summary;
    }
    static std::string text(const QLabel* l) { return l->text().toStdString(); }
};

// Goes from type 0 to 1, back to 0 and to 1 again. The last two switches import nothing, so the
// draws they show must come from what was stored for each type.
TEST_F(type_switch_test, from_the_double_colour_ball_to_3d_and_back_each_type_keeps_its_own_history) {
    Tf_main w;
    w.show();
    EXPECT_EQ(grid_summary(w), "3493: 2026096 01 04 16 22 26 31 04");
    // rfind with position 0 returns 0 only if the text starts with this prefix, so whatever
    // follows the numbers is not compared.
    EXPECT_EQ(text(child<hover_label>(&w, "l_status2_info1")).rfind(" 期号:2026096 奖号:01,04,16,22,26,31-04", 0), 0u);

    // Slot 1 is defined and saved as 3D in the same visit to the editor that switches to it.
    choose_type(w, 1, [] { make_digit_game(1, "3D"); });
    EXPECT_EQ(cur_lottery_type, 1);
    EXPECT_EQ(type_main_count, 3);
    // A type never used before starts with its original play way, without a word.
    EXPECT_EQ(cpdatainfo.types[1].str_playway_site, "123");
    // Reaching a type without a stored play way must not bring up the message about missing
    // positions.
    for (const std::string& shown : rec.texts()) EXPECT_EQ(shown.find("没有玩法位置"), std::string::npos) << shown;
    EXPECT_EQ(text(child<hover_label>(&w, "l_status2_info2")), "3D  原始玩法  无间隔  单选排列  无变换");
    EXPECT_EQ(text(child<hover_label>(&w, "l_status2_info1")), "");  // no draws of 3D yet
    EXPECT_TRUE(file_exists(path("database/basedata1.rec")));

    // Both prompts of the import take their replies from these queues, so they are filled before
    // the button is clicked.
    rec.files.push_back(test_data_path("fc3d.txt"));
    rec.answers.push_back(answer::no);  // the file has no extra numbers
    EXPECT_EQ(grid_summary(w, [] { child<QPushButton>(f_gxsjq(), "b_adddr2")->click(); }), "7726: 2026223 09 04 08");
    EXPECT_EQ(text(child<hover_label>(&w, "l_status2_info1")).rfind(" 期号:2026223 奖号:09,04,08 ", 0), 0u)
        << text(child<hover_label>(&w, "l_status2_info1"));
    EXPECT_EQ(work_main_count, 3);
    EXPECT_EQ(main_max, 9);
    save_screenshot(&w, "f_main_3d");

    choose_type(w, 0);
    EXPECT_EQ(type_main_count, 6);
    EXPECT_EQ(grid_summary(w), "3493: 2026096 01 04 16 22 26 31 04");
    EXPECT_EQ(text(child<hover_label>(&w, "l_status2_info1")).rfind(" 期号:2026096 奖号:01,04,16,22,26,31-04", 0), 0u);
    EXPECT_EQ(text(child<hover_label>(&w, "l_status2_info2")).rfind("双色球  原始玩法", 0), 0u);
    // Each draw takes 248 bytes, so 7726 draws give 1,916,048; a shorter file would mean that
    // imported draws were lost in the switch.
    EXPECT_EQ(file_size(path("database/basedata1.rec")), 7726 * 248);  // saved before the switch

    choose_type(w, 1);
    EXPECT_EQ(grid_summary(w), "7726: 2026223 09 04 08");
    EXPECT_EQ(text(child<hover_label>(&w, "l_status2_info1")).rfind(" 期号:2026223 奖号:09,04,08 ", 0), 0u);

    rec.answers.push_back(answer::yes);
    EXPECT_TRUE(w.close());
    // The default of -1 makes a missing key fail the check instead of passing for a type.
    EXPECT_EQ(ini_file(path("save/datainfo.ini")).read_integer("cur_cp_info", "b_cur_cpindex", -1),
              1);  // next start: 3D
}

}  // namespace

// The editor keeps its layout from one opening to the next: its boxes do not shrink the second time.
TEST_F(data_view_windows_test, the_type_editor_opens_the_same_size_every_time) {
    reset_lottery_types();
    std::vector<std::vector<int>> widths;
    for (int round = 0; round < 2; ++round) {
        when_open(f_cpstyle(), [&widths] {
            QWidget* d = f_cpstyle();
            // Starts this round's list with the dialog's own width; the reference stays valid
            // because widths does not grow again inside the callback.
            std::vector<int>& w = widths.emplace_back(1, d->width());
            for (const char* box : {"combo_zhgs", "combo_zh_from", "combo_zh_to", "e_cpmm"})
                w.push_back(child<QWidget>(d, box)->width());
            d->close();
        });
        Tf_cpstyle::run({3});
    }
    // Stops the test if a round recorded nothing, since the comparison below indexes both.
    ASSERT_EQ(widths.size(), 2u);
    EXPECT_EQ(widths[0], widths[1]);
}
