// The trend page's main omission table and distribution grid over the whole 双色球 history: the
// fill of the table, the cells of one screen painted as one scroll step repaints them, and the
// distribution grid drawn and painted at every first row of a full scroll.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "store/ui/grid_painter.h"
#include "store/ui/qt_canvas.h"
#include "support/ssq_history.h"
#include "trend/distribution_chart.h"
#include "trend/omission_tables.h"
#include "ui/qt_benchmark_main.h"

namespace {

constexpr int32_t screen_rows = 26;  // the rows of a 1280 x 800 screen's grid
constexpr int32_t cell_width = 30;
constexpr int32_t cell_height = 22;

void load_history() {
    set_ssq_working_globals();
    fill_with_ssq_history(work_set);
}

omission_table_settings whole_history() {
    omission_table_settings s;
    s.from_index = 0;
    s.to_index = work_set.record_count() - 1;
    s.from_issue = std::to_string(work_set.row(1).fields[0]);
    s.to_issue = std::to_string(work_set.row(work_set.record_count()).fields[0]);
    return s;
}

void bm_main_omission_fill(benchmark::State& state) {
    load_history();
    const omission_table_settings s = whole_history();
    trend_omission_table table;
    for (auto _ : state) {
        table.build(work_set, s);
        benchmark::DoNotOptimize(table.row_count());
    }
    state.counters["rows"] = table.row_count();
}
BENCHMARK(bm_main_omission_fill)->Unit(benchmark::kMillisecond);

// One scroll step: every cell of the screen painted again, with its text made on demand.
void bm_main_omission_scroll_step(benchmark::State& state) {
    load_history();
    trend_omission_table table;
    table.build(work_set, whole_history());
    omission_selection selection;
    selection.reset();
    QImage target(1280, screen_rows * cell_height, QImage::Format_RGB32);
    QPainter p(&target);
    qt_text_cache texts;
    qt_canvas canvas(p, &texts);
    int32_t top = 1;
    for (auto _ : state) {
        for (int32_t r = 0; r < screen_rows; ++r)
            for (int32_t c = 0; c < table.column_count(); ++c)
                table.paint_cell(canvas, c, top + r,
                                 {c * cell_width, r * cell_height, (c + 1) * cell_width, (r + 1) * cell_height}, 0,
                                 selection);
        top = top + 1 < table.row_count() - screen_rows ? top + 1 : 1;
    }
}
BENCHMARK(bm_main_omission_scroll_step)->Unit(benchmark::kMillisecond);

// The distribution grid at a new first draw: the rows built and the grid painted.
void bm_distribution_scroll_step(benchmark::State& state) {
    load_history();
    distribution_chart chart;
    QImage target(1240, 600, QImage::Format_RGB32);
    QPainter p(&target);
    qt_text_cache texts;
    qt_canvas measure(p, &texts);
    grid_painter painter;
    painter.set_screen_height(800);
    int32_t first = 1;
    for (auto _ : state) {
        chart.set_first_draw(first);
        chart.draw(work_set, measure, {1240, 600}, distribution_chart::view::patterns, 0, 0);
        painter.paint(chart.grid(), p);
        benchmark::DoNotOptimize(target.constBits());
        first = first < work_set.record_count() ? first + 1 : 1;
    }
}
BENCHMARK(bm_distribution_scroll_step)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return run_qt_benchmarks(argc, argv); }
