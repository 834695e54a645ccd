// "统计" over the 不定位杀号 grid: one line per counted row, the forecast row last, then the second
// count with its total, average and count classes.
#include "killplans/plan_statistics.h"

#include <gtest/gtest.h>

#include "platform/errors.h"
#include "store/lottery_types.h"

namespace {

class plan_statistics_test : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = {main_min, main_max};
        main_min = 1, main_max = 5;
        // n = 3 draws, the forecast row 4; four formulas in columns 3..6.
        grid_.resize(3 + 4, 8);
        const std::vector<std::vector<std::string>> values{
            {"1", "1", "2", "3    正确"}, {"2", "2", "2", "5"}, {"4", "4", "1", "1"}, {"5", "5", "3", "3"}};
        for (int32_t r = 1; r <= 4; ++r)
            for (int32_t c = 0; c < 4; ++c) grid_.set(r, c + 3, values[r - 1][c]);
    }
    void TearDown() override { main_min = saved_[0], main_max = saved_[1]; }
    plan_grid grid_;
    std::vector<int> saved_;
};

TEST_F(plan_statistics_test, one_row_reports_the_forecast_row_only) {
    const std::vector<std::string> lines = multi_period_statistics(grid_, {1, 2, 100, 4, 3, true});
    EXPECT_EQ(lines, (std::vector<std::string>{"03 05 ", "针对以上结果的二次统计",
                                               "====总共2次，平均0次====", "共0次：01,02,04,", "共1次：03,05,"}));
}

TEST_F(plan_statistics_test, several_rows_count_each_number_once_a_row) {
    // Rows 2..4: on row 2 the number 2 comes three times, outside 2..2, so its line is empty.
    const std::vector<std::string> lines = multi_period_statistics(grid_, {3, 2, 2, 4, 3, false});
    EXPECT_EQ(lines, (std::vector<std::string>{"", "1 4 ", "3 5 ", "针对以上结果的二次统计",
                                               "====总共4次，平均1次====", "共0次：2,", "共1次：1,3,4,5,"}));
}

TEST_F(plan_statistics_test, more_rows_than_shown_or_bad_cells_are_refused) {
    try {
        multi_period_statistics(grid_, {5, 2, 100, 4, 3, true});
        ADD_FAILURE();
    } catch (const state_error& e) {
        EXPECT_STREQ(e.what(), statistics_rows_message);
    }
    grid_.set(4, 3, "");
    EXPECT_THROW(multi_period_statistics(grid_, {1, 2, 100, 4, 3, true}), conversion_error);
    grid_.set(4, 3, "50");
    EXPECT_THROW(multi_period_statistics(grid_, {1, 2, 100, 4, 3, true}), range_error);
}

}  // namespace
