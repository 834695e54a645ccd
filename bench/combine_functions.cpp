// Typical combination formulas, as the combination window, the trend dialogs and the alarm editor
// build them, compiled once and evaluated on every draw of the real 双色球 history. Evaluation must
// allocate nothing once a thread has its scratch tables: one pass warms up, then every heap
// allocation of the process is counted and a formula whose evaluation loop allocates is an error.
#include <cstdint>
#include <iterator>

#include <benchmark/benchmark.h>

#include "support/history_loop.h"
#include "support/ssq_history.h"
#include "store/draw_tables.h"
#include "formula/functions_combine.h"
#include "formula/evaluation_context.h"
#include "formula/tmycompiler.h"

namespace {

#define F6 "z_num1,z_num2,z_num3,z_num4,z_num5,z_num6"

const char* const formulas[] = {
    "combine_cond(z_hz>90,z_kd<25,z_num1%2=1,(z_hz%10>2)&(z_hz%10<8),0,1)",
    "combine(" F6 ",5)",
    "combine(" F6 ",10)",
    "combine_count_v(z_hz%10,z_kd%10,z_num1%10,jgf,1,3,5,7)",
    "combine_hmzh(0,0,6," F6 ",1,3,5,7,9)",
    "combine_wdxt(z_num1,z_num2,z_num3)",
    "combine_num_ylz(" F6 ",7)",
    "combine_num_cs(" F6 ",7,30,0)",
    "combine_ycz(z_hw,z_hw)",
    "combine_cs(" F6 ",10,1,2,0)",
    "combine_lwr(" F6 ",10,0,2,0,1)",
    "combine_relation_hz(" F6 ",10,0)",
    "combine_ycz_hz(" F6 ")",  // walks back to the first draw on every draw
};

void bm_combine_over_history(benchmark::State& state) {
    load_ssq_work_set();
    prepare_evaluation_context();
    register_combine_functions();
    const char* text = formulas[state.range(0)];
    state.SetLabel(text);
    evaluate_over_history(state, formula_compiler.compile(text), true);
}
BENCHMARK(bm_combine_over_history)->DenseRange(0, std::size(formulas) - 1);

}  // namespace
