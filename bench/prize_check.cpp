// 对奖 of the largest bet list: 13,983,816 bets (every 6 of 49) against a draw, hit counts and the
// stable order by them; target 150 ms. And the same order from random hit counts alone. Each runs
// once before the timed calls, so the counters show what a later check allocates (nothing).
#include <benchmark/benchmark.h>

#include <random>

#include "combination/prize_check.h"
#include "store/combo_list.h"
#include "store/lottery_types.h"
#include "support/allocation_counter.h"

namespace {

constexpr int64_t all_6_of_49 = 13'983'816;

// Times check_bet_hits on fresh copies of rows; the copies are made outside the timing.
void time_checks(benchmark::State& state, const tcombo_list& rows, int32_t count, std::span<const int32_t> drawn) {
    tcombo_list work = rows;
    check_bet_hits(work, count, 6, drawn);
    int64_t allocations = 0, bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        work = rows;
        const int64_t count_before = allocation_count.load(), bytes_before = allocation_bytes.load();
        state.ResumeTiming();
        check_bet_hits(work, count, 6, drawn);
        benchmark::DoNotOptimize(work.data());
        state.PauseTiming();
        allocations += allocation_count.load() - count_before;
        bytes += allocation_bytes.load() - bytes_before;
        state.ResumeTiming();
    }
    state.counters["bets"] = count;
    state.counters["allocations_after_first"] = static_cast<double>(allocations);
    state.counters["bytes_after_first"] = static_cast<double>(bytes);
}

void prize_check_every_6_of_49(benchmark::State& state) {
    work_main_count = 6;
    clear_combo_list();
    enum_main_combinations({}, 0, 49);
    const std::vector<int32_t> drawn{3, 11, 19, 27, 35, 43};
    time_checks(state, combo_list, combo_count, drawn);
    clear_combo_list();
}

void prize_order_random_hits(benchmark::State& state) {
    // Bets whose numbers give uniformly random hit counts 0..6.
    tcombo_list rows;
    rows.ensure_rows(all_6_of_49);
    std::mt19937_64 random(5);
    for (int64_t r = 1; r <= all_6_of_49; ++r) {
        const int hits = static_cast<int>(random() % 7);
        for (int j = 0; j < 6; ++j)
            rows[static_cast<int32_t>(r)].bytes[static_cast<std::size_t>(j)] =
                static_cast<uint8_t>(j < hits ? j + 1 : 40 + j);
    }
    const std::vector<int32_t> drawn{1, 2, 3, 4, 5, 6};
    time_checks(state, rows, static_cast<int32_t>(all_6_of_49), drawn);
}

}  // namespace

BENCHMARK(prize_check_every_6_of_49)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(prize_order_random_hits)->Unit(benchmark::kMillisecond)->Iterations(3);
