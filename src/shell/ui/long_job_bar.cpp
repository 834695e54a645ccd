#include "shell/ui/long_job_bar.h"

#include <QProgressBar>
#include <QTimer>
#include <atomic>

#include "shell/desktop.h"
#include "store/evaluation_job.h"

bool run_long_job_with_bar(QProgressBar* bar, const std::string& text, const std::function<void(job_control&)>& work) {
    if (!bar) return run_long_job(text, work);
    bar->setValue(bar->minimum());
    // The runner owns the control for the length of its call; the timer fires only inside that
    // call (the runner's event loop), so it never reads a control that has gone.
    std::atomic<const job_control*> running{nullptr};
    QTimer follow;
    follow.setInterval(40);
    QObject::connect(&follow, &QTimer::timeout, bar, [&] {
        if (const job_control* c = running.load()) {
            const double span = static_cast<double>(bar->maximum()) - bar->minimum();
            bar->setValue(bar->minimum() + static_cast<int>(c->fraction() * span));
        }
    });
    follow.start();
    return run_long_job(text, [&](job_control& control) {
        running.store(&control);
        work(control);
    });
}
