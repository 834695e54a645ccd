// The combination of the plan synthesis window over the whole 双色球 history: ten plans of 100
// formulas of the custom-kill shape (values 0..999) with a custom indicator, on 1 and 8 workers.
// The grids of both runs are compared once before timing.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "combination/zh_bet_commands.h"
#include "formula/evaluation_context.h"
#include "formula/functions_aggregate.h"
#include "killplans/plan_synthesis.h"
#include "killplans/random_plan_formula.h"
#include "store/draw_tables.h"
#include "support/ssq_history.h"

namespace {

// Times combining a fixed set of random plans at different worker counts, after checking that the
// threaded result equals a single worker's. The tables are built on the first call and shared by
// all later ones, and the fixed seed gives the same formulas in each process. Reference, check and
// timed calls therefore work on identical input. A failed reference or a mismatch ends the
// benchmark before its loop.
kill_plan_tables& synthesis_tables() {
    static kill_plan_tables tables = [] {
        kill_plan_tables t;
        std::mt19937_64 random{48};
        for (int p = 0; p < plans_per_table; ++p)
            for (int j = 0; j < 100; ++j) t.of(plan_kind::selfsh).at(p, j) = random_plan_formula(0, 999, random);
        return t;
    }();
    return tables;
}

// Only the thread count varies, so a difference between two grids can come only from how the work
// was divided.
synthesis_settings synthesis_bench_settings(int threads) {
    synthesis_settings s;
    s.type = synthesis_type::selfsh;
    s.formula_count = 100;
    s.list_order = 2;
    s.indicator_code = "z_hz%10*100+z_num1";
    s.threads = threads;
    return s;
}

void bm_combination_whole_ssq_history(benchmark::State& state) {
    load_ssq_work_set();
    prepare_evaluation_context();
    register_aggregate_functions();
    const int32_t first = work_set.row(1).fields[0];
    const synthesis_combination reference =
        combine_plans(history_for_plan_job(), synthesis_tables(), synthesis_bench_settings(1), first);
    if (reference.message) {
        state.SkipWithError(reference.message->c_str());
        return;
    }
    const synthesis_settings s = synthesis_bench_settings(static_cast<int>(state.range(0)));
    // For the 1-worker case this compares two single-worker runs, which still shows that the
    // result is repeatable.
    if (combine_plans(history_for_plan_job(), synthesis_tables(), s, first).cells != reference.cells) {
        state.SkipWithError("the grids differ from the single worker's");
        return;
    }
    for (auto _ : state) {
        const synthesis_combination g = combine_plans(history_for_plan_job(), synthesis_tables(), s, first);
        benchmark::DoNotOptimize(g.cells.data());
    }
    state.counters["rows"] = static_cast<double>(reference.cells.size());
    state.SetLabel(std::to_string(s.threads) + " workers");
}
// Real time is used because the default CPU time covers the main thread alone and would miss work
// done on other threads.
BENCHMARK(bm_combination_whole_ssq_history)
    ->Arg(1)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);

}  // namespace
