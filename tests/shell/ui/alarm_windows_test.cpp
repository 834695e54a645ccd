// The alarm window, the alarm editor and the alarm page on the real 双色球 history. With
// ORVANTA_SCREENSHOTS set, the windows are also written there as PNG files to be looked at.
#include <QApplication>
#include <QLabel>
#include <memory>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>

#include <gtest/gtest.h>

#include "store/draw_tables.h"
#include "store/settings.h"
#include "shell/alarm_data.h"
#include "shell/alarm_evaluation.h"
#include "shell/alarm_list_editing.h"
#include "shell/ui/alarm_settings_page.h"
#include "shell/messages_ids.h"
#include "shell/page_broadcaster.h"
#include "shell/ui/main_window_registry.h"
#include "shell/ui/page_registry.h"
#include "shell/ui/tf_alarm.h"
#include "shell/ui/tf_alarm_set.h"
#include "shell/ui/tf_tjfh.h"
#include "support/platform/recording_messages.h"
#include "shell/dialog_requests.h"
#include "support/platform/provided_request.h"
#include "support/ui/eventually.h"
#include "support/ui/find_child.h"
#include "support/ui/when_open.h"
#include "support/ui/screenshot.h"
#include "shell/alarm_test_fixture.h"
#include "store/condition_records.h"
#include "shell/desktop.h"

namespace {

// Drives the alarm pop-up, the alarm editor, the combining dialog and the alarm page through their
// child widgets. A test fills alarm_list(), runs run_alarm_evaluation() where results are needed,
// then clicks buttons and compares list rows, titles and recorded messages. The windows come from
// accessors such as f_alarm() and are shared between tests, as are the alarm list and the
// settings, so SetUp and TearDown save and restore what a test changes. For modal dialogs the
// clicks are registered with when_open() before the call that opens the dialog.
class alarm_windows_test : public alarm_history_fixture {
protected:
    void SetUp() override {
        alarm_history_fixture::SetUp();
        saved_active_ = cpdatainfo.b_alarm_active;
        saved_members_ = cond_group_members.count;
    }
    void TearDown() override {
        // The window outlives the test, and other tests begin by expecting it to be hidden, so it
        // is closed before the state under it is put back.
        f_alarm()->close();
        cpdatainfo.b_alarm_active = saved_active_;
        // The members handed to a stand-in of the condition-group dialog, which takes none.
        cond_group_members.count = saved_members_;
        alarm_history_fixture::TearDown();
    }
    // The last record is row record_count(), so rows count from 1; column 0 gives the period
    // number shown in the window title.
    std::string newest_period() const { return std::to_string(at(work_set.record_count(), 0)) + "期"; }

