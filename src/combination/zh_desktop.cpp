#include "combination/zh_desktop.h"

#include <filesystem>

zh_desktop_slots& zh_desktop() {
    static zh_desktop_slots slots;
    return slots;
}

bool run_long_job(const std::string& text, const std::function<void(job_control&)>& work) {
    if (zh_desktop().run_long_job.has()) {
        bool completed = false;
        zh_desktop().run_long_job(text, work, completed);
        return completed;
    }
    job_control control;
    work(control);
    return !control.cancelled();
}
