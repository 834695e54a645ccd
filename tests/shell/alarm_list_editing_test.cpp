/*
 * Exercises the editing commands for the global alarm list: adding, modifying, compounding,
 * deleting, clearing, renaming, and saving or loading it as a file. The fixture rebuilds the same
 * four alarms for each test, so the tests can address alarms by position and read the outcome from
 * the list itself. Message boxes, questions and file choosers go to a recorder, which also
 * supplies the answers and file names a test has queued. Compounding compiles formulas, so the
 * operator table and the evaluation context must be ready before the first command runs.
 */
#include "shell/alarm_list_editing.h"

#include <gtest/gtest.h>

#include "store/lottery_types.h"
#include "formula/evaluation_context.h"
#include "formula/operator_priorities.h"
#include "shell/alarm_data.h"
#include "shell/alarm_files.h"
#include "support/platform/recording_messages.h"
#include "support/platform/test_folder.h"

namespace {

class alarm_list_editing_test : public program_folder_test {
protected:
    void SetUp() override {
        program_folder_test::SetUp();
        fill_operator_priorities();
        prepare_evaluation_context();
        saved_main_ = work_main_count;
        // The main count is a global, so the old value is kept first and put back in TearDown.
        work_main_count = 6;
        clear_alarms();
        // All four alarms have the formula "1" and differ only by caption, so a test that needs to
        // tell formulas apart changes one itself.
        for (const char* name : {"A", "B", "C", "D"}) alarm_list().push_back({name, std::string("1"), "0@1", false});
    }
    void TearDown() override {
        work_main_count = saved_main_;
        clear_alarms();
        program_folder_test::TearDown();
    }
    static std::vector<std::string> captions() {
        std::vector<std::string> out;
        for (const auto& a : alarm_list()) out.push_back(a.str_caption);
        return out;
    }
    recording_messages messages_;
    int saved_main_ = 0;
};

TEST_F(alarm_list_editing_test, add_splits_the_parts_and_reports_any_number) {
    // Several @ parts still make one alarm; only a backslash splits the input, and only a split is
    // reported.
    EXPECT_EQ(add_alarms({"x", "1", "0@1@0@5@>@3@0"}), 1u);
    EXPECT_TRUE(messages_.log.empty());
    EXPECT_EQ(alarm_list().back().str_param, "0@1@0@5@>@3@0");
    // Caption, formula and parameter are split in step and matched by position, so the third alarm
    // is c, 3, r.
    EXPECT_EQ(add_alarms({"a\\b\\c", "1\\2\\3", "p\\q\\r"}), 3u);
    EXPECT_EQ(messages_.texts(), std::vector<std::string>{"任意码条件已转换成3个具体的警报条件。"});
    EXPECT_EQ(alarm_list().back(), (talarminfodata{"c", "3", "r", false}));
}

TEST_F(alarm_list_editing_test, modify_refuses_compound_alarms_and_any_number) {
    // An empty parameter is the mark of a compound alarm, which is why it cannot be modified.
    alarm_list()[1].str_param = "";
    EXPECT_FALSE(alarm_param_for_modify(1));
    EXPECT_TRUE(messages_.saw("此条件不能修改!"));
    EXPECT_EQ(alarm_param_for_modify(0), "0@1");
    EXPECT_FALSE(modify_alarm(0, {"a\\b", "1\\2", "p\\q"}));
    EXPECT_TRUE(messages_.saw("修改时不能将单码报警的号码设成任意码。"));
    EXPECT_EQ(alarm_list()[0].str_caption, "A");
    EXPECT_TRUE(modify_alarm(0, {"新", "2", "0@2"}));
    EXPECT_EQ(alarm_list()[0], (talarminfodata{"新", "2", "0@2", false}));
}

TEST_F(alarm_list_editing_test, compound_replaces_the_chosen_alarms_by_one_at_the_end) {
    EXPECT_FALSE(can_compound({2}));
    EXPECT_TRUE(messages_.saw(compound_needs_two));
    EXPECT_TRUE(can_compound({3, 1}));
    // The choice {3, 1} comes out as B、D: names follow list order, not the order of choosing.
    EXPECT_EQ(compound_default_name({3, 1}), "条件复合：B、D的");

    alarm_list()[3].str_zb = "2";
    // A blank name selects the default one. B and D leave the list, and their formulas "1" and "2"
    // are bracketed and joined by # for "or".
    ASSERT_TRUE(compound_alarms({3, 1}, compound_relation::or_, "  "));
    EXPECT_EQ(captions(), (std::vector<std::string>{"A", "C", "条件复合：B、D的或关系复合"}));
    EXPECT_EQ(alarm_list().back().str_zb, "(1)#(2)");
    EXPECT_EQ(alarm_list().back().str_param, "");

    ASSERT_TRUE(compound_alarms({0, 1}, compound_relation::xor_, " 我的 "));
    EXPECT_EQ(alarm_list().back().str_caption, "我的");
    EXPECT_EQ(alarm_list().back().str_zb, "(1)^(1)");
    // Only the two compounds are left. Each is bracketed again as a whole, so its own operator
    // stays grouped under the &.
    ASSERT_TRUE(compound_alarms({0, 1}, compound_relation::and_, ""));
    EXPECT_EQ(alarm_list().back().str_zb, "((1)#(2))&((1)^(1))");
}

TEST_F(alarm_list_editing_test, compound_of_a_formula_that_does_not_compile_changes_nothing) {
    alarm_list()[0].str_zb = "z_hz>>1";
    EXPECT_FALSE(compound_alarms({0, 1}, compound_relation::and_, ""));
    EXPECT_EQ(captions(), (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(messages_.log.size(), 1u);
}

TEST_F(alarm_list_editing_test, delete_keeps_the_order_of_the_rest_and_the_current_line) {
    EXPECT_EQ(delete_alarms({0, 2}, -1), -1);
    EXPECT_EQ(alarm_list().size(), 4u) << "no current line: nothing happens";
    EXPECT_EQ(delete_alarms({0, 2}, 1), 1);
    EXPECT_EQ(captions(), (std::vector<std::string>{"B", "D"}));
    EXPECT_EQ(delete_alarms({1}, 1), -1);
    EXPECT_EQ(captions(), (std::vector<std::string>{"B"}));
}

TEST_F(alarm_list_editing_test, clear_asks_first_and_rename_sets_the_caption) {
    // With no answer queued the question does not count as yes, and the list stays.
    EXPECT_FALSE(clear_alarms_asking());
    EXPECT_EQ(alarm_list().size(), 4u);
    EXPECT_EQ(messages_.log.back().caption, "确认");
    messages_.answers.push_back(answer::yes);
    EXPECT_TRUE(clear_alarms_asking());
    EXPECT_TRUE(alarm_list().empty());
    alarm_list().push_back({"A", "1", "", false});
    rename_alarm(0, "改");
    EXPECT_EQ(alarm_list()[0].str_caption, "改");
}

TEST_F(alarm_list_editing_test, save_and_load_under_the_users_name_with_the_6ini_extension) {
    EXPECT_EQ(alarm_file_filter(), "警报设置文件(*.6ini)|*.6ini");
    messages_.files.push_back(path("mine"));
    ASSERT_TRUE(save_alarms_as());
    EXPECT_EQ(messages_.log.back().text, alarm_file_filter());
    EXPECT_EQ(messages_.log.back().caption, "保存警报设置");
    // Emptied directly, so the captions checked below can only come from the file.
    alarm_list().clear();
    messages_.files.push_back(path("mine.6ini"));
    ASSERT_TRUE(load_alarms_from());
    EXPECT_EQ(captions(), (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(messages_.log.back().caption, "载入警报设置");

    // The folder does not exist: saving reports failure and leaves the list in memory alone.
    messages_.files.push_back(path("nofolder/x.6ini"));
    EXPECT_FALSE(save_alarms_as());
    EXPECT_EQ(alarm_list().size(), 4u);
}

}  // namespace
