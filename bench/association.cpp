// 关联分析 and 关联统计 over the real 双色球 history (3493 draws): the grid with every combo on "all"
// and three indicators in use without chosen values (every draw matches, every indicator is
// evaluated on every draw and its next draw), and the counts of the 50 draws after every draw.
#include <benchmark/benchmark.h>

#include "charts/association_grid.h"
#include "charts/association_stats.h"
#include "formula/evaluation_context.h"
#include "formula/tmycompiler.h"
#include "support/ssq_history.h"

namespace {

void association_grid_every_draw(benchmark::State& state) {
    load_ssq_work_set();
    prepare_evaluation_context();
    work_set.last();
    const tnode_cell sum = formula_compiler.compile("z_hz");
    const tnode_cell first = formula_compiler.compile("z_num1");
    const tnode_cell last = formula_compiler.compile("z_num6");
    const std::vector<association_indicator> indicators{{&sum, {}}, {&first, {}}, {&last, {}}};
    for (auto _ : state) benchmark::DoNotOptimize(build_association_grid(work_set, {}, indicators, 6, 1));
}
BENCHMARK(association_grid_every_draw)->Unit(benchmark::kMillisecond);

void association_counts_of_fifty(benchmark::State& state) {
    const int32_t rows = load_ssq_work_set();
    const association_span span{work_set.row(1).fields[0], work_set.row(rows).fields[0], 50, 1};
    for (auto _ : state) benchmark::DoNotOptimize(count_association(work_set, {}, 6, 1, 33, span));
}
BENCHMARK(association_counts_of_fifty)->Unit(benchmark::kMillisecond);

}  // namespace