    recording_messages messages_;
    uint8_t saved_active_ = 1;
    int32_t saved_members_ = 0;
};

// Of the three alarms the first does not hold on this history, so the window lists two, and its
// first row is the second alarm defined.
TEST_F(alarm_windows_test, the_alarm_window_lists_what_held_and_pages_through_the_ring) {
    alarm_list() = {{"单码报警：07遗漏5期以上", "z_hz<0", "", false},
                    {"尾形态报警：尾2的形态（奇）遗漏6期以上", "z_hz>0", "", false},
                    {"指标值遗漏报警：和值的值（1,2）遗漏5期以上", "count(in(z_hz,1,2),5)=0", "", false}};
    run_alarm_evaluation();
    tf_alarm* w = f_alarm();
    EXPECT_FALSE(w->isVisible());
    cpdatainfo.b_alarm_active = 0;
    show_alarm_window_if_due();
    EXPECT_FALSE(w->isVisible()) << "alarms off: no pop-up";
    std::vector<std::string> sounds;
    // set() hands back the previous handler. The new one refers to the local vector, so the
    // previous one is put back right after the call under test, while the vector still exists.
    const auto previous_sound = desktop().play_sound.set([&](const std::string& f) { sounds.push_back(f); });
    cpdatainfo.b_alarm_active = 1;
    show_alarm_window_if_due();
    desktop().play_sound.set(previous_sound);
    EXPECT_EQ(sounds, std::vector<std::string>{"sound/reminder.wav"});
    EXPECT_TRUE(w->isVisible());
    // The pop-up appears without taking the keyboard focus from the window the user is working in.
    EXPECT_FALSE(w->isActiveWindow());
    EXPECT_TRUE(w->sliding());

    auto* title = child<QLabel>(w, "title");
    auto* list = child<QListWidget>(w, "clb_alarm");
    EXPECT_EQ(title->text().toStdString(), "警报信息（截至" + newest_period() + "）");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(list->item(1)->text(), "指标值遗漏报警：和值的值（1,2）遗漏5期以上");

    // Let the slide finish, then page.
    EXPECT_TRUE(eventually([w] { return !w->sliding(); }));
    // The height is checked only after the slide has ended, because it is the final height that
    // counts.
    EXPECT_EQ(w->height(), 185);
    save_screenshot(w, "alarm_window");
    // There has been a single evaluation, so the step back lands on a ring entry without results:
    // the title has no period and the list is empty. b_bottom then returns to the newest entry.
    child<QPushButton>(w, "b_prior")->click();
    EXPECT_EQ(title->text(), "警报信息（截至）");
    EXPECT_EQ(list->count(), 0);
    child<QPushButton>(w, "b_bottom")->click();
    EXPECT_EQ(list->count(), 2);
    child<QPushButton>(w, "b_next")->click();
    EXPECT_EQ(list->count(), 2) << "\">\" on the newest does nothing";
}

// The button depends on somebody answering condition_group_request: it is disabled with an
// explaining tooltip until a handler is provided.
TEST_F(alarm_windows_test, the_condition_group_button_waits_for_the_combination_window) {
    alarm_list() = {{"甲", "1", "", false}, {"乙", "z_hz>0", "", false}};
    run_alarm_evaluation();
    tf_alarm* w = f_alarm();
    auto* cond = child<QPushButton>(w, "b_cond");
    EXPECT_FALSE(cond->isEnabled());
    EXPECT_FALSE(cond->toolTip().isEmpty());

    std::vector<std::string> handed;
    const provided_request<condition_group_request> dialog([&](const condition_group_request& r) {
        handed = r.lines;
        return true;
    });
    // The window was already filled before the handler existed, so it has to be refreshed to
    // notice it.
    w->refresh();
    EXPECT_TRUE(cond->isEnabled());
    auto* list = child<QListWidget>(w, "clb_alarm");
    // Both alarms held and are listed; unchecking 甲 leaves 乙 as the one line handed over.
    list->item(0)->setCheckState(Qt::Unchecked);
    cond->click();
    // The blank at the end belongs to the line and is compared too.
    EXPECT_EQ(handed, std::vector<std::string>{"消除警报：乙 取值：0 "});
    EXPECT_TRUE(messages_.saw(alarm_condition_group_done));
}

TEST_F(alarm_windows_test, the_editor_builds_on_ok_and_refuses_a_formula_that_does_not_compile) {
    Tf_alarm_set* d = f_alarm_set();
    // Registered first, because run() does not return until the dialog has been closed by these
    // clicks.
    when_open(d, [d] {
        // The widest layout: every count field shown.
        for (const char* style : {"combo_dm_style", "combo_fs_style", "combo_whz_style"})
            child<QComboBox>(d, style)->setCurrentIndex(1);
        save_screenshot(d, "alarm_editor");
        child<QPushButton>(d, "Button1")->click();
    });
    // The first field is the kind, and 3 checks rb_xt. The 2 comes back as z_num2 and the 6 as >5,
    // since six periods or more means more than five. The combo boxes changed above do not alter
    // this formula.
    const auto modified = Tf_alarm_set::run({std::string("3@1@2@6")});
    ASSERT_TRUE(modified);
    EXPECT_EQ(modified->formula, "combine_num_ylz(jo(z_num2%10),0)>5");
    EXPECT_TRUE(child<QRadioButton>(d, "rb_xt")->isChecked());
    EXPECT_FALSE(child<QRadioButton>(d, "rb_dd")->isVisible());

    when_open(d, [this, d] {
        child<QRadioButton>(d, "rb_zb")->setChecked(true);
        child<QRadioButton>(d, "rb_zb_yc")->setChecked(true);
        // The last word of the text is taken as the formula, so nosuch reaches the compiler in
        // both places of combine_ycz and is refused.
        child<QLineEdit>(d, "e_zb_sel")->setText("未知 nosuch");
        child<QPushButton>(d, "Button1")->click();
        EXPECT_TRUE(d->isVisible()) << "refused: the dialog stays open";
        EXPECT_TRUE(messages_.saw("警报条件的公式有误，不能编译：combine_ycz(nosuch,nosuch)>1"));
        // The refused dialog is still open, so it must be cancelled here for run() to return.
        child<QPushButton>(d, "Button2")->click();
    });
    // Without a string the editor starts a new alarm; the cancel makes the result empty.
    EXPECT_FALSE(Tf_alarm_set::run({}));

    // A kind-5 alarm shows its hidden fields when modified.
    when_open(d, [d] {
        EXPECT_TRUE(child<QRadioButton>(d, "rb_dd")->isVisible());
        child<QPushButton>(d, "Button2")->click();
    });
    Tf_alarm_set::run({std::string("5@0@123456@5@=@0")});
}

// The steps build on one another: the list goes from 33 lines to 32 by combining and to 30 by
// deleting, and the expected rows follow from that order.
TEST_F(alarm_windows_test, the_alarm_page_adds_combines_and_deletes) {
    alarm_settings_page page;
    page.resize(900, 520);
    page.show();
    auto* list = child<QListWidget>(&page, "lb_alarm_set");
    Tf_alarm_set* d = f_alarm_set();
    when_open(d, [d] {
        child<QRadioButton>(d, "rb_dm")->setChecked(true);
        // The first entry stands for any number, which the page expands into one alarm for each of
        // the 33 numbers.
        child<QComboBox>(d, "combo_dm_hm")->setCurrentIndex(0);
        child<QComboBox>(d, "combo_dm_style")->setCurrentIndex(0);
        child<QPushButton>(d, "Button1")->click();
    });
    child<QPushButton>(&page, "b_alarm_add")->click();
    EXPECT_EQ(list->count(), 33);
    EXPECT_TRUE(messages_.saw("任意码条件已转换成33个具体的警报条件。"));

    list->clearSelection();
    list->item(0)->setSelected(true);
    list->item(1)->setSelected(true);
    Tf_tjfh* t = f_tjfh();
    when_open(t, [t] {
        EXPECT_EQ(child<QListWidget>(t, "lb_alarm_set")->count(), 2);
        child<QRadioButton>(t, "rb_or")->setChecked(true);
        child<QPushButton>(t, "b_ok")->click();
    });
    child<QPushButton>(&page, "b_alarm_tjfh")->click();
    // The two combined lines leave the list and their combination is appended: 33 - 2 + 1 = 32, so
    // it is row 31.
    ASSERT_EQ(list->count(), 32);
    EXPECT_EQ(list->item(31)->text(), "条件复合：单码01遗漏5期以上、单码02遗漏5期以上的或关系复合");
    save_screenshot(&page, "alarm_page");

    list->setCurrentRow(31);
    child<QPushButton>(&page, "b_alarm_modify")->click();
    EXPECT_TRUE(messages_.saw("此条件不能修改!"));

    list->clearSelection();
    list->setCurrentRow(0);
    list->item(0)->setSelected(true);
    // With 01 and 02 gone the list starts 03, 04, 05. Deleting rows 0 and 2 removes 03 and 05,
    // which leaves 04 on top and 30 lines.
    list->item(2)->setSelected(true);
    child<QPushButton>(&page, "b_alarm_delete")->click();
    EXPECT_EQ(list->count(), 30);
    EXPECT_EQ(list->item(0)->text(), "单码04遗漏5期以上");
    EXPECT_EQ(list->currentRow(), 0);
}

TEST_F(alarm_windows_test, the_alarm_page_says_why_without_a_chosen_line_or_a_history) {
    alarm_list() = {{"甲", "1", "", false}, {"乙", "z_hz<0", "", false}};
    alarm_settings_page page;
    page.resize(900, 520);
    page.show();
    auto* list = child<QListWidget>(&page, "lb_alarm_set");
    // A list keeps its current item apart from its selection, so both are cleared to have no
    // chosen line.
    list->setCurrentItem(nullptr);
    list->clearSelection();
    const struct {
        const char* button;
        const char* says;
    } cases[] = {{"b_alarm_modify", alarm_modify_unselected},
                 {"b_alarm_name", alarm_rename_unselected},
                 {"b_alarm_history", alarm_history_empty_text}};
    for (const auto& c : cases) {
        // Cleared for each button, so that the comparison proves exactly one message came from
        // this click.
        messages_.clear();
        child<QPushButton>(&page, c.button)->click();
        EXPECT_EQ(messages_.texts(), std::vector<std::string>{c.says}) << c.button;
    }
    EXPECT_FALSE(f_alarm()->isVisible()) << "no window without a period to show";
    // The refused rename has left the caption as it was.
    EXPECT_EQ(alarm_list()[0].str_caption, "甲");

    // Once an alarm held, 历史信息 shows it with its period.
    run_alarm_evaluation();
    messages_.clear();
    child<QPushButton>(&page, "b_alarm_history")->click();
    EXPECT_TRUE(messages_.log.empty());
    EXPECT_TRUE(f_alarm()->isVisible());
    EXPECT_EQ(child<QLabel>(f_alarm(), "title")->text().toStdString(), "警报信息（截至" + newest_period() + "）");
}

TEST_F(alarm_windows_test, the_settings_page_reaches_the_alarm_page_and_refills_it_for_a_new_play_way) {
    const page_window page = (*page_windows().find("f_set"))(nullptr);
    // The page was created without a parent, so no other widget deletes it and the test has to own
    // it.
    std::unique_ptr<QWidget> owner(page.page());
    page.page()->show();
    auto* list = child<QListWidget>(page.page(), "lb_alarm_set");
    EXPECT_EQ(list->count(), 0);
    alarm_list() = {{"甲", "1", "", false}};
    // Changing alarm_list() does not touch the widget; the page refills its list when this message
    // arrives.
    page.receiver()->handle_message(msg_lottery_changed);
    EXPECT_EQ(list->count(), 1);
}

}  // namespace
