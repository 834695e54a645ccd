// Float formulas of the search plans compiled once and evaluated on every draw of the real 双色球
// history, as the plan engine runs them. Evaluation must allocate nothing: every heap allocation of
// the process is counted, and a formula whose evaluation loop allocates is reported as an error.
#include <cstdint>

#include <benchmark/benchmark.h>

#include "support/history_loop.h"
#include "support/ssq_history.h"
#include "store/draw_tables.h"
#include "formula/float_formula_compiler.h"
#include "formula/evaluation_context.h"

namespace {

const char* const formulas[] = {
    "z_hz/6",
    "roundto(z_hz/6,-2)",
    "abs(z_hz-ref(z_hz,1))/(ref(z_hz,2)+1)",  // a typical plan value: change against an earlier draw
    "roundto((z_num1+z_num6)/2-ref(z_hz,1)/6,-1)>z_kd%7",
};

void load_ssq() {
    load_ssq_work_set();
    prepare_evaluation_context();
}

void bm_float_over_history(benchmark::State& state) {
    load_ssq();
    const char* text = formulas[state.range(0)];
    state.SetLabel(text);
    evaluate_over_history(state, compile_float_formula(text));
}
BENCHMARK(bm_float_over_history)->DenseRange(0, std::size(formulas) - 1);

void bm_float_compile(benchmark::State& state) {
    load_ssq();
    for (auto _ : state) {
        for (const char* text : formulas) {
            tnode_cell_float tree = compile_float_formula(text);
            benchmark::DoNotOptimize(tree.node());
        }
    }
    state.counters["per_formula"] =
        benchmark::Counter(static_cast<double>(std::size(formulas)),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(bm_float_compile);

}  // namespace
