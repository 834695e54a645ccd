// The heavy jobs each run on a thread of their own over a history snapshot, the way the long-job
// runner runs them, while this thread goes on with work_set as the windows do when they paint: its
// rows read, its cursor walked and put back. A job that still read or wrote work_set would race
// with that; the sanitizer step runs this program under ThreadSanitizer, which reports the race.
// Each job is also checked to have done its work.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "charts/association_grid.h"
#include "charts/association_stats.h"
#include "combination/zh_bet_commands.h"
#include "formula/evaluation_context.h"
#include "formula/functions_aggregate.h"
#include "formula/functions_classes.h"
#include "killplans/plan_evaluation.h"
#include "killplans/plan_generator.h"
#include "killplans/plan_synthesis.h"
#include "prediction/limit_condition_search.h"
#include "prediction/magic_groups.h"
#include "prediction/magic_kill_analysis.h"
#include "prediction/magic_kill_optimiser.h"
#include "prediction/plan_formula_search.h"
#include "store/draw_tables.h"
#include "store/history_snapshot.h"
#include "trend/conversions.h"
#include "support/store/work_set_fixture.h"

namespace {

// Takes a snapshot of the loaded history, then passes job after job to while_painting, which keeps
// this thread busy in work_set until the job ends. use_for_evaluation must come first in a test,
// because the jobs evaluate formulas over the history it loads. The snapshot is taken on this
// thread before a worker starts; from then on the lambdas work from it and from their own inputs,
// and leave results in locals that are read after while_painting has joined the worker. Several
// expected counts follow from the row ranges: issue_back(149) up to the newest row is 150 draws.
class jobs_over_snapshot : public work_set_fixture {
protected:
    // Called by each test instead of from SetUp because the tests use different histories. The
    // aggregate and class functions are registered last, after the context is prepared.
    void use_for_evaluation(const std::string& history, int main_count, int extra_count, int low, int high,
                            int extra_high) {
        use_history(history, main_count, extra_count, low, high, extra_high);
        prepare_evaluation_context();
        register_aggregate_functions();
        register_class_functions();
    }
    // The issue of the row `back` rows before the newest.
    static int32_t issue_back(int32_t back) { return work_set.row(work_set.record_count() - back).fields[0]; }

