// The search-plan settings file (21 types x 7 counts x 150 items) and the trend-chart grid file:
// writing the skeleton, loading the current node, and saving a full list of 150 items back.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "store/paint/grid_admin.h"
#include "store/lottery_types.h"
#include "prediction/zhgl_items.h"
#include "platform/app_dir.h"
#include "shell/startup_objects.h"
#include "trend/vergrid_files.h"
#include "prediction/zhgl_xml.h"

namespace {

// Redirects the program folder and the settings path to a folder under the system's temp
// directory, and sets the globals to lottery type 3 with 6 + 1 numbers. Each benchmark calls it
// first; repeating it is harmless because create_directories accepts a folder that already exists.
void use_bench_folder() {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "orvanta-bench-settings";
    std::filesystem::create_directories(folder / "save");
    set_app_dir(folder.string());
    zhgl_xml_path() = app_path("save/zhgl_xml_file.xml");
    cur_lottery_type = 3;
    work_main_count = 6;
    work_extra_count = 1;
}

// Gives each item its own name and fills every formula slot, so a save has no blank formulas to
// write.
void fill_items() {
    for (std::size_t m = 0; m < zhgl_ssjh_items().data.size(); ++m) {
        tzhgl_ssjh_item_data& item = zhgl_ssjh_items().data[m];
        item.str_ssjh_mm = "计划" + std::to_string(m);
        item.str_ssjh_item_type = "红球定码";
        // The number cycles through 1..6: slot 0 gets z_num1, slot 5 gets z_num6 and slot 6 gets
        // z_num1 again.
        for (std::size_t f = 0; f < item.a_str_ssjh_gs.size(); ++f)
            item.a_str_ssjh_gs[f] = "(z_hz+z_num" + std::to_string(f % 6 + 1) + ")%33";
    }
}

void zhgl_new_skeleton(benchmark::State& state) {
    use_bench_folder();
    for (auto _ : state) new_zhgl_xml();
}
BENCHMARK(zhgl_new_skeleton)->Unit(benchmark::kMillisecond);

void zhgl_load_skeleton(benchmark::State& state) {
    use_bench_folder();
    // Written once outside the timed loop, so that only loading is measured.
    new_zhgl_xml();
    for (auto _ : state) load_zhgl_xml();
}
BENCHMARK(zhgl_load_skeleton)->Unit(benchmark::kMillisecond);

void zhgl_save_and_load_150_items(benchmark::State& state) {
    use_bench_folder();
    new_zhgl_xml();
    fill_items();
    // One iteration is a save plus a load, so the reported time covers both.
    for (auto _ : state) {
        save_zhgl_xml();
        load_zhgl_xml();
    }
}
BENCHMARK(zhgl_save_and_load_150_items)->Unit(benchmark::kMillisecond);

// 51 classes of 9 charts of 20 columns (459 charts, 9180 columns).
void vergrid_save_and_load_full_system(benchmark::State& state) {
    use_bench_folder();
    grid_admin.tgrid_class.count = 51;
    grid_admin.tgridsetting.item_count = 459;
    for (int k = 0; k < 459; ++k) {
        tgrid_item& chart = grid_admin.tgridsetting.items[static_cast<std::size_t>(k)];
        // Deals the charts out in turn: charts 0, 51, 102 and so on up to 408 go to class 0, which
        // gives each class 459 / 51 = 9 charts.
        chart.class_index = k % 51;
        chart.str_grid_mm = "走势" + std::to_string(k);
        chart.item_count = 20;
        for (int m = 0; m < 20; ++m) {
            chart.items[static_cast<std::size_t>(m)].str_caption = "和值";
            chart.items[static_cast<std::size_t>(m)].str_zb = "z_hz";
        }
    }
    for (auto _ : state) {
        save_vergrid_default();
        load_vergrid_default();
    }
}
BENCHMARK(vergrid_save_and_load_full_system)->Unit(benchmark::kMillisecond);

}  // namespace
