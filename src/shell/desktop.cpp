#include "shell/desktop.h"

desktop_slots& desktop() {
    static desktop_slots slots;
    return slots;
}

bool run_long_job(const std::string& text, const std::function<void(job_control&)>& work) {
    if (desktop().run_long_job.has()) {
        bool completed = false;
        desktop().run_long_job(text, work, completed);
        return completed;
    }
    job_control control;
    work(control);
    return !control.cancelled();
}
