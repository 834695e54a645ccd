// The kill-number page over the real 双色球 history: its tabs and captions per lottery type, the
// kept choices it shows on a type change, a save after a type change, "随机所有方案" from the grid
// menu, a reload after a profile load, the start-issue lists, and screenshots.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "../kill_plans_fixture.h"
#include "killplans/plan_files.h"
#include "killplans/plan_evaluation.h"
#include "killplans/plan_tables.h"
#include "killplans/ui/plan_tab_panel.h"
#include "killplans/ui/tdsh_frame_registry.h"
#include "killplans/ui/tf_tdsh.h"
#include "platform/files.h"
#include "platform/ui/qt_text.h"
#include "shell/messages_ids.h"
#include "store/lottery_types.h"
#include "store/named_registry.h"
#include "support/platform/recording_messages.h"
#include "support/store/scoped_registration.h"
#include "support/ui/find_child.h"
#include "support/ui/screenshot.h"
#include "tab_controls.h"

namespace {

// Each test gets a page built over the installed history, with the evaluations of hmsh and hmsw
// replaced by recorders that only note the kind in evaluated. A test can so count the evaluations
// a step causes without running one. Other kinds keep the entry they had.
class tf_tdsh_test : public kill_plans_fixture {
protected:
    void SetUp() override {
        kill_plans_fixture::SetUp();
        // The whole row is copied before the captions and the style below are written into it, so
        // TearDown can put it back.
        saved_type_ = lottery_types[0];
        use_history("ssq.txt", 6, 1, 1, 33, 16);
        cur_lottery_type = 0;
        lottery_types[0].main_label = "红球";
        lottery_types[0].extra_label = "蓝球";
        lottery_types[0].lotto_style = 1;
        // set hands back the entry it replaces, which TearDown restores. The recorders capture
        // this fixture, so they must not stay in the registry after the test.
        previous_ =
            tdsh_evaluations().set(plan_kind::hmsh, [this](Tf_tdsh&, plan_kind kind) { evaluated.push_back(kind); });
        previous_hmsw_ =
            tdsh_evaluations().set(plan_kind::hmsw, [this](Tf_tdsh&, plan_kind kind) { evaluated.push_back(kind); });
        page = std::make_unique<Tf_tdsh>();
        // The page takes its type and its draws from messages, not from the globals as they
        // change. The first one sets the tabs and captions, the second fills the start-issue
        // boxes.
        page->handle_message(msg_lottery_changed);
        page->handle_message(msg_draws_changed);
        page->resize(1260, 700);
    }
    void TearDown() override {
        // The page is destroyed while the recorders and the lottery row it worked with are still
        // in place. Only then are the shared registry, the row and the plan tables put back, so no
        // plan loaded here reaches the next test.
        page.reset();
        tdsh_evaluations().set(plan_kind::hmsh, previous_);
        tdsh_evaluations().set(plan_kind::hmsw, previous_hmsw_);
        lottery_types[0] = saved_type_;
        kill_plans() = kill_plan_tables();
        kill_plans_fixture::TearDown();
    }
    QTabWidget* tabs() const { return child<QTabWidget>(page.get(), "pc_tdsh"); }
    // Finds the sheet by object name and asks the tab widget for its place. For a widget that is
    // no tab the index is -1, for which Qt reports a tab that is not visible and an empty caption.
    int index_of(const char* sheet) const { return tabs()->indexOf(child<QWidget>(page.get(), sheet)); }
    bool visible(const char* sheet) const { return tabs()->isTabVisible(index_of(sheet)); }
    QString caption(const char* sheet) const { return tabs()->tabText(index_of(sheet)); }
    void trigger(const char* entry) { child<QAction>(page.get(), entry)->trigger(); }

