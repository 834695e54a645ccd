// The formula generator of the plan optimisation: the wrong-run measures, the plan limits, and on
// the real 双色球 history formulas that stay in range and meet every ticked limit, the same on one
// and on eight threads.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "combination/zh_bet_commands.h"
#include "formula/evaluation_context.h"
#include "formula/functions_aggregate.h"
#include "kill_plans_fixture.h"
#include "killplans/plan_generator.h"
#include "platform/errors.h"
#include "store/draw_tables.h"
#include "store/evaluation_job.h"
#include "store/tdm_record.h"

namespace {

using flags = std::vector<uint8_t>;

// A flag of 1 is a right draw and 0 a wrong one. In the third row the runs of zeros are two and
// four long, so the longest is 4, and the closing 1 ends the current run, so the last is 0. An
// empty record gives 0 for both.
TEST(plan_generator_runs, longest_and_last_wrong_runs) {
    struct row {
        flags right;
        int32_t longest;
        int32_t last;
    };
    for (const row& r : std::vector<row>{
             {{}, 0, 0}, {{1, 1, 1}, 0, 0}, {{0, 0, 1, 0, 0, 0, 0, 1}, 4, 0}, {{1, 0, 0}, 2, 2}, {{0, 0, 0}, 3, 3}}) {
        EXPECT_EQ(longest_wrong_run(r.right), r.longest);
        EXPECT_EQ(last_wrong_run(r.right), r.last);
    }
}

// A plan_limit pairs the bound with the number of leading formulas it covers. The candidate,
// passed last, is judged together with the formulas already kept, and a draw counts as wrong for
// the plan once one covered formula misses it.
TEST(plan_generator_runs, plan_limits_cover_only_the_first_formulas) {
    plan_generation_params p;
    p.formula_count = 5;
    const std::vector<plan_formula_record> one{{{1, 0, 1, 1}}};
    const plan_formula_record other{{1, 1, 0, 1}};  // wrong on the draw after the first one's miss
    // Together the plan is wrong on draws 2 and 3: a run of two.
    p.plan_max_wrong_run = plan_limit{1, 5};
    EXPECT_FALSE(plan_limits_met(p, one, other));
    p.plan_max_wrong_run = plan_limit{2, 5};
    EXPECT_TRUE(plan_limits_met(p, one, other));
    p.plan_max_wrong_run = plan_limit{1, 1};  // the second formula is not covered
    EXPECT_TRUE(plan_limits_met(p, one, other));
    // Each limit is cleared before the next is set, so every expectation below rests on a single
    // limit.
    p.plan_max_wrong_run.reset();

    const plan_formula_record same{{1, 0, 1, 1}};
    p.wrong_formulas_per_draw = plan_limit{1, 5};
    EXPECT_FALSE(plan_limits_met(p, one, same));  // two formulas wrong on draw 2
    // The two misses fall on draws 2 and 3, so no draw has more than one wrong formula.
    EXPECT_TRUE(plan_limits_met(p, one, other));
    p.wrong_formulas_per_draw.reset();

    // "At least" is judged on the last formula it covers only.
    p.plan_last_wrong_run = plan_limit{1, 2};
    // The limit covers two formulas and this candidate is only the first, so it passes although
    // its own last run is 0.
    EXPECT_TRUE(plan_limits_met(p, {}, plan_formula_record{{1, 1, 1, 1}}));
    // As second formula the candidate completes the covered set. Both records end in a right draw,
    // so the combined last run is 0, below the required 1.
    EXPECT_FALSE(plan_limits_met(p, one, plan_formula_record{{1, 1, 1, 1}}));
    EXPECT_TRUE(plan_limits_met(p, one, plan_formula_record{{1, 1, 1, 0}}));
}

// Both generators start from the same seed because each call advances the one it is given. The
// weights therefore agree, and the two texts can be compared after rewriting the references.
TEST(plan_generator_runs, shapes_of_the_two_languages) {
    plan_generation_params p;
    p.indicator = "z_sd";
    p.back_count = 2;
    p.value_from = 1;
    p.value_to = 33;
    std::mt19937_64 a{5};
    std::mt19937_64 b{5};
    p.quick = true;
    const std::string quick = generated_plan_formula(p, a);
    p.quick = false;
    const std::string plain = generated_plan_formula(p, b);
    EXPECT_EQ(quick.rfind("((", 0), 0U) << quick;
    EXPECT_NE(quick.find("*[-2]z_sd)+"), std::string::npos) << quick;
    EXPECT_NE(plain.find("*ref(z_sd,2))+"), std::string::npos) << plain;
    // The tail folds the weighted sum into the value range: 33 is value_to - value_from + 1 and
    // the added 1 is value_from. A sum of 70 gives 70 % 33 + 1 = 5.
    EXPECT_EQ(quick.substr(quick.size() - 6), ")%33+1");
    // The same draw of weights: only the references differ.
    std::string rewritten = plain;
    // Only the first match of each reference is replaced, so the comparison below also needs each
    // of them to occur just once. A missing one makes replace throw, since find then returns npos.
    for (const char* k : {"1", "2"}) {
        const std::string from = std::string("ref(z_sd,") + k + ")";
        rewritten.replace(rewritten.find(from), from.size(), std::string("[-") + k + "]z_sd");
    }
    EXPECT_EQ(quick, rewritten);
}

class plan_generator_test : public kill_plans_fixture {
protected:
    // The history is loaded before the evaluation context is prepared. The arguments follow the
    // game: six main numbers and one extra, 1 to 33 for the main ones and up to 16 for the extra.
    void SetUp() override {
        kill_plans_fixture::SetUp();
        use_history("ssq.txt", 6, 1, 1, 33, 16);
        prepare_evaluation_context();
        register_aggregate_functions();
    }
    // Everything but the thread count is fixed here, batch size included, so two results from
    // different thread counts can be compared directly.
    plan_generation_params params(int threads) const {
        plan_generation_params p;
        p.base.kind = plan_kind::hmsh;
        p.value_from = 1;
        p.value_to = 33;
        const int32_t rows = work_set.record_count();
        // Rows count from 1 and both ends belong to the range, so rows - 49 to rows spans 50
        // draws.
        p.from_issue = work_set.row(rows - 49).fields[0];
        p.to_issue = work_set.row(rows).fields[0];
        p.formula_count = 6;
        // The target is a percentage of right draws: over these 50 draws, 80 to 100 means 40 to 50
        // right ones.
        p.target_from = 80;
        p.target_to = 100;
        p.formula_max_wrong_run = 3;
        // The three plan limits cover 3, 4 and 6 formulas, so each of them takes effect at a
        // different point while the plan grows. The last is a lower bound, the other two are upper
        // bounds.
        p.plan_max_wrong_run = plan_limit{4, 3};
        p.wrong_formulas_per_draw = plan_limit{2, 4};
        p.plan_last_wrong_run = plan_limit{1, 6};
        p.threads = threads;
        p.batch = 32;
        return p;
    }
};

// Fixed seeds make the run repeatable. Each run gets its own generator, because sharing one would
// start the second run from an advanced state and the formulas would differ for that reason alone.
TEST_F(plan_generator_test, seeded_formulas_meet_every_limit_and_match_on_one_and_eight_threads) {
    std::mt19937_64 r1{40};
    std::mt19937_64 r8{40};
    const plan_generation_params p1 = params(1);
    const plan_generation_result one = generate_plan_formulas(history_for_plan_job(), p1, r1);
    const plan_generation_result eight = generate_plan_formulas(history_for_plan_job(), params(8), r8);
    ASSERT_TRUE(one.started);
    ASSERT_EQ(one.formulas.size(), 6U);
    EXPECT_EQ(one.formulas, eight.formulas);

    // Judged again by the tab's evaluation, apart from the generator.
    plan_evaluation_input in = p1.base;
    for (const std::string& f : one.formulas) in.formulas.push_back("[q]" + f);
    // Only the start is set here; the evaluation then runs up to the last draw, which gives the
    // same 50 issues the generator was judged on.
    in.start_issue = p1.from_issue;
    const plan_evaluation_result r = evaluate_plan(history_for_plan_job(), in);
    ASSERT_TRUE(r.ran);
    ASSERT_EQ(r.issues.size(), 50U);
    std::vector<plan_formula_record> plan;
    for (int32_t j = 0; j < 6; ++j) {
        plan_formula_record rec;
        int32_t hits = 0;
        for (int32_t i = 0; i < 50; ++i) {
            // The flags lie draw by draw with six formulas to a draw: the third draw (i = 2) and
            // fourth formula (j = 3) are at 2 * 6 + 3 = 15.
            rec.right.push_back(r.right[static_cast<std::size_t>(i) * 6 + j]);
            hits += rec.right.back();
            EXPECT_GE(r.matrix.at(i, j), 1);
            EXPECT_LE(r.matrix.at(i, j), 33);
        }
        EXPECT_GE(hits * 2, 80);  // at least 80 % of 50 draws
        EXPECT_LE(longest_wrong_run(rec.right), 3);
        // The plan holds just the formulas before this one, as it did when the generator chose it,
        // so the record must be pushed after the check and not before.
        EXPECT_TRUE(plan_limits_met(p1, plan, rec)) << j;
        plan.push_back(rec);
    }
    // The plan's current wrong run over all six formulas is at least one draw.
    std::vector<uint8_t> plan_right(50, 1);
    // One wrong formula is enough to make the draw wrong for the whole plan.
    for (const auto& rec : plan)
        for (std::size_t d = 0; d < 50; ++d)
            if (!rec.right[d]) plan_right[d] = 0;
    EXPECT_GE(last_wrong_run(plan_right), 1);
}

TEST_F(plan_generator_test, a_first_issue_outside_work_set_stops_at_once) {
    plan_generation_params p = params(1);
    p.from_issue = 1;  // no 双色球 issue
    std::mt19937_64 random{1};
    const plan_generation_result r = generate_plan_formulas(history_for_plan_job(), p, random);
    EXPECT_FALSE(r.started);
    EXPECT_TRUE(r.formulas.empty());
}

// The generator reports a bad pattern indicator by throwing, whereas evaluate_plan returns the
// same text in its result's message. ADD_FAILURE catches the case where nothing is thrown.
TEST_F(plan_generator_test, a_pattern_style_whose_indicator_does_not_compile_stops_with_its_message) {
    plan_generation_params p = params(1);
    p.base.kind = plan_kind::xtjs;
    p.base.xtjs.caption = "单选奇偶";
    p.base.xtjs.formula = "no_such_code+";
    p.base.xtjs.hi = 7;
    p.value_from = 0;
    p.value_to = 7;
    std::mt19937_64 random{1};
    try {
        generate_plan_formulas(history_for_plan_job(), p, random);
        ADD_FAILURE() << "no error";
    } catch (const orvanta_error& e) {
        EXPECT_STREQ(e.what(), "形态指标有误!");
    }
}

// The cancel is set before the call, so the job must notice it without having kept a formula, and
// it returns a result marked as cancelled instead of throwing.
TEST_F(plan_generator_test, a_cancelled_control_keeps_what_was_found) {
    job_control control;
    control.cancel();
    std::mt19937_64 random{1};
    const plan_generation_result r = generate_plan_formulas(history_for_plan_job(), params(2), random, &control);
    EXPECT_TRUE(r.cancelled);
    EXPECT_TRUE(r.formulas.empty());
}

}  // namespace
