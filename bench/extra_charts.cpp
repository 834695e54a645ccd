// The two grids of "更多图表" over the real 双色球 history (3493 draws): 综合形态 of every draw, in
// tail mode and without it, and the 相生相克 counts with their lists for "所有" and for the default
// window of 100 draws.
#include <benchmark/benchmark.h>

#include "charts/combined_pattern.h"
#include "charts/pair_cooccurrence.h"
#include "support/ssq_history.h"

namespace {

void combined_pattern_grid(benchmark::State& state) {
    load_ssq_work_set();
    pattern_draw_shape shape;
    pattern_options options;
    options.tail_mode = state.range(0) != 0;
    for (auto _ : state) benchmark::DoNotOptimize(build_combined_pattern(work_set, shape, options));
}
BENCHMARK(combined_pattern_grid)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void pair_grid(benchmark::State& state) {
    const int32_t draws = load_ssq_work_set();
    const int32_t window = state.range(0) == 0 ? draws : static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        const pair_counts counts = count_pairs(work_set, 6, 1, 33, recent_pair_window(draws, window));
        benchmark::DoNotOptimize(classify_pairs(counts, 6, 1));
    }
}
BENCHMARK(pair_grid)->Arg(0)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