    recording_messages rec;
    // The kinds in the order they were evaluated. Tests clear it just before the step they
    // measure, or leave it alone to count from the creation of the page.
    std::vector<plan_kind> evaluated;
    std::unique_ptr<Tf_tdsh> page;

private:
    tcpstyle saved_type_;
    tdsh_evaluation previous_, previous_hmsw_;
};

// Captions are the type's label plus a fixed ending, and three conditions decide the optional
// tabs: ts_lmsh needs an extra number, ts_fqtd shows with two of them but not with one, and
// lotto_style switches between ts_hmsw (1) and ts_ddtj (0).
TEST_F(tf_tdsh_test, the_tabs_and_their_captions_follow_the_lottery_type_at_once) {
    page->show();
    EXPECT_EQ(caption("ts_hmsh"), "红球杀号");
    EXPECT_EQ(caption("ts_lmsh"), "蓝球杀号");
    EXPECT_EQ(caption("ts_hmsw"), "红球杀尾");
    EXPECT_TRUE(visible("ts_lmsh"));
    EXPECT_FALSE(visible("ts_fqtd"));
    EXPECT_TRUE(visible("ts_hmsw"));
    EXPECT_FALSE(visible("ts_ddtj"));

    lottery_types[0].main_label = "前区";
    work_extra_count = 0;
    // Changing the globals alone tells the page nothing; this message makes it read label and
    // count again.
    page->handle_message(msg_lottery_changed);
    EXPECT_EQ(caption("ts_hmsh"), "前区杀号");
    EXPECT_EQ(caption("ts_hmtd"), "前区定胆");
    EXPECT_FALSE(visible("ts_lmsh"));
    EXPECT_FALSE(visible("ts_fqtd"));

    // Two extra numbers with style 0 turn round every optional tab of the first block except
    // ts_lmsh, which was on there and comes back after being hidden at zero.
    work_extra_count = 2;
    lottery_types[0].lotto_style = 0;
    page->handle_message(msg_lottery_changed);
    EXPECT_TRUE(visible("ts_lmsh"));
    EXPECT_TRUE(visible("ts_fqtd"));
    EXPECT_TRUE(visible("ts_ddtj"));
    EXPECT_FALSE(visible("ts_hmsw"));
    EXPECT_TRUE(rec.texts().empty());
}

TEST_F(tf_tdsh_test, a_type_change_shows_the_kept_choices_without_running_a_handler) {
    // The kept choices are shared rows addressed by position, so the name is checked before row 0
    // is used as the one for hmsh.
    tdsh_tab_controls& hmsh = tdsh_controls()[0];
    ASSERT_STREQ(hmsh.tab, "hmsh");
    // The values go straight into the kept row, past the boxes. Only the message can then bring
    // them to the screen, which proves the direction from row to box.
    hmsh.plan = 2;
    hmsh.formula_count = "8";
    hmsh.list_order = 1;
    evaluated.clear();
    page->handle_message(msg_lottery_changed);
    EXPECT_EQ(child<QComboBox>(page.get(), "cb_hmsh_fa")->currentIndex(), 2);
    EXPECT_EQ(child<QComboBox>(page.get(), "cb_hmsh_gsgs")->currentText(), "8");
    EXPECT_EQ(child<QComboBox>(page.get(), "cb_hmsh_lbxs")->currentIndex(), 1);
    EXPECT_EQ(child<QComboBox>(page.get(), "cb_hmsh_shgs")->count(), 5);  // the creation's count until a change
    // Filling the boxes must not count as a user's choice: a handler run here would evaluate the
    // tab and could write half-filled boxes back into the row.
    EXPECT_TRUE(evaluated.empty());

    // A change by the user goes back into the kept choices and evaluates the tab.
    child<QComboBox>(page.get(), "cb_hmsh_fa")->setCurrentIndex(4);
    // Qt sends activated only when a user picks an item, so setCurrentIndex alone would not reach
    // the page's handler. The same pairing of a setter and an emitted signal is used for the other
    // boxes and edits below.
    emit child<QComboBox>(page.get(), "cb_hmsh_fa")->activated(4);
    EXPECT_EQ(hmsh.plan, 4);
    EXPECT_EQ(evaluated, std::vector<plan_kind>{plan_kind::hmsh});
    EXPECT_EQ(child<QLineEdit>(page.get(), "e_hmsh")->text(), "ref(z_hw,1)");
}

// Guards against the page holding on to the old type's table or file name: the edit belongs to
// type 1 and has to land in hmsh1.txt, while hmsh0.txt stays as it was.
TEST_F(tf_tdsh_test, a_save_after_a_type_change_writes_the_new_type_s_plans) {
    make_folders(path("save/tdsh"));
    std::string other;
    // 600 lines are a full hmsh table of 10 plans with 60 formulas each. Every line differs, so a
    // formula in the wrong place shows by its text.
    for (int i = 1; i <= 600; ++i) other += "t1f" + std::to_string(i) + "\r\n";
    // The file has to be there before the type change, because the message is what loads it; the
    // digit in its name is the lottery type.
    write_file_atomic(path("save/tdsh/hmsh1.txt"), other);
    cur_lottery_type = 1;
    page->handle_message(msg_lottery_changed);
    EXPECT_EQ(child<QLineEdit>(page.get(), "e_hmsh")->text(), "t1f1");
    child<QLineEdit>(page.get(), "e_hmsh")->setText("ref(z_hw,3)");
    // setText does not send textEdited, so the signal is sent by hand to make the page see the
    // text as typed.
    emit child<QLineEdit>(page.get(), "e_hmsh")->textEdited("ref(z_hw,3)");
    child<QPushButton>(page.get(), "b_hmsh_save")->click();
    const std::vector<std::string> lines = read_plan_lines(path("save/tdsh/hmsh1.txt"), 600);
    EXPECT_EQ(lines[0], "ref(z_hw,3)");
    // The save writes the table back with one formula replaced; the neighbour shows that the other
    // lines came from this type's file.
    EXPECT_EQ(lines[1], "t1f2");
    EXPECT_EQ(read_plan_lines(path("save/tdsh/hmsh0.txt"), 600)[0], "ref(z_hw,1)");
    // The list was not cleared in this test, so one entry means that the creation, the messages
    // and the type change evaluated nothing and the save did so once.
    EXPECT_EQ(evaluated, std::vector<plan_kind>{plan_kind::hmsh});
    cur_lottery_type = 0;
}

TEST_F(tf_tdsh_test, random_plans_from_the_grid_menu_refill_the_tab_on_yes_only) {
    page->show();
    // The menu entry works on the tab in front, so this choice decides both the caption in the
    // question and the file that is rewritten.
    tabs()->setCurrentIndex(index_of("ts_hmsw"));
    const std::string before = read_file_bytes(path("save/tdsh/hmsw0.txt"));
    // The answer is queued before the trigger, since the question is asked and answered within
    // that call.
    rec.answers.push_back(answer::no);
    trigger("n_randfa");
    EXPECT_EQ(rec.log.back().text, "此项操作会将红球杀尾中的10个方案都随机化，原有方案公式将被替换。是否继续？");
    EXPECT_EQ(read_file_bytes(path("save/tdsh/hmsw0.txt")), before);

    evaluated.clear();
    rec.answers.push_back(answer::yes);
    trigger("n_randfa");
    // A hmsw table has 300 lines, 30 formulas for each of the 10 plans named in the question.
    const std::vector<std::string> lines = read_plan_lines(path("save/tdsh/hmsw0.txt"), 300);
    // The file and the table in memory have to agree, otherwise the next save would bring old
    // formulas back.
    EXPECT_EQ(lines, kill_plans().of(plan_kind::hmsw).all());
    // Index 299 is the last formula of the last plan, so the refill went through the whole table
    // and not just the plan on show. The ending %10 keeps a value that is not negative within the
    // tails 0 to 9.
    EXPECT_TRUE(lines[299].ends_with(")%10+0")) << lines[299];
    EXPECT_EQ(child<QLineEdit>(page.get(), "e_hmsw")->text().toStdString(), lines[0]);
    EXPECT_EQ(evaluated, std::vector<plan_kind>{plan_kind::hmsw});
}

TEST_F(tf_tdsh_test, a_profile_load_reloads_the_tables_and_the_draws_refill_the_start_issues) {
    std::string restored;
    for (int i = 1; i <= 600; ++i) restored += "p" + std::to_string(i) + "\r\n";
    // The file is exchanged behind the page, as a profile load does it. The table in memory keeps
    // its old formulas until reload_plan_files is called.
    write_file_atomic(path("save/tdsh/hmsh0.txt"), restored);
    ASSERT_EQ(Tf_tdsh::open_page(), page.get());
    Tf_tdsh::open_page()->reload_plan_files();
    EXPECT_EQ(kill_plans().of(plan_kind::hmsh).at(9, 59), "p600");
    EXPECT_EQ(child<QLineEdit>(page.get(), "e_hmsh")->text(), "p1");

    auto* issues = child<QComboBox>(page.get(), "cb_xtjs_qsq");
    EXPECT_EQ(issues->count(), work_set.record_count());
    // The default leaves 50 issues from the chosen one to the newest, both included. With 200
    // draws it is index 150, and the items 150 to 199 are those 50.
    EXPECT_EQ(issues->currentIndex(), work_set.record_count() - 50);
    // Records count from 1 and box items from 0, so item 0 shows record 1.
    EXPECT_EQ(issues->itemText(0).toInt(), work_set.row(1).fields[0]);
}

// The tabs' start-issue boxes list the same issues, but a choice in one leaves the others alone,
// and a change of the draws puts every box back on its default.
TEST_F(tf_tdsh_test, every_start_issue_box_lists_the_draws_and_keeps_its_own_choice) {
    const int draws = work_set.record_count();
    const QString newest = QString::number(work_set.row(draws).fields[0]);
    std::vector<QComboBox*> boxes;
    // The boxes stand in page order, so the indices 0 and 1 below are the first two tabs.
    for (plan_kind kind : page_order_kinds) boxes.push_back(start_issue_box(page->panel(kind)));
    for (QComboBox* box : boxes) {
        ASSERT_EQ(box->count(), draws) << box->objectName().toStdString();
        EXPECT_EQ(box->itemText(draws - 1), newest);
        EXPECT_EQ(box->currentIndex(), draws - 50);
    }

    boxes[0]->setCurrentIndex(3);
    boxes[1]->setCurrentIndex(draws - 1);
    // Item 3 is record 4, by the same shift of one between items and records.
    EXPECT_EQ(boxes[0]->currentText().toInt(), work_set.row(4).fields[0]);
    EXPECT_EQ(boxes[1]->currentText(), newest);
    // All boxes hold the same list, so a model or selection shared between tabs would show here as
    // a moved index.
    for (std::size_t i = 2; i < boxes.size(); ++i) EXPECT_EQ(boxes[i]->currentIndex(), draws - 50) << i;

    page->handle_message(msg_draws_changed);
    for (QComboBox* box : boxes) {
        EXPECT_EQ(box->count(), draws);
        EXPECT_EQ(box->currentIndex(), draws - 50) << box->objectName().toStdString();
    }
}

TEST_F(tf_tdsh_test, the_style_controls_load_their_plan_files) {
    auto* two_digit = child<QRadioButton>(page.get(), "rb_xtjs_2m");
    // Choosing the style switches which of the two boxes can be used, creates the plan file of
    // that style for type 0 when it is loaded, and puts its first formula in the edit.
    two_digit->click();
    EXPECT_TRUE(child<QComboBox>(page.get(), "combo_xtjs_2m")->isEnabled());
    EXPECT_FALSE(child<QComboBox>(page.get(), "combo_xtjs_zb")->isEnabled());
    EXPECT_TRUE(file_exists(path("save/tdsh/杀组选二码0.txt")));
    // Two digits need a remainder by 100, where the tails above end in %10.
    EXPECT_TRUE(child<QLineEdit>(page.get(), "e_xtjs")->text().endsWith(")%100+0"));

    auto* style = child<QComboBox>(page.get(), "cb_ddtj_style");
    style->setCurrentIndex(2);
    emit style->activated(2);
    // Another style brings another range of formula counts, so the count box is refilled to 90
    // items and set to 50 rather than keeping its former choice.
    EXPECT_EQ(child<QComboBox>(page.get(), "cb_ddtj_gsgs")->count(), 90);
    EXPECT_EQ(child<QComboBox>(page.get(), "cb_ddtj_gsgs")->currentText(), "50");
    EXPECT_TRUE(file_exists(path("save/tdsh/ddtj_z30.txt")));
    EXPECT_TRUE(rec.texts().empty());
}

TEST_F(tf_tdsh_test, an_empty_indicator_list_leaves_its_box_empty) {
    // The list is read while a page is built, so the test needs a new one. Resetting first also
    // matters because make_unique runs before the assignment: without it two pages would exist at
    // once.
    page.reset();
    write_file_atomic(path("save/tdsh/xtjs_zb.txt"), "");
    page = std::make_unique<Tf_tdsh>();
    auto* list = child<QComboBox>(page.get(), "combo_xtjs_zb");
    EXPECT_EQ(list->count(), 0);
    // Qt's index for no selection. Code that reads this box has to expect it, as there is no item
    // 0 to fall back on.
    EXPECT_EQ(list->currentIndex(), -1);
}

// One change of the count touches three things: the selector gets the numbers 1 to the count and
// returns to 1, the kept row takes the count, and the tab is evaluated. The edit is left out on
// purpose of the check, because typed text is not yet in the table.
TEST_F(tf_tdsh_test, a_count_change_refills_the_selector_keeps_the_edit_and_evaluates_once) {
    auto* count = child<QComboBox>(page.get(), "cb_hmsh_gsgs");
    auto* edit = child<QLineEdit>(page.get(), "e_hmsh");
    edit->setText("typed but not saved");
    emit edit->textEdited(edit->text());
    evaluated.clear();
    count->setCurrentText("12");
    // As with activated, Qt sends textActivated only for a user's choice.
    emit count->textActivated("12");
    auto* selector = child<QComboBox>(page.get(), "cb_hmsh_shgs");
    ASSERT_EQ(selector->count(), 12);
    EXPECT_EQ(selector->itemText(0), "1");
    EXPECT_EQ(selector->itemText(11), "12");
    EXPECT_EQ(selector->currentText(), "1");
    EXPECT_EQ(edit->text(), "typed but not saved");
    // Exactly one entry: refilling the selector changes its current item, and that must not start
    // a second evaluation.
    EXPECT_EQ(evaluated, std::vector<plan_kind>{plan_kind::hmsh});
    EXPECT_EQ(tdsh_controls()[0].formula_count, "12");  // what the shell writes to control.ini at close

    // The same path on a second tab shows that the handler works on the tab whose box changed, not
    // on a fixed one.
    evaluated.clear();
    auto* tails = child<QComboBox>(page.get(), "cb_hmsw_gsgs");
    tails->setCurrentText("3");
    emit tails->textActivated("3");
    auto* tail_selector = child<QComboBox>(page.get(), "cb_hmsw_shgs");
    EXPECT_EQ(tail_selector->count(), 3);
    EXPECT_EQ(tail_selector->currentText(), "1");
    EXPECT_EQ(evaluated, std::vector<plan_kind>{plan_kind::hmsw});
}

TEST_F(tf_tdsh_test, a_count_outside_its_list_is_refused_before_anything_is_kept) {
    auto* count = child<QComboBox>(page.get(), "cb_hmsh_gsgs");
    const QString before = count->currentText();
    const std::string kept = tdsh_controls()[0].formula_count;
    evaluated.clear();
    // One text that is no number, one number below the range and one above it. 0 and 999 can be
    // read as numbers, so the check has to look at the range too.
    for (const char* typed : {"abc", "0", "999"}) {
        count->setCurrentText(typed);
        // Typing ends with editingFinished, on Enter or when the field loses the focus; no item
        // was picked, so activated would not come.
        emit count->lineEdit()->editingFinished();
        EXPECT_EQ(count->currentText(), before) << typed;
    }
    // Each refused text gives one message, three in all.
    EXPECT_EQ(rec.texts().size(), 3u);
    // The kept count is tested apart from the box, as it could have been overwritten before the
    // box was set back.
    EXPECT_EQ(tdsh_controls()[0].formula_count, kept);
    EXPECT_TRUE(evaluated.empty());
}

// Both commands act on the formula in the table. Without a registered dialog the button stores the
// edit and evaluates the tab; with one, the dialog alone runs and the page writes nothing itself.
TEST_F(tf_tdsh_test, search_and_optimise_store_the_edit_unless_a_dialog_is_registered) {
    auto* edit = child<QLineEdit>(page.get(), "e_hmsh");
    auto* selector = child<QComboBox>(page.get(), "cb_hmsh_shgs");
    selector->setCurrentText("3");
    emit selector->textActivated("3");
    child<QComboBox>(page.get(), "cb_hmsh_fa")->setCurrentIndex(1);
    emit child<QComboBox>(page.get(), "cb_hmsh_fa")->activated(1);
    edit->setText("  ref(z_hw,2) ");
    emit edit->textEdited(edit->text());
    evaluated.clear();
    child<QPushButton>(page.get(), "b_hmsh_gsss")->click();
    const std::vector<std::string> lines = read_plan_lines(path("save/tdsh/hmsh0.txt"), 600);
    EXPECT_EQ(lines[60 + 2], "  ref(z_hw,2) ");  // formula 3 of plan 2, blanks kept
    // Every other line still has the default formula, so the store changed one place and did not
    // write the edit across the plan.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (i != 62) {
            EXPECT_EQ(lines[i], "ref(z_hw,1)") << i;
        }
    EXPECT_EQ(evaluated, std::vector<plan_kind>{plan_kind::hmsh});

