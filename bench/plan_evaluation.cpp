// The plan evaluation of the kill-number page over the real histories: 1,000 formulas (800 random
// plan formulas with six back-references, 200 interpreter formulas with back-references) over the
// whole 双色球 history on 1, 2, 4 and 8 workers; the default run of a tab (60 formulas, the last 50
// draws), which every control change repeats; 大底推荐 with 1,000 formulas over the whole 福彩3D
// history. peak_rss_mib is the process's peak resident memory after the run.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdint>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "combination/zh_bet_commands.h"
#include "formula/evaluation_context.h"
#include "formula/functions_aggregate.h"
#include "killplans/plan_evaluation.h"
#include "killplans/random_plan_formula.h"
#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "support/ssq_history.h"

namespace {

double peak_rss_mib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

std::vector<std::string> benchmark_formulas(int count, int lo, int hi) {
    std::mt19937_64 random{39};
    std::vector<std::string> formulas;
    const int interpreted = count / 5;
    for (int i = 0; i < count - interpreted; ++i) formulas.push_back(random_plan_formula(lo, hi, random));
    for (int i = 0; i < interpreted; ++i)
        formulas.push_back("[q]([-1]z_num1+[-2]z_num2*" + std::to_string(i % 7 + 1) + "+[-3]z_hz)%" +
                           std::to_string(hi - lo + 1) + "+" + std::to_string(lo));
    return formulas;
}

void ready_ssq() {
    load_ssq_work_set();
    prepare_evaluation_context();
    register_aggregate_functions();
}

void run_plan(benchmark::State& state, const plan_evaluation_input& in) {
    for (auto _ : state) {
        const plan_evaluation_result r = evaluate_plan(history_for_plan_job(), in);
        benchmark::DoNotOptimize(r.grid.texts.data());
    }
    state.counters["peak_rss_mib"] = peak_rss_mib();
    state.SetLabel(std::to_string(in.threads) + " workers");
}

void bm_whole_ssq_history_1000_formulas(benchmark::State& state) {
    ready_ssq();
    plan_evaluation_input in;
    in.kind = plan_kind::hmsh;
    in.formulas = benchmark_formulas(1000, 1, 33);
    in.start_issue = work_set.row(1).fields[0];
    in.threads = static_cast<int>(state.range(0));
    run_plan(state, in);
}
BENCHMARK(bm_whole_ssq_history_1000_formulas)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void bm_default_tab_run(benchmark::State& state) {
    ready_ssq();
    plan_evaluation_input in;
    in.kind = plan_kind::hmsh;
    in.formulas = benchmark_formulas(60, 1, 33);
    in.start_issue = work_set.row(work_set.record_count() - 49).fields[0];
    in.threads = static_cast<int>(state.range(0));
    run_plan(state, in);
}
BENCHMARK(bm_default_tab_run)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

// The 福彩3D history as a 3-digit working set.
void load_fc3d_work_set() {
    static const bool loaded = [] {
        fill_with_history(work_set, "fc3d.txt", 3);
        return true;
    }();
    benchmark::DoNotOptimize(loaded);
    type_main_count = 3;
    type_extra_count = 0;
    work_main_count = 3;
    work_extra_count = 0;
    main_min = 0;
    main_max = 9;
    has_extra_balls = false;
}

void bm_base_recommendation_whole_3d_history(benchmark::State& state) {
    load_fc3d_work_set();
    prepare_evaluation_context();
    register_aggregate_functions();
    plan_evaluation_input in;
    in.kind = plan_kind::ddtj;
    in.formulas = benchmark_formulas(1000, 0, 999);
    in.start_issue = work_set.row(1).fields[0];
    in.threads = static_cast<int>(state.range(0));
    run_plan(state, in);
}
BENCHMARK(bm_base_recommendation_whole_3d_history)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
