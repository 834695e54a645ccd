// The conversion kill-value tab and the matrix page on the real 双色球 history: "开始转换" (the tail of
// the sum and its 200 conversions), "开始计算" (50 shown draws, conversions 1..100, both rules) on 1
// and 8 workers, and one page of 50 dynamic 6 x 6 matrices ranked per draw.
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "formula/evaluation_context.h"
#include "store/draw_tables.h"
#include "store/paint/t_s_grid_canvas.h"
#include "support/ssq_history.h"
#include "trend/conversions.h"
#include "trend/hns_view.h"

namespace {

std::vector<int32_t> sum_tails() {
    std::vector<int32_t> tails;
    for (int32_t r = 1; r <= work_set.record_count(); ++r) {
        int32_t sum = 0;
        for (int i = 1; i <= 6; ++i) sum += work_set.row(r).fields[static_cast<std::size_t>(i)];
        tails.push_back(sum % 10);
    }
    return tails;
}

void bm_conversion_table(benchmark::State& state) {
    load_ssq_work_set();
    const std::vector<int32_t> tails = sum_tails();
    for (auto _ : state) {
        const conversion_table t(tails);
        benchmark::DoNotOptimize(t.at(conversion_depth, t.draws() - 1));
    }
}
BENCHMARK(bm_conversion_table)->Unit(benchmark::kMillisecond);

void bm_kill_values(benchmark::State& state) {
    load_ssq_work_set();
    prepare_evaluation_context();
    const conversion_table t(sum_tails());
    const kill_settings s{.low = 1, .high = 100};
    for (auto _ : state) {
        kill_run run;
        run_kills(t, 50, s, static_cast<int>(state.range(0)), nullptr, run);
        benchmark::DoNotOptimize(run.accuracy);
    }
}
BENCHMARK(bm_kill_values)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

// Measures nothing but the ranking and the page walk: the drawing calls do nothing.
class bench_null_canvas final : public tcanvas {
public:
    void rectangle(const trect&) override {}
    void ellipse(const trect&) override {}
    void fill_rect(const trect&) override {}
    void line(tpoint, tpoint) override {}
    tsize text_extent(const std::string& text) override { return {static_cast<int32_t>(text.size()) * 6, 12}; }
    void text_out(int32_t, int32_t, const std::string&) override {}
    void text_rect(const trect&, int32_t, int32_t, const std::string&) override {}
    void copy_picture(int, const trect&, const trect&) override {}
};

void bm_dynamic_matrix_page(benchmark::State& state) {
    load_ssq_work_set();
    hns_view view;
    view.dynamic = true;
    view.how = {.by_frequency = true, .descending = true, .draws = 30};
    bench_null_canvas canvas;
    const hns_page_settings s{.page = 50, .per_line = 10};
    for (auto _ : state) {
        const hns_painted p = paint_hns_page(canvas, 1260, 560, view, s, {}, work_set.record_count() - 48);
        benchmark::DoNotOptimize(p.captions.size());
    }
}
BENCHMARK(bm_dynamic_matrix_page)->Unit(benchmark::kMillisecond);

}  // namespace
