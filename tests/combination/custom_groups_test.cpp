// Condition groups in the custom list: "添加分组", editing a stored group, packing custom
// conditions, and the group another window builds from its members.
#include "combination/custom_groups.h"

#include <string>
#include <vector>

#include "combination/custom_conditions.h"
#include "condition_tabs_fixture.h"

namespace {

class custom_group : public condition_tabs_fixture {
protected:
    // Appends to whatever the list holds and rewrites the lines once at the end, so line i shows
    // condition i + 1 when a handler is called.
    void conditions(const std::vector<tselfzbnode>& entries) {
        for (const tselfzbnode& e : entries) custom_indicator_conds.append(e);
        refresh_selfzb_list(model);
    }
    // Built with group_entry from known members and settings, so a test can build it again and
    // compare it with what an edit stored.
    static tselfzbnode example_group() {
        return group_entry({indicator("z_hz", {90, 91}, "和值"), indicator("z_kd", {20, 21, 22}, "跨度")},
                           {.name = "A", .from = "0", .to = "1", .retain = true, .total_tolerance = true});
    }
    std::vector<std::string> captions() const {
        std::vector<std::string> out;
        for (int32_t i = 1; i <= custom_indicator_conds.count; ++i) out.push_back(custom_indicator_conds[i].caption);
        return out;
    }
};

TEST_F(custom_group, editing_the_example_group_without_changes_writes_it_back_unchanged) {
    conditions({indicator("z_ac", {5}, "AC"), example_group()});
    // These are the very settings the example was built with, so any difference after the edit
    // comes from taking the group apart or putting it together again.
    group_answer = group_settings{.name = "A", .from = "0", .to = "1", .retain = true, .total_tolerance = true};
    b_selfzb_modifyClick(model, 1);
    ASSERT_EQ(group_asked.size(), 1u);
    const group_dialog_request& r = group_asked[0];
    // The lines come from the members recovered from the stored group. Those members go into
    // cond_group_members, which the dialog edits and the new group is built from.
    EXPECT_EQ(r.lines, (std::vector<std::string>{"和值 取值: 90 91 ", "跨度 取值: 20 21 22 "}));
    EXPECT_EQ(r.name, "A");
    EXPECT_TRUE(r.total_tolerance);
    EXPECT_EQ(r.from, "0");
    EXPECT_EQ(r.to, "1");
    EXPECT_EQ(r.retain, true);
    ASSERT_EQ(cond_group_members.count, 2);
    EXPECT_EQ(cond_group_members[2].values, (value_list{20, 21, 22}));
    const tselfzbnode stored = example_group();
    EXPECT_EQ(custom_indicator_conds[2].formula, stored.formula);
    EXPECT_EQ(custom_indicator_conds[2].caption, stored.caption);
    EXPECT_EQ(custom_indicator_conds[2].values, (value_list{1}));
    EXPECT_EQ(model.lines(zh_list::custom)[1], stored.caption);
    EXPECT_EQ(model.active_subtab(), "ts_zh_selfzb");
    // A group is edited in the group dialog alone; the value picker that opens for a plain
    // condition must stay shut.
    EXPECT_TRUE(values_asked.empty());
}

TEST_F(custom_group, a_removing_group_has_the_value_0_and_opens_as_removing) {
    conditions({example_group()});
    group_answer = group_settings{.name = "A", .from = "0", .to = "1", .retain = false, .total_tolerance = false};
    b_selfzb_modifyClick(model, 0);
    // The stored value carries the choice: 1 for a group that retains, 0 for one that removes,
    // with K or D in the caption. The tolerance follows total_tolerance, so it drops from the
    // example's setting to 0.
    EXPECT_EQ(custom_indicator_conds[1].values, (value_list{0}));
    EXPECT_EQ(custom_indicator_conds[1].caption, "E|0-1,D-A{[和值],[跨度]}");
    EXPECT_EQ(custom_indicator_conds[1].tolerance, 0);
    b_selfzb_modifyClick(model, 0);
    // The second opening reads the removing state back from the stored condition, since the
    // dialog's earlier answer is not kept anywhere else.
    EXPECT_EQ(group_asked[1].retain, false);

    group_answer.reset();  // cancelled: unchanged
    b_selfzb_modifyClick(model, 0);
    EXPECT_EQ(custom_indicator_conds[1].caption, "E|0-1,D-A{[和值],[跨度]}");
}

TEST_F(custom_group, adding_a_group_takes_the_members_added_in_the_dialog) {
    conditions({indicator("z_ac", {5}, "AC")});
    // The group starts with no members, and this one arrives while the dialog is open. With the
    // range 0 to 0 it gives combine_cond(in(z_kd,1,2),0,0), so the formula must be built after the
    // dialog closes.
    in_group_dialog = [] { cond_group_members.append(indicator("z_kd", {1, 2}, "跨度")); };
    group_answer = group_settings{.name = "新组", .from = "0", .to = "0", .retain = true, .total_tolerance = false};
    b_addfzClick(model);
    ASSERT_EQ(group_asked.size(), 1u);
    EXPECT_TRUE(group_asked[0].lines.empty());
    EXPECT_EQ(group_asked[0].name, "");
    EXPECT_FALSE(group_asked[0].from);  // the range and 保留/滤除 stay as the dialog had them
    EXPECT_FALSE(group_asked[0].retain);
    ASSERT_EQ(custom_indicator_conds.count, 2);
    EXPECT_EQ(custom_indicator_conds[2].formula, "combine_cond(in(z_kd,1,2),0,0)");
    EXPECT_EQ(model.lines(zh_list::custom)[1], "E|0-0,K-新组{[跨度]}");

    // The first call left 跨度 among the members. The second must clear them on opening, or the
    // count would be 1, OK would be accepted and a third condition would appear.
    in_group_dialog = nullptr;  // OK without members acts as cancel
    b_addfzClick(model);
    EXPECT_EQ(custom_indicator_conds.count, 2);
}

TEST_F(custom_group, packing_removes_the_packed_even_those_taken_out_in_the_dialog) {
    // The caption is cleared explicitly so that naming the member falls to its formula, both in
    // the dialog line and in the group's caption.
    tselfzbnode unnamed = indicator("z_num3", {3});
    unnamed.caption.clear();
    conditions({indicator("z_num1", {1}, "一"), indicator("z_num2", {2}, "二"), example_group(), unnamed,
                indicator("z_num4", {4}, "四")});
    // The user deletes the first member in the dialog.
    in_group_dialog = [] {
        // Removes member 1 of two by moving the second into its place and shortening the count, as
        // the list counts from 1.
        cond_group_members[1] = cond_group_members[2];
        cond_group_members.count = 1;
    };
    group_answer = group_settings{.name = "P", .from = "0", .to = "0"};
    pack_custom_conditions(model, std::vector<int>{1, 2, 3});
    EXPECT_EQ(messages.texts().front(), custom_pack_notice);
    ASSERT_EQ(group_asked.size(), 1u);
    // The group line is no member; a member without caption is named by its formula.
    EXPECT_EQ(group_asked[0].lines, (std::vector<std::string>{"二 取值: 2 ", "z_num3 取值: 3 "}));
    // 二 was taken out in the dialog, so the new group lacks it, yet it leaves the custom list as
    // well: what was selected for packing decides the removal, not what remains at OK. The skipped
    // group keeps its place and the new one goes to the end.
    EXPECT_EQ(captions(), (std::vector<std::string>{"一", example_group().caption, "四", "E|0-0,K-P{[z_num3]}"}));
    EXPECT_EQ(custom_indicator_conds[4].formula, "combine_cond(in(z_num3,3),0,0)");
    EXPECT_EQ(model.lines(zh_list::custom).size(), 4u);
    EXPECT_EQ(model.lines(zh_list::custom)[3], "E|0-0,K-P{[z_num3]}");
}

TEST_F(custom_group, packing_all_keeps_the_groups_ahead_of_the_new_one) {
    conditions({indicator("z_num1", {1}, "一"), example_group(), indicator("z_num2", {2}, "二")});
    group_answer = group_settings{.name = "全部"};
    // No selection given means the whole list. Both plain conditions are packed, and the stored
    // group, which cannot become a member, moves up to first place.
    pack_custom_conditions(model, std::nullopt);
    EXPECT_EQ(captions(), (std::vector<std::string>{example_group().caption, "E|0-0,K-全部{[一],[二]}"}));
}

TEST_F(custom_group, packing_only_groups_opens_an_empty_dialog_and_changes_nothing) {
    conditions({example_group(), indicator("z_num1", {1}, "一")});
    group_answer = group_settings{};
    // The one selected line is a group, so the dialog opens without members and its OK acts as a
    // cancel, although an answer is set.
    pack_custom_conditions(model, std::vector<int>{0});
    ASSERT_EQ(group_asked.size(), 1u);
    EXPECT_TRUE(group_asked[0].lines.empty());
    EXPECT_EQ(custom_indicator_conds.count, 2);
    // This time 一 does become a member, so the cancel comes from the missing answer, and the
    // packed condition must still be in the list afterwards.
    group_answer.reset();  // cancelled: nothing leaves the list
    pack_custom_conditions(model, std::nullopt);
    EXPECT_EQ(custom_indicator_conds.count, 2);
}

TEST_F(custom_group, another_window_s_members_become_a_group) {
    // The caller fills cond_group_members before the call, so add_group_from_members must not
    // clear them as b_addfzClick does. The value 0 keeps the draws for which z_hz>150 is false.
    cond_group_members.append({"消除警报：和值大", "z_hz>150", 0, {0}});
    group_answer = group_settings{.name = "警报", .retain = true};
    EXPECT_TRUE(add_group_from_members(model, {"条件分组（警报）", {"消除警报：和值大 取值：0 "}}));
    EXPECT_EQ(group_asked[0].caption, "条件分组（警报）");
    // The dialog shows the caller's own lines as given, with their full-width colon, instead of
    // writing them anew from the members.
    EXPECT_EQ(group_asked[0].lines, (std::vector<std::string>{"消除警报：和值大 取值：0 "}));
    ASSERT_EQ(custom_indicator_conds.count, 1);
    EXPECT_EQ(custom_indicator_conds[1].formula, "combine_cond(in(z_hz>150,0),0,0)");
    EXPECT_EQ(model.lines(zh_list::custom), (std::vector<std::string>{"E|0-0,K-警报{[消除警报：和值大]}"}));
    group_answer.reset();
    // A cancel is reported as false, and an empty caption is replaced by 条件分组 before the dialog
    // opens.
    EXPECT_FALSE(add_group_from_members(model, {"", {"x"}}));
    EXPECT_EQ(group_asked[1].caption, "条件分组");
}

}  // namespace
