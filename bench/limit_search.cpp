// "优化整理" of the limit-condition search: 2,000 hits weighed for balance over the whole real
// 双色球 history, on 1 and 8 workers (the flags are checked to be the same first). Each hit
// compiles its formula and evaluates it on every draw.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "formula/evaluation_context.h"
#include "prediction/limit_condition_search.h"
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

}  // namespace
