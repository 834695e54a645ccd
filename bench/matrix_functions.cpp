// The number-matrix functions evaluated on every draw of the real 双色球 history: the plain matrix,
// the dynamic ones (each ranks the numbers by walking back over earlier draws) and an extended one.
// Evaluation must allocate nothing.
#include <cstdint>

#include <benchmark/benchmark.h>

#include "support/history_loop.h"
#include "support/ssq_history.h"
#include "store/draw_tables.h"
#include "formula/functions_matrix.h"
#include "formula/evaluation_context.h"
#include "formula/tmycompiler.h"

namespace {

const char* const formulas[] = {
    "e_hns_khkn(2,11,3)",
    "e_hns_zhxt(2,11,3)",
    "e_hns_khkn_dynamic(2,11,3,0,1,0,30)",  // by frequency over 30 draws
    "e_hns_zhxt_dynamic(0,3,11,0,0,1,0)",   // by omission
    "e_hns_zhxt_dynamic(2,5,2,1,0,0,0)",    // tails by omission
    "e_hns_khkn_extend(2,5,2,1,0,1,2,3,4,5,6,7,8,9)",
};

void bm_matrix_over_history(benchmark::State& state) {
    load_ssq_work_set();
    prepare_evaluation_context();
    register_matrix_functions();
    const char* text = formulas[state.range(0)];
    state.SetLabel(text);
    evaluate_over_history(state, formula_compiler.compile(text));
}
BENCHMARK(bm_matrix_over_history)->DenseRange(0, std::size(formulas) - 1);

}  // namespace
