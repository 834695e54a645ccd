// The combination window's candidate enumerator and tester over the real 双色球 history: how many
// candidates a second the enumeration visits for the common types, and the time of one test
// (candidate onto the placeholder draw, then one condition judged) for each kind of condition, over
// every 6-of-33 candidate. One pass warms the per-thread tables up; then every heap allocation of
// the process is counted and a test loop that allocates is an error. The full pass on 8 threads is
// what a filtering run costs per condition.
#include <array>
#include <cstdint>
#include <iterator>
#include <memory>
#include <thread>

#include <benchmark/benchmark.h>

#include "support/allocation_counter.h"
#include "support/ssq_history.h"
#include "combination/candidate_context.h"
#include "combination/candidate_runs.h"
#include "combination/candidate_space.h"
#include "combination/compiled_conditions.h"
#include "store/condition_records.h"
#include "formula/functions_aggregate.h"
#include "formula/functions_combine.h"
#include "formula/evaluation_context.h"

namespace {

using bytes = std::array<uint8_t, 8>;

// ---- Enumeration ----

void enumerate_candidates(benchmark::State& state) {
    const candidate_space s{state.range(0) == 1, static_cast<int>(state.range(1)), static_cast<int>(state.range(2)),
                            static_cast<int>(state.range(3))};
    state.SetLabel(std::string(s.combination_game ? "combination " : "digits ") + std::to_string(s.k) + " of " +
                   std::to_string(s.low) + ".." + std::to_string(s.high));
    uint64_t checksum = 0;
    for (auto _ : state) {
        visit_candidates(s, [&checksum](const bytes& c) {
            checksum += c[1] ^ c[static_cast<std::size_t>(2)];
            return true;
        });
        benchmark::DoNotOptimize(checksum);
    }
    state.counters["candidates"] = static_cast<double>(s.count());
    state.counters["per_s"] =
        benchmark::Counter(static_cast<double>(s.count()), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(enumerate_candidates)
    ->Args({1, 6, 1, 33})
    ->Args({1, 5, 1, 35})
    ->Args({1, 6, 1, 49})
    ->Args({0, 3, 0, 9})
    ->Args({0, 5, 0, 9})
    ->Args({0, 7, 0, 9})
    ->Unit(benchmark::kMillisecond);

// ---- The tester ----

struct condition_kind {
    const char* label;
    void (*add)();
};

tgroup_cond group(std::initializer_list<uint8_t> numbers, std::initializer_list<int32_t> hits, bool once = false) {
    tgroup_cond g;
    std::copy(numbers.begin(), numbers.end(), g.numbers.begin());
    g.number_count = static_cast<uint8_t>(numbers.size());
    g.same_digit_once = once ? 1 : 0;
    g.hit_counts = hits;
    return g;
}

void add_indicator(const char* formula, std::initializer_list<int32_t> values) {
    tselfzbnode e;
    e.formula = formula;
    e.values = values;
    custom_indicator_conds.append(std::move(e));
}

const condition_kind kinds[] = {
    // clang-format off
    {"indicator z_hz in 21 values", [] {
         add_indicator("z_hz", {90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110});
     }},
    {"indicator z_kd in 2 values", [] { add_indicator("z_kd", {20, 25}); }},
    {"indicator zf(z_hz) (one draw back)", [] { add_indicator("zf(z_hz)", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}); }},
    {"group condition combine_cond of 3", [] {
         add_indicator("combine_cond(in(z_hz%10,1,3,5),in(z_kd,20,21,22,23),in(z_num1,1,2,3),1,3)", {1});
     }},
    {"number group 1 2 3 4 5 6 7", [] { number_group_conds.append(group({1, 2, 3, 4, 5, 6, 7}, {1, 2})); }},
    {"tail group 3 7", [] { tail_group_conds.append(group({3, 7}, {0, 1})); }},
    {"tail group 3 7, each digit once", [] { tail_group_conds.append(group({3, 7}, {1}, true)); }},
    {"number group listing 5 twice (by the definition)", [] { number_group_conds.append(group({5, 5, 9}, {0, 2})); }},
    {"advanced z_num1<5", [] {}},
    {"none: the candidate onto the placeholder draw only", [] {}},
    // clang-format on
};

void empty_lists() {
    custom_indicator_conds.count = 0;
    number_group_conds.count = 0;
    tail_group_conds.count = 0;
}

compile_result compile_kind(int kind, candidate_context& at) {
    load_ssq_work_set();
    prepare_evaluation_context();
    register_aggregate_functions();
    register_combine_functions();
    empty_lists();
    kinds[kind].add();
    std::vector<advanced_source> advanced;
    if (std::string(kinds[kind].label).starts_with("advanced")) advanced.push_back({0, "首位", "z_num1<5", "", 0});
    static const tselfzb none;
    return compile_conditions(none, custom_indicator_conds, number_group_conds, tail_group_conds, advanced, at);
}

const candidate_space ssq{true, 6, 1, 33};

// The benchmark's kind of condition compiled over the history, or null after skipping the run.
std::unique_ptr<compiled_conditions> compiled_kind(benchmark::State& state, candidate_context& at) {
    const int kind = static_cast<int>(state.range(0));
    state.SetLabel(kinds[kind].label);
    compile_result r = compile_kind(kind, at);
    if (!r.set) state.SkipWithError(r.error.c_str());
    return std::move(r.set);
}

void test_every_candidate(benchmark::State& state) {
    load_ssq_work_set();
    candidate_context at(work_set, 6);
    const std::unique_ptr<compiled_conditions> set = compiled_kind(state, at);
    if (!set) return;
    int64_t refused = 0;
    const auto one_pass = [&] {
        visit_candidates(ssq, [&](const bytes& c) {
            at.put(c);
            refused += evalzh(*set, 1, at) == 0;
            return true;
        });
        benchmark::DoNotOptimize(refused);
    };
    one_pass();
    const int64_t before = allocation_count.load();
    for (auto _ : state) one_pass();
    const int64_t allocated = allocation_count.load() - before;
    state.counters["allocs"] = static_cast<double>(allocated);
    state.counters["per_test"] = benchmark::Counter(
        static_cast<double>(ssq.count()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    if (allocated != 0) state.SkipWithError("testing allocated");
}
BENCHMARK(test_every_candidate)->DenseRange(0, std::size(kinds) - 1)->Unit(benchmark::kMillisecond);

// The same pass over every 6-of-33 candidate split across 8 threads, each with its own context
// (making the 8 copies of the history is part of the time).
void count_refused_on_8_threads(benchmark::State& state) {
    load_ssq_work_set();
    candidate_context at(work_set, 6);
    const std::unique_ptr<compiled_conditions> set = compiled_kind(state, at);
    if (!set) return;
    for (auto _ : state) benchmark::DoNotOptimize(count_refused(*set, 1, ssq, work_set, 8));
}
BENCHMARK(count_refused_on_8_threads)
    ->DenseRange(0, std::size(kinds) - 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
