// "多方案频率统计" over the 自定义杀 grid: per row, how many plans kill each value; " X " before the
// count class of the value that came; the value range and the cells are checked before counting.
#include "killplans/multi_plan_statistics.h"

#include <gtest/gtest.h>

#include "platform/errors.h"

namespace {

// Two draw rows counted (the second is the forecast row, no indicator value), three formulas in
// columns 4..6, issue in column 1, indicator value in column 3.
plan_grid custom_kill_grid(const std::vector<std::string>& draw, const std::vector<std::string>& forecast) {
    plan_grid grid;
    grid.resize(6, 7);
    grid.set(2, 1, "2026001");
    grid.set(2, 3, "3");
    grid.set(3, 1, "2026002");
    for (int32_t c = 0; c < 3; ++c) {
        grid.set(2, c + 4, draw[static_cast<std::size_t>(c)]);
        grid.set(3, c + 4, forecast[static_cast<std::size_t>(c)]);
    }
    return grid;
}

TEST(multi_plan_statistics_test, counts_plans_per_value_and_marks_the_real_value) {
    multi_plan_counter counter({2, 3, 0, 3, false, 1, 2});
    counter.add_plan(custom_kill_grid({"1", "1", "2    正确"}, {"0", "0", "0"}));
    counter.add_plan(custom_kill_grid({"1", "3", "3"}, {"2", "2", "1"}));
    const std::vector<std::string> expected{"期号：2026001",
                                            "====总共4次，平均1次====",
                                            "   共0次：0,",
                                            " X 共1次：2,3,",
                                            "   共2次：1,",
                                            "",
                                            "期号：2026002",
                                            "====总共2次，平均1次====",
                                            "   共0次：0,3,",
                                            "   共1次：1,2,",
                                            ""};
    EXPECT_EQ(counter.lines(), expected);
}

TEST(multi_plan_statistics_test, only_highest_with_no_value_in_range_counts_every_value_once) {
    multi_plan_counter counter({2, 3, 0, 3, true, 2, 100});
    counter.add_plan(custom_kill_grid({"1", "1", "2"}, {"9", "9", "9"}));
    const std::vector<multi_plan_record>& records = counter.records();
    EXPECT_EQ(records[0].counts[1], 1);
    EXPECT_EQ(records[0].counts[2], 0);
    for (int32_t v = 0; v <= 3; ++v) EXPECT_EQ(records[1].counts[static_cast<std::size_t>(v)], 1) << v;
    EXPECT_EQ(records[1].counts[9], 0);
}

TEST(multi_plan_statistics_test, values_beyond_the_arrays_are_refused_before_counting) {
    EXPECT_THROW(multi_plan_counter({2, 3, 0, 2001, false, 2, 100}), range_error);
    EXPECT_THROW(multi_plan_counter({2, 3, -1, 5, false, 2, 100}), range_error);
    multi_plan_counter counter({2, 3, 0, 3, false, 1, 2});
    EXPECT_THROW(counter.add_plan(custom_kill_grid({"1", "1", "2"}, {"0", "2001", "0"})), range_error);
    EXPECT_THROW(counter.add_plan(custom_kill_grid({"1", "", "2"}, {"0", "0", "0"})), conversion_error);
    for (const multi_plan_record& r : counter.records())
        for (int32_t v = 0; v <= 3; ++v) EXPECT_EQ(r.counts[static_cast<std::size_t>(v)], 0);
}

}  // namespace

// 历史错误次数: the draw rows only, each with how many plans killed the value that came; the highest
// count of any value in any row, the forecast row's included; the fallback when nothing was counted.
TEST(multi_plan_statistics_test, history_gives_the_kills_of_the_real_value_per_draw) {
    multi_plan_counter counter({2, 3, 0, 3, false, 1, 3});
    counter.add_plan(custom_kill_grid({"3", "3", "1"}, {"2", "2", "2"}));
    counter.add_plan(custom_kill_grid({"3", "0", "0"}, {"2", "2", "2"}));
    counter.add_plan(custom_kill_grid({"0", "1", "1"}, {"2", "2", "2"}));
    const multi_plan_history history = multi_plan_killed_history(counter.records(), 6);
    EXPECT_EQ(history.issues, std::vector<int32_t>{2026001});
    EXPECT_EQ(history.killed, std::vector<int32_t>{2});  // plans 1 and 2 kill 3, plan 3 does not
    EXPECT_EQ(history.highest, 3);                       // 2 on the forecast row, in all three plans

    multi_plan_counter none({2, 3, 0, 3, false, 2, 3});
    none.add_plan(custom_kill_grid({"0", "1", "2"}, {"0", "1", "2"}));
    const multi_plan_history empty = multi_plan_killed_history(none.records(), 6);
    EXPECT_EQ(empty.killed, std::vector<int32_t>{0});
    EXPECT_EQ(empty.highest, 6);
}

TEST(multi_plan_statistics_test, history_refuses_a_value_or_issue_it_cannot_read) {
    struct bad_row {
        const char* issue;
        const char* value;
        bool range;
    };
    for (const bad_row& bad : {bad_row{"2026001", "2001", true}, bad_row{"2026001", "-1", true},
                               bad_row{"2026001", "3a", false}, bad_row{"第1期", "3", false}}) {
        multi_plan_record record;
        record.counts.assign(multi_plan_value_limit + 1, 0);
        record.issue = bad.issue;
        record.value = bad.value;
        if (bad.range)
            EXPECT_THROW(multi_plan_killed_history({record}, 6), range_error) << bad.value;
        else
            EXPECT_THROW(multi_plan_killed_history({record}, 6), conversion_error) << bad.issue << bad.value;
    }
}