    int dialogs = 0;
    // The bytes are taken before the edit, so the comparison at the end catches even a rewrite
    // that keeps the formulas but changes the line ends.
    const std::string tails = read_file_bytes(path("save/tdsh/hmsw0.txt"));
    {
        // The entry holds for this block only; leaving it puts the former one back.
        const scoped_entry<tdsh_command_table> optimise(tdsh_commands(), tdsh_command_id::b_hmsw_rebuildfa,
                                                        [&](Tf_tdsh&) { ++dialogs; });
        child<QLineEdit>(page.get(), "e_hmsw")->setText("other");
        emit child<QLineEdit>(page.get(), "e_hmsw")->textEdited("other");
        child<QPushButton>(page.get(), "b_hmsw_rebuildfa")->click();
    }
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(read_file_bytes(path("save/tdsh/hmsw0.txt")), tails);
}

TEST_F(tf_tdsh_test, the_pattern_menu_search_and_optimise_store_the_edit_without_a_dialog) {
    // An empty command counts as no registration. It overrides whatever the program registered, so
    // the branch without a dialog is taken in any build of the tests.
    const scoped_entry<tdsh_command_table> search(tdsh_commands(), tdsh_command_id::n_gsss, tdsh_command{});
    const scoped_entry<tdsh_command_table> optimise(tdsh_commands(), tdsh_command_id::n_yhfa, tdsh_command{});
    auto* edit = child<QLineEdit>(page.get(), "e_xtjs");
    for (const char* entry : {"n_gsss", "n_yhfa"}) {
        // The entry's name is part of the formula, so the second round cannot pass on the text the
        // first one stored.
        const std::string typed = std::string("ref(z_hw,4)%2+") + entry;
        edit->setText(q(typed));
        emit edit->textEdited(edit->text());
        // The entry is looked up inside pm1, the menu of the tab whose edit was changed.
        child<QAction>(child<QMenu>(page.get(), "pm1"), entry)->trigger();
        EXPECT_EQ(kill_plans().of(plan_kind::xtjs).at(0, 0), typed) << entry;
    }
}

