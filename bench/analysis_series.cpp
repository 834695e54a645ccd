// The analysis window on the real 双色球 history: the series an opener hands over (the sum of the
// main numbers evaluated on every draw) and the statistics its tabs compute from it, over all
// 3493 draws.
#include <cstdint>
#include <memory>

#include <benchmark/benchmark.h>

#include "store/analysis_fields.h"
#include "formula/evaluation_context.h"
#include "indicators/analysis_series.h"
#include "indicators/series_statistics.h"
#include "support/ssq_history.h"

namespace {

// work_set := the history with the sum of its main numbers in the analysis field.
analysed_series ssq_sum_series() {
    load_ssq_work_set();
    prepare_evaluation_context();
    const auto values = formula_series("z_hz");
    for (int32_t r = 1; r <= work_set.record_count(); ++r)
        work_set.row(r).fields[analysis_value_field] = (*values)[static_cast<std::size_t>(r - 1)];
    return {work_set, analysis_value_field};
}

void bm_formula_series(benchmark::State& state) {
    ssq_sum_series();
    for (auto _ : state) benchmark::DoNotOptimize(formula_series("z_hz"));
    state.counters["per_draw"] =
        benchmark::Counter(static_cast<double>(work_set.record_count()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(bm_formula_series);

void bm_value_stats_all_draws(benchmark::State& state) {
    const analysed_series s = ssq_sum_series();
    auto stats = std::make_unique<value_stats_table>();
    const int32_t first = s.issue(1);
    const int32_t last = s.issue(s.rows());
    for (auto _ : state) {
        compute_value_stats(s, 21, 183, first, last, *stats);
        benchmark::DoNotOptimize(stats->data());
    }
}
BENCHMARK(bm_value_stats_all_draws);

void bm_runs_segments_counts_means(benchmark::State& state) {
    const analysed_series s = ssq_sum_series();
    for (auto _ : state) {
        benchmark::DoNotOptimize(build_value_runs(s, 100));
        benchmark::DoNotOptimize(build_segments(s, 10, 0, segment_repeats));
        benchmark::DoNotOptimize(count_values(s, 21, 183, {.order = count_order::descending}));
        for (int32_t r = 1; r <= s.rows(); ++r) benchmark::DoNotOptimize(moving_means(s, r));
    }
}
BENCHMARK(bm_runs_segments_counts_means);

}  // namespace
