// Cost of get_zb_value over the whole 双色球 history: every fixed code on every draw (time per
// evaluation), the code lookup alone, the direct codes against calling their function, and a few
// parameterised families.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <new>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/allocation_counter.h"
#include "support/ssq_history.h"
#include "store/draw_tables.h"
#include "formula/codes/indicator_codes.h"
#include "store/indicators/indicators_sums.h"
#include "store/lottery_types.h"
#include "formula/evaluation_context.h"

namespace {

// work_set := the 双色球 history, the engines readied for its counts and range.
int32_t load_double_colour_ball() {
    const int32_t rows = load_ssq_work_set();
    prepare_evaluation_context();
    return rows;
}

// Time per evaluation (seconds with an SI prefix: "151n" is 151 ns).
void report_per_evaluation(benchmark::State& state, int64_t evaluations_per_iteration) {
    state.SetItemsProcessed(state.iterations() * evaluations_per_iteration);
    // kIsIterationInvariantRate multiplies the count by the iterations and divides by the measured
    // time; kInvert turns that rate into seconds per evaluation. With 1,000 evaluations per
    // iteration and 2 iterations in 1 s, the rate is 2,000 per second and the counter 0.0005,
    // shown as 500u.
    state.counters["time/eval"] =
        benchmark::Counter(static_cast<double>(evaluations_per_iteration),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_all_fixed_codes_full_history(benchmark::State& state) {
    const int32_t rows = load_double_colour_ball();
    const auto codes = fixed_indicators();
    // One untimed pass, counting what it allocates.
    const int64_t allocations_before = allocation_count.load();
    // Runs ahead of the timed loop, so the allocation figure covers exactly one pass and does not
    // grow with the number of iterations the library picks.
    for (int32_t r = 1; r <= rows; ++r) {
        // Draws are numbered from 1. get_zb_value is given the code alone, so it evaluates
        // whichever draw the cursor stands on; the move has to come first.
        work_set.set_rec_no(r);
        for (const fixed_indicator& entry : codes) benchmark::DoNotOptimize(get_zb_value(entry.code));
    }
    // The difference leaves out what loading the history and fetching the codes allocated, since
    // the starting value was taken after both.
    state.counters["allocations/pass"] = static_cast<double>(allocation_count.load() - allocations_before);
    for (auto _ : state) {
        for (int32_t r = 1; r <= rows; ++r) {
            work_set.set_rec_no(r);
            for (const fixed_indicator& entry : codes) benchmark::DoNotOptimize(get_zb_value(entry.code));
        }
    }
    report_per_evaluation(state, static_cast<int64_t>(rows) * static_cast<int64_t>(codes.size()));
}
BENCHMARK(BM_all_fixed_codes_full_history)->Unit(benchmark::kMillisecond);

// The codes that read the current draw only (no walk over earlier draws), by code and directly.
std::vector<std::string_view> current_draw_codes() {
    std::vector<std::string_view> out;
    // The views own no text: the returned list relies on the code strings outliving this function.
    for (const fixed_indicator& entry : fixed_indicators()) {
        const std::string_view c = entry.code;
        // Sorted by name, not by behaviour: a name such as z_num1yl_toall is caught by its ending,
        // while z_ylhz has yl in the middle and must be listed by itself. A walking code that
        // matches none of these tests would be timed as a current-draw one in both benchmarks
        // below.
        const bool walks = c.ends_with("yl") || c.ends_with("ylzf") || c.ends_with("zf") || c.ends_with("_toall") ||
                           c.find("lwr") != std::string_view::npos || c == "z_ylhz" || c == "z_cmgs" || c == "z_nmzs" ||
                           c == "z_pd" || c == "f_pd";
        if (!walks) out.push_back(c);
    }
    return out;
}

void BM_current_draw_codes_by_code(benchmark::State& state) {
    const int32_t rows = load_double_colour_ball();
    const std::vector<std::string_view> codes = current_draw_codes();
    for (auto _ : state) {
        for (int32_t r = 1; r <= rows; ++r) {
            work_set.set_rec_no(r);
            for (std::string_view c : codes) benchmark::DoNotOptimize(get_zb_value(c));
        }
    }
    report_per_evaluation(state, static_cast<int64_t>(rows) * static_cast<int64_t>(codes.size()));
}
BENCHMARK(BM_current_draw_codes_by_code)->Unit(benchmark::kMillisecond);

// Same codes and sweep as BM_current_draw_codes_by_code, so the gap between their time/eval values
// is the cost of going through get_zb_value by name.
void BM_current_draw_codes_direct(benchmark::State& state) {
    const int32_t rows = load_double_colour_ball();
    std::vector<indicator_fn> fns;
    // Names are resolved before timing starts, which leaves the cursor moves and the calls through
    // the pointers in the loop.
    for (std::string_view c : current_draw_codes()) fns.push_back(find_fixed_indicator(c));
    for (auto _ : state) {
        for (int32_t r = 1; r <= rows; ++r) {
            work_set.set_rec_no(r);
            for (indicator_fn f : fns) benchmark::DoNotOptimize(f());
        }
    }
    report_per_evaluation(state, static_cast<int64_t>(rows) * static_cast<int64_t>(fns.size()));
}
BENCHMARK(BM_current_draw_codes_direct)->Unit(benchmark::kMillisecond);

// Needs no history: the functions are looked up but not called, so no draw is read.
void BM_code_lookup_only(benchmark::State& state) {
    const auto codes = fixed_indicators();
    for (auto _ : state) {
        for (const fixed_indicator& entry : codes) benchmark::DoNotOptimize(find_fixed_indicator(entry.code));
    }
    report_per_evaluation(state, static_cast<int64_t>(codes.size()));
}
BENCHMARK(BM_code_lookup_only);

void BM_family_full_history(benchmark::State& state, const char* code) {
    const int32_t rows = load_double_colour_ball();
    for (auto _ : state) {
        for (int32_t r = 1; r <= rows; ++r) {
            work_set.set_rec_no(r);
            benchmark::DoNotOptimize(get_zb_value(code));
        }
    }
    report_per_evaluation(state, rows);
}
// The second argument becomes the part of the benchmark's name after the slash, the third is the
// code evaluated; change them together or the report labels the wrong code.
BENCHMARK_CAPTURE(BM_family_full_history, c_cz_1, "c_cz_1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_family_full_history, c_fq_0_4_2, "c_fq_0_4_2")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_family_full_history, c_ylz_0_0_5, "c_ylz_0_0_5")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_family_full_history, c_lwr_30_2_4, "c_lwr_30_2_4")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_family_full_history, c_same_0_10_2, "c_same_0_10_2")->Unit(benchmark::kMillisecond);

}  // namespace