// Each command's row names one control of the page, and pressing that control runs exactly that
// command: the rows, the names the page gives its controls and its connections agree.
TEST_F(tf_tdsh_test, every_command_s_control_runs_exactly_its_command) {
    std::vector<std::string> ran;  // the names of the commands run
    // A deque builds its elements in place and never moves them, so the entries need not be
    // movable as they would in a growing vector. They stay registered until the test ends.
    std::deque<scoped_entry<tdsh_command_table>> recorders;
    for (const tdsh_command_row& row : tdsh_command_rows)
        recorders.emplace_back(tdsh_commands(), row.id, [&ran, name = row.name](Tf_tdsh&) { ran.push_back(name); });
    // Disabled buttons (before an evaluation, before a file) are pressed through their signal.
    const auto press = [&](const char* name) {
        const QList<QPushButton*> buttons = page->findChildren<QPushButton*>(name);
        const QList<QAction*> entries = page->findChildren<QAction*>(name);
        // A name has to match one button or one menu entry, never both or neither, or the press
        // would prove nothing about the row.
        EXPECT_EQ(buttons.size() + entries.size(), 1) << name;
        for (QPushButton* b : buttons) emit b->clicked();
        for (QAction* a : entries) a->trigger();
    };
    for (const tdsh_command_row& row : tdsh_command_rows) {
        ran.clear();
        press(row.name);
        // Comparing the whole list catches a wrong command as well as a second connection that
        // runs the right one twice.
        EXPECT_EQ(ran, std::vector<std::string>{row.name});
    }
    // 红码杀尾 has no formula search: its button runs no command.
    ran.clear();
    press("b_hmsw_gsss");
    EXPECT_TRUE(ran.empty());
}

