// The whole program's processor time while it sits idle: the program is installed as main.cpp
// installs it and opens on the demo folder (the real 双色球 history), its main window shown, and the
// event loop runs for the span with nothing done. The cases:
//   first_page     the page the start opens, both tickers running on their 30 ms timer
//   tickers_off    the same with 允许广告滚动 unticked
//   every_page     after every page was opened once from its menu entry, back on the first page
//   bare_timer     no program: one label and a 30 ms timer that does nothing, the cost of waking
//                  up 33 times a second on this machine, under which no 30 ms ticker can go
//   bare_ticker    no program: one ticker label in a plain window moving its text a pixel every
//                  30 ms, the floor and the repaint of the moving strip
// Counters: core_percent the process's processor time over the span as a share of one core, ticks
// the ticker timer's ticks in the span, active_timers the running timers of the program's windows
// (with the ticker's), load1 the machine's load at the end. The argument is the span in seconds.
// Offscreen unless QT_QPA_PLATFORM says otherwise (xcb on a virtual display: DISPLAY=:n). Each case
// is best run in a process of its own (--benchmark_filter=first_page), pinned away from busy cores.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QTimer>

#include <string>

#include "install_all_subsystems.h"
#include "shell/page_table.h"
#include "shell/ticker.h"
#include "shell/ui/status_bar.h"
#include "shell/ui/tf_main.h"
#include "store/lottery_types.h"
#include "program/demo_program_folder.h"
#include "support/platform/recording_messages.h"
#include "support/process_memory.h"
#include "ui/qt_benchmark_main.h"

namespace {

// Runs the event loop for the span and reports the processor time it took as a share of one core.
void idle_for(benchmark::State& state, QTimer* ticker) {
    const int seconds = static_cast<int>(state.range(0));
    int ticks = 0;
    QMetaObject::Connection counting;
    if (ticker) counting = QObject::connect(ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    for (auto _ : state) {
        const double before = processor_seconds();
        QEventLoop loop;
        QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
        loop.exec();
        const double used = processor_seconds() - before;
        state.SetIterationTime(seconds);
        state.counters["core_percent"] = 100.0 * used / seconds;
    }
    QObject::disconnect(counting);
    state.counters["ticks"] = ticks;
    state.counters["load1"] = load_average();
}

int running_timers() {
    int running = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        for (const QTimer* t : top->findChildren<QTimer*>()) running += t->isActive() ? 1 : 0;
    return running;
}

enum class idle_case { first_page, tickers_off, every_page };

void whole_program_idle(benchmark::State& state, idle_case which) {
    demo_program_folder folder("program-idle");
    if (!folder.failed().empty()) return state.SkipWithError(("the demo folder failed: " + folder.failed()).c_str());
    recording_messages messages;  // the start's notice of a screen smaller than 1024 x 768 is answered here
    Tf_main window;
    window.show();
    QApplication::processEvents();
    if (lottery_types[cur_lottery_type].name != "双色球")
        return state.SkipWithError("the program did not open on 双色球");
    if (which == idle_case::tickers_off && !window.click_menu_item("n_ggroll"))
        return state.SkipWithError("no menu entry n_ggroll");
    if (which == idle_case::every_page) {
        for (const page_def& page : page_table())
            if (page.tab_shown_at_start) window.click_menu_item(page.menu_item);
        window.click_menu_item(page_table().front().menu_item);
    }
    // Settle: the pages' first paints and the timers that stop at their first tick.
    QEventLoop settle;
    QTimer::singleShot(2000, &settle, &QEventLoop::quit);
    settle.exec();
    auto* ticker = window.findChild<QTimer*>("Timer1");
    if (!ticker) return state.SkipWithError("no ticker timer");
    idle_for(state, ticker);
    state.counters["active_timers"] = running_timers();
}
BENCHMARK_CAPTURE(whole_program_idle, first_page, idle_case::first_page)
    ->Arg(20)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(whole_program_idle, tickers_off, idle_case::tickers_off)
    ->Arg(20)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(whole_program_idle, every_page, idle_case::every_page)
    ->Arg(20)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

void bare_timer(benchmark::State& state) {
    QLabel label(QStringLiteral("空闲"));
    label.show();
    QTimer timer;
    timer.setInterval(30);
    QObject::connect(&timer, &QTimer::timeout, [] {});
    timer.start();
    idle_for(state, &timer);
}
BENCHMARK(bare_timer)->Arg(20)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void bare_ticker(benchmark::State& state) {
    QWidget window;
    window.resize(1280, 760);
    auto* label = new ticker_label("l_status_info2", &window);
    label->setGeometry(900, 0, 281, 18);
    window.show();
    QTimer timer;
    timer.setInterval(30);
    int x = 281;
    const QString text = QString::fromUtf8(default_notice2);
    const int text_width = label->text_size(default_notice2).width();
    QObject::connect(&timer, &QTimer::timeout, [&] {
        x = x < -text_width ? label->width() : x - 1;
        label->show_at(text, x, 1);
    });
    timer.start();
    idle_for(state, &timer);
}
BENCHMARK(bare_ticker)->Arg(20)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) { return run_qt_benchmarks(argc, argv, install_all_subsystems); }
