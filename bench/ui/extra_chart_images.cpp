// One refresh of each image tab of "更多图表" on the real 双色球 history: the picture laid into its
// 92 x 40 grid and painted onto an image of the tab's size, as every scroll step and every tick of
// the scrolling timer does. 特性分布 (tails and parity), 扩展图表 (counts, four zones, sums) and
// 田野走势图 (the default 6 x 6 matrix).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <functional>

#include "charts/extend_image.h"
#include "charts/feature_image.h"
#include "charts/field_trend_image.h"
#include "formula/evaluation_context.h"
#include "store/ui/grid_painter.h"
#include "support/ssq_history.h"
#include "ui/qt_benchmark_main.h"

namespace {

constexpr int image_width = 1250;
constexpr int image_height = 650;

void refresh_loop(benchmark::State& state, const std::function<void(t_s_grid&)>& lay) {
    load_ssq_work_set();
    prepare_evaluation_context();
    t_s_grid grid(image_grid_columns, image_grid_rows);
    grid_painter painter;
    QImage picture(image_width, image_height, QImage::Format_RGB32);
    for (auto _ : state) {
        picture.fill(Qt::white);
        lay(grid);
        QPainter p(&picture);
        painter.paint(grid, p);
    }
}

const trect image_bounds{10, 10, image_width - 10, image_height - 10};

void bm_feature_image(benchmark::State& state) {
    const auto kind = static_cast<feature_kind>(state.range(0));
    refresh_loop(state, [kind](t_s_grid& g) { lay_feature_image(g, kind, image_bounds); });
    state.SetLabel(kind == feature_kind::tails ? "尾号图" : "奇偶");
}
BENCHMARK(bm_feature_image)
    ->Arg(static_cast<int>(feature_kind::tails))
    ->Arg(static_cast<int>(feature_kind::parity))
    ->Unit(benchmark::kMillisecond);

void bm_extend_image(benchmark::State& state) {
    const auto kind = static_cast<extend_kind>(state.range(0));
    refresh_loop(state, [kind](t_s_grid& g) { lay_extend_image(g, kind, 4, 170, image_bounds); });
    static constexpr const char* labels[] = {"个数图", "分区出号个数", "和值分布"};
    state.SetLabel(labels[state.range(0)]);
}
BENCHMARK(bm_extend_image)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void bm_field_trend_image(benchmark::State& state) {
    const hns_matrix m = default_field_matrix("田野走势图1");
    refresh_loop(state, [&m](t_s_grid& g) {
        lay_field_image(g, m, false, {0, 0, image_width - 10, image_height - 10});
    });
}
BENCHMARK(bm_field_trend_image)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return run_qt_benchmarks(argc, argv); }
