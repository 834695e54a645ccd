// The series chart of the trend page's extension tab on the real 双色球 history (3493 draws),
// 1280 x 700 offscreen: a rebuild after a parameter key press (the formula and its amplitude over
// every draw, the window, one paint) and one scroll step (the window moved, one paint).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QScrollBar>
#include <QSpinBox>

#include "formula/evaluation_context.h"
#include "formula/functions_aggregate.h"
#include "formula/functions_classes.h"
#include "formula/functions_draw_filter.h"
#include "support/ssq_history.h"
#include "trend/ui/series_chart_view.h"
#include "trend/ui/extension_tabs.h"
#include "trend/ui/series_chart_view.h"
#include "ui/qt_benchmark_main.h"

namespace {

ts_extend& extension_tab() {
    static ts_extend* tab = nullptr;
    if (!tab) {
        load_ssq_work_set();
        register_aggregate_functions();
        register_draw_filter_functions();
        register_class_functions();
        prepare_evaluation_context();
        tab = new ts_extend;
        tab->resize(1280, 700);
        tab->show();
        tab->tab_shown();
    }
    return *tab;
}

// The tab's chart, found as a user's test finds it: by its object name.
series_chart_view* chart_of(ts_extend& tab) { return tab.findChild<series_chart_view*>("Chart_extend"); }

void paint_chart(ts_extend& tab, QImage& image) {
    chart_of(tab)->render(&image);
    benchmark::DoNotOptimize(image.constBits());
}

void rebuild_after_key(benchmark::State& state) {
    ts_extend& tab = extension_tab();
    QImage image(chart_of(tab)->size(), QImage::Format_ARGB32_Premultiplied);
    auto* zones = tab.findChild<QSpinBox*>("cb_c_fq_1");
    int k = 4;
    for (auto _ : state) {
        k = k == 4 ? 5 : 4;
        zones->setValue(k);  // the key press: the chart is rebuilt
        paint_chart(tab, image);
    }
}

void scroll_step(benchmark::State& state) {
    ts_extend& tab = extension_tab();
    QImage image(chart_of(tab)->size(), QImage::Format_ARGB32_Premultiplied);
    auto* bar = tab.findChild<QScrollBar*>("sb_extend_h");
    int position = bar->maximum() / 2;
    for (auto _ : state) {
        bar->setValue(++position % bar->maximum());
        paint_chart(tab, image);
    }
}

}  // namespace

int main(int argc, char** argv) {
    return run_qt_benchmarks(argc, argv, [] {
        benchmark::RegisterBenchmark("series_chart_rebuild_after_key", rebuild_after_key)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("series_chart_scroll_step", scroll_step)->Unit(benchmark::kMillisecond);
    });
}