TEST_F(tf_tdsh_test, a_command_without_a_registration_is_noted_under_its_control_s_name) {
    // The empty entry stands for a control that nothing has registered for.
    const scoped_entry<tdsh_command_table> none(tdsh_commands(), tdsh_command_id::b_hmsh_jq, tdsh_command{});
    clear_unregistered_runs();
    emit child<QPushButton>(page.get(), "b_hmsh_jq")->clicked();
    // The note is made of the table's name, a blank and the control's name.
    EXPECT_EQ(unregistered_runs(), std::vector<std::string>{"tdsh_command b_hmsh_jq"});
    // The list is shared, so the note is removed before other tests read it.
    clear_unregistered_runs();
}

// The two grid menus hold their entries and separators, each under its own object name, in order.
TEST_F(tf_tdsh_test, the_grid_menus_hold_their_named_entries_and_separators_in_order) {
    using entries = std::vector<std::pair<std::string, std::string>>;  // object name, caption or "-"
    const auto shown = [&](const char* menu) {
        entries out;
        for (const QAction* a : child<QMenu>(page.get(), menu)->actions())
            out.emplace_back(ss(a->objectName()), a->isSeparator() ? "-" : ss(a->text()));
        return out;
    };
    EXPECT_EQ(shown("pm"), (entries{{"n_fazh", "方案综合"},
                                    {"N1", "-"},
                                    {"n_currow_pltj", "当前行频率统计"},
                                    {"N2", "-"},
                                    {"n_gszqlsort", "公式按准确率排序"},
                                    {"n_gsplsort", "公式按频率排序"},
                                    {"N3", "-"},
                                    {"n_randfa", "随机所有方案"}}));
    // Four captions of pm return in pm1 under other object names: 当前行频率统计 is n_currow_pltj there
    // and N14 here. Lookups by name through the page stay unambiguous that way.
    EXPECT_EQ(shown("pm1"), (entries{{"n_gsss", "单个公式搜索"},
                                     {"n_yhfa", "优化当前方案"},
                                     {"N7", "-"},
                                     {"n_dcsj", "导出杀号数据"},
                                     {"n_collectgs", "收集当前公式"},
                                     {"n_savegsz", "保存公式组"},
                                     {"n_drgs", "导入公式文件"},
                                     {"N10", "-"},
                                     {"n_yctogl", "预测转至过滤"},
                                     {"n_glcond", "过滤条件"},
                                     {"N13", "-"},
                                     {"N14", "当前行频率统计"},
                                     {"N15", "-"},
                                     {"N16", "公式按准确率排序"},
                                     {"N17", "公式按频率排序"},
                                     {"N4", "-"},
                                     {"N5", "随机所有方案"}}));
}

