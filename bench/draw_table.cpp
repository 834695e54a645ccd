// Opening and posting a 10,000-row draw table: sorted (the usual case) and reversed.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "store/t_s_dm.h"

namespace {

// Both benchmarks use this one file, so each run overwrites what the last one left.
std::string table_file() {
    static const std::string path = (std::filesystem::temp_directory_path() / "orvanta-bench-table.rec").string();
    return path;
}

void fill(t_s_dm& t, bool reversed) {
    t.clear(false);
    for (int i = 0; i < 10000; ++i) {
        t.append();
        // Field 0 falls from 2030000 to 2020001 when reversed and rises from 2000000 to 2009999
        // otherwise, without duplicates.
        t.set_field(0, reversed ? 2030000 - i : 2000000 + i);
        for (int f = 1; f <= 7; ++f) t.set_field(f, (i * f) % 33 + 1);
    }
}

void post_table(benchmark::State& state) {
    const bool reversed = state.range(0) != 0;
    t_s_dm t;
    t.set_file_name(table_file());
    for (auto _ : state) {
        // Refilling off the clock gives each timed post freshly appended rows in the chosen order.
        state.PauseTiming();
        fill(t, reversed);
        state.ResumeTiming();
        t.post();
    }
    state.SetLabel(reversed ? "reversed" : "sorted");
}

void open_table(benchmark::State& state) {
    t_s_dm writer;
    writer.set_file_name(table_file());
    fill(writer, false);
    writer.post();
    for (auto _ : state) {
        // A new table each pass keeps rows from an earlier open out; its construction and
        // destruction are timed too.
        t_s_dm t;
        t.set_file_name(table_file());
        benchmark::DoNotOptimize(t.open());
    }
}

}  // namespace

BENCHMARK(post_table)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(open_table)->Unit(benchmark::kMillisecond);
