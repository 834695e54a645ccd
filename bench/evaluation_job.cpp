// An evaluation job over the 双色球 history: every fixed code on every draw, on one worker and on
// eight, each worker on its own copy of the working set. The per-evaluation time shows what the
// job costs against a plain walk and how it scales.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "formula/codes/indicator_codes.h"
#include "store/draw_tables.h"
#include "store/evaluation_job.h"
#include "formula/evaluation_context.h"
#include "support/ssq_history.h"

namespace {

int64_t all_codes_on_current_draw() {
    int64_t sum = 0;
    for (const fixed_indicator& entry : fixed_indicators()) sum += get_zb_value(entry.code);
    return sum;
}

void bm_all_fixed_codes_as_a_job(benchmark::State& state) {
    const int32_t rows = load_ssq_work_set();
    prepare_evaluation_context();
    const int threads = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const std::vector<int64_t> sums =
            run_job_over_rows<int64_t>(work_set, threads, [](t_s_dm&) { return all_codes_on_current_draw(); });
        benchmark::DoNotOptimize(sums.data());
    }
    const auto evaluations = static_cast<double>(rows) * static_cast<double>(fixed_indicators().size());
    state.counters["time/eval"] =
        benchmark::Counter(evaluations, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetLabel(std::to_string(threads) + " workers");
}
BENCHMARK(bm_all_fixed_codes_as_a_job)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