// Every tab's "更多操作" opens its grid menu with the menu's corner at the button's lower-left
// corner, on a press of the left or the right mouse button anywhere on it, and the button does not
// stay down; before its tab has a result (自定义杀: a file) the button is off and opens nothing.
TEST_F(tf_tdsh_test, every_more_button_opens_its_menu_below_it_on_a_left_or_right_press) {
    // The pairs follow the order of page_order_kinds, since the loop at the end uses one index for
    // both.
    const std::vector<std::pair<const char*, const char*>> buttons{
        {"b_hmsh_more", "pm"},   {"b_lmsh_sort_1", "pm"}, {"b_hmtd_more", "pm"},  {"b_fqtd_sort_1", "pm"},
        {"b_hmsw_sort_1", "pm"}, {"b_ddtj_more", "pm"},   {"b_xtjs_more", "pm1"}, {"b_selfsh_sort_1", "pm"}};
    // Brings a tab to the front under a lottery type that shows it. No single setting shows them
    // all, as ts_hmsw and ts_ddtj need opposite styles. It returns false if the tab could not be
    // made current.
    const auto in_front = [&](plan_kind kind) {
        // 大底推荐 shows for digit games only, 副区定胆 with two extra numbers.
        lottery_types[0].lotto_style = kind == plan_kind::ddtj ? 0 : 1;
        work_extra_count = 2;
        page->handle_message(msg_lottery_changed);
        tabs()->setCurrentWidget(page->panel(kind));
        QApplication::processEvents();
        return tabs()->currentWidget() == page->panel(kind);
    };
    std::deque<scoped_entry<tdsh_evaluation_table>> results;
    // For the length of this test each kind, hmsh and hmsw included, gets an evaluation that at
    // once hands the page a result marked as run. That is enough to switch the buttons on, without
    // any calculation.
    for (plan_kind kind : page_order_kinds)
        results.emplace_back(tdsh_evaluations(), kind, [](Tf_tdsh& w, plan_kind k) {
            auto r = std::make_shared<plan_evaluation_result>();
            r->ran = true;
            w.keep_shown_result(k, std::move(r));
        });
    const auto press = [](QPushButton* b, Qt::MouseButton mouse) {
        // The press lies near the right edge, away from the corner where the menu belongs, so a
        // menu opened at the mouse pointer would fail the position check.
        QTest::mousePress(b, mouse, {}, QPoint(b->width() - 3, b->height() / 2));
        QTest::mouseRelease(b, mouse, {}, QPoint(b->width() - 3, b->height() / 2));
    };
    for (const char* name : {"b_hmsh_more", "b_hmtd_more", "b_ddtj_more", "b_xtjs_more", "b_selfsh_sort_1"}) {
        auto* b = child<QPushButton>(page.get(), name);
        EXPECT_FALSE(b->isEnabled()) << name;
        press(b, Qt::RightButton);
        // Both menus are looked at, so a button that opens the wrong one is caught too.
        EXPECT_FALSE(child<QMenu>(page.get(), "pm")->isVisible()) << name;
        EXPECT_FALSE(child<QMenu>(page.get(), "pm1")->isVisible()) << name;
    }
    page->show();
    page->move(0, -250);  // the longer menu fits under the buttons

    // The results enable the buttons of the evaluated tabs; the custom kill tab also needs the
    // file loaded next.
    for (plan_kind kind : page_order_kinds) page->evaluate(kind);
    write_scs_file(path("save/one.scs"), first_number_plans("z_num1"));
    // The file dialog takes its answer from this queue, so the path must be in it before the
    // click.
    rec.files.push_back(path("save/one.scs"));
    child<QPushButton>(page.get(), "b_selfsh_load")->click();
    // Drops what the loading recorded, so the check at the end covers the menus alone.
    rec.clear();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const auto& [name, menu_name] = buttons[i];
        ASSERT_TRUE(in_front(page_order_kinds[i])) << name;
        auto* b = child<QPushButton>(page.get(), name);
        auto* menu = child<QMenu>(page.get(), menu_name);
        ASSERT_TRUE(b->isEnabled()) << name;
        for (Qt::MouseButton mouse : {Qt::LeftButton, Qt::RightButton}) {
            press(b, mouse);
            ASSERT_TRUE(menu->isVisible()) << name << " " << mouse;
            EXPECT_EQ(menu->pos(), b->mapToGlobal(QPoint(0, b->height()))) << name << " " << mouse;
            EXPECT_FALSE(b->isDown()) << name;
            // The menu is closed after each press, otherwise the next button's visibility check
            // could pass on the menu left open.
            menu->hide();
        }
    }
    EXPECT_EQ(rec.texts(), std::vector<std::string>{});
}

