#pragma once
// A tab's analysis run on the prediction page: the job runs with the shared progress dialog, and the
// page's bar at the bottom (when the tab has one) follows it from 0 to full.
#include <functional>
#include <utility>

#include "platform/errors.h"
#include "platform/messages.h"

class QProgressBar;
class job_control;

// False when the run was cancelled; errors of the work travel.
bool run_with_page_progress(QProgressBar* bar, const std::function<void(job_control&)>& work);

// Runs a tab's analysis under the page's bar and keeps its result in `kept` when it ran to the end;
// an error it raises is shown. False (and `kept` as it was) when it raised, was cancelled or ran
// nothing.
template <class Result, class Analysis>
bool run_tab_analysis(QProgressBar* bar, Result& kept, Analysis&& analysis) {
    Result result;
    bool done = false;
    try {
        done = run_with_page_progress(bar, [&](job_control& control) { result = analysis(&control); });
    } catch (const orvanta_error& e) {
        show_message(e.what());
        return false;
    }
    if (!done || result.cancelled || !result.ran) return false;
    kept = std::move(result);
    return true;
}
