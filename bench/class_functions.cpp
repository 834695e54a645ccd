// Typical formulas of the class and shape functions, compiled once and evaluated on every draw of
// the real 双色球 history, as trend grids, kill-number plans and alarms use them; evaluation must
// allocate nothing.
#include <cstdint>
#include <string>

#include <benchmark/benchmark.h>

#include "support/history_loop.h"
#include "support/ssq_history.h"
#include "store/indicators/cold_hot.h"
#include "store/draw_tables.h"
#include "store/indicators/fbd_globals.h"
#include "store/property_tables.h"
#include "formula/functions_classes.h"
#include "formula/evaluation_context.h"
#include "formula/tmycompiler.h"

namespace {

const char* const formulas[] = {
    "dx(z_hz)",    // a class of one value
    "wh(z_num1)",  // the five-element group in the draw's year
    "lwr(z_hz)",   // walks back over 8 draws
    "fgz(z_hz)",   // two earlier draws
    "fw_ljfs(1,2,3,4,5,6,7,8,9,10,11,jgf,12,13,14,15,16,17,18,19,20,21,22,jgf,23,24,25,26,27,28,29,30,31,32,33)",
    "e_jo(z_num1%10,z_num2%10,z_num3%10,0,0)",  // as the kill-number plans write it
    "e_lgc(z_num1,z_num2,z_num3,z_num4,z_num5,z_num6,1,0)",
    "e_fgz(z_num1,z_num2,z_num3,0,0)",
    "e_lwr(z_num1,z_num2,z_num3,0,0,0,10,1,3)",  // three walks of 10 draws
    "fbd_lgc(z_num1,z_num2,z_num3,z_num4,z_num5,z_num6)",
    "e_2zbxt(z_hz,z_kd,10)",
    "e_3zbxt(z_num1,z_num2,z_num3,21)",
    "e_3zbxt(z_num1,z_num2,z_num3,34)",
    "e_3zbtz(z_num1%10,z_num2%10,z_num3%10,1)",
};

void setup() {
    load_ssq_work_set();
    prepare_evaluation_context();
    register_class_functions();
    lwr_zbtail_set = lwr_zbtail_default;
    fbd_cur_value = 7;
    if (property_wh.empty())
        for (int32_t year = 2003; year <= 2026; ++year)
            property_wh.push_back(
                {year, {{1, 13, 25}, {2, 14, 26}, {3, 15, 27}, {4, 16, 28}, {5, 17, 29, year % 33 + 1}}});
}

void bm_class_function_per_draw(benchmark::State& state) {
    setup();
    const char* text = formulas[state.range(0)];
    state.SetLabel(text);
    evaluate_over_history(state, formula_compiler.compile(text), true);
}
BENCHMARK(bm_class_function_per_draw)->DenseRange(0, std::size(formulas) - 1);

}  // namespace