TEST_F(tf_tdsh_test, the_custom_kill_tab_waits_for_a_file) {
    for (const char* name : {"b_selfsh_save", "b_selfsh_gsss", "b_selfsh_rebuildfa"})
        EXPECT_FALSE(child<QPushButton>(page.get(), name)->isEnabled()) << name;
    // This button is pressed with no file loaded: the selector has to stay on 1 and the text field
    // has to keep its hint.
    child<QPushButton>(page.get(), "b_selfgs_gene")->click();  // nothing loaded: nothing to show
    EXPECT_EQ(child<QComboBox>(page.get(), "cb_selfsh_shgs")->currentText(), "1");
    EXPECT_TRUE(child<QPlainTextEdit>(page.get(), "m_selfsh_hm")->toPlainText().startsWith("单击"));
}

// The captions the user reads beside a tab's formula count and the custom kill tab's indicator.
TEST_F(tf_tdsh_test, the_count_and_indicator_fields_carry_their_captions) {
    page->show();
    const std::vector<std::pair<const char*, const char*>> counts{{"l_hmsh_gsgs", "可用杀号公式个数"},
                                                                  {"l_lmsh_gsgs", "可用杀号公式个数"},
                                                                  {"l_hmtd_gsgs", "可用定胆公式个数"},
                                                                  {"l_fqtd_gsgs", "可用定胆公式个数"},
                                                                  {"l_selfsh_gsgs", "可用杀值公式个数"}};
    for (const auto& [name, text] : counts) {
        auto* label = child<QLabel>(page.get(), name);
        EXPECT_EQ(label->text(), text) << name;
        // The buddy is the control the label leads to. Its name is derived from the label's:
        // l_hmsh_gsgs becomes cb_hmsh_gsgs.
        EXPECT_EQ(label->buddy()->objectName(), QString(name).replace("l_", "cb_")) << name;
    }
    EXPECT_EQ(child<QLabel>(page.get(), "l_selfsh_zb")->text(), "指标代码");
    EXPECT_EQ(child<QLabel>(page.get(), "l_selfsh_zb")->buddy(), child<QWidget>(page.get(), "e_selfsh_zb"));
    EXPECT_EQ(child<QLabel>(page.get(), "l_selfsh_zb_caption")->text(), "指标名称");
    EXPECT_EQ(child<QLabel>(page.get(), "l_selfsh_zb_caption")->buddy(),
              child<QWidget>(page.get(), "e_selfsh_zb_caption"));
    // The range's caption stands between its two ends.
    tabs()->setCurrentIndex(index_of("ts_selfsh"));
    QApplication::processEvents();
    auto* range = child<QLabel>(page.get(), "l_selfsh_qzfw");
    EXPECT_EQ(range->text(), "<=指标取值范围<=");
    EXPECT_LT(child<QWidget>(page.get(), "e_qzfrom")->geometry().right(), range->geometry().left());
    EXPECT_LT(range->geometry().right(), child<QWidget>(page.get(), "e_qzto")->geometry().left());
}

