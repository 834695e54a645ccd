#pragma once
// The loop of the formula benchmarks: a compiled tree evaluated on every row of work_set, with the
// draws, the allocations of the loop and the time per draw as counters. A loop that allocates is
// reported as an error. Include in exactly one file of a benchmark program (it brings the
// allocation counter).
#include <cstdint>
#include <type_traits>

#include <benchmark/benchmark.h>

#include "support/allocation_counter.h"
#include "store/draw_tables.h"

// warm_up: one untimed pass first, for evaluations that set up per-thread scratch space once.
template <class Cell>
void evaluate_over_history(benchmark::State& state, const Cell& tree, bool warm_up = false) {
    if (!tree) {
        state.SkipWithError("formula did not compile");
        return;
    }
    const int32_t draws = work_set.record_count();
    using value = decltype(tree->evaluate());
    std::conditional_t<std::is_integral_v<value>, int64_t, double> sum = 0;
    const auto one_pass = [&] {
        for (int32_t r = 1; r <= draws; ++r) {
            work_set.set_rec_no(r);
            sum += tree->evaluate();
        }
        benchmark::DoNotOptimize(sum);
    };
    if (warm_up) one_pass();
    const int64_t before = allocation_count.load();
    for (auto _ : state) one_pass();
    const int64_t allocated = allocation_count.load() - before;
    state.counters["draws"] = draws;
    state.counters["allocs"] = static_cast<double>(allocated);
    state.counters["per_draw"] =
        benchmark::Counter(draws, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    if (allocated != 0) state.SkipWithError("evaluation allocated");
}
