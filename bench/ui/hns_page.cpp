// One page of the trend page's 行列式 tab painted offscreen on the real 双色球 history: 50 dynamic
// 6 x 6 matrices (each ranked by frequency as of its own draw) with the selection zone, onto a
// picture of the tab's size, as the tab paints after every change.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "store/ui/qt_canvas.h"
#include "support/ssq_history.h"
#include "trend/hns_view.h"
#include "ui/qt_benchmark_main.h"

namespace {

void bm_hns_page(benchmark::State& state) {
    load_ssq_work_set();
    hns_view view;
    view.dynamic = state.range(0) != 0;
    view.matrix.order = hns_plain_order(false);
    view.how = {.by_frequency = true, .descending = true, .draws = 30};
    const hns_page_settings s{.page = 50, .per_line = 10};
    QImage picture(1260, 560, QImage::Format_RGB32);
    qt_text_cache cache;
    for (auto _ : state) {
        QPainter p(&picture);
        qt_canvas canvas(p, &cache);
        const hns_painted painted =
            paint_hns_page(canvas, picture.width(), picture.height(), view, s, {}, work_set.record_count() - 48);
        benchmark::DoNotOptimize(painted.captions.size());
    }
    state.SetLabel(view.dynamic ? "dynamic" : "static");
}
BENCHMARK(bm_hns_page)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return run_qt_benchmarks(argc, argv); }
