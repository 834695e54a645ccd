// 对奖 of the largest bet list: 13,983,816 bets (every 6 of 49) against a draw, hit counts and the
// stable order by them; target under 1 s. And the same order from random hit counts alone.
#include <benchmark/benchmark.h>

#include <random>

#include "combination/prize_check.h"
#include "store/combo_list.h"
#include "store/lottery_types.h"

namespace {

constexpr int64_t all_6_of_49 = 13'983'816;

void prize_check_every_6_of_49(benchmark::State& state) {
    work_main_count = 6;
    clear_combo_list();
    enum_main_combinations({}, 0, 49);
    const std::vector<int32_t> drawn{3, 11, 19, 27, 35, 43};
    tcombo_list rows;
    for (auto _ : state) {
        state.PauseTiming();
        rows = combo_list;
        state.ResumeTiming();
        check_bet_hits(rows, combo_count, 6, drawn);
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["bets"] = combo_count;
    clear_combo_list();
}

void prize_order_random_hits(benchmark::State& state) {
    // Bets whose numbers give uniformly random hit counts 0..6.
    tcombo_list rows;
    rows.ensure_rows(all_6_of_49);
    std::mt19937_64 random(5);
    const std::vector<int32_t> drawn{1, 2, 3, 4, 5, 6};
    for (int64_t r = 1; r <= all_6_of_49; ++r) {
        const int hits = static_cast<int>(random() % 7);
        for (int j = 0; j < 6; ++j)
            rows[static_cast<int32_t>(r)].bytes[static_cast<std::size_t>(j)] =
                static_cast<uint8_t>(j < hits ? j + 1 : 40 + j);
    }
    tcombo_list work;
    for (auto _ : state) {
        state.PauseTiming();
        work = rows;
        state.ResumeTiming();
        check_bet_hits(work, static_cast<int32_t>(all_6_of_49), 6, drawn);
        benchmark::DoNotOptimize(work.data());
    }
}

}  // namespace

BENCHMARK(prize_check_every_6_of_49)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(prize_order_random_hits)->Unit(benchmark::kMillisecond)->Iterations(3);
