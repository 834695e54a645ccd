// The vertical trend chart on the real 双色球 history, 20 px cells in a 1280 x 720 picture: the
// evaluation of a chart of six 走势图 columns (the red numbers, 1..33), one 分布图 with six value
// formulas and three data columns over the whole history, and one drawing (a scroll step: layout
// and paint) over a range of the last 100 draws and of the whole history.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <string>

#include "formula/evaluation_context.h"
#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "store/paint/t_s_grid.h"
#include "store/ui/grid_painter.h"
#include "store/ui/qt_canvas.h"
#include "support/ssq_history.h"
#include "trend/vertical_chart_data.h"
#include "trend/vertical_chart_layout.h"
#include "ui/qt_benchmark_main.h"

namespace {

titem_data_info chart_column(uint8_t kind, const std::string& code, int32_t low, int32_t high,
                             const std::string& instruction = "") {
    titem_data_info c;
    c.str_caption = code;
    c.str_zb = code;
    c.gridtype = kind;
    c.i_qz_from = low;
    c.i_qz_to = high;
    c.str_b = instruction;
    c.bln_drawlinkline = true;
    c.bln_showylz = true;
    c.bln_showcyli = true;
    return c;
}

const tgrid_item& bench_chart() {
    static tgrid_item chart = [] {
        tgrid_item c;
        auto add = [&c](const titem_data_info& column) { c.items[static_cast<std::size_t>(c.item_count++)] = column; };
        for (int n = 1; n <= 6; ++n) add(chart_column(column_trend, "z_num" + std::to_string(n), 1, 33));
        add(chart_column(column_distribution, "z_num1", 1, 33,
                         "z_num1\\z_num2\\z_num3\\z_num4\\z_num5\\z_num6\\z_num1%7"));
        add(chart_column(column_single, "z_hz", 21, 183));
        add(chart_column(column_single, "z_kd", 5, 32));
        add(chart_column(column_single, "f_num1", 1, 16));
        return c;
    }();
    return chart;
}

void ready_history() {
    static bool ready = false;
    if (ready) return;
    ready = true;
    fill_with_ssq_history(work_set);
    type_main_count = work_main_count = 6;
    type_extra_count = work_extra_count = 1;
    main_min = 1;
    main_max = 33;
    lottery_types[cur_lottery_type].lotto_style = 1;
    prepare_evaluation_context();
}

void evaluate_whole_history(benchmark::State& state) {
    ready_history();
    std::size_t columns = 0;
    for (auto _ : state) {
        const vertical_chart_data d = evaluate_vertical_chart(bench_chart(), 1, work_set.record_count());
        columns = d.values.size();
        benchmark::DoNotOptimize(d);
    }
    state.counters["columns"] = static_cast<double>(columns);
}

void draw_once(benchmark::State& state, int32_t range) {
    ready_history();
    const int32_t last = work_set.record_count();
    if (range <= 0) range = last;  // the whole history
    const vertical_chart_data d = evaluate_vertical_chart(bench_chart(), last - range + 1, last);
    t_s_grid grid(vertical_grid_cols, vertical_grid_rows);
    set_vertical_palettes(grid);
    grid_painter painter;
    QImage picture(1280, 720, QImage::Format_RGB32);
    int32_t top = 0;
    for (auto _ : state) {
        picture.fill(Qt::white);
        QPainter p(&picture);
        qt_canvas measure(p);
        grid.top_row = top;
        lay_vertical_chart(grid, d, {picture.width(), picture.height(), 20},
                           [&measure](const std::string& text, const t_s_font& font) {
                               measure.font = font;
                               return measure.text_extent(text).width;
                           });
        painter.paint(grid, p);
        // The next step scrolls one draw up, as the wheel does.
        top = grid.top_row > d.first_row ? grid.top_row - 1 : 0;
    }
}

}  // namespace

int main(int argc, char** argv) {
    return run_qt_benchmarks(argc, argv, [] {
        benchmark::RegisterBenchmark("evaluate_whole_history", evaluate_whole_history)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("draw_range_100", [](benchmark::State& s) {
            draw_once(s, 100);
        })->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("draw_whole_history", [](benchmark::State& s) {
            draw_once(s, 0);
        })->Unit(benchmark::kMillisecond);
    });
}
