// The omission table of the analysis window over the whole 双色球 history (3493 draws) with 200
// values: the statistics of the range, the build, and reading every cell once, as a scroll through
// the whole table would.
#include <cstdint>
#include <memory>

#include <benchmark/benchmark.h>

#include "store/analysis_fields.h"
#include "formula/evaluation_context.h"
#include "indicators/analysis_series.h"
#include "indicators/omission_table.h"
#include "support/ssq_history.h"

namespace {

// Measures the omission table in three stages: statistics with build, build alone, and reading the
// cells of a finished table. All three start from the same series, which is written into a spare
// field of the global working set, and from settings that span its rows. The statistics must be
// computed before a build, because the build takes them as input.
constexpr int32_t values = omission_value_limit;

// work_set := the history, with a series of 200 values (the sum spread over 0..199).
analysed_series wide_series() {
    load_ssq_work_set();
    prepare_evaluation_context();
    const auto sums = formula_series("z_hz");
    // The series vector counts from 0 and the rows from 1, hence r - 1. With 200 values a sum of
    // 101 becomes 707 % 200 = 107, so neighbouring sums land 7 apart and the result stays within
    // the table's value range.
    for (int32_t r = 1; r <= work_set.record_count(); ++r)
        work_set.row(r).fields[analysis_value_field] = (*sums)[static_cast<std::size_t>(r - 1)] * 7 % values;
    return {work_set, analysis_value_field};
}

// Indexes here count from 0 but issue() counts from 1: with 3493 rows the range is 0..3492, and
// its issues are those of rows 1 and 3493.
omission_settings whole_history(const analysed_series& s) {
    omission_settings o;
    o.from_index = 0;
    o.to_index = s.rows() - 1;
    o.from_issue = std::to_string(s.issue(1));
    o.to_issue = std::to_string(s.issue(s.rows()));
    return o;
}

void bm_omission_statistics_and_build(benchmark::State& state) {
    const analysed_series s = wide_series();
    const omission_settings o = whole_history(s);
    auto stats = std::make_unique<value_stats_table>();
    omission_table table;
    for (auto _ : state) {
        compute_value_stats(s, 0, values - 1, s.issue(1), s.issue(s.rows()), *stats);
        benchmark::DoNotOptimize(table.build(s, 0, values - 1, o, *stats));
    }
}
BENCHMARK(bm_omission_statistics_and_build)->Unit(benchmark::kMillisecond);

// The statistics are computed once outside the loop, so the difference from the previous benchmark
// is their cost.
void bm_omission_build(benchmark::State& state) {
    const analysed_series s = wide_series();
    const omission_settings o = whole_history(s);
    auto stats = std::make_unique<value_stats_table>();
    compute_value_stats(s, 0, values - 1, s.issue(1), s.issue(s.rows()), *stats);
    omission_table table;
    for (auto _ : state) benchmark::DoNotOptimize(table.build(s, 0, values - 1, o, *stats));
}
BENCHMARK(bm_omission_build)->Unit(benchmark::kMicrosecond);

void bm_omission_every_cell(benchmark::State& state) {
    const analysed_series s = wide_series();
    auto stats = std::make_unique<value_stats_table>();
    compute_value_stats(s, 0, values - 1, s.issue(1), s.issue(s.rows()), *stats);
    omission_table table;
    table.build(s, 0, values - 1, whole_history(s), *stats);
    int64_t cells = 0;
    for (auto _ : state) {
        for (int32_t r = 0; r < table.row_count(); ++r)
            for (int32_t c = 0; c < table.column_count(); ++c) benchmark::DoNotOptimize(table.text(c, r));
        // Widened to 64 bits before multiplying, since the total grows with every iteration.
        cells += int64_t{table.row_count()} * table.column_count();
    }
    // A rate inverted is time divided by count: 2 s over 1,000,000 cells reports 2 µs per cell.
    state.counters["per_cell"] =
        benchmark::Counter(static_cast<double>(cells), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["cells"] = static_cast<double>(int64_t{table.row_count()} * table.column_count());
}
BENCHMARK(bm_omission_every_cell)->Unit(benchmark::kMillisecond);

}  // namespace