    // Runs job on a thread of its own and, until it ends, reads work_set here as a painting window
    // does; the job's error is raised again here.
    static void while_painting(const std::function<void()>& job) {
        // Atomic because both threads use it at the same time. error needs no such care: it is
        // read after join, which orders the worker's write before the read.
        std::atomic<bool> finished{false};
        std::exception_ptr error;
        std::thread worker([&] {
            try {
                job();
            } catch (...) {
                // An exception that left the thread's function would end the program, so it is
                // kept for the caller's thread.
                error = std::current_exception();
            }
            // Reached after a throw as well, so the loop below ends whether the job succeeds or
            // fails.
            finished.store(true);
        });
        int64_t seen = 0;
        // Runs at least once, even when the job has finished already, so seen is filled whatever
        // the timing.
        do {
            // Saved and restored in each pass, so the code after the job finds the cursor where it
            // was.
            const t_s_dm::cursor_state cursor = work_set.save_cursor();
            for (int32_t r = 1; r <= work_set.record_count(); ++r) {
                work_set.set_rec_no(r);
                seen += work_set.field(1);
            }
            work_set.restore_cursor(cursor);
        } while (!finished.load());
        worker.join();
        EXPECT_GT(seen, 0);
        // Comes after join, because leaving while the thread can still be joined would call
        // std::terminate.
        if (error) std::rethrow_exception(error);
    }
};

tmlszh_fa_data magic_plan(uint8_t kind, const std::string& formula) {
    tmlszh_fa_data p;
    p.b_kind = kind;
    p.b_method = 1;
    p.str_gs = formula;
    p.str_caption = "全码";
    p.i_zb_min = 1;
    p.i_zb_max = 33;
    p.bln_check = true;
    return p;
}

TEST_F(jobs_over_snapshot, the_plan_jobs_read_only_their_snapshot) {
    use_for_evaluation("ssq.txt", 6, 1, 1, 33, 16);
    // Fixed before the forecast row is written, because issue_back counts from the last row. From
    // 149 rows back up to the newest makes the 150 draws that walked must report.
    const int32_t start = issue_back(149);
    // A forecast row another window left: the plan jobs' snapshot goes without it.
    write_forecast_row({1, 2, 3, 4, 5, 6});
    const history_snapshot history = history_for_plan_job();
    ASSERT_FALSE(history.has_forecast_row());
    const int threads = 4;

    plan_evaluation_input in;
    in.kind = plan_kind::hmsh;
    in.formulas = {"z_num1", "7", "[q]z_num2+1", "(z_hz+3)%33+1"};
    in.start_issue = start;
    in.threads = threads;
    plan_evaluation_result evaluated;
    while_painting([&] { evaluated = evaluate_plan(history, in); });
    EXPECT_TRUE(evaluated.ran);
    EXPECT_EQ(evaluated.matrix.walked, 150);

    plan_generation_params generation;
    generation.base = in;
    generation.value_from = 1;
    generation.value_to = 33;
    generation.from_issue = start;
    generation.to_issue = issue_back(0);
    generation.search = false;
    generation.formula_count = 2;
    generation.batch = 8;
    generation.threads = threads;
    plan_generation_result generated;
    while_painting([&] {
        // Made inside the job with a fixed seed: this thread never touches the generator, and each
        // run starts from the same sequence.
        std::mt19937_64 random{7};
        generated = generate_plan_formulas(history, generation, random);
    });
    EXPECT_EQ(generated.formulas.size(), 2u);

    tmlszh_fa scheme;
    for (const tmlszh_fa_data& p : {magic_plan(0, "7"), magic_plan(2, "[q]z_num1"), magic_plan(0, "z_hz%33+1")})
        scheme.data[static_cast<std::size_t>(scheme.i_count++)] = p;
    magic_kill_options kill;
    kill.start_issue = start;
    kill.show_totals = true;
    kill.threads = threads;
    magic_kill_result killed;
    while_painting([&] { killed = run_magic_kill_analysis(history, scheme, kill); });
    EXPECT_TRUE(killed.ran);
    EXPECT_EQ(killed.walked, 150);

    magic_optimise_request optimise;
    optimise.plans = {magic_plan(0, "7")};
    optimise.mode = 1;
    // Both ends count, so this is the newest 100 rows.
    optimise.first_row = history.count() - 99;
    optimise.last_row = history.count();
    optimise.max_tries = 3;
    optimise.threads = threads;
    magic_optimise_outcome optimised;
    while_painting([&] { optimised = run_magic_optimise(history, optimise); });
    EXPECT_GT(optimised.tries, 0);

    magic_group_options groups;
    groups.start_issue = start;
    groups.to = 3;
    groups.lotto = true;
    groups.threads = threads;
    magic_group_result fixed;
    while_painting([&] { fixed = run_magic_fixed_analysis(history, groups); });
    EXPECT_TRUE(fixed.ran);

    kill_plan_tables tables;
    // Fills each slot of each plan with a formula that varies by plan and slot. For plan 1, slot 2
    // it is (z_num1+3)%33+1, so a first number of 30 gives 1 and 5 gives 9; the result stays
    // within 1 to 33.
    for (plan_table& t : tables.tables)
        for (int p = 0; p < plans_per_table; ++p)
            for (int j = 0; j < t.slot_count(); ++j) t.at(p, j) = "(z_num1+" + std::to_string(p + j) + ")%33+1";
    synthesis_settings synthesis;
    synthesis.formula_count = 5;
    synthesis.plan_order = {1, 2, 3};
    synthesis.threads = threads;
    synthesis_combination combined;
    while_painting([&] { combined = combine_plans(history, tables, synthesis, start); });
    EXPECT_FALSE(combined.message);
    EXPECT_EQ(combined.cells.size(), 1u + 150 + 1);
    delete_forecast_row();
}

TEST_F(jobs_over_snapshot, the_search_and_chart_jobs_read_only_their_snapshot) {
    use_for_evaluation("ssq.txt", 6, 1, 1, 33, 16);
    const history_snapshot history = work_set_snapshot();
    const int threads = 4;

    limit_search_params limits;
    limits.from_row = history.count() - 99;
    limits.to_row = history.count();
    limit_search_outcome found;
    while_painting([&] {
        found = search_limit_conditions(history, {"首位    z_num1", "和值    z_hz"}, limits, threads);
    });
    EXPECT_TRUE(found.completed);

    const association_group any;
    const association_span span{issue_back(199), issue_back(0), 1, 1};
    std::optional<std::vector<int32_t>> counted;
    // Needs some value before the job can assign to it; the grid built in the lambda replaces this
    // one.
    association_grid grid(6, 1, 0, "红球", "蓝球");
    while_painting([&] {
        counted = count_association(history.table(), any, 6, 1, 33, span);
        // The analysis grid reads its draws as the working set of its thread.
        t_s_dm draws = history.table();
        // Declared after draws, so the scope ends before the table it refers to is destroyed.
        const scoped_work_set scope(draws);
        grid = build_association_grid(draws, {}, {}, 6, 1);
    });
    ASSERT_TRUE(counted);
    EXPECT_EQ(grid.match_count(), history.count());

    std::vector<int32_t> tails;
    // The series is the last digit of the first number, so 17 becomes 7; rows count from 1.
    for (int32_t r = 1; r <= history.count(); ++r) tails.push_back(history.row(r).fields[1] % 10);
    const conversion_table table(tails);
    kill_run run;
    bool finished = false;
    while_painting(
        [&] { finished = run_kills(table, 50, kill_settings{.low = 1, .high = 100}, threads, nullptr, run); });
    EXPECT_TRUE(finished);
    EXPECT_EQ(run.predictions.size(), 50u);
}

TEST_F(jobs_over_snapshot, the_digit_game_jobs_read_only_their_snapshot) {
    use_for_evaluation("fc3d.txt", 3, 0, 0, 9, 0);
    const history_snapshot history = work_set_snapshot();
    const int threads = 4;

    plan_search_settings search;
    search.item_type = "不定位胆码";
    search.hmgs = 3;
    search.zq = 2;
    search.draws = 50;
    search.wanted = 2;
    search.seed = 42;
    // A lower limit of 0 keeps accuracy from turning formulas away, so the two wanted ones can be
    // found over 50 draws.
    search.filters.accuracy_from = 0;
    plan_search_outcome searched;
    while_painting([&] { searched = search_plan_formulas(history, search, threads, nullptr); });
    EXPECT_EQ(searched.found.size(), 2u);

    magic_group_options groups;
    groups.start_issue = issue_back(99);
    groups.to = 2;
    groups.threads = threads;
    magic_group_result split;
    while_painting([&] { split = run_magic_split_analysis(history, groups); });
    EXPECT_TRUE(split.ran);
    EXPECT_FALSE(split.message);
}

}  // namespace
