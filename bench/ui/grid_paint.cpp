// Painting the largest grid of the system (the trend window's 300 x 80 chart) offscreen: time per
// paint and heap bytes and allocations per paint, counted by the replaced global operator new below.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "store/paint/t_s_grid.h"
#include "store/ui/grid_painter.h"
#include "ui/qt_benchmark_main.h"

namespace {

// Running totals since program start. They are never reset and frees are not subtracted, so
// run_paint measures by the difference of two readings. Relaxed order is enough: each add is
// atomic and no other data is published through them.
std::atomic<uint64_t> allocated_bytes{0};
std::atomic<uint64_t> allocation_count{0};

// Shared body of the replaced operator new forms. It counts the size as asked for, before the
// allocation is tried, and reports failure as null: the throwing forms turn that into bad_alloc,
// the nothrow forms hand it on.
void* counted_alloc(std::size_t size, std::size_t align = 0) {
    allocated_bytes.fetch_add(size, std::memory_order_relaxed);
    allocation_count.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which the throwing forms would take for a failure, while operator
    // new must return a non-null pointer for size 0.
    if (size == 0) size = 1;
    void* p = nullptr;
    // malloc already meets alignments up to max_align_t; larger ones need posix_memalign. Its
    // result is released with free as well, which is why one plain free serves all the delete
    // forms below.
    if (align > alignof(std::max_align_t)) {
        if (posix_memalign(&p, align, size) != 0) p = nullptr;
    } else {
        p = std::malloc(size);
    }
    return p;
}

}  // namespace

void* operator new(std::size_t size) {
    if (void* p = counted_alloc(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* p = counted_alloc(size)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return counted_alloc(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return counted_alloc(size); }
void* operator new(std::size_t size, std::align_val_t a) {
    if (void* p = counted_alloc(size, static_cast<std::size_t>(a))) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t a) {
    if (void* p = counted_alloc(size, static_cast<std::size_t>(a))) return p;
    throw std::bad_alloc();
}
// Replaced together with operator new: the memory comes from malloc or posix_memalign, so each
// form must end in std::free, and the size and alignment arguments are not needed.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace {

constexpr int32_t cols = 300;
constexpr int32_t rows = 80;

// A trend chart as the trend window fills it: an issue column, number columns with two-digit texts,
// hit cells as balls linked row to row, some shapes, a merged caption row.
std::unique_ptr<t_s_grid> make_trend_grid() {
    auto g = std::make_unique<t_s_grid>(cols, rows);
    g->cols_drawn = cols;
    g->set_col_width(0, 70);
    for (int32_t c = 1; c < cols; ++c) g->set_col_width(c, 20);
    g->clear_cells();
    // Blocks of ten columns with one column left between them: 1..10, 12..21 and so on. The last
    // start that satisfies c + 9 < 300 is 287, giving 287..296.
    for (int32_t c = 1; c + 9 < cols; c += 11) g->merge_in_row(0, c, c + 9, g->cell(c + 9, 0));
    g->set_bounds({0, 0, 1280, 20 * rows});
    for (int32_t c = 1; c < cols; ++c) g->set_text(c, 0, "区" + std::to_string(c));
    for (int32_t r = 1; r < rows; ++r) {
        g->set_text(0, r, std::to_string(2024000 + r));
        for (int32_t c = 1; c < cols; ++c) {
            t_s_cell& cell = g->cell(c, r);
            // The texts run from 1 to 33 and vary along both axes, e.g. column 1, row 1 gives (7 +
            // 3) % 33 + 1 = 11.
            cell.text = std::to_string((c * 7 + r * 3) % 33 + 1);
            if ((c + r) % 11 == 0) {
                cell.shape_kind = 1;
                cell.ball_set = static_cast<uint8_t>(r % 3);
                cell.ball_index = static_cast<uint8_t>(c % 9);
                cell.tag = 1;
                // Row 0 holds captions and column 0 issues, so a cell next to them gets no link.
                // The target is a pointer to a cell of this grid; handing the grid out by
                // unique_ptr keeps the object in place.
                if (r > 1 && c > 1) {
                    cell.link_on = 1;
                    cell.link_target = &g->cell(c - 1, r - 1);
                }
            } else if ((c * r) % 17 == 0) {
                // 17 is prime, so this takes rows 17, 34, 51 and 68 and the columns at multiples
                // of 17, except the cells that the ball test took first.
                cell.shape_kind = 2;
                cell.shape_brush_color = g->palette1.colors[static_cast<std::size_t>(c % 10)];
            }
            if (r % 5 == 0) cell.back_color = g->palette2.colors[static_cast<std::size_t>(c % 7)];
        }
    }
    g->top_row = 1;
    g->hl_row = 10;
    return g;
}

void run_paint(benchmark::State& state, int32_t view_width, int32_t scroll_x) {
    auto grid = make_trend_grid();
    grid->scroll_x = scroll_x;
    grid->set_bounds({0, 0, view_width, 20 * rows});
    QImage target(view_width, 20 * rows, QImage::Format_RGB32);
    grid_painter painter;
    painter.set_screen_height(20 * rows);
    {
        QPainter p(&target);
        painter.paint(*grid, p);  // warm-up: bitmap, fonts and glyph caches
    }
    // Opened before the counters are read, so that its own allocations stay out of the per-paint
    // figures. It serves all iterations, as does the warmed-up painter.
    QPainter p(&target);
    const uint64_t bytes_before = allocated_bytes.load();
    const uint64_t count_before = allocation_count.load();
    for (auto _ : state) {
        painter.paint(*grid, p);
        benchmark::DoNotOptimize(target.constBits());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["bytes_per_paint"] = static_cast<double>(allocated_bytes.load() - bytes_before) / n;
    state.counters["allocs_per_paint"] = static_cast<double>(allocation_count.load() - count_before) / n;
    state.counters["cells"] = static_cast<double>(cols * rows);
}

void BM_grid_paint_window(benchmark::State& state) { run_paint(state, 1280, 0); }
// The columns add up to 70 + 299 x 20 = 6050, so an offset of 3000 starts near the middle of the
// grid.
void BM_grid_paint_scrolled(benchmark::State& state) { run_paint(state, 1280, 3000); }
void BM_grid_paint_full_width(benchmark::State& state) { run_paint(state, grid_bitmap_width, 0); }

}  // namespace

BENCHMARK(BM_grid_paint_window)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_grid_paint_scrolled)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_grid_paint_full_width)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return run_qt_benchmarks(argc, argv); }
