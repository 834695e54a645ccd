// One run of the search-plan engine over the whole real 福彩3D history with 周期 1, as every key
// release of the 追号攻略 page runs it: a plan on every draw, each with its permutation and its hit
// test. A fixed item type compares integers; an indicator item evaluates its code once per draw
// (the code compiled once per run).
#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include <benchmark/benchmark.h>

#include "formula/evaluation_context.h"
#include "prediction/search_plan_engine.h"
#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "prediction/zhgl_items.h"
#include "support/ssq_history.h"

namespace {

// work_set := the 福彩3D history (three digits 0..9), read once.
void load_fc3d() {
    static const bool loaded = [] {
        fill_with_history(work_set, "fc3d.txt", 3);
        return true;
    }();
    (void)loaded;
    type_main_count = work_main_count = 3;
    type_extra_count = work_extra_count = 0;
    main_min = 0;
    main_max = 9;
    has_extra_balls = false;
    lottery_types[cur_lottery_type].name = "福彩3D";
    work_set.last();
    prepare_evaluation_context();
}

const char* const item_types[] = {"不定位胆码", "和值 z_hz"};

void bm_search_plan_whole_history(benchmark::State& state) {
    load_fc3d();
    const char* type = item_types[state.range(0)];
    state.SetLabel(type);
    tzhgl_ssjh_item_data& item = zhgl_ssjh_items().data[0];
    item.str_ssjh_mm = type;
    item.str_ssjh_item_type = type;
    item.a_str_ssjh_gs[0] = "ref(z_hz,1)*3.7$ref(z_num1,2)*1.3";
    search_plan_controls c;
    c.item = 0;
    c.hmgs_text = "3";
    c.zq_text = "1";
    c.fixed_start = true;
    c.fixed_start_text = std::to_string(work_set.row(1).fields[0]);
    c.formula_edit = item.a_str_ssjh_gs[0];
    for (auto _ : state) {
        const search_plan_outcome out = run_search_plan(c);
        benchmark::DoNotOptimize(out.lines.data());
    }
    state.counters["draws"] = static_cast<double>(work_set.record_count());
}
BENCHMARK(bm_search_plan_whole_history)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

}  // namespace
