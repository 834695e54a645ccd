// The number-group and tail-group tabs: their dialogs' checks and filter assistants, adding from
// the tab and from other windows, changing, deleting, clearing, the tolerance menu and packing
// into a condition group.
#include "combination/group_conditions.h"

#include <string>
#include <vector>

#include "combination/condition_group.h"
#include "combination/condition_lines.h"
#include "combination/custom_conditions.h"
#include "combination/group_choice.h"
#include "condition_tabs_fixture.h"
#include "store/draw_tables.h"
#include "formula/draw_values.h"
#include "formula/tmycompiler.h"

namespace {

// Runs the tabs' actions with prepared answers: choice_answer and group_answer supply what the
// dialogs return, and messages records the texts and answers the questions. A condition lives in
// two places, the group list, counted from 1, and the model's line, counted from 0, and the tests
// check that both change together. A test that appends to a list directly refreshes the lines
// before it acts on them. Packing moves entries out of their list into cond_group_members and adds
// one custom indicator that combines them.
class group_tabs : public condition_tabs_fixture {};

TEST_F(group_tabs, the_tab_and_other_windows_add_lines_one_or_two_blanks_apart) {
    choice_answer = group_choice{.numbers = {3, 17}, .hit_counts = {1, 2}, .tolerance = true};
    add_group_condition(model, group_kind::number_group);
    // Both ways of adding take the same choice_answer, so the two entries are equal and only the
    // blanks in their lines differ. The line's text is therefore no key for finding or comparing
    // conditions.
    addforselfcond(model);
    ASSERT_EQ(number_group_conds.count, 2);
    EXPECT_EQ(number_group_conds[1].number_count, 2);
    EXPECT_EQ(number_group_conds[1].number(2), 17);
    EXPECT_EQ(number_group_conds[1].hit_counts, (value_list{1, 2}));
    EXPECT_EQ(model.lines(zh_list::number_groups),
              (std::vector<std::string>{"号码组: 03 17 ;命中个数: 1 2 容错", "号码组: 03  17  ;命中个数: 1  2  容错"}));
    // One message for two additions: the tab adds silently, and addforselfcond reports what it
    // exported.
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{"过滤条件设置结果是：号码组: 03  17  ;命中个数: 1  2  容错。"
                                                          "现已成功导出到vava的出号设置条件列表中"}));
    // A rebuild (here a delete of nothing) brings both to the tab's form.
    delete_group_conditions(model, group_kind::number_group, {});
    EXPECT_EQ(model.lines(zh_list::number_groups)[1], "号码组: 03 17 ;命中个数: 1 2 容错");

    choice_answer.reset();  // cancelled
    // With no answer the function leaves before appending, so the count stays at 2.
    add_group_condition(model, group_kind::number_group);
    EXPECT_EQ(number_group_conds.count, 2);
}

TEST_F(group_tabs, the_tail_suffix_follows_the_writer) {
    choice_answer = group_choice{.numbers = {1, 3}, .hit_counts = {2}, .tolerance = true, .same_digit_once = true};
    addforselfcond_ws(model);
    EXPECT_EQ(model.lines(zh_list::tail_groups)[0], "尾号组: 1 3 ;命中个数: 2 容错(相同尾数仅计算一次)");
    EXPECT_TRUE(messages.saw(
        "尾号设置过滤条件：尾号组: 1 3 ;命中个数: 2 容错(相同尾数仅计算一次)。现已成功导出到vava的尾号设置中"));
    // The line is already tolerant, but setting it again still rewrites the text with this
    // writer's suffix. The three suffixes seen here stand for the same same_digit_once flag, so
    // code that needs the flag has to read the entry, not the line.
    set_group_tolerance(model, group_kind::tail_group, std::vector<int>{0}, true);
    EXPECT_EQ(model.lines(zh_list::tail_groups)[0], "尾号组: 1 3 ;命中个数: 2 容错(重复号码不累加)");
    reload_wsset_list(model);
    EXPECT_EQ(model.lines(zh_list::tail_groups)[0], "尾号组: 1 3 ;命中个数: 2 容错(重复尾数不累加)");
    set_type("排列三", false, "", "");
    // For this type the reload also changes the prefix to 号码组, while a line added afterwards from
    // the tab still begins with 尾号组. The prefix does not tell which list a line belongs to.
    reload_wsset_list(model);
    EXPECT_EQ(model.lines(zh_list::tail_groups)[0], "号码组: 1 3 ;命中个数: 2 容错(重复号码不累加)");
    add_group_condition(model, group_kind::tail_group);
    EXPECT_EQ(model.lines(zh_list::tail_groups)[1], "尾号组: 1 3 ;命中个数: 2 容错(重复号码不累加)");
}

