#pragma once
// The one runner of long jobs for every window: the work on a thread of its own, a progress bar
// with a cancel button once it takes a while. Reached from the logic layers through
// run_long_job (shell/desktop.h), which register_desktop_services() points here.
#include <functional>
#include <string>

#include "store/evaluation_job.h"

// Runs work(control) on a thread of its own. When it takes longer than show_after_ms a modal
// progress bar "job_progress" with `text` and a "取消" button shows (the windows keep painting,
// input goes to the bar only); until then user input waits. True when the work ran to its end; an
// error of the work is raised again here once its thread has ended.
bool run_with_progress(const std::string& text, const std::function<void(job_control&)>& work, int show_after_ms = 250);
