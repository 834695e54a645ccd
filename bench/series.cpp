// Indicator series and single draws over the whole 双色球 history (3493 draws):
// - every fixed code as a series (series_of), once all 188 and once the 30 omission codes;
// - every single-draw indicator (no walk over earlier draws) called on every draw, time per draw;
// - the interpreter on a 20-character formula, time per draw.
// The workloads are separate functions so that callgrind can count their instructions alone:
//   valgrind --tool=callgrind --toggle-collect='*workload_*' build/bench/bench_series
//            --benchmark_filter=all_fixed --benchmark_min_time=0
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "formula/codes/indicator_codes.h"
#include "formula/codes/indicator_registry.h"
#include "store/draw_tables.h"
#include "formula/draw_values.h"
#include "formula/evaluation_context.h"
#include "formula/tgs.h"
#include "support/ssq_history.h"

namespace {

int32_t load_history() {
    const int32_t rows = load_ssq_work_set();
    prepare_evaluation_context();
    return rows;
}

bool is_omission_code(std::string_view c) { return c.ends_with("yl") || c.ends_with("ylzf"); }

// Codes that look at no draw but the current one and the one before it.
bool is_single_draw(std::string_view c) {
    return !(is_omission_code(c) || c.ends_with("_toall") || c.find("lwr") != std::string_view::npos || c == "z_ylhz" ||
             c == "z_ylhzzf");
}

[[gnu::noinline]] int64_t workload_series(const std::vector<std::string_view>& codes) {
    int64_t sum = 0;
    for (std::string_view c : codes) {
        const value_series<int32_t> s = series_of(c, work_set);
        for (int32_t v : s.values) sum += v;
        sum += static_cast<int64_t>(s.errors.size());
    }
    return sum;
}

void run_series(benchmark::State& state, bool omissions_only) {
    load_history();
    std::vector<std::string_view> codes;
    for (const fixed_indicator& f : fixed_indicators())
        if (!omissions_only || is_omission_code(f.code)) codes.push_back(f.code);
    for (auto _ : state) benchmark::DoNotOptimize(workload_series(codes));
    state.counters["codes"] = static_cast<double>(codes.size());
}

void bm_all_fixed_codes_as_series(benchmark::State& state) { run_series(state, false); }
BENCHMARK(bm_all_fixed_codes_as_series)->Unit(benchmark::kMillisecond);

void bm_omission_codes_as_series(benchmark::State& state) { run_series(state, true); }
BENCHMARK(bm_omission_codes_as_series)->Unit(benchmark::kMillisecond);

[[gnu::noinline]] int64_t workload_single(indicator_fn fn, int32_t rows) {
    int64_t sum = 0;
    for (int32_t r = 1; r <= rows; ++r) {
        work_set.set_rec_no(r);
        sum += fn();
    }
    return sum;
}

// One registry indicator (as the compiled formulas call it) on every draw.
void bm_single_draw(benchmark::State& state, indicator_fn fn) {
    const int32_t rows = load_history();
    for (auto _ : state) benchmark::DoNotOptimize(workload_single(fn, rows));
    state.counters["per_draw"] =
        benchmark::Counter(rows, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

[[gnu::noinline]] int64_t workload_tgs(std::string_view formula, int32_t rows) {
    int64_t sum = 0;
    for (int32_t r = 1; r <= rows; ++r) {
        work_set.set_rec_no(r);
        int32_t v = 0;
        formula_calc().calc(formula, v);
        sum += v;
    }
    return sum;
}

void bm_tgs_20_characters(benchmark::State& state) {
    const int32_t rows = load_history();
    constexpr std::string_view formula = "z_hz-z_num1*2+z_num6";
    static_assert(formula.size() == 20);
    for (auto _ : state) benchmark::DoNotOptimize(workload_tgs(formula, rows));
    state.counters["per_draw"] =
        benchmark::Counter(rows, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(bm_tgs_20_characters)->Unit(benchmark::kMillisecond);

const bool single_draw_registered = [] {
    for (const indicator_entry& e : indicator_registry) {
        if (e.fn == nullptr || !is_single_draw(e.code) || e.code == "jgf" || e.code == "zqs") continue;
        benchmark::RegisterBenchmark(("bm_single_draw/" + std::string(e.code)).c_str(), bm_single_draw, e.fn)
            ->Unit(benchmark::kMicrosecond)
            ->MinTime(0.05);
    }
    return true;
}();

}  // namespace
