// The searches for conditions and formulas over the real 双色球 history:
// - "优化整理" of the limit-condition search: 2,000 hits weighed for balance over every draw, on 1
//   and 8 workers (the flags are checked to be the same first); each hit compiles its formula and
//   evaluates it on every draw.
// - the formula search of the search plans: formulas found per second (every accuracy let through,
//   so nearly every one generated is kept) for ranges of
//   R = 10 (尾胆), 33 (不定位胆码) and about 1000 values (an indicator item) over Q = 100 and 1000
//   draws, on 8 workers.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "formula/evaluation_context.h"
#include "prediction/limit_condition_search.h"
#include "prediction/plan_formula_search.h"
#include "store/evaluation_job.h"
#include "store/history_snapshot.h"
#include "support/ssq_history.h"

namespace {

std::vector<tselfzbnode> two_thousand_hits() {
    static const char* const codes[] = {"z_hz", "z_jsgs", "z_dsgs", "z_zsgs", "z_num1", "z_num6", "z_wzgs", "z_cmgs"};
    std::vector<tselfzbnode> hits;
    for (int i = 0; i < 2000; ++i) {
        tselfzbnode h;
        h.formula = "(" + std::string(codes[i % 8]) + "+" + std::to_string(i / 8) + ")%" + std::to_string(2 + i % 23);
        hits.push_back(h);
    }
    return hits;
}

void bm_tidy_2000_hits(benchmark::State& state) {
    load_ssq_work_set();
    prepare_evaluation_context();
    const std::vector<tselfzbnode> hits = two_thousand_hits();
    static const bool same = balanced_hits(hits, 30, 1) == balanced_hits(hits, 30, 8);
    if (!same) throw std::runtime_error("1 and 8 workers disagree");
    const int threads = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(balanced_hits(hits, 30, threads));
}
BENCHMARK(bm_tidy_2000_hits)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

const char* const plan_items[] = {"尾胆", "不定位胆码", "号码 z_dxhm%1000"};

void bm_plan_formulas_per_second(benchmark::State& state) {
    load_ssq_work_set();
    prepare_evaluation_context();
    plan_search_settings s;
    s.item_type = plan_items[state.range(0)];
    s.hmgs = 3;
    s.zq = 3;
    s.draws = static_cast<int32_t>(state.range(1));
    s.wanted = 64;
    s.filters.accuracy_from = 0;
    state.SetLabel(s.item_type);
    int64_t judged = 0;
    for (auto _ : state) {
        job_control control;
        const plan_search_outcome o = search_plan_formulas(work_set_snapshot(), s, 8, &control);
        judged += static_cast<int64_t>(o.found.size());
        ++s.seed;
    }
    state.counters["formulas_per_second"] =
        benchmark::Counter(static_cast<double>(judged), benchmark::Counter::kIsRate);
}
BENCHMARK(bm_plan_formulas_per_second)
    ->ArgsProduct({{0, 1, 2}, {100, 1000}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
