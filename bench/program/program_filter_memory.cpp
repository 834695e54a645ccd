// The whole program's memory for a 常规过滤 without conditions on 6 of 49: the program is installed
// as main.cpp installs it and opens on the demo folder (the real 双色球 history), the combination
// window is opened from its menu entry, the play is widened to 6 of 1..49 and 开始过滤 is clicked
// with no condition, so that the window's list takes all 13,983,816 bets.
// Counters: start_maxrss_MB the process's peak resident size once the main window is shown,
// start_resident_MB what it holds then, window_resident_MB once the combination window is open on
// 6 of 49; run_maxrss_MB the peak after the run, kept_MB what it holds after it, malloc_free_MB the
// freed memory the C library's allocator still holds then; bets the list's bet count; load1 the
// machine's load. One iteration: memory does not depend on the load. The peaks are the process's,
// so each case runs in a process of its own, offscreen and pinned away from the measuring cores:
//   QT_QPA_PLATFORM=offscreen taskset -c 2-7 build/bench/bench_program_filter_memory --benchmark_filter=/skin/
//   QT_QPA_PLATFORM=offscreen taskset -c 2-7 build/bench/bench_program_filter_memory --benchmark_filter=plain_look
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>

#include <malloc.h>

#include <string>

#include "combination/candidate_space.h"
#include "combination/ui/tf_zh.h"
#include "formula/evaluation_context.h"
#include "install_all_subsystems.h"
#include "shell/messages_ids.h"
#include "shell/ui/tf_main.h"
#include "store/combo_list.h"
#include "store/lottery_types.h"
#include "store/settings.h"
#include "program/demo_program_folder.h"
#include "support/platform/recording_messages.h"
#include "support/process_memory.h"
#include "support/ui/find_child.h"
#include "ui/qt_benchmark_main.h"

namespace {

constexpr double mib = 1 << 20;
constexpr int64_t every_6_of_49 = 13'983'816;

// The program as the demo folder's settings show it (a built-in skin), or, with `plain_look`, as
// after 精简版皮肤.
void whole_program_filter_without_conditions_6_of_49(benchmark::State& state, bool plain_look) {
    demo_program_folder folder("program-filter-memory");
    if (!folder.failed().empty()) return state.SkipWithError(("the demo folder failed: " + folder.failed()).c_str());
    // The start's notice of a screen smaller than 1024 x 768 (the offscreen one) is answered here.
    recording_messages messages;
    Tf_main window;
    if (plain_look) cpdatainfo.i_skin_index = -1;
    window.show();
    QApplication::processEvents();
    state.counters["start_maxrss_MB"] = peak_resident_mb();
    state.counters["start_resident_MB"] = static_cast<double>(resident_bytes()) / mib;
    if (lottery_types[cur_lottery_type].name != "双色球")
        return state.SkipWithError("the program did not open on 双色球");

    if (!window.click_menu_item("n_zh")) return state.SkipWithError("no menu entry n_zh");
    QApplication::processEvents();
    auto* zh = window.make_page("f_zh") ? window.findChild<Tf_zh*>("f_zh") : nullptr;
    if (!zh) return state.SkipWithError("the combination window did not open");
    // The window's own tests widen the play the same way: the main range only, over the same draws;
    // the window is told as on a change of type, so that every number of 1..49 may be chosen.
    main_max = 49;
    prepare_evaluation_context();
    zh->handle_message(msg_lottery_changed);
    QApplication::processEvents();
    state.counters["window_resident_MB"] = static_cast<double>(resident_bytes()) / mib;
    if (candidate_space::current().count() != every_6_of_49) return state.SkipWithError("the play is not 6 of 49");

    for (auto _ : state) child<QPushButton>(zh, "b_filter")->click();
    QApplication::processEvents();

    state.counters["run_maxrss_MB"] = peak_resident_mb();
    state.counters["kept_MB"] = static_cast<double>(resident_bytes()) / mib;
    state.counters["malloc_free_MB"] = static_cast<double>(::mallinfo2().fordblks) / mib;
    state.counters["bets"] = static_cast<double>(combo_count);
    state.counters["load1"] = load_average();
    if (combo_count != every_6_of_49) state.SkipWithError("the window's list does not hold every bet");
    for (const std::string& shown : messages.texts())
        if (shown.find("1024*768") == std::string::npos) state.SkipWithError(("the program showed: " + shown).c_str());
    clear_combo_list();
}
BENCHMARK_CAPTURE(whole_program_filter_without_conditions_6_of_49, skin, false)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(whole_program_filter_without_conditions_6_of_49, plain_look, true)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return run_qt_benchmarks(argc, argv, install_all_subsystems); }
