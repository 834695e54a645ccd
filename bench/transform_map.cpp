// One build of the data transformation's map (shuffle pass and order pass) over the real 双色球 and
// 福彩3D histories, beside the order pass written as a walk back over every earlier draw, which
// must give the identical map.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "charts/data_transform.h"
#include "charts/transform_map.h"
#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "support/ssq_history.h"

namespace {

struct history_shape {
    const char* file;
    int numbers;
    int low;
    int high;
};
constexpr history_shape shapes[] = {{"ssq.txt", 6, 1, 33}, {"fc3d.txt", 3, 0, 9}};

// work_set := the main numbers of the history, with its working globals.
void load(const history_shape& shape) {
    fill_with_history(work_set, shape.file, shape.numbers);
    work_main_count = shape.numbers;
    work_extra_count = 0;
    main_min = shape.low;
    main_max = shape.high;
}

bool same_map(const t_s_dm& a, const t_s_dm& b) {
    if (a.record_count() != b.record_count()) return false;
    for (int32_t r = 1; r <= a.record_count(); ++r)
        if (a.row(r).fields != b.row(r).fields) return false;
    return true;
}

// The shuffled rows of parameter 1, before any order pass.
t_s_dm shuffled_rows() {
    t_s_dm rows;
    for (int32_t r = 1; r <= work_set.record_count(); ++r) {
        permute_slots slots{};
        slots[0] = work_main_count;
        for (int i = 1; i <= work_main_count; ++i)
            slots[static_cast<std::size_t>(i)] = work_set.row(r).fields[static_cast<std::size_t>(i)];
        permute_numbers(slots, 1);
        rows.append();
        tdm_record& row = rows.row(r);
        row = tdm_record{};
        for (int i = 1; i <= work_main_count; ++i)
            row.fields[static_cast<std::size_t>(i)] = slots[static_cast<std::size_t>(i)];
    }
    return rows;
}

void map_build(benchmark::State& state) {
    const history_shape& shape = shapes[state.range(0)];
    load(shape);
    // The map the program builds must be the map of the backward walk.
    t_s_dm walked = shuffled_rows();
    order_transform_map_by_backward_walk(walked, work_main_count, main_min, main_max);
    transform_draws(1);
    if (!same_map(transform_map_set, walked)) {
        state.SkipWithError("the one-pass map differs from the backward walk");
        return;
    }
    for (auto _ : state) {
        transform_draws(1);
        benchmark::DoNotOptimize(transform_map_set.row(transform_map_set.record_count()).fields[1]);
    }
    state.counters["draws"] = work_set.record_count();
    state.SetLabel(shape.file);
}

void backward_walk(benchmark::State& state) {
    const history_shape& shape = shapes[state.range(0)];
    load(shape);
    const t_s_dm shuffled = shuffled_rows();
    t_s_dm map;
    for (auto _ : state) {
        shuffled.copy_rows_to(map);
        order_transform_map_by_backward_walk(map, work_main_count, main_min, main_max);
        benchmark::DoNotOptimize(map.row(map.record_count()).fields[1]);
    }
    state.SetLabel(std::string(shape.file) + ", reference order pass only");
}

}  // namespace

BENCHMARK(map_build)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(backward_walk)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
