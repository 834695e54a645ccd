// The ranking of a plan's formulas: a stable order by accuracy or by shared value, and the plan
// rewritten in that order with the formulas beyond the ranked ones left in place.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "killplans/formula_ranking.h"
#include "platform/errors.h"

namespace {

using order = std::vector<int>;

TEST(formula_ranking, equal_keys_keep_their_order_both_ways) {
    const std::vector<double> keys{40, 60, 60, 20};
    EXPECT_EQ(ranked_order(keys, true), (order{1, 2, 0, 3}));
    EXPECT_EQ(ranked_order(keys, false), (order{3, 0, 1, 2}));
}

TEST(formula_ranking, accuracy_keys_are_right_counts_over_the_walked_draws) {
    plan_evaluation_result r;
    r.matrix.walked = 50;
    r.right_count = {20, 30, 30, 10};
    EXPECT_EQ(ranked_order(accuracy_keys(r), true), (order{1, 2, 0, 3}));
    EXPECT_DOUBLE_EQ(accuracy_keys(r)[1], 0.6);
}

TEST(formula_ranking, frequency_counts_formulas_sharing_a_value_on_a_draw_or_the_forecast_row) {
    plan_value_matrix m;
    m.walked = 1;
    m.formulas = 5;
    m.values = {7,  12, 7,  30, 12,  // a draw
                50, 3,  50, 50, 3};  // the forecast row: a value above 49 is counted as any other
    EXPECT_EQ(frequency_keys(m, 0), (std::vector<double>{2, 2, 2, 1, 2}));
    EXPECT_EQ(ranked_order(frequency_keys(m, 0), true), (order{0, 1, 2, 4, 3}));
    EXPECT_EQ(frequency_keys(m, 1), (std::vector<double>{3, 2, 3, 3, 2}));
    EXPECT_THROW(frequency_keys(m, 2), range_error);
    EXPECT_THROW(frequency_keys(m, -1), range_error);
    // An empty slot (its value 1 stands for no value) shares nothing and comes last.
    m.values = {7, 1, 7, 1, 12, 0, 0, 0, 0, 0};
    m.no_value = {0, 1, 0, 0, 0};
    EXPECT_EQ(frequency_keys(m, 0), (std::vector<double>{2, 0, 2, 1, 1}));
}

TEST(formula_ranking, formulas_beyond_the_ranked_ones_stay_put) {
    const std::vector<std::string> plan{"a", "b", "c", "d", "e", "f"};
    EXPECT_EQ(ranked_formulas(plan, {1, 2, 0, 3}), (std::vector<std::string>{"b", "c", "a", "d", "e", "f"}));
    EXPECT_THROW(ranked_formulas({"a"}, {1, 0}), range_error);
}

}  // namespace
