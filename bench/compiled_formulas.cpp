// Typical condition formulas compiled once and evaluated on every draw of the real 双色球 history,
// the way trend grids, plan evaluation and condition counts use them. Evaluation must allocate
// nothing: every heap allocation of the process is counted, and a formula whose evaluation loop
// allocates is reported as an error.
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <new>
#include <sstream>
#include <stdexcept>
#include <string>

#include <benchmark/benchmark.h>

#include "support/history_loop.h"
#include "support/ssq_history.h"
#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "formula/evaluation_context.h"
#include "formula/tmycompiler.h"

namespace {

const char* const formulas[] = {
    "z_hz>100",
    "(z_hz>80)&(z_hz<120)",
    "z_hz%10",
    "(z_num1+z_num2)%10",
    "z_kd>20#z_ac<5",
    "(z_jsgs=3)&(z_dsgs>2)^(z_zsgs<2)",
    "z_num6-z_num1-z_kd=0",
    "'s'{z_num1+z_num6}*2-'S'>30",
    "f_num1!5+z_hw*3",
    "z_ylhz>50",  // walks back over the history for each main number
};

// work_set := the 双色球 history, the engines readied for compiling.
void load_ssq() {
    load_ssq_work_set();
    prepare_evaluation_context();
}

void bm_evaluate_over_history(benchmark::State& state) {
    load_ssq();
    const char* text = formulas[state.range(0)];
    state.SetLabel(text);
    evaluate_over_history(state, formula_compiler.compile(text));
}
BENCHMARK(bm_evaluate_over_history)->DenseRange(0, std::size(formulas) - 1);

// The compile itself, for the whole set (it runs once per formula and window, not per draw).
void bm_compile_formula_set(benchmark::State& state) {
    load_ssq();
    for (auto _ : state) {
        for (const char* text : formulas) {
            tnode_cell tree = formula_compiler.compile(text);
            benchmark::DoNotOptimize(tree.node());
        }
    }
    state.counters["per_formula"] =
        benchmark::Counter(static_cast<double>(std::size(formulas)),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(bm_compile_formula_set);

}  // namespace
