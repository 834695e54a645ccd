// Typical formulas of the aggregate, history and draw filter functions, compiled once and
// evaluated on every draw of the real 双色球 history, beside the plain comparison z_hz>100 they are
// measured against. Evaluation must allocate nothing.
#include <cstdint>
#include <iterator>

#include <benchmark/benchmark.h>

#include "support/history_loop.h"
#include "support/ssq_history.h"
#include "store/draw_tables.h"
#include "formula/functions_aggregate.h"
#include "formula/functions_draw_filter.h"
#include "formula/evaluation_context.h"
#include "formula/tmycompiler.h"

namespace {

const char* const formulas[] = {
    "z_hz>100",  // the baseline
    // on the current draw
    "max(z_num1,z_num2)>10",
    "abs(z_num1-z_num2)",
    "aver(z_num1,z_num6)",
    "range(z_hz,80,120)",
    "in(z_hz,80,85,90,95,100,105,110)",
    "index(z_hz%10,1,3,5,7,9)",
    "mid(z_num1,z_num2,z_num3,z_num4,z_num5,z_num6)",
    "if(z_hz>100,z_kd,z_ac)",
    "round(z_hz,6)",
    // over earlier draws
    "zf(z_hz)",
    "ref(z_hz,1)",
    "sum(z_hz,10)>1000",
    "count(z_hz>100,20)",
    "ma(z_hz,5)",
    "ylz(z_hz%10)",
    "ylz_limit(z_kd,20)",
    // draw filters
    "e_fq(0,3,1)",
    "e_selffq(0,1,11)",
    "e_ys(0,3,0)",
    "e_hmzh(0,1,5,9,13,17,21,25,29,33)",
    "e_hmzh(2,1,7,16,33)",
    "e_whzh(0,1,3,6,9)",
    "e_zx2m(12,35,79)",
    "e_cz(1)",
    "e_hz(33)",
    "e_xw_cz(1)",
    "e_xw_hz(33)",
    "e_ylz(0,0,4)",
    "e_same(10,2)",
    "e_cs(10,2,3)",
    "e_gqch(0,0,2)",
    "e_twyc(0,0,0)",
    "e_zblwr(z_hz%10,30,2,5)",
    "e_zbcs(z_hz%10,30)",
    "e_zbfq(z_hz%10,0,0,1,2,jgf,3,4,5,jgf,6,7,8,9)",
    "e_zbfq_auto(z_hz,5,21,183)",
    "e_zbfq_custom(z_hz,80,100,120)",
};

void bm_function_over_history(benchmark::State& state) {
    load_ssq_work_set();
    prepare_evaluation_context();
    register_aggregate_functions();
    register_draw_filter_functions();
    const char* text = formulas[state.range(0)];
    state.SetLabel(text);
    const tnode_cell tree = formula_compiler.compile(text);
    // The first evaluation on a thread may set up its scratch room (mid); the draws after it
    // allocate nothing.
    if (tree) tree->evaluate();
    evaluate_over_history(state, tree);
}
BENCHMARK(bm_function_over_history)->DenseRange(0, std::size(formulas) - 1);

}  // namespace
