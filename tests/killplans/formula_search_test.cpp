// The random formula search: its formula shape, the longest wrong run that drops a formula, an
// accuracy found inside the band, and 加速 against the interpreter on the real 双色球 history.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "formula/evaluation_context.h"
#include "formula/functions_aggregate.h"
#include "kill_plans_fixture.h"
#include "killplans/formula_search.h"
#include "store/draw_tables.h"
#include "store/tdm_record.h"

namespace {

// Small made-up histories, in which the number 7 comes up on chosen draws, are judged with a
// formula that predicts 7 each time. As a kill it is wrong exactly on those draws, so accuracy and
// wrong runs can be worked out by hand. judge_search_formula has a direct and an interpreted path,
// picked by its last argument, and several tests run both and expect the same outcome. The last
// two tests use random formulas, one over the real history and one for the text alone.
class formula_search_test : public kill_plans_fixture {
protected:
    // `count` draws, 7 drawn in those whose (1-based) index is in `with7`.
    void draws_with_seven(int count, const std::vector<int>& with7) {
        std::vector<std::vector<int32_t>> draws;
        for (int i = 1; i <= count; ++i) {
            const bool seven = std::find(with7.begin(), with7.end(), i) != with7.end();
            // An 8 takes the place of the 7, so the two sorts of draw differ in this one number
            // and the rest can't produce a 7.
            draws.push_back({seven ? 7 : 8, 10, 11, 12, 13, 14, 1});
        }
        use_draws(6, 1, draws);
        prepare_evaluation_context();
        register_aggregate_functions();
    }
    static formula_search_params kill(int32_t from, int32_t to) {
        formula_search_params p;
        p.kind = plan_kind::hmsh;
        p.value_from = 1;
        p.value_to = 33;
        p.back_count = 1;
        p.from_issue = from;
        p.to_issue = to;
        // A band of 0 to 100 lets any accuracy through, so a test that leaves it alone is decided
        // by its other limits.
        p.target_from = 0;
        p.target_to = 100;
        return p;
    }
    // Always 7: (0*[-1]z_hw+6)%33+1.
    static search_formula seven() { return {"((0*[-1]z_hw)+6)%33+1", {0}, 6}; }
};

TEST_F(formula_search_test, a_formula_wrong_four_draws_in_a_row_is_dropped_with_three) {
    draws_with_seven(8, {3, 4, 5, 6});
    for (bool direct : {false, true}) {
        formula_search_params p = kill(2, 8);
        // Draws 3 to 6 hold the 7, a wrong run of four. A limit of 3 is exceeded and drops the
        // formula; a limit of 4 is only reached, so it is found.
        p.max_wrong_run = 3;
        const search_judgement dropped = judge_search_formula(p, seven(), direct);
        EXPECT_EQ(dropped.rows, 7);
        EXPECT_EQ(dropped.longest_wrong, 4);
        EXPECT_TRUE(dropped.dropped);
        EXPECT_FALSE(dropped.found);
        p.max_wrong_run = 4;
        EXPECT_TRUE(judge_search_formula(p, seven(), direct).found) << direct;
    }
}

TEST_F(formula_search_test, an_accuracy_of_85_5_in_80_to_100_is_found_and_shown_so) {
    std::vector<int> with7;
    // The sevens fall on draws 6, 12 and so on up to 174, giving 200 - 29 = 171 right draws and
    // 171 / 200 = 85.5 percent.
    for (int i = 1; i <= 29; ++i) with7.push_back(i * 6);  // 29 of 200 draws
    draws_with_seven(200, with7);
    formula_search_params p = kill(1, 200);
    p.target_from = 80;
    p.target_to = 100;
    for (bool direct : {false, true}) {
        const search_judgement j = judge_search_formula(p, seven(), direct);
        ASSERT_TRUE(j.accuracy.has_value());
        EXPECT_TRUE(j.found);
        EXPECT_EQ(search_accuracy_text(*j.accuracy), "85.5");
    }
    // The lower bound is compared with the unrounded band in mind: 85.5 does not reach 86.
    p.target_from = 86;
    EXPECT_FALSE(judge_search_formula(p, seven(), true).found);
}

TEST_F(formula_search_test, no_judged_row_gives_no_accuracy) {
    draws_with_seven(5, {});
    formula_search_params p = kill(4, 2);  // the range ends before it starts
    const search_judgement empty = judge_search_formula(p, seven(), true);
    EXPECT_EQ(empty.rows, 0);
    EXPECT_FALSE(empty.accuracy.has_value());
    EXPECT_FALSE(empty.found);
    p = kill(1, 5);
    p.kind = plan_kind::hmsw;  // no rule on 红码杀尾
    EXPECT_FALSE(judge_search_formula(p, seven(), false).accuracy.has_value());
    p = kill(99, 105);  // not in work_set
    EXPECT_FALSE(judge_search_formula(p, seven(), false).accuracy.has_value());
}

TEST_F(formula_search_test, direct_and_interpreter_agree_on_a_seeded_sequence_over_the_real_history) {
    use_history("ssq.txt", 6, 1, 1, 33, 16);
    prepare_evaluation_context();
    register_aggregate_functions();
    const int32_t rows = work_set.record_count();
    std::mt19937_64 random{207};
    for (plan_kind kind : {plan_kind::hmsh, plan_kind::lmsh, plan_kind::hmtd, plan_kind::fqtd}) {
        // Both ends count: from rows - 99 to rows - 5 is 95 rows, the number checked below. The
        // first field of a row is its issue.
        formula_search_params p = kill(work_set.row(rows - 99).fields[0], work_set.row(rows - 5).fields[0]);
        p.kind = kind;
        p.back_count = 6;
        // lmsh and fqtd use the second zone, which ends at 16 in this history; the other two kinds
        // use the first, ending at 33.
        p.value_to = kind == plan_kind::lmsh || kind == plan_kind::fqtd ? 16 : 33;
        for (int k = 0; k < 8; ++k) {
            const search_formula f = random_search_formula(p, random);
            const search_judgement a = judge_search_formula(p, f, false);
            const search_judgement b = judge_search_formula(p, f, true);
            ASSERT_TRUE(a.accuracy.has_value()) << f.text;
            EXPECT_EQ(a.rows, 95);
            // The accuracies are compared exactly, without a tolerance, so the two paths have to
            // agree on the count of right rows and on the division.
            EXPECT_EQ(a.accuracy, b.accuracy) << f.text;
            EXPECT_EQ(a.longest_wrong, b.longest_wrong) << f.text;
        }
    }
}

TEST(formula_search_shape, weights_and_text_of_one_formula) {
    formula_search_params p;
    p.indicator = "z_hw";
    p.back_count = 2;
    p.value_from = 1;
    p.value_to = 10;
    std::mt19937_64 random{1};
    const search_formula f = random_search_formula(p, random);
    ASSERT_EQ(f.weights.size(), 2U);
    // The expected text is built from the weights and constant that were drawn, so the test holds
    // whatever the generator yields. The range 1 to 10 has ten values, hence %10, and +1 moves the
    // remainders 0 to 9 onto it.
    EXPECT_EQ(f.text, "((" + std::to_string(f.weights[0]) + "*[-1]z_hw)+(" + std::to_string(f.weights[1]) +
                          "*[-2]z_hw)+" + std::to_string(f.constant) + ")%10+1");
}

}  // namespace
