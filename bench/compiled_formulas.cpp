// Typical condition formulas compiled once and evaluated on every draw of the real 双色球 history,
// the way trend grids, plan evaluation and condition counts use them. Evaluation must allocate
// nothing: every heap allocation of the process is counted, and a formula whose evaluation loop
// allocates is reported as an error.
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <new>
#include <sstream>
#include <stdexcept>
#include <string>

#include <benchmark/benchmark.h>

#include "core/draw_tables.h"
#include "core/lottery_types.h"
#include "formula/operator_priorities.h"
#include "formula/tmycompiler.h"

namespace {
std::atomic<int64_t> allocations{0};
}

// The replacements pair malloc with free; GCC cannot see that and warns.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

const char* const formulas[] = {
    "z_hz>100",
    "(z_hz>80)&(z_hz<120)",
    "z_hz%10",
    "(z_num1+z_num2)%10",
    "z_kd>20#z_ac<5",
    "(z_jsgs=3)&(z_dsgs>2)^(z_zsgs<2)",
    "z_num6-z_num1-z_kd=0",
    "'s'{z_num1+z_num6}*2-'S'>30",
    "f_num1!5+z_hw*3",
    "z_ylhz>50",  // walks back over the history for each main number
};

// Fills work_set from the history text (issue, six main numbers, one extra) as a 6 + 1 game.
void load_ssq() {
    static bool loaded = false;
    if (loaded) return;
    std::ifstream in(std::string(ORVANTA_SHARED_DATA) + "/ssq.txt");
    if (!in) throw std::runtime_error("ssq.txt not found in " ORVANTA_SHARED_DATA);
    work_main_count = 6;
    work_extra_count = 1;
    main_min = 1;
    main_max = 33;
    work_set.clear(false);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        int32_t v = 0;
        int f = 0;
        if (!(fields >> v)) continue;
        work_set.append();
        do work_set.set_field(f++, v);
        while (f <= 7 && fields >> v);
    }
    work_set.post();
    work_set.last();
    fill_operator_priorities();
    loaded = true;
}

void bm_evaluate_over_history(benchmark::State& state) {
    load_ssq();
    const char* text = formulas[state.range(0)];
    state.SetLabel(text);
    const tnode_cell tree = formula_compiler.compile(text);
    if (!tree) {
        state.SkipWithError("formula did not compile");
        return;
    }
    const int32_t draws = work_set.record_count();
    int64_t sum = 0;
    const int64_t before = allocations.load();
    for (auto _ : state) {
        for (int32_t r = 1; r <= draws; ++r) {
            work_set.set_rec_no(r);
            sum += tree->evaluate();
        }
        benchmark::DoNotOptimize(sum);
    }
    const int64_t allocated = allocations.load() - before;
    state.counters["draws"] = draws;
    state.counters["allocs"] = static_cast<double>(allocated);
    state.counters["per_draw"] = benchmark::Counter(
        draws, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    if (allocated != 0) state.SkipWithError("evaluation allocated");
}
BENCHMARK(bm_evaluate_over_history)->DenseRange(0, std::size(formulas) - 1);

// The compile itself, for the whole set (it runs once per formula and window, not per draw).
void bm_compile_formula_set(benchmark::State& state) {
    load_ssq();
    for (auto _ : state) {
        for (const char* text : formulas) {
            tnode_cell tree = formula_compiler.compile(text);
            benchmark::DoNotOptimize(tree.node());
        }
    }
    state.counters["per_formula"] = benchmark::Counter(
        static_cast<double>(std::size(formulas)),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(bm_compile_formula_set);

}  // namespace
