// The group dialog without its widgets: members added and changed through the pickers, deleted and
// cleared; the .fz file; the studies it hands to the analysis window.
#include "combination/group_dialog.h"

#include <string>
#include <vector>

#include "condition_tabs_fixture.h"
#include "store/draw_tables.h"
#include "formula/draw_values.h"
#include "formula/tmycompiler.h"
#include "platform/files.h"
#include "platform/text_codec.h"

namespace {

// Tests the dialog's model, which keeps its own lines and settings but edits the members in the
// shared cond_group_members. start takes the opener's lines as they are and does not create
// members, so the members are appended separately, in the same order. Adding and changing take
// their input from indicator_answer and values_answer. Saving writes the settings and members to a
// file that load reads back, and the studies turn the members into formulas collected in analysed.
class group_dialog : public condition_tabs_fixture {
protected:
    // Line i, from 0, belongs to member i + 1, so both are given in one order. The blank inside 和
    // 值 makes the file test prove that a caption containing a blank survives saving and loading.
    void two_members() {
        cond_group_members.append(indicator("z_hz", {90, 91}, "和 值"));
        cond_group_members.append(indicator("z_kd", {20}, "跨度"));
        d.start({.lines = {"和 值 取值: 90 91 ", "跨度 取值: 20 "}, .name = "组", .from = "1", .to = "2"});
    }
    group_dialog_model d;
};

TEST_F(group_dialog, keeps_its_range_and_kind_unless_the_opener_sets_them) {
    d.start({.lines = {}, .name = "a", .total_tolerance = true, .from = "1", .to = "3", .retain = false});
    // Fields left out of an opening fall into two sorts: from, to and retain keep their last
    // values, while the name is emptied and the total tolerance is switched off.
    d.start({.caption = "条件分组（警报）"});
    EXPECT_EQ(d.settings().from, "1");
    EXPECT_EQ(d.settings().to, "3");
    EXPECT_FALSE(d.settings().retain);
    EXPECT_EQ(d.settings().name, "");
    EXPECT_FALSE(d.settings().total_tolerance);
    EXPECT_EQ(d.caption(), "条件分组（警报）");
    EXPECT_FALSE(d.accepts());  // OK without members is cancel
}

TEST_F(group_dialog, adds_a_member_after_the_others_without_a_tolerance_box) {
    two_members();
    // Picking an indicator must leave the current draw where it was; the record number is compared
    // after the member is added.
    work_set.set_rec_no(3);
    indicator_answer = indicator_pick_result{"z_ac", ""};
    values_answer = value_choice_result{.values = {4, 5}, .name = "改过的名字"};
    d.add_member();
    EXPECT_FALSE(values_asked.at(0).tolerance_shown);
    EXPECT_EQ(work_set.rec_no(), 3);
    ASSERT_EQ(cond_group_members.count, 3);
    EXPECT_EQ(cond_group_members[3].caption, "z_ac");  // no name: the formula, the picker's name unused
    EXPECT_EQ(d.lines().back(), "z_ac 取值: 4 5 ");
    EXPECT_EQ(d.count_text(), "3");
    EXPECT_TRUE(d.accepts());
}

TEST_F(group_dialog, modify_and_delete_need_exactly_one_line) {
    two_members();
    d.modify_member({});
    // Two selected lines are refused just as none are, and each refused call leaves its own
    // message and changes no member.
    d.delete_member({0, 1});
    d.filter_assistant({});
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{member_modify_unselected_text, member_delete_unselected_text,
                                                          member_study_unselected_text}));
    values_answer = value_choice_result{.values = {7}, .name = ""};
    d.modify_member({1});
    EXPECT_EQ(values_asked.at(0).ticked, (std::vector<int32_t>{20}));
    EXPECT_EQ(cond_group_members[2].caption, "z_kd");
    EXPECT_EQ(d.lines()[1], "z_kd 取值: 7 ");
    d.delete_member({0});
    EXPECT_EQ(cond_group_members.count, 1);
    EXPECT_EQ(d.lines(), (std::vector<std::string>{"z_kd 取值: 7 "}));
    d.clear_members();
    EXPECT_EQ(cond_group_members.count, 0);
    EXPECT_EQ(d.count_text(), "0");
}

class group_dialog_file : public group_dialog {
protected:
    void SetUp() override {
        // The base SetUp has to be called by hand, since this override replaces it and the
        // fixture's preparation would otherwise not run.
        group_dialog::SetUp();
        folder_ = ::testing::TempDir() + "group_dialog_file";
        make_folders(folder_);
    }
    std::string folder_;
};

