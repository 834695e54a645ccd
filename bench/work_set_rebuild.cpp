// Rebuilding the working set from the full 双色球 history, plain and with the ascending order.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "support/ssq_history.h"
#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "store/settings.h"
#include "store/work_set_rebuild.h"

namespace {

// base_set := the 双色球 history of type 0, analysed with the positions 123456+7.
void load_history() {
    static const bool loaded = [] {
        cur_lottery_type = 0;
        apply_cur_lottery_type();
        fill_with_ssq_history(base_set);
        cpdatainfo.types[0].str_playway_site = "123456+7";
        return true;
    }();
    (void)loaded;
}

void rebuild(benchmark::State& state) {
    load_history();
    cpdatainfo.types[0].b_permstyle = static_cast<uint8_t>(state.range(0));
    for (auto _ : state) rebuild_work_set();
    state.counters["draws"] = work_set.record_count();
    state.SetLabel(state.range(0) ? "ascending order" : "stored order");
}

}  // namespace

BENCHMARK(rebuild)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
