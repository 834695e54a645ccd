// The 魔力断组 and 魔力胆组 analyses over the real 福彩3D history with 20 schemes: over the default 100
// draws on 1 and 8 workers (they re-run on every tab show and combo change), and over the whole
// history on 8 workers as a figure.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "combination/zh_bet_commands.h"
#include "formula/evaluation_context.h"
#include "formula/functions_classes.h"
#include "prediction/magic_groups.h"
#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "support/ssq_history.h"

namespace {

// Times two group analyses through one runner, which takes a flag for the analysis and a draw
// count for the range. Each run first puts the 3-digit history and its number limits into the
// global working set, then prepares the evaluation context and registers the class functions the
// formulas may call. Only the analysis call sits in the timed loop. The history is read once per
// process, but the limits are assigned on every call.
void load_fc3d_work_set() {
    static const bool loaded = [] {
        fill_with_history(work_set, "fc3d.txt", 3);
        return true;
    }();
    (void)loaded;
    type_main_count = 3;
    type_extra_count = 0;
    work_main_count = 3;
    work_extra_count = 0;
    main_min = 0;
    main_max = 9;
    has_extra_balls = false;
}

void run_groups(benchmark::State& state, bool split, int32_t draws) {
    load_fc3d_work_set();
    prepare_evaluation_context();
    register_class_functions();
    magic_group_options o;
    // Rows count from 1, so the last 100 of 5000 records start at row 5000 - 100 + 1 = 4901, while
    // 0 draws means row 1. A positive count must not exceed the record count, or the row index
    // falls below 1.
    o.start_issue = work_set.row(draws > 0 ? work_set.record_count() - draws + 1 : 1).fields[0];
    o.from = 1;
    o.to = 20;
    o.threads = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const magic_group_result r = split ? run_magic_split_analysis(history_for_plan_job(), o)
                                           : run_magic_fixed_analysis(history_for_plan_job(), o);
        // SkipWithError does not leave the function: the rest of this pass still runs, then the
        // loop ends.
        if (r.message) state.SkipWithError(r.message->c_str());
        benchmark::DoNotOptimize(r.grid.texts.data());
    }
    state.SetLabel(std::to_string(o.threads) + " workers");
}

void bm_magic_split_default_100_draws(benchmark::State& state) { run_groups(state, true, 100); }
BENCHMARK(bm_magic_split_default_100_draws)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void bm_magic_fixed_default_100_draws(benchmark::State& state) { run_groups(state, false, 100); }
BENCHMARK(bm_magic_fixed_default_100_draws)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void bm_magic_split_whole_history(benchmark::State& state) { run_groups(state, true, 0); }
BENCHMARK(bm_magic_split_whole_history)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void bm_magic_fixed_whole_history(benchmark::State& state) { run_groups(state, false, 0); }
BENCHMARK(bm_magic_fixed_whole_history)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
