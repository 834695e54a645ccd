#include "shell/desktop.h"

#include "store/evaluation_state.h"

desktop_slots& desktop() {
    static desktop_slots slots;
    return slots;
}

bool run_long_job(const std::string& text, const std::function<void(job_control&)>& work) {
    // The whole job, not only its run_job stretches: the progress loop keeps the windows turning,
    // and nothing may change the type-level state the work reads meanwhile.
    const type_state_freeze freeze;
    if (desktop().run_long_job.has()) {
        bool completed = false;
        desktop().run_long_job(text, work, completed);
        return completed;
    }
    job_control control;
    work(control);
    return !control.cancelled();
}
