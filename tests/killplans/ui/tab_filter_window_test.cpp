// The "过滤条件" entries of the kill-number page over the real 双色球 history: the 形态 grid's menu
// entry through the value picker "取值" into the custom indicator list, and the plain buttons of
// the tabs through the combination window's own dialogs. A cancelled dialog adds nothing; a full
// list refuses before a dialog opens and keeps its count.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../kill_plans_fixture.h"
#include "combination/condition_dialogs.h"
#include "combination/zh_inbox.h"
#include "combination/zh_model.h"
#include "formula/evaluation_context.h"
#include "formula/functions_aggregate.h"
#include "killplans/kill_transfers.h"
#include "killplans/scs_file.h"
#include "killplans/ui/plan_tab_panel.h"
#include "killplans/ui/tab_filter_commands.h"
#include "killplans/ui/tdsh_frame_registry.h"
#include "killplans/ui/tf_tdsh.h"
#include "shell/dialog_requests.h"
#include "shell/messages_ids.h"
#include "shell/ui/tf_xtqz.h"
#include "store/condition_records.h"
#include "store/lottery_types.h"
#include "support/platform/provided_request.h"
#include "support/platform/recording_messages.h"
#include "support/store/scoped_registration.h"
#include "support/shell/provided_slot.h"
#include "support/ui/find_child.h"
#include "support/ui/screenshot.h"
#include "support/ui/when_open.h"

namespace {

using ints = std::vector<int32_t>;

// SetUp makes one scoped table entry for each of these ids before the real handlers are
// registered.
const std::vector<tdsh_command_id> filter_commands{tdsh_command_id::n_glcond, tdsh_command_id::b_hmsh_filter,
                                                   tdsh_command_id::b_hmtd_filter, tdsh_command_id::b_hmsw_filter,
                                                   tdsh_command_id::b_selfsh_filter};

// Runs the page with its filter commands registered but its plan evaluations replaced by no-ops.
// The evaluation and command tables, the condition inbox and the plan tables are shared by the
// whole process, so both SetUp and TearDown have to bring them to a known state.
class tab_filter_window_test : public kill_plans_fixture {
protected:
    void SetUp() override {
        kill_plans_fixture::SetUp();
        use_ssq_for_evaluation();
        // Keeps what set() returns in page_order_kinds order. TearDown relies on that order when
        // it puts the handlers back by index.
        for (plan_kind kind : page_order_kinds)
            evaluations_.push_back(tdsh_evaluations().set(kind, [](Tf_tdsh&, plan_kind) {}));
        // The entries start from a default tdsh_command, so this must come before
        // register_tab_filter_commands(), or it would overwrite the handlers just registered. A
        // deque builds them in place and does not move them as it grows.
        for (tdsh_command_id id : filter_commands) commands_.emplace_back(tdsh_commands(), id, tdsh_command{});
        register_tab_filter_commands();
        // The tests compare exact counts and look at entry(1), so conditions left by an earlier
        // test would make them fail.
        combination_inbox().reset_conditions();
        page = std::make_unique<Tf_tdsh>();
        // The page is created only after the handlers are in place, then gets the lottery message
        // before the draws message.
        page->handle_message(msg_lottery_changed);
        page->handle_message(msg_draws_changed);
    }
    void TearDown() override {
        // The page goes first, so that nothing of it is alive while the tables it works with are
        // swapped back.
        page.reset();
        combination_inbox().reset_conditions();
        for (std::size_t i = 0; i < page_order_kinds.size(); ++i)
            tdsh_evaluations().set(page_order_kinds[i], evaluations_[i]);
        commands_.clear();
        // Assigning fresh tables drops formulas a test has loaded, such as those from the saved
        // plan file.
        kill_plans() = kill_plan_tables();
        kill_plans_fixture::TearDown();
    }
    QMenu* menu() const { return child<QMenu>(page.get(), "pm1"); }
    void trigger(const char* entry) const { child<QAction>(menu(), entry)->trigger(); }
    // QPushButton::click() has no effect on a disabled button, so a test that expects a reaction
    // also proves that the button is enabled.
    void click(const char* button) const { child<QPushButton>(page.get(), button)->click(); }
    // Plays the picker: ticks the items, names the condition, sets 容错 and presses a button.
    void answer_picker(const std::vector<int>& ticks, const char* name, bool tolerant, const char* button,
                       const char* screenshot = nullptr) {
        // Call this before the action that opens the picker: it only arms a player for the dialog,
        // and the ticking happens later, once the dialog is up.
        Tf_xtqz* d = f_xtqz();
        // Emptied here so that the items of an earlier picker cannot satisfy a later check.
        picker_items.clear();
        // Captures by value because the lambda runs after this function has returned. The tick
        // list is usually a temporary at the call, and a reference to it would dangle.
        when_open(d, [=, this] {
            picker_opened = d->isVisible();
            // If the player runs without an open dialog it leaves picker_opened false and touches
            // nothing, which is how a refusal is recognised.
            if (!picker_opened) return;
            auto* list = child<QListWidget>(d, "cb_xtqz");
            for (int i = 0; i < list->count(); ++i) picker_items.push_back(list->item(i)->text().toStdString());
            // The proposed name is read before the new one is typed over it. With a null name the
            // proposal stays and becomes the caption.
            picker_name = child<QLineEdit>(d, "e_zbmm")->text().toStdString();
            for (int i : ticks) list->item(i)->setCheckState(Qt::Checked);
            if (name) child<QLineEdit>(d, "e_zbmm")->setText(QString::fromUtf8(name));
            child<QCheckBox>(d, "cb_xtqz_rc")->setChecked(tolerant);
            if (screenshot) save_screenshot(d, screenshot);
            // Pressed last, since the ticks, the name and the screenshot all need the dialog still
            // open.
            child<QPushButton>(d, button)->click();
        });
    }
    static std::vector<std::string> lines(zh_list list) { return zh_window_model().lines(list); }

