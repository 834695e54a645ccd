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
