// The filtering run over the real 双色球 history: a fixed set of 20 mixed conditions (sums and
// counts, span, AC value, zones, tails, repeats of the previous draw, the omission sum, three number
// groups, a tail group, a condition group of five members, a ylz and a zf condition, two of them
// tolerated with the total range 0..1) over every candidate of 6 of 33 and of 6 of 49, on 1, 2, 4
// and 8 workers; 继续过滤 of them over a list of every 6-of-33 candidate; 滤除详单's counts of 30
// conditions over 6 of 33; and saving and loading 13,983,816 bets. Wall time; peak_MB is the
// resident memory the run added at its peak (sampled every millisecond), bets_MB what the
// resulting bet list holds; load1 the machine's load when it ran. Every run's bet count is checked
// against the formulas tested candidate by candidate.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include "combination/bet_list_file.h"
#include "combination/candidate_runs.h"
#include "combination/compiled_conditions.h"
#include "combination/filter_run.h"
#include "store/condition_records.h"
#include "store/draw_tables.h"
#include "formula/evaluation_context.h"
#include "formula/functions_aggregate.h"
#include "formula/functions_combine.h"
#include "formula/functions_draw_filter.h"
#include "support/process_memory.h"
#include "support/ssq_history.h"

namespace {

tselfzbnode condition(const char* formula, std::vector<int32_t> values, bool tolerated = false) {
    tselfzbnode e;
    e.caption = formula;
    e.formula = formula;
    e.values.assign(values);
    e.tolerance = tolerated ? 1 : 0;
    return e;
}

std::vector<int32_t> range(int32_t from, int32_t to) {
    std::vector<int32_t> v;
    for (int32_t i = from; i <= to; ++i) v.push_back(i);
    return v;
}

tgroup_cond group(std::vector<uint8_t> numbers, std::vector<int32_t> hits) {
    tgroup_cond g;
    std::copy(numbers.begin(), numbers.end(), g.numbers.begin());
    g.number_count = static_cast<uint8_t>(numbers.size());
    g.hit_counts.assign(hits);
    return g;
}

// The 20 conditions, compiled over the history with main_max as given.
struct benchmark_conditions {
    std::unique_ptr<candidate_context> context;
    std::unique_ptr<compiled_conditions> set;
    candidate_space space;
    filter_options options;
};

benchmark_conditions make_conditions(int high) {
    load_ssq_work_set();
    main_max = high;
    prepare_evaluation_context();
    register_aggregate_functions();
    register_combine_functions();
    register_draw_filter_functions();
    tselfzb& c = custom_indicator_conds;
    c.count = 0;
    c.append(condition("z_hz", range(70, 140)));
    c.append(condition("z_jsgs", {2, 3, 4}, true));
    c.append(condition("z_dsgs", {2, 3, 4}));
    c.append(condition("z_zsgs", {1, 2, 3, 4}));
    c.append(condition("z_lmzs", {0, 1}));
    c.append(condition("z_kd", range(18, 48)));
    c.append(condition("z_ac", range(6, 10), true));
    c.append(condition("e_fq(0,3,1)", {1, 2, 3}));
    c.append(condition("e_fq(0,3,2)", {1, 2, 3}));
    c.append(condition("e_fq(0,3,3)", {1, 2, 3}));
    c.append(condition("z_wzgs", {4, 5, 6}));
    c.append(condition("z_cmgs", {0, 1, 2}));
    c.append(condition("z_ylhz", range(0, 60)));
    c.append(
        condition("combine_cond(in(z_hz%10,0,1,2,3,4,5,6),in(z_kd,22,23,24,25,26,27,28,29,30,31,32),"
                  "in(z_num1,1,2,3,4,5,6,7,8),in(z_num6,26,27,28,29,30,31,32,33),in(z_ac,6,7,8,9,10),0,1)",
                  {1}));
    c.append(condition("ylz(z_hz%10)", range(0, 12)));
    c.append(condition("zf(z_hz)", range(0, 60)));
    number_group_conds.count = 0;
    number_group_conds.append(group({1, 2, 3, 4, 5, 6}, {0, 1, 2}));
    number_group_conds.append(group({7, 8, 9, 10, 11, 12}, {0, 1, 2}));
    number_group_conds.append(group({28, 29, 30, 31, 32, 33}, {0, 1, 2}));
    tail_group_conds.count = 0;
    tail_group_conds.append(group({0, 5}, {0, 1, 2}));
    benchmark_conditions b;
    b.context = std::make_unique<candidate_context>(work_set, 6);
    static const tselfzb none;
    compile_result r = compile_conditions(none, c, number_group_conds, tail_group_conds, {}, *b.context);
    if (!r.set) throw std::runtime_error(r.error);
    b.set = std::move(r.set);
    b.space = candidate_space{true, 6, 1, high};
    b.options.optional_flags.fill(-1);
    b.options.tolerance_range = true;
    b.options.tolerance_from = 0;
    b.options.tolerance_to = 1;
    return b;
}

// The same run by the formulas, candidate by candidate, on all workers: the count to match.
int64_t reference_count(benchmark_conditions& b) {
    std::atomic<int64_t> passed{0};
    const std::vector<candidate_share> shares = candidate_shares(b.space);
    run_job_ranges(
        b.context->draws(), static_cast<int32_t>(shares.size()), default_job_threads(),
        [&](t_s_dm& own, int32_t begin, int32_t end) {
            candidate_context at(own, 6, candidate_context::borrow);
            const int32_t total = b.set->counts().total();
            int64_t local = 0;
            for (int32_t s = begin; s < end; ++s)
                visit_share(b.space, shares[static_cast<std::size_t>(s)], [&](const std::array<uint8_t, 8>& c) {
                    at.put(c);
                    int tolerated = 0;
                    bool pass = true;
                    for (int32_t n = 1; n <= total && pass; ++n) {
                        if (evalzh(*b.set, n, at) != 0) continue;
                        int32_t i = 0;
                        const auto kind = b.set->kind_of(n, i);
                        // Only custom indicators are tolerated here (no regular rows).
                        const bool tol =
                            kind == compiled_conditions::kind::custom && b.set->indicator(i).tolerance != 0;
                        pass = tol && ++tolerated <= 1;
                    }
                    local += pass ? 1 : 0;
                    return true;
                });
            passed += local;
        });
    return passed.load();
}

// Samples the resident memory while it lives; the peak above the start.
class peak_memory {
public:
    peak_memory()
        : start_(resident_bytes()), sampler_([this] {
              while (!stop_.load()) {
                  peak_ = std::max(peak_.load(), resident_bytes());
                  std::this_thread::sleep_for(std::chrono::milliseconds(1));
              }
          }) {}
    ~peak_memory() { finish(); }
    double extra_mb() {
        finish();
        return static_cast<double>(std::max<int64_t>(0, peak_.load() - start_)) / (1 << 20);
    }

private:
    void finish() {
        stop_ = true;
        if (sampler_.joinable()) sampler_.join();
    }
    int64_t start_;
    std::atomic<int64_t> peak_{0};
    std::atomic<bool> stop_{false};
    std::thread sampler_;
};

void filter_20_conditions(benchmark::State& state) {
    const int high = static_cast<int>(state.range(0));
    const int threads = static_cast<int>(state.range(1));
    static std::map<int, int64_t> references;
    benchmark_conditions b = make_conditions(high);
    if (!references.count(high)) references[high] = reference_count(b);
    filter_request request;
    request.space = b.space;
    request.options = b.options;
    request.threads = threads;
    int64_t bets = 0;
    double peak = 0;
    for (auto _ : state) {
        peak_memory memory;
        job_control control;
        const filter_outcome out = run_filter(request, *b.set, work_set, control);
        bets = out.count;
        peak = std::max(peak, memory.extra_mb());
        benchmark::DoNotOptimize(out.rows.data());
    }
    if (bets != references[high]) state.SkipWithError("the bet count differs from the formulas'");
    state.counters["bets"] = static_cast<double>(bets);
    state.counters["bets_MB"] = static_cast<double>(bets) * 8 / (1 << 20);
    state.counters["peak_MB"] = peak;
    state.counters["load1"] = load_average();
    state.SetLabel("6 of " + std::to_string(high) + ", " + std::to_string(threads) + " workers");
    main_max = 33;
    prepare_evaluation_context();
}
BENCHMARK(filter_20_conditions)
    ->ArgsProduct({{33, 49}, {1, 2, 4, 8}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3)
    ->ReportAggregatesOnly(false);

// 继续过滤 of the 20 conditions over a list that holds every 6-of-33 candidate: the bets as the
// tester takes them from a list, not from the enumeration; the same bets are left.
void continued_filter_20_conditions(benchmark::State& state) {
    benchmark_conditions b = make_conditions(33);
    static tcombo_list every;
    static int32_t count = 0;
    if (count == 0) {
        every.reserve_rows(b.space.count());
        every.ensure_rows(b.space.count());
        visit_candidates(b.space, [&](const std::array<uint8_t, 8>& c) {
            std::copy_n(c.begin() + 1, 6, every.data()[count++].bytes.begin());
            return true;
        });
    }
    filter_request request;
    request.space = b.space;
    request.options = b.options;
    request.threads = static_cast<int>(state.range(0));
    job_control first;
    const int32_t expected = run_filter(request, *b.set, work_set, first).count;
    request.bets = &every;
    request.bet_count = count;
    int32_t bets = 0;
    for (auto _ : state) {
        job_control control;
        const filter_outcome out = run_filter(request, *b.set, work_set, control);
        bets = out.count;
        benchmark::DoNotOptimize(out.rows.data());
    }
    if (bets != expected) state.SkipWithError("the bets differ from the run over the candidates");
    state.counters["bets"] = bets;
    state.counters["load1"] = load_average();
    state.SetLabel("6 of 33, " + std::to_string(request.threads) + " workers");
}
BENCHMARK(continued_filter_20_conditions)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3)
    ->ReportAggregatesOnly(false);

// 常规过滤 without conditions over 6 of 49 as the window runs it: the window's list already holds
// every bet, the run lists all 13,983,816 again and the list takes them over. peak_MB is what the
// process held above the start at the peak, kept_MB what it still holds afterwards (the list's
// 107 MB included), maxrss_MB the process's peak resident size so far.
void window_filter_without_conditions_6_of_49(benchmark::State& state) {
    load_ssq_work_set();
    main_max = 49;
    prepare_evaluation_context();
    candidate_context context(work_set, 6);
    static const tselfzb none_indicators;
    static const tnumber_group_list no_groups;
    static const ttail_group_list no_tails;
    compile_result r = compile_conditions(none_indicators, none_indicators, no_groups, no_tails, {}, context);
    if (!r.set) return state.SkipWithError(r.error.c_str());
    filter_request request;
    request.space = candidate_space{true, 6, 1, 49};
    request.options.optional_flags.fill(-1);
    request.threads = static_cast<int>(state.range(0));
    request.list_when_taken = true;  // as the window asks
    const int64_t every = request.space.count();
    {
        job_control control;
        take_filter_outcome(run_filter(request, *r.set, context.draws(), control), combo_list, combo_count);
    }
    double peak = 0;
    double kept = 0;
    for (auto _ : state) {
        const int64_t before = resident_bytes();
        peak_memory memory;
        job_control control;
        take_filter_outcome(run_filter(request, *r.set, context.draws(), control), combo_list, combo_count);
        peak = std::max(peak, memory.extra_mb() + static_cast<double>(before) / (1 << 20));
        kept = static_cast<double>(resident_bytes()) / (1 << 20);
        if (combo_count != every) state.SkipWithError("not every bet came through");
    }
    state.counters["peak_MB"] = peak;
    state.counters["kept_MB"] = kept;
    state.counters["maxrss_MB"] = peak_resident_mb();
    state.counters["bets_MB"] = static_cast<double>(combo_count) * 8 / (1 << 20);
    state.counters["load1"] = load_average();
    state.SetLabel(std::to_string(request.threads) + " workers");
    clear_combo_list();
    main_max = 33;
    prepare_evaluation_context();
}
BENCHMARK(window_filter_without_conditions_6_of_49)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);