TEST_F(group_tabs, modifying_fills_the_dialog_and_rewrites_the_line) {
    number_group_conds.append(group({3, 17, 40}, {1, 9}));
    number_group_conds[1].tolerance = 1;
    refresh_selfcond_list(model);
    choice_answer = group_choice{.numbers = {3, 17}, .hit_counts = {1}, .tolerance = false};
    // The answer replaces the whole entry in place: 40 and 9 go, the tolerance is switched off,
    // and the count stays at 1.
    modify_group_condition(model, group_kind::number_group, 0);
    ASSERT_EQ(choice_asked.size(), 1u);
    EXPECT_EQ(choice_asked[0].numbers,
              (std::vector<int32_t>{3, 17, 40}));  // the dialog leaves out what it has no item for
    EXPECT_EQ(choice_asked[0].tolerance, true);
    EXPECT_FALSE(choice_asked[0].same_digit_once);
    EXPECT_EQ(number_group_conds.count, 1);
    EXPECT_EQ(model.lines(zh_list::number_groups)[0], "号码组: 03 17 ;命中个数: 1 ");

    // An index of -1 means that no line is selected. The message comes instead of the dialog, so
    // choice_asked does not grow.
    modify_group_condition(model, group_kind::number_group, -1);
    EXPECT_TRUE(messages.saw(group_modify_unselected_text));
    EXPECT_EQ(choice_asked.size(), 1u);
}

TEST_F(group_tabs, delete_tolerance_and_clear_keep_lines_and_entries_in_step) {
    for (uint8_t n = 1; n <= 4; ++n) tail_group_conds.append(group({n}, {1}));
    refresh_wsset_list(model);
    set_group_tolerance(model, group_kind::tail_group, std::vector<int>{1, 3}, true);
    set_group_tolerance(model, group_kind::tail_group, std::vector<int>{1, 3}, false);
    set_group_tolerance(model, group_kind::tail_group, std::vector<int>{2}, true);
    EXPECT_EQ(model.lines(zh_list::tail_groups),
              (std::vector<std::string>{"尾号组: 1 ;命中个数: 1 ", "尾号组: 2 ;命中个数: 1 ",
                                        "尾号组: 3 ;命中个数: 1 容错", "尾号组: 4 ;命中个数: 1 "}));
    // Both indexes refer to the list as it was before the call, so digits 1 and 3 go. Removing
    // index 0 first and then using 2 on the shortened list would take digit 4 instead and leave 2
    // and 3.
    delete_group_conditions(model, group_kind::tail_group, {0, 2});
    EXPECT_EQ(model.lines(zh_list::tail_groups),
              (std::vector<std::string>{"尾号组: 2 ;命中个数: 1 ", "尾号组: 4 ;命中个数: 1 "}));
    clear_group_conditions(model, group_kind::tail_group);  // answered No
    EXPECT_EQ(tail_group_conds.count, 2);
    EXPECT_EQ(messages.log.back().text, "是否清除尾号设置列表中的所有条件？");
    // The answer is queued before the call because the question is asked and answered inside it.
    messages.answers.push_back(answer::yes);
    clear_group_conditions(model, group_kind::tail_group);
    EXPECT_EQ(tail_group_conds.count, 0);
    EXPECT_TRUE(model.lines(zh_list::tail_groups).empty());
    // Deleting a line from an empty list has to be harmless: index 0 no longer has an entry.
    delete_group_conditions(model, group_kind::tail_group, {0});
    EXPECT_EQ(tail_group_conds.count, 0);
}

