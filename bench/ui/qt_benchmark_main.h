#pragma once
// The main of a benchmark program that paints with Qt: a QApplication on the offscreen platform
// (unless QT_QPA_PLATFORM names another), `prepare` once it stands, then the chosen benchmarks.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <functional>

inline int run_qt_benchmarks(int argc, char** argv, const std::function<void()>& prepare = {}) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (prepare) prepare();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
