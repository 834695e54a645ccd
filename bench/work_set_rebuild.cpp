// Rebuilding the working set from the full 双色球 history, plain and with the ascending order.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "core/draw_tables.h"
#include "core/lottery_types.h"
#include "core/settings.h"
#include "core/work_set_rebuild.h"

namespace {

void load_history() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    cur_lottery_type = 0;
    apply_cur_lottery_type();
    std::ifstream in(std::string(ORVANTA_SHARED_DATA) + "/ssq.txt");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        int32_t v;
        if (!(fields >> v)) continue;
        base_set.append();
        base_set.set_field(0, v);
        for (int f = 1; fields >> v; ++f) base_set.set_field(f, v);
    }
    base_set.post();
    cpdatainfo.types[0].str_playway_site = "123456+7";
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
