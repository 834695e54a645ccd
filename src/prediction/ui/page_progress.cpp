/*
 * Runs a job under a progress bar of 1000 steps, filling it only on completion; the bar may be
 * null.
 */
#include "prediction/ui/page_progress.h"

#include <QProgressBar>

#include "shell/ui/long_job_bar.h"

bool run_with_page_progress(QProgressBar* bar, const std::function<void(job_control&)>& work) {
    constexpr int steps = 1000;
    if (bar) bar->setRange(0, steps);
    const bool done = run_long_job_with_bar(bar, "正在分析方案…", work);
    if (bar && done) bar->setValue(steps);
    return done;
}
