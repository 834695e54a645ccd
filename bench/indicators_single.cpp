// Cost of one per-draw indicator (sums, counts, gaps) on one draw: every indicator swept over the
// whole 双色球 history, reported as time per (draw, indicator).
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/ssq_history.h"
#include "store/draw_tables.h"
#include "store/indicators/indicators_counts.h"
#include "store/indicators/indicators_gaps.h"
#include "store/indicators/indicators_sums.h"
#include "store/lottery_types.h"
#include "store/indicators/zones.h"

namespace {

using indicator = int32_t (*)();

struct named_indicator {
    const char* code;
    indicator fn;
};

// clang-format off
#define ZB(code) named_indicator{#code, zb_##code}
// clang-format on

const named_indicator indicators[] = {
    // clang-format off
    ZB(z_hz), ZB(z_hw), ZB(z_wh), ZB(z_jshe), ZB(z_oshe), ZB(z_zshe), ZB(z_hshe), ZB(z_dxqdshe),
    ZB(z_dxqxshe), ZB(z_dzxqdshe), ZB(z_dzxqzshe), ZB(z_dzxqxshe), ZB(z_c3yshe), ZB(z_c4yshe),
    ZB(z_c5yshe), ZB(z_0lhe), ZB(z_1lhe), ZB(z_2lhe), ZB(z_gwhe), ZB(z_xjhe), ZB(z_djhe), ZB(z_xohe),
    ZB(z_dohe), ZB(z_xzhe), ZB(z_dzhe), ZB(z_xhhe), ZB(z_dhhe), ZB(z_dsgs), ZB(z_jsgs), ZB(z_zsgs),
    ZB(z_lmzs), ZB(z_wzgs), ZB(z_ac), ZB(z_zdjj), ZB(z_zxjj), ZB(z_jjgs), ZB(z_gwgs), ZB(z_jhlx),
    ZB(z_ohlx), ZB(z_zhlx), ZB(z_hhlx), ZB(z_maxlh), ZB(z_c3y0), ZB(z_c3y1), ZB(z_c3y2), ZB(z_c4y0),
    ZB(z_c4y1), ZB(z_c4y2), ZB(z_c4y3), ZB(z_c5y0), ZB(z_c5y1), ZB(z_c5y2), ZB(z_c5y3), ZB(z_c5y4),
    ZB(z_3fq_1qgs), ZB(z_3fq_2qgs), ZB(z_3fq_3qgs)};
// clang-format on

// work_set := the 双色球 history with the zone tables of its main range.
int32_t load_double_colour_ball() {
    const int32_t rows = load_ssq_work_set();
    build_zone_tables();
    return rows;
}

// Every indicator over every draw; items = draws x indicators.
void bm_all_indicators_full_history(benchmark::State& state) {
    const int32_t rows = load_double_colour_ball();
    for (auto _ : state) {
        int64_t acc = 0;
        for (int32_t row = 1; row <= rows; ++row) {
            work_set.set_rec_no(row);
            for (const auto& ind : indicators) acc += ind.fn();
        }
        benchmark::DoNotOptimize(acc);
    }
    const auto items = static_cast<double>(rows) * static_cast<double>(std::size(indicators));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(items));
    state.counters["per_draw_indicator"] =
        benchmark::Counter(items, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(bm_all_indicators_full_history)->Unit(benchmark::kMillisecond);

// One indicator over every draw; items = draws.
void bm_one_indicator_full_history(benchmark::State& state) {
    const int32_t rows = load_double_colour_ball();
    const auto& ind = indicators[state.range(0)];
    state.SetLabel(ind.code);
    for (auto _ : state) {
        int64_t acc = 0;
        for (int32_t row = 1; row <= rows; ++row) {
            work_set.set_rec_no(row);
            acc += ind.fn();
        }
        benchmark::DoNotOptimize(acc);
    }
    state.SetItemsProcessed(state.iterations() * rows);
    state.counters["per_draw"] =
        benchmark::Counter(rows, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(bm_one_indicator_full_history)->DenseRange(0, std::size(indicators) - 1)->Unit(benchmark::kMicrosecond);

}  // namespace
