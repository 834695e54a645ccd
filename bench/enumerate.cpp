// Filling the bet list with every combination of a zone, as the combination and recommendation
// windows do when the lottery type or play way changes.
#include <benchmark/benchmark.h>

#include "store/combo_list.h"
#include "store/lottery_types.h"

namespace {

void fill_bet_list(benchmark::State& state) {
    const int k = static_cast<int>(state.range(0));
    const auto n = static_cast<uint8_t>(state.range(1));
    work_main_count = k;
    for (auto _ : state) {
        clear_combo_list();  // each fill starts from no memory, as the first fill of a session
        enum_main_combinations({}, 0, n);
        benchmark::DoNotOptimize(combo_list.data());
    }
    state.counters["rows"] = combo_count;
    state.counters["bytes_per_row"] = static_cast<double>(combo_list.bytes_reserved()) / combo_count;
    state.counters["rows_per_s"] =
        benchmark::Counter(static_cast<double>(combo_count), benchmark::Counter::kIsIterationInvariantRate);
    clear_combo_list();
}

void refill_bet_list(benchmark::State& state) {
    // The memory is kept between fills (a second type change of the same size).
    work_main_count = static_cast<int>(state.range(0));
    const auto n = static_cast<uint8_t>(state.range(1));
    for (auto _ : state) {
        combo_count = 0;
        enum_main_combinations({}, 0, n);
        benchmark::DoNotOptimize(combo_list.data());
    }
    state.counters["rows"] = combo_count;
    clear_combo_list();
}

void find_last_row(benchmark::State& state) {
    work_main_count = 6;
    combo_count = 0;
    enum_main_combinations({}, 0, 49);
    const std::array<int32_t, 6> last{44, 45, 46, 47, 48, 49};
    for (auto _ : state) benchmark::DoNotOptimize(find_main_combination(last));
    clear_combo_list();
}

}  // namespace

BENCHMARK(fill_bet_list)->Args({6, 33})->Args({6, 49})->Unit(benchmark::kMillisecond);
BENCHMARK(refill_bet_list)->Args({6, 33})->Args({6, 49})->Unit(benchmark::kMillisecond);
BENCHMARK(find_last_row)->Unit(benchmark::kMillisecond);
