// Evaluation of hand-built condition trees once per draw over the real 双色球 history.
#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include <benchmark/benchmark.h>

#include "support/ssq_history.h"
#include "store/draw_tables.h"
#include "formula/operator_nodes.h"
#include "formula/tbtreenode.h"

namespace {

// Sum of the six main numbers of the current row.
int32_t zb_bench_sum() {
    const t_s_dm& t = active_work_set();
    int32_t s = 0;
    for (int f = 1; f <= 6; ++f) s += t.get_field(f);
    return s;
}

int32_t zb_bench_extra() { return active_work_set().get_field(7); }

void load_ssq() { fill_with_ssq_history(work_set); }

tnode_cell num(int32_t v) { return create_constant(v); }
tnode_cell op(char c, tnode_cell l, tnode_cell r) { return make_operator_node(c, std::move(l), std::move(r)); }

void run_over_history(benchmark::State& state, const tnode_cell& tree) {
    load_ssq();
    const int32_t draws = work_set.record_count();
    int64_t hits = 0;
    for (auto _ : state) {
        for (int32_t r = 1; r <= draws; ++r) {
            work_set.set_rec_no(r);
            hits += evaluate_cell(tree);
        }
        benchmark::DoNotOptimize(hits);
    }
    state.counters["draws"] = draws;
    // Seconds per draw, shown with an SI prefix (e.g. "45ns").
    state.counters["per_draw"] =
        benchmark::Counter(draws, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// (sum>100)&(sum<150)
void bm_sum_window(benchmark::State& state) {
    const tnode_cell tree =
        op('&', op('>', create_indicator(zb_bench_sum), num(100)), op('<', create_indicator(zb_bench_sum), num(150)));
    run_over_history(state, tree);
}
BENCHMARK(bm_sum_window);

// ((sum*3+extra)%7!5=3)#((sum/4-extra)^1>20): every kind of operator once or more.
void bm_mixed_operators(benchmark::State& state) {
    tnode_cell left = op(
        '=',
        op('!',
           op('%', op('+', op('*', create_indicator(zb_bench_sum), num(3)), create_indicator(zb_bench_extra)), num(7)),
           num(5)),
        num(3));
    tnode_cell right =
        op('>',
           op('^', op('-', op('/', create_indicator(zb_bench_sum), num(4)), create_indicator(zb_bench_extra)), num(1)),
           num(20));
    const tnode_cell tree = op('#', std::move(left), std::move(right));
    run_over_history(state, tree);
}
BENCHMARK(bm_mixed_operators);

}  // namespace
