// The plan optimiser: the target rules, a method search that leaves the method formulas as they
// were, a formula search that fills the plans, and the formula pool over the real 双色球 history.
#include "prediction/magic_kill_optimiser.h"

#include <gtest/gtest.h>

#include "combination/zh_bet_commands.h"
#include "formula/codes/digit_codes.h"
#include "formula/evaluation_context.h"
#include "formula/functions_aggregate.h"
#include "formula/tmycompiler.h"
#include "platform/app_dir.h"
#include "store/draw_tables.h"
#include "support/platform/build_paths.h"
#include "support/store/work_set_fixture.h"

namespace {

// Checks the plan optimiser from its stopping rule up to whole searches. Small right/wrong tables,
// one row per plan and one column per draw, are judged against each target separately. The
// searches then run with a fixed seed and a limit on tries over the last 30 draws of a real
// history, with their results read from the returned outcome. The fixture owns the global method
// formulas for the length of a test, which lets one test prove that a search leaves them alone.
magic_plan_hits hits_of(const std::vector<std::vector<uint8_t>>& right) {
    magic_plan_hits h;
    h.right = right;
    h.draws = static_cast<int32_t>(right.front().size());
    return h;
}

TEST(magic_kill_targets, each_rule_on_its_own) {
    // Two plans over four draws: 75% and 50%.
    const magic_plan_hits h = hits_of({{1, 1, 0, 1}, {1, 0, 0, 1}});
    magic_optimise_targets t;
    t.accuracy_from = 50;
    EXPECT_TRUE(magic_targets_met(h, t));
    // Each plan has to reach the accuracy by itself: the first plan's 75% does not make up for the
    // second's 50%.
    t.accuracy_from = 75;
    EXPECT_FALSE(magic_targets_met(h, t));
    // Zero accuracy is met by any plan, which leaves the next rule as the only one that can fail.
    t.accuracy_from = 0;
    t.plan_wrong_run_at_most = 1;
    EXPECT_FALSE(magic_targets_met(h, t));  // the second plan is wrong twice in a row
    t.plan_wrong_run_at_most = 2;
    EXPECT_TRUE(magic_targets_met(h, t));
    t.wrong_per_draw_at_most = 1;
    EXPECT_FALSE(magic_targets_met(h, t));  // draw 3: both wrong
    // An unset target is not judged, so clearing it keeps the next result from being decided by
    // this rule.
    t.wrong_per_draw_at_most.reset();
    t.scheme_wrong_run_at_most = 1;
    EXPECT_FALSE(magic_targets_met(h, t));  // draws 2 and 3 each have a wrong plan
    t.scheme_wrong_run_at_most.reset();
    // Only the end of the history counts here: draw 3 has both plans wrong, but draw 4 has both
    // right, so the rule fails. In the second table the final draw is wrong for both plans.
    t.last_all_wrong_at_least = 1;
    EXPECT_FALSE(magic_targets_met(h, t));
    EXPECT_TRUE(magic_targets_met(hits_of({{1, 0}, {1, 0}}), t));
}

class magic_kill_optimiser_test : public work_set_fixture {
protected:
    void SetUp() override {
        work_set_fixture::SetUp();
        saved_ = predict_method_formulas;
        predict_method_formulas = {"z_hz", "z_num1", "z_ac", "z_hz%7"};
        use_history("ssq.txt", 6, 1, 1, 33, 16);
        prepare_evaluation_context();
        register_aggregate_functions();
    }
    void TearDown() override {
        predict_method_formulas = saved_;
        work_set_fixture::TearDown();
    }
    static tmlszh_fa_data whole(uint8_t kind, uint8_t method) {
        tmlszh_fa_data p;
        p.b_kind = kind;
        p.b_method = method;
        p.i_zb_min = 1;
        p.i_zb_max = 33;
        p.bln_check = true;
        // A starting formula that a search has to replace: it lacks the "[q](" opening checked
        // later, so an untouched plan would be noticed.
        p.str_gs = "[q]7";
        return p;
    }
    std::array<std::string, 4> saved_;
};

TEST_F(magic_kill_optimiser_test, a_method_search_leaves_the_method_formulas_as_they_were) {
    const std::array<std::string, 4> before = predict_method_formulas;
    magic_optimise_request r;
    r.plans = {whole(0, 0), whole(0, 0)};
    r.plans[1].i_mlszh_index = 3;
    r.mode = 0;
    // Both ends are included, so this covers the last 30 draws.
    r.first_row = work_set.record_count() - 29;
    r.last_row = work_set.record_count();
    r.targets.accuracy_from = 101;  // never met: the search ends after its tries
    r.pool = magic_formula_pool();
    r.seed = 52;
    r.max_tries = 3;
    const magic_optimise_outcome o = run_magic_optimise(history_for_plan_job(), r);
    EXPECT_TRUE(o.stopped);
    EXPECT_EQ(o.tries, 3);
    // The candidate formulas come back in the outcome only; the global ones keep their values even
    // though the search ended without meeting its targets.
    EXPECT_EQ(predict_method_formulas, before);
    EXPECT_EQ(o.method_formulas[0].rfind("ref(", 0), 0u);
    EXPECT_NE(o.method_formulas, before);
}

TEST_F(magic_kill_optimiser_test, a_formula_search_fills_every_plan_with_a_formula_in_its_range) {
    magic_optimise_request r;
    r.plans = {whole(0, 1), whole(2, 1)};
    r.mode = 1;
    r.first_row = work_set.record_count() - 29;
    r.last_row = work_set.record_count();
    r.targets.accuracy_from = 0;
    r.seed = 52;
    r.max_tries = 50;
    const magic_optimise_outcome o = run_magic_optimise(history_for_plan_job(), r);
    ASSERT_TRUE(o.met);
    for (const tmlszh_fa_data& p : o.plans) {
        EXPECT_EQ(p.str_gs.rfind("[q](", 0), 0u) << p.str_gs;
        // The remainder by 33 runs from 0 to 32 for a non-negative sum, and adding 1 gives the
        // plan's range of 1 to 33.
        EXPECT_NE(p.str_gs.find(")%33+1"), std::string::npos) << p.str_gs;
    }
}

TEST_F(magic_kill_optimiser_test, every_line_of_the_formula_pool_compiles) {
    const std::string previous = app_dir();
    set_app_dir(shipped_files_folder());
    const std::vector<std::string> pool = magic_formula_pool();
    // The folder is put back before the first assertion, because a failing ASSERT leaves the test
    // at once and would skip it.
    set_app_dir(previous);
    ASSERT_GT(pool.size(), 100u);
    work_set.last();
    for (const std::string& line : pool) EXPECT_FALSE(formula_compiler.compile(line).is_nil()) << line;
}

}  // namespace