// 滤除详单 of 30 conditions: the 20 above and ten more sums and counts.
void removal_counts_of_30_conditions(benchmark::State& state) {
    benchmark_conditions b = make_conditions(33);
    for (const char* f : {"z_wh", "z_jshe", "z_c3y0", "z_c3y1", "z_gwgs", "z_num1", "z_num6", "z_zds", "z_zxs", "z_hw"})
        custom_indicator_conds.append(condition(f, range(0, 20)));
    static const tselfzb none;
    const compile_result r =
        compile_conditions(none, custom_indicator_conds, number_group_conds, tail_group_conds, {}, *b.context);
    if (!r.set) return state.SkipWithError(r.error.c_str());
    std::vector<int32_t> all(30);
    for (int32_t n = 1; n <= 30; ++n) all[static_cast<std::size_t>(n - 1)] = n;
    const int threads = static_cast<int>(state.range(0));
    for (auto _ : state) {
        job_control control;
        const auto counts = count_refused_each(*r.set, all, b.space, work_set, threads, &control);
        benchmark::DoNotOptimize(counts->data());
    }
    state.counters["load1"] = load_average();
    state.SetLabel(std::to_string(threads) + " workers");
}
BENCHMARK(removal_counts_of_30_conditions)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Every 6-of-49 bet saved as a lotto-style file and loaded again.
void save_and_load_every_6_of_49_bet(benchmark::State& state) {
    load_ssq_work_set();
    static tcombo_list all;
    static int32_t count = 0;
    if (count == 0) {
        candidate_space space{true, 6, 1, 49};
        all.reserve_rows(space.count());
        visit_candidates(space, [&](const std::array<uint8_t, 8>& c) {
            all.ensure_rows(count + 1);
            std::copy_n(c.begin() + 1, 6, all.data()[count].bytes.begin());
            ++count;
            return true;
        });
    }
    const std::string path = "/tmp/orvanta_bench_bets_" + std::to_string(::getpid()) + ".txt";
    const bool load = state.range(0) == 1;
    bet_text_format f;
    if (load) save_bet_file(path, all, count, f);
    double peak = 0;
    for (auto _ : state) {
        peak_memory memory;
        if (load) {
            const auto read = read_bet_file(path, 6, bet_text_style::lotto);
            if (!read || read->count != count) state.SkipWithError("the file did not load whole");
        } else {
            save_bet_file(path, all, count, f);
        }
        peak = std::max(peak, memory.extra_mb());
    }
    std::remove(path.c_str());
    state.counters["bets"] = count;
    state.counters["peak_MB"] = peak;
    state.counters["load1"] = load_average();
    state.SetLabel(load ? "load" : "save");
}
BENCHMARK(save_and_load_every_6_of_49_bet)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace
