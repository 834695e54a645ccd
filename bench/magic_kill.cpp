// The magic-kill analysis over the real 双色球 history: a set of 20 plans (ten prediction-method
// plans, whole-number and indicator, and ten formula plans) over the default 100 draws on 1 and 8
// workers, and over the whole history on 1 and 8 workers (the grids are the same; the test checks
// that on 300 draws).
#include <benchmark/benchmark.h>

#include <string>

#include "combination/zh_bet_commands.h"
#include "formula/codes/digit_codes.h"
#include "formula/evaluation_context.h"
#include "prediction/magic_kill_analysis.h"
#include "store/draw_tables.h"
#include "support/ssq_history.h"

namespace {

tmlszh_fa twenty_plans() {
    tmlszh_fa s;
    for (int j = 0; j < 20; ++j) {
        tmlszh_fa_data& p = s.data[static_cast<std::size_t>(j)];
        p.bln_check = true;
        p.str_caption = "全码";
        p.i_zb_min = 1;
        p.i_zb_max = 33;
        p.b_kind = static_cast<uint8_t>(j % 4);
        if (p.b_kind == 1 || p.b_kind == 3) {
            p.str_zb = j % 3 == 0 ? "z_num1" : "z_hz%10";
            p.str_caption = "指标";
            p.i_zb_min = 0;
            p.i_zb_max = p.str_zb == "z_num1" ? 33 : 9;
        }
        if (j < 10) {
            p.b_method = 0;
            p.i_mlszh_index = j % 4;
        } else {
            p.b_method = 1;
            p.str_gs = j % 2 == 0 ? "[q]([-1]z_num1+[-2]z_num2*" + std::to_string(j) + ")%33+1"
                                  : "(z_num1*" + std::to_string(j) + "+z_hz)%33+1";
        }
    }
    s.i_count = 20;
    return s;
}

void run_magic(benchmark::State& state, int32_t draws) {
    load_ssq_work_set();
    prepare_evaluation_context();
    predict_method_formulas = {"z_hz", "z_hz", "z_hz", "z_hz"};
    const tmlszh_fa s = twenty_plans();
    magic_kill_options o;
    o.start_issue = work_set.row(draws > 0 ? work_set.record_count() - draws + 1 : 1).fields[0];
    o.show_totals = true;
    o.threads = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const magic_kill_result r = run_magic_kill_analysis(history_for_plan_job(), s, o);
        if (r.message) state.SkipWithError(r.message->c_str());
        benchmark::DoNotOptimize(r.grid.texts.data());
    }
    state.SetLabel(std::to_string(o.threads) + " workers");
}

void bm_magic_kill_default_100_draws(benchmark::State& state) { run_magic(state, 100); }
BENCHMARK(bm_magic_kill_default_100_draws)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void bm_magic_kill_whole_history(benchmark::State& state) { run_magic(state, 0); }
BENCHMARK(bm_magic_kill_whole_history)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
