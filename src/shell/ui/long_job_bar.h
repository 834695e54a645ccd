#pragma once
// A window's own progress bar beside the one runner of long jobs: the job goes through
// run_long_job (shell/desktop.h: the type-level state frozen, the runner's progress dialog with
// "取消" once it takes a while), and the bar follows that job's progress within the range the window
// gave it, while the runner keeps the events turning.
#include <functional>
#include <string>

class QProgressBar;
class job_control;

// The bar starts at its minimum and moves with the job's fraction; what it shows once the job has
// ended is the caller's. Without a bar this is run_long_job. Result and errors as run_long_job's.
bool run_long_job_with_bar(QProgressBar* bar, const std::string& text, const std::function<void(job_control&)>& work);
