// 交集运算 of two bet-list files of a million lines each, in every way of combining: reading both
// files (GBK to UTF-8, split into lines) and combining them, as "开始运算" does. Half of the second
// file's lines are in the first. Also the combining alone, over lines already read.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>

#include "combination/line_sets.h"
#include "platform/files.h"
#include "platform/text_lines.h"

namespace {

constexpr int lines_per_file = 1'000'000;

std::string bet_line(std::mt19937_64& random) {
    std::string line;
    for (int j = 0; j < 6; ++j) {
        const int n = 1 + static_cast<int>(random() % 33);
        if (j > 0) line += ' ';
        line += static_cast<char>('0' + n / 10);
        line += static_cast<char>('0' + n % 10);
    }
    return line;
}

struct bench_files {
    std::filesystem::path folder;
    std::string first;
    std::string second;
    bench_files() {
        folder = std::filesystem::temp_directory_path() / ("orvanta-bench-lines-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        std::mt19937_64 random(7);
        std::string a;
        std::string b;
        for (int i = 0; i < lines_per_file; ++i) {
            const std::string line = bet_line(random);
            a += line + "\r\n";
            b += (i % 2 == 0 ? line : bet_line(random)) + "\r\n";
        }
        first = (folder / "a.txt").string();
        second = (folder / "b.txt").string();
        write_file_atomic(first, a);
        write_file_atomic(second, b);
    }
    ~bench_files() {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

void combine_two_files(benchmark::State& state) {
    static const bench_files files;
    line_set_state s;
    s.files = {files.first, files.second};
    s.mode = static_cast<line_set_mode>(state.range(0));
    for (auto _ : state) {
        s.start();
        benchmark::DoNotOptimize(s.result.data());
    }
    state.counters["result_lines"] = static_cast<double>(s.result.size());
}

// The combining alone, the lines already read.
void combine_two_lists(benchmark::State& state) {
    static const bench_files files;
    static const std::vector<std::string> a = read_gbk_lines(files.first, line_breaks::any);
    static const std::vector<std::string> b = read_gbk_lines(files.second, line_breaks::any);
    const auto mode = static_cast<line_set_mode>(state.range(0));
    std::size_t lines = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::string> r = a;
        state.ResumeTiming();
        combine_lines(r, b, mode);
        lines = r.size();
        benchmark::DoNotOptimize(r.data());
    }
    state.counters["result_lines"] = static_cast<double>(lines);
}

}  // namespace

// 0 交集, 1 并集, 2 差集, 3 加集.
BENCHMARK(combine_two_files)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(combine_two_lists)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