    recording_messages rec;
    std::unique_ptr<Tf_tdsh> page;
    // Stays as the last player left it, so a test that expects no dialog must set it to false
    // first.
    bool picker_opened = false;
    std::vector<std::string> picker_items;
    std::string picker_name;

private:
    std::vector<tdsh_evaluation> evaluations_;
    std::deque<scoped_entry<tdsh_command_table>> commands_;
};

TEST_F(tab_filter_window_test, the_pattern_menu_s_filter_lands_the_ticked_values_in_the_custom_list) {
    // 单选奇偶, the style the tab starts on: eight patterns, values 0..7.
    answer_picker({2, 5}, "奇偶形态", true, "b_ok", "tdsh_xtjs_value_picker");
    trigger("n_glcond");
    EXPECT_TRUE(picker_opened);
    // Stops the test here on a mismatch, because the next check indexes the vector.
    ASSERT_EQ(picker_items.size(), 8u);
    // Row 2 carries value 2: rows follow the values, so ticking rows 2 and 5 must store the values
    // {2, 5}.
    EXPECT_EQ(picker_items[2], "奇偶奇=  2");
    EXPECT_EQ(picker_name, "单选奇偶");
    ASSERT_EQ(custom_indicator_conds.count, 1);
    // Entries are numbered from 1, so with a count of 1 this is both the first and the last.
    const tselfzbnode& e = custom_indicator_conds.entry(1);
    EXPECT_EQ(ints(e.values.begin(), e.values.end()), (ints{2, 5}));
    EXPECT_EQ(e.caption, "奇偶形态");
    EXPECT_EQ(e.formula, page->model().xtjs_style_now()->formula);
    EXPECT_EQ(e.tolerance, 1);
    // Each value is followed by two spaces, including the last. The word 容错 appears only because
    // the box was ticked; the untolerant condition in the next test has no such word.
    EXPECT_EQ(lines(zh_list::custom), std::vector<std::string>{"奇偶形态  容错  取值: 2  5  "});
    // The message names the grid's style, 单选奇偶, and not the caption 奇偶形态 typed into the picker.
    EXPECT_EQ(rec.texts(), std::vector<std::string>{"单选奇偶条件设置现已成功导出到vava的自定义指标列表中。"});

    // "返回" adds nothing and says nothing.
    rec.clear();
    // Row 0 is ticked before cancelling, so that a cancel which still took the ticks would show up
    // as a second condition.
    answer_picker({0}, nullptr, false, "b_cancel");
    trigger("n_glcond");
    EXPECT_TRUE(picker_opened);
    EXPECT_EQ(custom_indicator_conds.count, 1);
    EXPECT_EQ(lines(zh_list::custom).size(), 1u);
    EXPECT_TRUE(rec.texts().empty());
}

TEST_F(tab_filter_window_test, the_pattern_menu_s_filter_refuses_group_pairs_and_a_full_list_before_the_picker) {
    const auto refused = [&](const std::string& message) {
        rec.clear();
        picker_opened = false;
        // A player is armed even though no dialog is expected. Should the picker open after all,
        // it is cancelled and the check on picker_opened fails, instead of the test waiting for
        // input.
        answer_picker({0}, nullptr, false, "b_cancel");
        trigger("n_glcond");
        QApplication::processEvents();  // the player runs now if no dialog took it
        EXPECT_FALSE(picker_opened);
        EXPECT_TRUE(rec.saw(message)) << message;
    };
    xtjs_choice pairs = page->model().xtjs();
    pairs.button = xtjs_two_digit_button;
    // Item 0 of the two-digit button is 组选二码, the group pair that cannot become a value condition.
    pairs.two_digit_item = 0;
    page->model().set_xtjs_choice(pairs);
    refused("组选二码暂不支持直接转至过滤，请在vava的高级条件中的二码过滤中进行手工设置。");
    EXPECT_EQ(custom_indicator_conds.count, 0);

    pairs.two_digit_item = 1;  // 百十二码: the picker offers 00..99
    page->model().set_xtjs_choice(pairs);
    answer_picker({7, 42}, nullptr, false, "b_ok");
    trigger("n_glcond");
    ASSERT_EQ(picker_items.size(), 100u);
    EXPECT_EQ(picker_items[7], "07");
    // The picker shows value 7 as "07", but the list writes the bare number. No name was typed, so
    // the caption is the picker's own proposal.
    EXPECT_EQ(lines(zh_list::custom), std::vector<std::string>{"百十二码值  取值: 7  42  "});

    // Only the counter is raised; no 2000 entries are created. The 百十二码 choice was accepted a
    // moment ago, so the refusal can only come from the full list.
    custom_indicator_conds.count = custom_indicator_conds.capacity;
    refused("最多可添加2000个自定义指标条件");
    EXPECT_EQ(custom_indicator_conds.count, custom_indicator_conds.capacity);
    EXPECT_EQ(lines(zh_list::custom).size(), 1u);
    // Back to the one condition really added, so that the counter matches the entries again.
    custom_indicator_conds.count = 1;
}

TEST_F(tab_filter_window_test, the_plain_filter_buttons_open_the_combination_window_s_dialogs) {
    std::vector<std::string> asked;
    std::optional<group_choice> answer = group_choice{.numbers = {3, 7, 12}, .hit_counts = {0, 1}};
    provided_slot<decltype(zh_dialogs().number_group)> numbers(zh_dialogs().number_group,
                                                               [&](const group_choice_request&) {
                                                                   asked.push_back("f_selfcond");
                                                                   return answer;
                                                               });
    // Declared after asked and answer, and so destroyed before them; the lambdas never outlive
    // what they refer to.
    provided_slot<decltype(zh_dialogs().tail_group)> tails(zh_dialogs().tail_group, [&](const group_choice_request&) {
        asked.push_back("f_wsset");
        return answer;
    });
    for (const char* button : {"b_hmsh_filter", "b_hmtd_filter"}) {
        EXPECT_EQ(child<QPushButton>(page.get(), button)->text(), QString::fromUtf8("过滤条件"));
        click(button);
    }
    click("b_hmsw_filter");
    // The order shows the routing: 不定位杀号 and 不定位定胆 share the number group dialog, while 红码杀尾 goes
    // to the tail dialog.
    EXPECT_EQ(asked, (std::vector<std::string>{"f_selfcond", "f_selfcond", "f_wsset"}));
    ASSERT_EQ(number_group_conds.count, 2);
    const tgroup_cond& g = number_group_conds.entry(2);
    // Only the first number_count elements of numbers are in use, so the comparison stops there: 3
    // elements here.
    EXPECT_EQ(ints(g.numbers.begin(), g.numbers.begin() + g.number_count), (ints{3, 7, 12}));
    EXPECT_EQ(ints(g.hit_counts.begin(), g.hit_counts.end()), (ints{0, 1}));
    EXPECT_EQ(lines(zh_list::number_groups).size(), 2u);
    ASSERT_EQ(tail_group_conds.count, 1);
    EXPECT_EQ(lines(zh_list::tail_groups).size(), 1u);
    EXPECT_TRUE(rec.saw_containing("现已成功导出到vava的出号设置条件列表中"));
    EXPECT_TRUE(rec.saw_containing("现已成功导出到vava的尾号设置中"));
    // No tab of these kinds but 不定位杀号, 不定位定胆, 红码杀尾 and 自定义杀 has the button.
    for (const char* none : {"b_lmsh_filter", "b_fqtd_filter", "b_ddtj_filter", "b_xtjs_filter"})
        EXPECT_EQ(page->findChild<QPushButton*>(none), nullptr) << none;

    // A cancelled dialog adds nothing; a full list refuses before the dialog.
    answer.reset();
    // Clears the three earlier names, so that what follows counts only the cancelled click and the
    // refused one.
    asked.clear();
    click("b_hmsh_filter");
    EXPECT_EQ(number_group_conds.count, 2);
    number_group_conds.count = number_group_conds.capacity;
    rec.clear();
    click("b_hmtd_filter");
    // The single name comes from the cancelled click. The click on the full list added none, which
    // proves that the refusal precedes the dialog.
    EXPECT_EQ(asked, std::vector<std::string>{"f_selfcond"});
    EXPECT_EQ(number_group_conds.count, number_group_conds.capacity);
    EXPECT_TRUE(rec.saw("最多可添加1000个自设条件"));
    number_group_conds.count = 2;
    save_screenshot(page->panel(plan_kind::hmsh), "tdsh_hmsh_filter_button");
}

TEST_F(tab_filter_window_test, the_custom_kill_filter_picks_values_of_the_loaded_indicator) {
    std::vector<value_choice_request> asked;
    // Stands in for the value picker: it records each request and answers with 4 and 9, handing
    // back the proposed name unchanged.
    provided_request<value_choice_request> picker([&](const value_choice_request& r) {
        asked.push_back(r);
        return std::optional<value_choice_result>(
            value_choice_result{.values = {4, 9}, .value_min = 1, .value_max = 28, .name = r.name});
    });
    rec.clear();
    click("b_selfsh_filter");  // nothing loaded: nothing to pick from, and the button says so
    EXPECT_EQ(rec.texts(), std::vector<std::string>{selfsh_no_file_text});
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(custom_indicator_conds.count, 0);

    const scs_plans scs = first_number_plans("5");
    write_scs_file(path("save/first.scs"), scs);
    // Queued before the click on the load button, which gets its file name from here.
    rec.files.push_back(path("save/first.scs"));
    click("b_selfsh_load");
    click("b_selfsh_filter");
    // One request in total: the click before loading made none.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].formula, "z_num1");
    EXPECT_EQ(asked[0].name, "z_num1");  // the code is the caption too, not the file's name
    ASSERT_EQ(custom_indicator_conds.count, 1);
    EXPECT_EQ(custom_indicator_conds.entry(1).formula, "z_num1");
    EXPECT_EQ(ints(custom_indicator_conds.entry(1).values.begin(), custom_indicator_conds.entry(1).values.end()),
              (ints{4, 9}));
    EXPECT_EQ(lines(zh_list::custom).size(), 1u);
}

TEST_F(tab_filter_window_test, screenshots_of_the_pattern_menu) {
    page->show();
    child<QTabWidget>(page.get(), "pc_tdsh")->setCurrentWidget(page->panel(plan_kind::xtjs));
    // popup() returns at once, where exec() would block, so the menu can be captured while open.
    // It is then hidden by hand.
    menu()->popup(QPoint(40, 40));
    save_screenshot(menu(), "tdsh_xtjs_menu");
    menu()->hide();
    EXPECT_EQ(child<QAction>(menu(), "n_glcond")->text(), QString::fromUtf8("过滤条件"));
}

}  // namespace
