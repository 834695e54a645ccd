// The forecast row of the vertical trend chart, the selection-zone condition of its floating
// window and the number-selection condition of a distribution column, without windows.
#include <gtest/gtest.h>

#include "formula/functions_combine.h"
#include "formula/tbtreenode.h"
#include "formula/tmycompiler.h"
#include "platform/errors.h"
#include "store/draw_tables.h"
#include "trend/sjq_selfcond.h"
#include "trend/vertical_chart_fixture.h"
#include "trend/vertical_chart_forecast.h"

namespace {

class vertical_forecast_test : public vertical_chart_fixture {};

TEST_F(vertical_forecast_test, the_mask_gives_two_digit_places_and_the_parser_any_width) {
    EXPECT_EQ(forecast_input_mask(6, 1), "00-00-00-00-00-00:00;_");
    EXPECT_EQ(forecast_input_mask(3, 0), "00-00-00;_");
    // Types with more numbers than the dialog holds: nine places, the main numbers first.
    EXPECT_EQ(forecast_input_mask(20, 0), "00-00-00-00-00-00-00-00-00;_");
    EXPECT_EQ(forecast_input_mask(7, 3), "00-00-00-00-00-00-00:00-00;_");

    EXPECT_EQ(parse_forecast_numbers("01-12-33-05-16-20:10"), (std::vector<int32_t>{1, 12, 33, 5, 16, 20, 10}));
    EXPECT_EQ(parse_forecast_numbers(" 7-123:4"), (std::vector<int32_t>{7, 123, 4}));
    EXPECT_EQ(parse_forecast_numbers("1-2-3-4-5-6-7-8-9-10-11").size(), 9u);
    struct bad {
        const char* text;
        const char* message;
    };
    for (const bad& b : {bad{"01-__-03", "所有号码格不能为空或字符"}, bad{"01-02-", "所有号码格不能为空或字符"},
                         bad{"1.5-2", nullptr}, bad{"a-2", nullptr}}) {
        try {
            parse_forecast_numbers(b.text);
            ADD_FAILURE() << b.text << " was taken";
        } catch (const orvanta_error& e) {
            if (b.message != nullptr) {
                EXPECT_STREQ(e.what(), b.message) << b.text;
            }
        }
    }
}

TEST_F(vertical_forecast_test, adding_the_forecast_row_twice_replaces_its_numbers) {
    use_draws(6, 1, {{1, 2, 3, 4, 5, 6, 7}, {8, 9, 10, 11, 12, 13, 14}});
    work_set.set_rec_no(1);
    set_forecast_numbers({1, 12, 33, 5, 16, 20, 10});
    ASSERT_EQ(work_set.record_count(), 3);
    EXPECT_EQ(at(3, 0), forecast_issue);
    EXPECT_EQ(at(3, 2), 12);
    EXPECT_EQ(at(3, 7), 10);
    EXPECT_EQ(work_set.rec_no(), 1);
    // Fewer numbers than the draw holds: the rest 0.
    set_forecast_numbers({2, 3});
    ASSERT_EQ(work_set.record_count(), 3);
    EXPECT_EQ(at(3, 1), 2);
    EXPECT_EQ(at(3, 3), 0);
    EXPECT_EQ(at(3, 7), 0);
}

TEST_F(vertical_forecast_test, the_selection_condition_keeps_typed_values_within_the_formula_range) {
    std::vector<std::vector<int32_t>> draws;
    for (int v = 0; v <= 9; ++v) draws.push_back({v, 1});
    use_draws(1, 1, draws, 0, 9, 9);
    // 滤除: the values of the range that were not typed.
    selection_condition c = build_selection_condition("z_num1", "甲", "3 5", true, false);
    EXPECT_EQ(std::vector<int32_t>(c.entry.values.begin(), c.entry.values.end()),
              (std::vector<int32_t>{0, 1, 2, 4, 6, 7, 8, 9}));
    EXPECT_TRUE(c.main_zone);
    EXPECT_EQ(c.line, "甲  取值: 0  1  2  4  6  7  8  9  ");
    // Values outside the range are dropped; "+" twice gives a duplicate that changes nothing.
    c = build_selection_condition("z_num1", "甲", "5 5 12 -1 2500", false, true);
    EXPECT_EQ(std::vector<int32_t>(c.entry.values.begin(), c.entry.values.end()), (std::vector<int32_t>{5}));
    EXPECT_EQ(c.line, "甲  容错  取值: 5  ");
    EXPECT_EQ(c.entry.tolerance, 1);
    // A formula of the second zone goes to the second zone's lists.
    EXPECT_FALSE(build_selection_condition("f_num1", "蓝", "1", false, false).main_zone);

    for (const char* typed : {"", "  ", "abc"}) {
        try {
            build_selection_condition("z_num1", "甲", typed, false, false);
            ADD_FAILURE() << typed;
        } catch (const orvanta_error& e) {
            EXPECT_STREQ(e.what(), no_values_typed);
        }
    }
    EXPECT_THROW(build_selection_condition("nonsense(", "甲", "1", false, false), orvanta_error);
    EXPECT_THROW(build_selection_condition("z_num1", "甲", "1.5", false, false), conversion_error);
}

TEST_F(vertical_forecast_test, the_number_selection_formula_and_caption) {
    sjq_choice c{{"red1", "red2", "red3", "red4", "red5", "red6"}, {"1", "3", "5"}, false, "  红号分布 "};
    EXPECT_EQ(sjq_formula(c), "combine_hmzh(0,0,6,red1,red2,red3,red4,red5,red6,1,3,5)");
    EXPECT_EQ(sjq_caption(c), "红号分布：号码组（1,3,5）的出号个数");
    c.items = {"0=小", "2=大"};
    c.only_once = true;
    EXPECT_EQ(sjq_formula(c), "combine_hmzh(0,1,6,red1,red2,red3,red4,red5,red6,0,2)");
    EXPECT_EQ(sjq_caption(c), "红号分布：号码组（小,大）的出号个数（重复号码不累加）");

    // The quick classes read an item by the number before "=".
    EXPECT_TRUE(sjq_item_in_class("7", 1));
    EXPECT_TRUE(sjq_item_in_class("3=大", 3));
    EXPECT_FALSE(sjq_item_in_class("4=大", 3));
    EXPECT_TRUE(sjq_item_in_class("14", 13));
    EXPECT_FALSE(sjq_item_in_class("x=大", 1));
}

TEST_F(vertical_forecast_test, only_once_counts_a_value_once_per_draw) {
    register_combine_functions();
    use_draws(2, 0, {{3, 3}});
    work_set.set_rec_no(1);
    for (const bool once : {false, true}) {
        sjq_choice c{{"z_num1", "z_num2"}, {"3"}, once, "x"};
        const tnode_cell f = formula_compiler.compile(sjq_formula(c));
        ASSERT_TRUE(f);
        EXPECT_EQ(evaluate_cell(f), once ? 1 : 2);
        // No value chosen: every draw counts 0.
        c.items.clear();
        EXPECT_EQ(evaluate_cell(formula_compiler.compile(sjq_formula(c))), 0);
    }
}

}  // namespace
