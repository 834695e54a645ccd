// The plan optimiser of 智能推荐 over the real 双色球 history (6 of 33 + 1 of 16): one condition
// over the newest 50 draws (D = 50 target draws) with 100 tickets a draw (T = 100), which no
// parameter satisfies, so every one of the 1,107,567 candidates is judged: the worst case. Run on
// 1 and 8 threads; the counter gives µs per candidate.
#include <benchmark/benchmark.h>

#include "formula/evaluation_context.h"
#include "prediction/plan_optimiser.h"
#include "store/evaluation_job.h"
#include "support/ssq_history.h"

namespace {

void optimiser_worst_case(benchmark::State& state) {
    const int32_t rows = load_ssq_work_set();
    prepare_evaluation_context();
    const recommendation_context ctx = current_recommendation_context();
    optimiser_request q;
    q.lucky_number = 8;
    q.tickets_per_draw = 100;
    q.start_param = 1;
    q.threads = static_cast<int>(state.range(0));
    // 50 draws × 100 tickets can never give 6000 tickets with 3 hits.
    q.conditions = {{ctx.issues[static_cast<std::size_t>(rows - 49)], ctx.issues[static_cast<std::size_t>(rows)], 50, 3,
                     -1, 0, 6000, 0}};
    int64_t judged = 0;
    for (auto _ : state) {
        job_control control;
        const optimiser_outcome o = search_plan_param(ctx, q, &control);
        benchmark::DoNotOptimize(o.param);
        if (o.end != optimiser_end::not_found) state.SkipWithError("a candidate passed");
        judged += control.done();
    }
    state.counters["us_per_candidate"] =
        benchmark::Counter(static_cast<double>(judged), benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                           benchmark::Counter::kIs1000);
    state.counters["candidates"] = static_cast<double>(judged) / static_cast<double>(state.iterations());
}
BENCHMARK(optimiser_worst_case)->Arg(1)->Arg(8)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
