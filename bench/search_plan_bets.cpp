// 预测形成组号 as every completed run of the 追号攻略 page ends with it: the candidates of the play
// tested against the one condition built from the prediction. The two largest plays the page
// makes lists for: 3 digit positions (1000 tuples, 直选复式) and 5 of 1..15 (3003 combinations,
// 不定位杀码 of three numbers).
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "formula/evaluation_context.h"
#include "formula/functions_aggregate.h"
#include "formula/functions_draw_filter.h"
#include "prediction/search_plan_bets.h"
#include "store/draw_tables.h"
#include "store/lottery_types.h"

namespace {

// work_set := 200 synthetic draws of k numbers from low..high.
void use_play(int k, int low, int high, bool digits) {
    work_set.clear(false);
    for (int32_t r = 0; r < 200; ++r) {
        work_set.append();
        work_set.set_field(0, 2026001 + r);
        for (int f = 1; f <= k; ++f)
            work_set.set_field(f, digits ? (r * 7 + f * 3) % 10 : low + (r * 3 + f * 2) % (high - low + 1));
        work_set.post();
    }
    type_main_count = work_main_count = k;
    type_extra_count = work_extra_count = 0;
    main_min = low;
    main_max = high;
    has_extra_balls = false;
    lottery_types[cur_lottery_type].lotto_style = digits ? 0 : 1;
    work_set.last();
    register_aggregate_functions();
    register_draw_filter_functions();
    prepare_evaluation_context();
}

void bm_plan_bets_three_digits(benchmark::State& state) {
    use_play(3, 0, 9, true);
    search_plan_prediction_arrays p{};
    for (int i = 0; i < 10; ++i) p.numbers_1[i] = p.numbers_2[i] = p.numbers_3[i] = i;
    const plan_test_condition c = *plan_bet_condition("直选复式", 0, 6, p);
    for (auto _ : state) {
        const std::vector<std::string> bets = plan_bets(c);
        benchmark::DoNotOptimize(bets.data());
    }
}
BENCHMARK(bm_plan_bets_three_digits)->Unit(benchmark::kMillisecond);

void bm_plan_bets_five_of_fifteen(benchmark::State& state) {
    use_play(5, 1, 15, false);
    search_plan_prediction_arrays p{};
    for (int i = 0; i < 15; ++i) p.numbers_1[i] = i + 1;
    const plan_test_condition c = *plan_bet_condition("不定位杀码", 1, 3, p);
    for (auto _ : state) {
        const std::vector<std::string> bets = plan_bets(c);
        benchmark::DoNotOptimize(bets.data());
    }
}
BENCHMARK(bm_plan_bets_five_of_fifteen)->Unit(benchmark::kMillisecond);

}  // namespace