// Each tab as the user sees it (saved as a picture when asked): the tab is in front, its grid and
// its controls show and fit the page, and the 形态 grid's menu holds its entries.
TEST_F(tf_tdsh_test, screenshots) {
    page->show();
    const auto shown = [&](const char* sheet, const QString& picture) {
        tabs()->setCurrentIndex(index_of(sheet));
        QApplication::processEvents();
        auto* tab = child<plan_tab_panel>(page.get(), sheet);
        EXPECT_EQ(tabs()->currentWidget(), tab) << sheet;
        // The helper finds the control by its prefix within the given tab, so one check serves
        // tabs whose controls have different names.
        auto* box = tab_control<QGroupBox>(tab, "gb_");
        EXPECT_TRUE(grid_view(tab)->isVisible()) << sheet;
        EXPECT_TRUE(box->isVisible()) << sheet;
        EXPECT_TRUE(start_button(tab)->isVisible()) << sheet;
        // A group box that needs more width than the tab has would cut off its controls.
        EXPECT_LE(box->minimumSizeHint().width(), tab->width()) << sheet;
        EXPECT_LE(box->geometry().bottom(), tab->height()) << sheet;
        save_screenshot(page.get(), picture);
    };
    shown("ts_hmsh", "tdsh_hmsh");
    shown("ts_xtjs", "tdsh_xtjs");
    EXPECT_TRUE(child<QComboBox>(page.get(), "combo_xtjs_zb")->isVisible());
    shown("ts_selfsh", "tdsh_selfsh");
    for (const char* name : {"b_selfsh_load", "b_selfsh_new", "e_selfsh_zb", "e_qzfrom", "e_qzto"})
        EXPECT_TRUE(child<QWidget>(page.get(), name)->isVisible()) << name;
    // ts_ddtj is hidden under style 1, so the type changes before that tab is shown.
    lottery_types[0].lotto_style = 0;
    page->handle_message(msg_lottery_changed);
    shown("ts_ddtj", "tdsh_ddtj");
    auto* menu = child<QMenu>(page.get(), "pm1");
    // popup returns at once, where exec would wait for a user and hang the test.
    menu->popup(page->mapToGlobal(QPoint(100, 100)));
    EXPECT_TRUE(menu->isVisible());
    // Separators are actions too: 12 entries and 5 separators.
    EXPECT_EQ(menu->actions().size(), 17);
    save_screenshot(menu, "tdsh_pm1");
    menu->hide();
}

}  // namespace
