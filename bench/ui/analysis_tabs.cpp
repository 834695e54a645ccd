// One full paint of each tab of the analysis window on the real 双色球 history, 1280 x 720: the
// tab rebuilt as when it is shown (its statistics and drawing) and rendered offscreen. The first
// red number (1..33) is the series; the omission table also runs on a series of 200 values.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTabWidget>
#include <QWidget>
#include <filesystem>
#include <memory>

#include "store/analysis_fields.h"
#include "formula/evaluation_context.h"
#include "indicators/analysis_series.h"
#include "indicators/series_opener.h"
#include "indicators/ui/analysis_tab_set.h"
#include "indicators/ui/tf_zbpxz.h"
#include "platform/app_dir.h"
#include "shell/startup_objects.h"
#include "support/ssq_history.h"
#include "ui/qt_benchmark_main.h"

namespace {

struct opened_window {
    std::unique_ptr<QWidget> panel = std::make_unique<QWidget>();
    Tf_zbpxz* window = nullptr;
};

opened_window& analysis_window(const char* formula) {
    static opened_window w;
    static bool made = false;
    if (!made) {
        made = true;
        load_ssq_work_set();
        prepare_evaluation_context();
        init_startup_objects();
        register_analysis_chart_tabs();
        w.panel->resize(1280, 720);
        w.window = Tf_zbpxz::embedded_in(w.panel.get());
        w.panel->show();
    }
    prepare_series(w.window->model(),
                   {.instance = analysis_instance::embedded, .formula = formula, .caption = "bench"});
    w.window->reset_for_series();
    return w;
}

void paint_tab(benchmark::State& state, analysis_page page, const char* formula) {
    opened_window& w = analysis_window(formula);
    // The tab as the visible page, laid out at its size.
    w.window->findChild<QTabWidget*>("pc_zbpxz")->setCurrentIndex(static_cast<int>(page));
    QApplication::processEvents();
    // The tab is the page's content, named by the page's sheet.
    const std::string_view sheet = analysis_pages[static_cast<std::size_t>(page)].sheet;
    auto* tab =
        w.window->findChild<analysis_tab*>(QString::fromUtf8(sheet.data(), static_cast<qsizetype>(sheet.size())));
    if (!tab) return state.SkipWithError("no analysis tab");
    state.counters["width"] = tab->width();
    state.counters["height"] = tab->height();
    tab->grab();  // warm-up: fonts, glyphs, picture sizes
    for (auto _ : state) {
        tab->shown();
        benchmark::DoNotOptimize(tab->grab());
    }
}

}  // namespace

int main(int argc, char** argv) {
    return run_qt_benchmarks(argc, argv, [] {
        // The field trend writes its rows file into the program folder: a folder of the benchmark's own.
        const std::filesystem::path folder = std::filesystem::temp_directory_path() / "orvanta-bench-analysis-tabs";
        std::filesystem::create_directories(folder / "database");
        set_app_dir(folder.string() + "/");
        for (std::size_t i = 1; i < analysis_page_count; ++i) {
            const auto page = static_cast<analysis_page>(i);
            benchmark::RegisterBenchmark(std::string(analysis_pages[i].sheet).c_str(), [page](benchmark::State& s) {
                paint_tab(s, page, "z_num1");
            })->Unit(benchmark::kMillisecond);
        }
        benchmark::RegisterBenchmark("ts_ylfbd_200_values", [](benchmark::State& s) {
            paint_tab(s, analysis_page::ylfbd, "z_hz*7%200");
        })->Unit(benchmark::kMillisecond);
    });
}
