#include "prediction/ui/page_progress.h"

#include <QProgressBar>
#include <QTimer>
#include <atomic>

#include "store/evaluation_job.h"
#include "shell/ui/long_job_runner.h"

bool run_with_page_progress(QProgressBar* bar, const std::function<void(job_control&)>& work) {
    constexpr int steps = 1000;
    if (bar) {
        bar->setRange(0, steps);
        bar->setValue(0);
    }
    std::atomic<job_control*> watched{nullptr};
    QTimer follow;
    if (bar) {
        QObject::connect(&follow, &QTimer::timeout, bar, [&] {
            if (const job_control* c = watched.load()) bar->setValue(static_cast<int>(c->fraction() * steps));
        });
        follow.start(50);
    }
    const bool done = run_with_progress("正在分析方案…", [&](job_control& control) {
        watched.store(&control);
        work(control);
    });
    follow.stop();
    if (bar && done) bar->setValue(steps);
    return done;
}