TEST_F(group_tabs, packing_numbers_makes_e_hmzh_members_and_a_group_at_the_end) {
    custom_indicator_conds.append(indicator("z_hz", {90}, "和值"));
    refresh_selfzb_list(model);
    number_group_conds.append(group({3, 17}, {1, 2}));
    number_group_conds.append(group({5}, {0}));
    number_group_conds.append(group({8, 9}, {2}));
    refresh_selfcond_list(model);
    group_answer = group_settings{.name = "号", .from = "0", .to = "1"};
    pack_group_conditions(model, group_kind::number_group, std::vector<int>{0, 2});
    EXPECT_EQ(messages.texts().front(), "出号设置条件不管原来容错与否，加入条件分组内后都将服从本级容错。");
    EXPECT_EQ(group_asked.at(0).lines,
              (std::vector<std::string>{"号码组03,17的命中个数 取值: 1 2 ", "号码组08,09的命中个数 取值: 2 "}));
    EXPECT_EQ(group_asked[0].name, "");
    EXPECT_FALSE(group_asked[0].total_tolerance);
    EXPECT_EQ(number_group_conds.count, 1);
    EXPECT_EQ(model.lines(zh_list::number_groups), (std::vector<std::string>{"号码组: 05 ;命中个数: 0 "}));
    EXPECT_TRUE(messages.saw("已将选中的出号设置条件打包成条件分组，并转至自定义指标列表中。"));
    ASSERT_EQ(custom_indicator_conds.count, 2);
    // Each member becomes in(count, accepted hit counts): the numbers 3 and 17 go inside e_hmzh,
    // and the hit counts 1 and 2 follow it. The closing 0,1 is the from and to range of
    // group_answer.
    EXPECT_EQ(custom_indicator_conds[2].formula, "combine_cond(in(e_hmzh(0,3,17),1,2),in(e_hmzh(0,8,9),2),0,1)");
    EXPECT_EQ(model.lines(zh_list::custom).back(), "E|0-1,K-号{[号码组03,17的命中个数],[号码组08,09的命中个数]}");
    EXPECT_EQ(model.active_subtab(), "ts_zh_selfzb");

    group_answer.reset();  // cancelled: the number groups stay
    // A nullopt selection means every line. The dialog is cancelled before anything is moved, so
    // the remaining entry is neither lost nor packed.
    pack_group_conditions(model, group_kind::number_group, std::nullopt);
    EXPECT_EQ(number_group_conds.count, 1);
}

TEST_F(group_tabs, packing_tails_makes_e_whzh_members) {
    tail_group_conds.append(group({1, 3}, {2}, true));
    tail_group_conds.append(group({0}, {1}));
    group_answer = group_settings{.name = "尾"};
    pack_group_conditions(model, group_kind::tail_group, std::nullopt);
    // The second argument of e_whzh carries same_digit_once and the digits follow it. In
    // e_whzh(0,0,0) below, the middle 0 is therefore the flag and the last 0 is the digit.
    EXPECT_EQ(cond_group_members[1].formula, "e_whzh(0,1,1,3)");
    EXPECT_EQ(cond_group_members[1].caption, "尾号组1,3的命中个数(重复号码不累加)");
    EXPECT_EQ(cond_group_members[2].formula, "e_whzh(0,0,0)");
    EXPECT_EQ(tail_group_conds.count, 0);
    EXPECT_TRUE(messages.saw("已将全部的尾号设置条件打包成条件分组，并转至自定义指标列表中。"));
    // group_answer sets no range here, and the formula ends in 0,0.
    EXPECT_EQ(custom_indicator_conds[1].formula, "combine_cond(in(e_whzh(0,1,1,3),2),in(e_whzh(0,0,0),1),0,0)");
}

TEST_F(group_tabs, a_packed_group_judges_draws_as_the_number_group_did) {
    // The member formula counts what the group counts: over the history, in(e_hmzh(..)) holds
    // exactly on the draws the number group accepts.
    const tgroup_cond g = group({3, 17, 22}, {1});
    // Packing takes the entry out of number_group_conds, so the comparison below works on g.
    number_group_conds.append(g);
    group_answer = group_settings{};
    pack_group_conditions(model, group_kind::number_group, std::nullopt);
    const tnode_cell tree = formula_compiler.compile(member_condition_text(cond_group_members[1]));
    ASSERT_FALSE(tree.is_nil());
    // Every 37th draw is judged, starting with the first, which spreads the sample over the whole
    // history.
    for (int32_t r = 1; r <= work_set.record_count(); r += 37) {
        std::array<uint8_t, 8> numbers{};
        // Positions run from 1 and slot 0 stays unused, the layout group_hits expects. With hit
        // count 1, a draw holding just one of 3, 17 and 22 gives 1 on both sides; one holding two
        // of them gives 0.
        for (int p = 1; p <= 6; ++p) numbers[static_cast<std::size_t>(p)] = static_cast<uint8_t>(at(r, p));
        const bool accepted = g.hit_counts.contains(group_hits(g, group_kind::number_group, numbers, 6));
        EXPECT_EQ(value_at(tree, work_set, r), accepted ? 1 : 0) << r;
    }
}

}  // namespace
