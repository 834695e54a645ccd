// The prediction-formula interpreter over the whole 双色球 history: one calculation per draw, in ns
// per draw, as the baseline for any later cache (its results and messages must stay identical).
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/ssq_history.h"
#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "formula/evaluation_context.h"
#include "formula/tgs.h"

namespace {

// work_set := the 双色球 history; the engines readied (the interpreter serves the formula-based
// families through the hook).
int32_t load_history() {
    const int32_t rows = load_ssq_work_set();
    prepare_evaluation_context();
    return rows;
}

void run_over_history(benchmark::State& state, const char* formula) {
    const int32_t rows = load_history();
    if (rows == 0) {
        state.SkipWithError("no history in ssq.txt");
        return;
    }
    int64_t failures = 0;
    for (auto _ : state) {
        for (int32_t row = 1; row <= rows; ++row) {
            work_set.set_rec_no(row);
            int32_t v = 0;
            if (!formula_calc().calc(formula, v)) ++failures;
            benchmark::DoNotOptimize(v);
        }
    }
    if (failures > 0) state.SkipWithError(formula_calc().errmsg.c_str());
    state.SetItemsProcessed(state.iterations() * rows);
    state.counters["per_draw"] = benchmark::Counter(static_cast<double>(state.iterations() * rows),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_back_reference(benchmark::State& state) { run_over_history(state, "[-1]z_hz+z_hz"); }
void BM_left_to_right(benchmark::State& state) { run_over_history(state, "z_hz-100*2+z_num1"); }
void BM_function_call(benchmark::State& state) { run_over_history(state, "max(z_hz,[-1]z_hz)-ref(z_hz,2)"); }
void BM_omission(benchmark::State& state) { run_over_history(state, "getylz(z_hz%10)"); }

}  // namespace

BENCHMARK(BM_back_reference)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_left_to_right)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_function_call)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_omission)->Unit(benchmark::kMillisecond);
