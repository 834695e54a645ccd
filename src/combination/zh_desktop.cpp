#include "combination/zh_desktop.h"

#include <filesystem>

#include "store/evaluation_state.h"

zh_desktop_slots& zh_desktop() {
    static zh_desktop_slots slots;
    return slots;
}

bool run_long_job(const std::string& text, const std::function<void(job_control&)>& work) {
    // The whole job, not only its run_job stretches: the progress loop keeps the windows turning,
    // and nothing may change the type-level state the work reads meanwhile.
    const type_state_freeze freeze;
    if (zh_desktop().run_long_job.has()) {
        bool completed = false;
        zh_desktop().run_long_job(text, work, completed);
        return completed;
    }
    job_control control;
    work(control);
    return !control.cancelled();
}

std::string current_folder() {
    std::error_code ec;
    const auto p = std::filesystem::current_path(ec);
    return ec ? std::string() : p.string();
}
