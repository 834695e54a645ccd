#pragma once
// The shared runner of long jobs replaced for one test: every job runs on the calling thread and is
// noted with its text and whether the type-level state was frozen while it ran (the draw poll holds
// off exactly then). `after_work` runs once the work has ended, still inside the runner's call (where
// the real runner turns the window's events), for a test that looks at the window then.
#include <functional>
#include <string>
#include <vector>

#include "shell/desktop.h"
#include "store/evaluation_job.h"
#include "store/evaluation_state.h"
#include "support/store/scoped_registration.h"

class recorded_long_jobs {
public:
    struct job {
        std::string text;
        bool frozen = false;
    };
    recorded_long_jobs()
        : slot_(desktop().run_long_job,
                [this](const std::string& text, const std::function<void(job_control&)>& work, bool& completed) {
                    jobs.push_back({text, type_state_frozen()});
                    job_control control;
                    work(control);
                    if (after_work) after_work();
                    completed = !control.cancelled();
                }) {}

    std::vector<job> jobs;
    std::function<void()> after_work;

private:
    scoped_slot<desktop_slots::long_job> slot_;
};
