// The plan evaluation of 形态及常用指标荐杀, 大底推荐 and 自定义杀: hand-checked grids on a small
// three-digit history, the refused style and indicator, and the same grids on one and on eight
// threads over the real 福彩3D history.
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combination/zh_bet_commands.h"
#include "formula/codes/digit_codes.h"
#include "formula/evaluation_context.h"
#include "formula/functions_aggregate.h"
#include "formula/functions_classes.h"
#include "kill_plans_fixture.h"
#include "killplans/plan_evaluation.h"
#include "killplans/random_plan_formula.h"
#include "killplans/xtjs_styles.h"
#include "store/draw_tables.h"
#include "store/tdm_record.h"

namespace {

using texts = std::vector<std::string>;

// Five hand-written draws, issues 1 to 5, chosen so that every group type occurs: three different
// digits, a pair (4 4 7) and a triple (2 2 2). Expected cells can be worked out by hand from them.
class plan_style_evaluation_test : public kill_plans_fixture {
protected:
    void SetUp() override {
        kill_plans_fixture::SetUp();
        use_draws(3, 0, {{0, 5, 9}, {1, 2, 3}, {9, 5, 1}, {4, 4, 7}, {2, 2, 2}}, 0, 9);
        prepare_evaluation_context();
        register_aggregate_functions();
        register_class_functions();
    }
    // Two threads are the default, so the hand-checked grids go through a threaded evaluation too;
    // the comparison test sets its own count.
    static plan_evaluation_input input(plan_kind kind, std::vector<std::string> formulas, int32_t start) {
        plan_evaluation_input in;
        in.kind = kind;
        in.formulas = std::move(formulas);
        in.start_issue = start;
        in.threads = 2;
        return in;
    }
    // Serves two styles only: button 0 is the odd/even pattern, anything else becomes
    // big/middle/small. Three digits give 2 * 2 * 2 = 8 ordered odd/even patterns, hence 0 to 7,
    // and 10 unordered mixes of three classes, hence 0 to 9. The labels are indexed by the same
    // value the formula yields.
    static plan_evaluation_input pattern(int button, std::vector<std::string> formulas, int32_t start) {
        plan_evaluation_input in = input(plan_kind::xtjs, std::move(formulas), start);
        const std::string shape = button < 12 ? ",0,0)" : ",1,0)";
        const char* fn = button == 0 ? "e_jo" : "e_dzx";
        in.xtjs = {"", button == 0 ? "单选奇偶" : "组选大中小",
                   std::string(fn) + "(z_num1%10,z_num2%10,z_num3%10" + shape, 0, button == 0 ? 7 : 9};
        in.xtjs_labels = fill_xtjs_labels({button, "", 0});
        return in;
    }
    // An empty formula selects the pair style, which has no single actual value and is judged by
    // the digits of the draw.
    static plan_evaluation_input two_digit(const std::string& formula, std::vector<std::string> formulas,
                                           int32_t start) {
        plan_evaluation_input in = input(plan_kind::xtjs, std::move(formulas), start);
        in.xtjs = {"", "值", formula, 0, 99};
        in.xtjs_two_digit = true;
        return in;
    }
    // A group formula yields a position in the code table, not the code itself, so tests look the
    // position up. The search starts at 1, leaving entry 0 out; a code that is not found gives the
    // table's size.
    static int32_t group6_index(int32_t code) {
        const auto at = std::find(group6_codes.begin() + 1, group6_codes.end(), code);
        return static_cast<int32_t>(at - group6_codes.begin());
    }
};

TEST_F(plan_style_evaluation_test, odd_even_pattern_labels_the_draw_and_judges_by_value) {
    // Issue 2 is 1 2 3: odd, even, odd.
    const plan_evaluation_input in = pattern(0, {"2", "5", "40"}, 2);
    const plan_evaluation_result r = evaluate_plan(history_for_plan_job(), in);
    ASSERT_TRUE(r.ran);
    const plan_grid& g = r.grid;
    // Four leading columns, one for each formula, then the list, the wrong count and the numbers
    // of the wrong formulas: 4 + 3 + 3 = 10.
    ASSERT_EQ(g.cols, 3 + 7);
    EXPECT_EQ(g.text(0, 3), "单选奇偶");
    EXPECT_EQ(g.text(0, 2), "");
    // Below the n draw rows come the forecast row at n + 1 and a second title row at n + 2.
    // Starting at issue 2 leaves n = 4, so this is row 6.
    EXPECT_EQ(g.text(r.issues.size() + 2, 2), "开奖号");
    EXPECT_EQ(r.matrix.actual[0], 2);
    EXPECT_EQ(g.text(1, 3), in.xtjs_labels[2]);
    EXPECT_EQ(g.text(1, 4), in.xtjs_labels[2]);  // wrong: no "正确"
    EXPECT_EQ(g.text(1, 5), in.xtjs_labels[5] + "    正确");
    EXPECT_EQ(g.text(1, 6), "40    正确");  // outside the labels: raw, never the draw's
    // The value 40 has no label and is therefore missing from the list, although its own column
    // shows it.
    EXPECT_EQ(g.text(1, 7), " " + in.xtjs_labels[2] + " " + in.xtjs_labels[5]);
    EXPECT_EQ(g.text(1, 8), "1");
    EXPECT_EQ(g.text(1, 9), "1,");
    // The forecast row: predictions and list only.
    const int32_t forecast = static_cast<int32_t>(r.issues.size()) + 1;
    EXPECT_EQ(g.text(forecast, 1), "预测期");
    EXPECT_EQ(g.text(forecast, 3), "");
    EXPECT_EQ(g.text(forecast, 4), in.xtjs_labels[2]);
    EXPECT_EQ(g.text(forecast, 8), "");
}

// The formulas are out of order and repeat the 2, while the list must be sorted by value and name
// each label once. Starting at the last issue leaves one draw row, so row 2 is the forecast row.
TEST_F(plan_style_evaluation_test, group_big_middle_small_lists_its_values_ascending) {
    const plan_evaluation_input in = pattern(17, {"7", "2", "5", "2"}, 5);  // rb_zxdzx
    ASSERT_EQ(in.xtjs_labels.size(), 10u);
    const plan_evaluation_result r = evaluate_plan(history_for_plan_job(), in);
    EXPECT_EQ(r.grid.text(2, 4 + 4), " " + in.xtjs_labels[2] + " " + in.xtjs_labels[5] + " " + in.xtjs_labels[7]);
}

TEST_F(plan_style_evaluation_test, two_digit_codes) {
    // 百十二码 on 0 5 9: the code is 05.
    const plan_evaluation_result bs =
        evaluate_plan(history_for_plan_job(), two_digit("z_num1*10+z_num2", {"5", "59"}, 1));
    // The code is 0 * 10 + 5 = 5, padded to two digits. The first formula names that same value,
    // so its kill failed and it carries no suffix.
    EXPECT_EQ(bs.grid.text(1, 3), "05");
    EXPECT_EQ(bs.grid.text(1, 4), "05");
    EXPECT_EQ(bs.grid.text(1, 5), "59    正确");
    // 组选二码: 95 has both digits of 059 at two positions, 12 has not; no actual column.
    const plan_evaluation_result pair = evaluate_plan(history_for_plan_job(), two_digit("", {"95", "12", "55"}, 1));
    EXPECT_EQ(pair.grid.text(1, 3), "");
    EXPECT_EQ(pair.grid.text(1, 4), "95");
    EXPECT_EQ(pair.grid.text(1, 5), "12    正确");
    // A repeated digit needs two positions in the draw; 0 5 9 holds a single 5, so killing 55 was
    // right.
    EXPECT_EQ(pair.grid.text(1, 6), "55    正确");
}

// The button text is split into caption and formula, and the limits are the smallest and largest
// value the formula takes: the first digits 0, 1, 9, 4 and 2 give 0 to 9.
TEST_F(plan_style_evaluation_test, indicator_style_takes_its_range_from_the_history) {
    const std::optional<xtjs_style> style = get_xtjs_style({xtjs_indicator_button, "百位    z_num1", 0}, 1);
    ASSERT_TRUE(style.has_value());
    EXPECT_EQ(style->caption, "百位");
    EXPECT_EQ(style->formula, "z_num1");
    EXPECT_EQ(style->lo, 0);
    EXPECT_EQ(style->hi, 9);
    plan_evaluation_input in = input(plan_kind::xtjs, {"9", "3"}, 3);
    in.xtjs = *style;
    const plan_evaluation_result r = evaluate_plan(history_for_plan_job(), in);
    EXPECT_EQ(r.grid.text(1, 3), "9");
    EXPECT_EQ(r.grid.text(1, 4), "9");
    EXPECT_EQ(r.grid.text(1, 5), "3    正确");

    // The current record is moved to a known place first, so the last two checks can show that a
    // refused evaluation leaves both the history's length and its position as they were.
    work_set.set_rec_no(2);
    in.xtjs.formula = "no_such_code";
    const plan_evaluation_result refused = evaluate_plan(history_for_plan_job(), in);
    EXPECT_EQ(refused.message, "形态指标有误!");
    // The title row is already written when the indicator is refused; the draw rows stay empty.
    EXPECT_EQ(refused.grid.text(0, 3), "百位");
    EXPECT_EQ(refused.grid.text(1, 1), "");
    EXPECT_EQ(work_set.record_count(), 5);
    EXPECT_EQ(work_set.field(0), 2);
}

// Here a formula is right when its code equals the draw, the reverse of the kill styles. Column 3
// sums up the row: 是 when a formula hit, as 59 does on 0 5 9 after padding to 059, and 否 when none
// did, as on 9 5 1.
TEST_F(plan_style_evaluation_test, base_recommendation_single_and_group_codes) {
    const plan_evaluation_result single =
        evaluate_plan(history_for_plan_job(), input(plan_kind::ddtj, {"59", "123", "1+bad("}, 1));
    const plan_grid& g = single.grid;
    ASSERT_EQ(g.cols, 3 + 4);
    EXPECT_EQ((texts{g.text(1, 2), g.text(1, 3), g.text(1, 4), g.text(1, 5), g.text(1, 6)}),
              (texts{"059", "是", "059    正确", "123", "001"}));
    EXPECT_EQ(g.text(2, 3), "是");
    EXPECT_EQ(g.text(3, 3), "否");
    // Five draws put the lower title row at 5 + 2 = 7.
    EXPECT_EQ(g.text(7, 4), "单选公式1");
    EXPECT_EQ(single.message, "第3条公式有误!");
    // The forecast row: codes only.
    EXPECT_EQ((texts{g.text(6, 1), g.text(6, 2), g.text(6, 3), g.text(6, 4)}), (texts{"预测期", "", "", "059"}));

    // Starting at issue 3 leaves 9 5 1, 4 4 7 and 2 2 2. The group style compares sorted digits
    // and can judge only draws with three different ones, so the other two rows name the reason
    // they are excluded instead of a verdict.
    plan_evaluation_input six = input(plan_kind::ddtj, {std::to_string(group6_index(159)), "500"}, 3);
    six.ddtj_style = 1;
    const plan_evaluation_result g6 = evaluate_plan(history_for_plan_job(), six);
    EXPECT_EQ(g6.grid.text(1, 4), "159    正确");  // 9 5 1 sorted
    EXPECT_EQ(g6.grid.text(1, 5), "500");          // outside the table: raw, never right
    EXPECT_EQ(g6.grid.text(2, 3), "组三除外");     // 4 4 7
    EXPECT_EQ(g6.grid.text(3, 3), "豹子号除外");   // 2 2 2
    EXPECT_EQ(g6.grid.text(5, 4), "组六公式1");

    // The other group style excludes the opposite case: 9 5 1 has no pair.
    plan_evaluation_input three = input(plan_kind::ddtj, {"1"}, 3);
    three.ddtj_style = 2;
    EXPECT_EQ(evaluate_plan(history_for_plan_job(), three).grid.text(1, 3), "组六除外");
}

// Two draws with six main numbers and one extra. The tests use z_num1 as the indicator, which is 1
// on the first draw and 2 on the second.
class selfsh_evaluation_test : public kill_plans_fixture {
protected:
    void SetUp() override {
        kill_plans_fixture::SetUp();
        use_draws(6, 1, {{1, 5, 12, 19, 23, 31, 7}, {2, 6, 13, 20, 24, 32, 8}});
        prepare_evaluation_context();
        register_aggregate_functions();
    }
    static plan_evaluation_input input(std::vector<std::string> formulas, const std::string& code, int order = 0) {
        plan_evaluation_input in;
        in.kind = plan_kind::selfsh;
        in.formulas = std::move(formulas);
        in.start_issue = 1;
        in.selfsh_code = code;
        in.list_order = order;
        return in;
    }
};

// Formula 3 is the indicator itself, so it must be wrong on both draws, while the constant 40
// never matches. Formula k stands in column k + 3; with ten formulas the list, the wrong count and
// the wrong formulas follow in columns 14 to 16.
TEST_F(selfsh_evaluation_test, formula_equal_to_the_indicator_is_wrong) {
    std::vector<std::string> formulas(10, "40");
    formulas[2] = "z_num1";
    formulas[9] = "bad(";
    const plan_evaluation_result r = evaluate_plan(history_for_plan_job(), input(formulas, "z_num1"));
    const plan_grid& g = r.grid;
    ASSERT_EQ(g.cols, 10 + 7);
    EXPECT_EQ(g.text(0, 3), "指标z_num1");
    EXPECT_EQ(g.text(0, 14), "杀z_num1列表");
    EXPECT_EQ(g.text(1, 2), "01 05 12 19 23 31-07 ");
    EXPECT_EQ(g.text(1, 3), "1");
    EXPECT_EQ(g.text(1, 6), "1");  // formula 3, wrong
    EXPECT_EQ(g.text(1, 4), "40    正确");
    // Formula 10 did not compile: no value on any row, never right, in no list or count.
    for (int32_t row : {1, 2, 3, 5}) EXPECT_EQ(g.text(row, 13), "") << row;
    // Values are padded to three places and one blank closes the list. Eight formulas give 40, yet
    // it is listed once.
    EXPECT_EQ(g.text(1, 14), "  1  40 ");
    EXPECT_EQ(g.text(1, 15), "1");
    EXPECT_EQ(g.text(1, 16), "3 ");
    EXPECT_EQ(g.text(2, 15), "1");
    EXPECT_EQ(g.text(3, 6), "0");  // forecast row: z_num1 of the clean row
    EXPECT_EQ(r.message, "第10条公式有误：");
}

// Ten equal formulas must merge into one entry whichever display order is chosen, on a draw row
// (1) as well as on the forecast row (3).
TEST_F(selfsh_evaluation_test, one_value_everywhere_lists_once_in_every_display) {
    for (int order : {0, 1, 2}) {
        const plan_evaluation_result r =
            evaluate_plan(history_for_plan_job(), input(std::vector<std::string>(10, "5"), "z_num1", order));
        EXPECT_EQ(r.grid.text(1, 14), "  5 ") << order;
        EXPECT_EQ(r.grid.text(3, 14), "  5 ") << order;
    }
}

// The evaluation still runs and shows the formula values, but with nothing to compare them to
// there is no actual value, no suffix and no count.
TEST_F(selfsh_evaluation_test, an_indicator_that_does_not_compile_judges_nothing) {
    const plan_evaluation_result r = evaluate_plan(history_for_plan_job(), input({"5", "6"}, "no_such_code"));
    ASSERT_TRUE(r.ran);
    EXPECT_EQ(r.grid.text(1, 3), "");
    EXPECT_EQ(r.grid.text(1, 4), "5");
    // Two formulas make nine columns, so 9 - 2 = 7 is the wrong count.
    EXPECT_EQ(r.grid.text(1, 9 - 2), "");
    EXPECT_EQ(r.message, std::string(indicator_wrong_text));
}

TEST_F(plan_style_evaluation_test, one_and_eight_threads_give_the_same_grids_on_the_real_3d_history) {
    // This replaces the five draws from SetUp, so the evaluation context is prepared again for the
    // new history.
    use_history("fc3d.txt", 3, 0, 0, 9);
    prepare_evaluation_context();
    std::mt19937_64 random{39};
    std::vector<std::string> formulas;
    for (int i = 0; i < 30; ++i) formulas.push_back(random_plan_formula(1, 120, random));
    // Starting at the first row, the references one and two draws back reach before the history
    // begins, so that edge is compared between the thread counts as well.
    formulas.push_back("[q][-1]z_num1*100+[-2]z_num2*10+z_num3");
    const int32_t first_issue = work_set.row(1).fields[0];
    for (int style : {0, 1, 3}) {
        plan_evaluation_input in = input(plan_kind::ddtj, formulas, first_issue);
        in.ddtj_style = style;
        in.threads = 1;
        const plan_evaluation_result one = evaluate_plan(history_for_plan_job(), in);
        in.threads = 8;
        const plan_evaluation_result eight = evaluate_plan(history_for_plan_job(), in);
        // Without this check two evaluations that never ran could pass as equal.
        ASSERT_TRUE(one.ran);
        // The comparison takes every cell text, so a row written by the wrong thread or in the
        // wrong place shows up.
        EXPECT_EQ(one.grid.texts, eight.grid.texts) << style;
    }
    // The pattern style repeats the comparison because it turns values into labels, which the code
    // styles above do not.
    plan_evaluation_input in = pattern(0, formulas, first_issue);
    in.threads = 1;
    const plan_evaluation_result one = evaluate_plan(history_for_plan_job(), in);
    in.threads = 8;
    EXPECT_EQ(one.grid.texts, evaluate_plan(history_for_plan_job(), in).grid.texts);
}

}  // namespace