TEST_F(group_dialog_file, a_saved_group_loads_back_into_the_dialog) {
    two_members();
    d.settings().retain = false;
    d.settings().total_tolerance = true;
    // The chosen path has no extension; save adds .fz.
    messages.files.push_back(folder_ + "/mine");
    d.save();
    const std::string file = folder_ + "/mine.fz";
    ASSERT_TRUE(file_exists(file));
    // The file is GBK text with CRLF line ends: name, total tolerance, retain, from and to on a
    // line each, then the member lines.
    EXPECT_TRUE(gbk_to_utf8(read_file_bytes(file)).starts_with("组\r\n1\r\n0\r\n1\r\n2\r\n和 值 取值: 90 91 \r\n"));

    d.clear_members();
    // Members and settings are emptied first, so whatever is checked after the load can only have
    // come from the file.
    d.settings() = group_settings{};
    messages.files.push_back(file);
    d.load();
    EXPECT_EQ(messages.log.back().kind, "open");
    EXPECT_EQ(d.settings().name, "组");
    EXPECT_FALSE(d.settings().retain);
    EXPECT_TRUE(d.settings().total_tolerance);
    EXPECT_EQ(d.settings().to, "2");
    EXPECT_EQ(d.lines(), (std::vector<std::string>{"和 值 取值: 90 91 ", "跨度 取值: 20 "}));
    ASSERT_EQ(cond_group_members.count, 2);
    EXPECT_EQ(cond_group_members[1].caption, "和 值");
    EXPECT_EQ(cond_group_members[2].values, (value_list{20}));

    // A broken file changes nothing.
    write_file_atomic(folder_ + "/bad.fz", "x\r\n0\r\n1\r\n0\r\n0\r\nline\r\nno parts\r\n");
    d.load_from(folder_ + "/bad.fz");
    EXPECT_NE(messages.texts().back().find("第7行"), std::string::npos);
    EXPECT_EQ(cond_group_members.count, 2);
    EXPECT_EQ(d.settings().name, "组");
}

TEST_F(group_dialog, studies_hand_their_formulas_to_the_analysis_window) {
    two_members();
    d.filter_assistant({1});
    // An empty selection still gives a formula: no members, only the closing 0,0.
    d.error_count_assistant({});
    d.all_error_count_assistant();
    d.history();
    ASSERT_EQ(analysed.size(), 4u);
    EXPECT_EQ(analysed[0].formula, "z_kd");
    EXPECT_EQ(analysed[0].caption, "跨度(过滤助手)");
    EXPECT_EQ(analysed[0].series_code, "跨度");
    EXPECT_EQ(analysed[1].formula, "combine_count(0,0)");
    EXPECT_EQ(analysed[2].formula, "combine_count(in(z_hz,90,91),in(z_kd,20),0,0)");
    EXPECT_EQ(analysed[2].caption, "[和 值],[跨度] 共2个条件的容错助手(即错误个数))");
    EXPECT_EQ(analysed[3].formula, "combine_cond(in(z_hz,90,91),in(z_kd,20),1,2)");
    EXPECT_EQ(analysed[3].caption, "[和 值],[跨度] 1<=组内容错<=2 历史对错(0代表错误,1代表正确)");
    EXPECT_FALSE(analysed[3].filter_export_enabled);
    EXPECT_EQ(*analysed[3].formula_text, analysed[3].formula);
}

TEST_F(group_dialog, the_history_with_range_0_0_is_1_exactly_where_every_member_holds) {
    cond_group_members.append(indicator("z_hz%2", {0}, "和值偶"));
    cond_group_members.append(indicator("z_kd", {20, 21, 22, 23, 24, 25, 26, 27, 28}, "跨度"));
    // The lines are mere placeholders, because the history's formula is built from the members.
    d.start({.lines = {"a", "b"}, .from = "0", .to = "0"});
    d.history();
    const tnode_cell group = formula_compiler.compile(analysed.at(0).formula);
    const tnode_cell count = formula_compiler.compile(error_count_formula(members_of(cond_group_members)));
    ASSERT_FALSE(group.is_nil());
    ASSERT_FALSE(count.is_nil());
    int holds = 0;
    for (int32_t r = 1; r <= work_set.record_count(); ++r) {
        // The count is the number of members that fail, so 0 means that every one holds, the one
        // case the range 0 to 0 allows.
        const bool every = value_at(count, work_set, r) == 0;
        holds += every ? 1 : 0;
        EXPECT_EQ(value_at(group, work_set, r), every ? 1 : 0) << r;
    }
    // Without a draw on which both members hold, a group that always gave 0 would pass the loop.
    EXPECT_GT(holds, 0);
}

}  // namespace
