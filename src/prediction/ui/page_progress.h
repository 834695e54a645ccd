#pragma once
// A tab's analysis run on the prediction page: the job runs with the shared progress dialog, and the
// page's bar at the bottom (when the tab has one) follows it from 0 to full.
#include <functional>

class QProgressBar;
class job_control;

// False when the run was cancelled; errors of the work travel.
bool run_with_page_progress(QProgressBar* bar, const std::function<void(job_control&)>& work);
