// Per-draw indicators over the whole 双色球 history: every indicator evaluated on every draw, in
// ns per (draw, indicator). Single-draw indicators (which read one row) and walking indicators
// (which move the cursor over earlier draws) are reported apart; "all" rows sweep a whole group.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/ssq_history.h"
#include "store/indicators/cold_hot.h"
#include "store/draw_tables.h"
#include "store/indicators/indicators_omission.h"
#include "store/indicators/indicators_position.h"
#include "store/lottery_types.h"

namespace {

using indicator = int32_t (*)();

// A code for the report and the function behind it. The function takes no draw, so the caller must
// place the cursor of work_set first.
struct named_indicator {
    const char* code;
    indicator fn;
};

// Must stay above registered, as must walking: initialisation within a source file runs top to
// bottom, and register_all reads both lists.
const std::vector<named_indicator> single_draw{
    // clang-format off
    {"z_num1", zb_z_num1},     {"z_num7", zb_z_num7},     {"f_num1", zb_f_num1},     {"f_num2", zb_f_num2},
    {"test", zb_test},         {"zqs", zb_zqs},           {"jgf", zb_jgf},           {"z_num1_w", zb_z_num1_w},
    {"z_num7_w", zb_z_num7_w}, {"xh21", zb_xh21},         {"xh76", zb_xh76},         {"xh71", zb_xh71},
    {"xc21", zb_xc21},         {"xc76", zb_xc76},         {"xc71", zb_xc71},         {"f_hz", zb_f_hz},
    {"f_cz", zb_f_cz},         {"z_dxhm", zb_z_dxhm},     {"z_zds", zb_z_zds},       {"z_zxs", zb_z_zxs},
    {"z_kd", zb_z_kd},         {"z_zjs", zb_z_zjs},       {"z_zxhm", zb_z_zxhm},     {"z_c3ys", zb_z_c3ys},
    {"z_c4ys", zb_z_c4ys},     {"z_c6ys", zb_z_c6ys},     {"z_c7ys", zb_z_c7ys},     {"z_c8ys", zb_z_c8ys},
    {"z_c9ys", zb_z_c9ys},     {"z_ymgs", zb_z_ymgs},     {"z_dds", zb_z_dds},       {"z_dxmj", zb_z_dxmj},
    {"z_zxmj", zb_z_zxmj},     {"z_js", zb_z_js},         {"z_wjh", zb_z_wjh},       {"z_fwjh", zb_z_fwjh},
    // clang-format on
    {"z_jwh", zb_z_jwh},
};

const std::vector<named_indicator> walking{
    // clang-format off
    {"z_num1yl_toall", zb_z_num1yl_toall},     {"z_num6yl_toall", zb_z_num6yl_toall},
    {"z_num7yl_toall", zb_z_num7yl_toall},     {"z_num1wsyl_toall", zb_z_num1wsyl_toall},
    {"z_num6wsyl_toall", zb_z_num6wsyl_toall}, {"f_num1yl_toall", zb_f_num1yl_toall},
    {"f_num2yl_toall", zb_f_num2yl_toall},     {"z_ylhz", zb_z_ylhz},
    {"z_cmgs", zb_z_cmgs},                     {"z_nmzs", zb_z_nmzs},
    {"z_twycgs", zb_z_twycgs},                 {"z_szycgs", zb_z_szycgs},
    {"z_zxlgs", zb_z_zxlgs},                   {"z_yxlgs", zb_z_yxlgs},
    {"z_xlgs", zb_z_xlgs},                     {"z_lwr_lmgs", zb_z_lwr_lmgs},
    {"z_lwr_wmgs", zb_z_lwr_wmgs},             {"z_lwr_rmgs", zb_z_lwr_rmgs},
    {"z_whlwr_lmgs_0", zb_z_whlwr_lmgs_0},     {"z_whlwr_wmgs_0", zb_z_whlwr_wmgs_0},
    {"z_whlwr_rmgs_0", zb_z_whlwr_rmgs_0},     {"z_whlwr_lmgs_1", zb_z_whlwr_lmgs_1},
    {"z_whlwr_wmgs_1", zb_z_whlwr_wmgs_1},     {"z_whlwr_rmgs_1", zb_z_whlwr_rmgs_1},
    // clang-format on
};

// work_set := the 双色球 history with the default cold/warm/hot rules.
int32_t load_history() {
    const int32_t rows = load_ssq_work_set();
    // The rules are globals, so they are set again on each load; a benchmark then starts from
    // these defaults whatever ran before it.
    lwr_main_set = lwr_main_default;
    lwr_tail_set = lwr_tail_default;
    return rows;
}

// Time per evaluation (shown with its unit prefix, "n" for ns) from the evaluations of one iteration.
benchmark::Counter time_per(double evaluations) {
    // For walking/all over 1,000 draws, 24 indicators make 24,000 evaluations; an iteration of 12
    // ms then gives 500 ns.
    return benchmark::Counter(evaluations, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void sweep(benchmark::State& state, const std::vector<named_indicator>& group) {
    const int32_t rows = load_history();
    // With no rows the loops would do nothing and the inverted rate would have a zero count to
    // divide by, so the run ends as an error instead of a meaningless time.
    if (rows == 0) {
        state.SkipWithError("ssq.txt not found");
        return;
    }
    for (auto _ : state) {
        int64_t sum = 0;
        for (int32_t r = 1; r <= rows; ++r) {
            // Set once per draw, not per indicator: an indicator that walks back has to return the
            // cursor to r, or the ones after it in the group would be evaluated on another draw.
            work_set.set_rec_no(r);
            for (const auto& ind : group) sum += ind.fn();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["per_draw_indicator"] = time_per(static_cast<double>(rows) * static_cast<double>(group.size()));
}

// Hands classify_lwr the first field of the row directly, with no set_rec_no in the loop, so the
// baseline's cursor cost is not to be subtracted from this time.
void classify_every_draw(benchmark::State& state) {
    const int32_t rows = load_history();
    lwr_extra_set = lwr_extra_default;
    for (auto _ : state) {
        for (int32_t r = 1; r <= rows; ++r) classify_lwr(work_set.row(r).fields[0]);
        benchmark::DoNotOptimize(lwr_main_hot.count());
    }
    state.counters["per_draw"] = time_per(rows);
}

// The cursor move by itself, to weigh the sweeps against. A single-indicator benchmark carries one
// whole move per evaluation, walking/all one twenty-fourth of it.
void set_rec_no_only(benchmark::State& state) {
    const int32_t rows = load_history();
    for (auto _ : state) {
        for (int32_t r = 1; r <= rows; ++r) work_set.set_rec_no(r);
        benchmark::DoNotOptimize(work_set.rec_no());
    }
    state.counters["per_draw"] = time_per(rows);
}

int register_all() {
    benchmark::RegisterBenchmark("baseline/set_rec_no", set_rec_no_only);
    benchmark::RegisterBenchmark("single/all", [](benchmark::State& s) { sweep(s, single_draw); });
    benchmark::RegisterBenchmark("walking/all", [](benchmark::State& s) { sweep(s, walking); });
    // ind is captured by value, so the callback run later holds its own copy. The one-entry group
    // goes through the same sweep and is built once per run, outside the timed loop.
    for (const auto& ind : single_draw)
        benchmark::RegisterBenchmark((std::string("single/") + ind.code).c_str(),
                                     [ind](benchmark::State& s) { sweep(s, {ind}); });
    for (const auto& ind : walking)
        benchmark::RegisterBenchmark((std::string("walking/") + ind.code).c_str(),
                                     [ind](benchmark::State& s) { sweep(s, {ind}); });
    benchmark::RegisterBenchmark("walking/classify_lwr", classify_every_draw);
    return 0;
}

// Registers the benchmarks during static initialisation, before main runs them. The int is there
// to give register_all an initialiser to run in, hence maybe_unused.
[[maybe_unused]] const int registered = register_all();

}  // namespace
