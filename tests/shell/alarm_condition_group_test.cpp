/*
 * Turns the checked alarms of the newest history slot into members of a condition group, each
 * wanted with the value 0, and tries the room check for custom conditions at the edge of its
 * capacity. The tests work on tables shared by the whole program, so the fixture clears the alarms
 * around each test and empties the member list afterwards.
 */
#include "shell/alarm_condition_group.h"

#include <gtest/gtest.h>

#include "store/condition_records.h"
#include "shell/alarm_evaluation.h"

namespace {

class alarm_condition_group_test : public ::testing::Test {
protected:
    void SetUp() override { clear_alarms(); }
    void TearDown() override {
        clear_alarms();
        cond_group_members.count = 0;
    }
};

TEST_F(alarm_condition_group_test, checked_alarms_become_members_that_must_not_hold) {
    alarm_history().b_cur = 3;
    alarm_history().history[3] = {{"甲", "z_hz>0", "", false}, {"乙", "z_kd>0", "", false}, {"丙", "1", "", false}};
    alarm_window_model window;
    window.bottom();
    window.set_checked(1, false);
    const condition_group_request request = prepare_alarm_condition_group(window.checked_alarms());
    EXPECT_EQ(request.caption, "条件分组（警报条件取值为0，代表使警报条件不成立，即消除警报）");
    EXPECT_EQ(request.lines, (std::vector<std::string>{"消除警报：甲 取值：0 ", "消除警报：丙 取值：0 "}));
    // Members count from 1: with 乙 unchecked, 甲 is member 1 and 丙 is member 2.
    ASSERT_EQ(cond_group_members.count, 2);
    EXPECT_EQ(cond_group_members[2].caption, "消除警报：丙");
    EXPECT_EQ(cond_group_members[2].formula, "1");
    EXPECT_EQ(cond_group_members[2].values, value_list{0});

    // Nothing checked: the dialog opens with no member.
    EXPECT_TRUE(prepare_alarm_condition_group({}).lines.empty());
    EXPECT_EQ(cond_group_members.count, 0);
}

TEST_F(alarm_condition_group_test, a_full_custom_list_has_no_room) {
    // Only the count is moved, and it is put back because the table outlives the test.
    const int32_t saved = custom_indicator_conds.count;
    custom_indicator_conds.count = tselfzb::capacity - 1;
    EXPECT_TRUE(custom_conditions_have_room());
    custom_indicator_conds.count = tselfzb::capacity;
    EXPECT_FALSE(custom_conditions_have_room());
    custom_indicator_conds.count = saved;
}

}  // namespace
