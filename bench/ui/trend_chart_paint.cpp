// The indicator trend tab's charts on the real 双色球 history, painted offscreen on 1200 x 700 as
// the tab paints them (both charts, the indicator 主区和值 and its 升降): windows of 61, 300 and all
// 3,493 draws; a scroll step with the series kept; another indicator (its series, the feature and
// both paints).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>

#include "formula/evaluation_context.h"
#include "formula/functions_classes.h"
#include "store/ui/qt_canvas.h"
#include "support/ssq_history.h"
#include "trend/indicator_trend.h"
#include "trend/ui/qt_zsd_surface.h"
#include "ui/qt_benchmark_main.h"

namespace {

constexpr int picture_width = 1200;
constexpr int picture_height = 700;

// One model shared by all benchmarks here, loaded on the first call, which each benchmark makes
// before its timed loop. Window sizes and the loaded indicator stay behind from one run to the
// next, so each benchmark sets the visible counts itself.
indicator_trend_model& trend_model() {
    static indicator_trend_model m;
    static bool made = false;
    if (!made) {
        made = true;
        load_ssq_work_set();
        register_class_functions();
        prepare_evaluation_context();
        m.load_indicator("z_hz", "主区和值");
        m.apply_feature({});
    }
    return m;
}

// The image is reused between iterations, so it is cleared first. Layout and prepare_draw then run
// on the model before either chart is painted. The caller owns the text cache, so it lasts across
// the paints of a run.
void paint_both(indicator_trend_model& m, QImage& image, qt_text_cache& cache) {
    image.fill(Qt::white);
    m.layout(picture_width, picture_height, QFontMetrics(QApplication::font()).height());
    m.prepare_draw();
    paint_zsd(m.indicator, image, &cache);
    paint_zsd(m.feature, image, &cache);
}

void window_of(benchmark::State& state) {
    indicator_trend_model& m = trend_model();
    const auto count = static_cast<int32_t>(state.range(0));
    // Limited to the points present, so the argument 3493 also works on a shorter series. Both
    // charts get the same window.
    m.indicator.visible_count = m.feature.visible_count = std::min(count, m.indicator.point_count);
    // Shows the newest points; positions count from 1. With 3493 points a window of 61 starts at
    // 3433 and a window of 300 at 3194.
    m.scroll_to(std::max(m.indicator.point_count - m.indicator.visible_count + 1, 1));
    QImage image(picture_width, picture_height, QImage::Format_RGB32);
    qt_text_cache cache;
    for (auto _ : state) {
        paint_both(m, image, cache);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["points"] = m.indicator.visible_count;
}

void scroll_step(benchmark::State& state) {
    indicator_trend_model& m = trend_model();
    m.indicator.visible_count = m.feature.visible_count = 61;
    QImage image(picture_width, picture_height, QImage::Format_RGB32);
    qt_text_cache cache;
    int32_t first = 1;
    for (auto _ : state) {
        // The last full window of 61 starts at point_count - 60; after it the scroll wraps to 1.
        // The step comes before the paint, so the first window painted starts at 2.
        first = first + 1 > m.indicator.point_count - 60 ? 1 : first + 1;
        m.scroll_to(first);
        paint_both(m, image, cache);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void another_indicator(benchmark::State& state) {
    indicator_trend_model& m = trend_model();
    m.indicator.visible_count = m.feature.visible_count = 61;
    QImage image(picture_width, picture_height, QImage::Format_RGB32);
    qt_text_cache cache;
    const char* codes[] = {"z_hz", "z_kd"};
    int i = 0;
    for (auto _ : state) {
        // Flipped before use, so a run begins with z_kd and then alternates; no step asks for the
        // code of the step before it.
        i = 1 - i;
        m.load_indicator(codes[i], "指标");
        // Must follow load_indicator, as the feature is applied to the indicator just loaded.
        m.apply_feature({});
        m.indicator.first_visible = 0;
        paint_both(m, image, cache);
        benchmark::DoNotOptimize(image.constBits());
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The callback runs once the QApplication stands and only registers; the history is loaded
    // later, by the first benchmark that calls trend_model.
    return run_qt_benchmarks(argc, argv, [] {
        benchmark::RegisterBenchmark("trend_chart_window", window_of)
            ->Arg(61)
            ->Arg(300)
            ->Arg(3493)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("trend_chart_scroll_step", scroll_step)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("trend_chart_another_indicator", another_indicator)->Unit(benchmark::kMillisecond);
    });
}
