#include "shell/gui_handoff.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace {
struct handoff_state {
    std::mutex mutex;
    std::condition_variable changed;
    bool running = false;
    bool done = false;
    bool abandoned = false;  // the worker gave up: the step must not run any more
};
}  // namespace

bool gui_handoff::run_and_wait(std::function<void()> step) {
    if (cancelled_) return false;
    auto state = std::make_shared<handoff_state>();
    post_([state, step = std::move(step)] {
        {
            std::lock_guard lock(state->mutex);
            if (state->abandoned) return;
            state->running = true;
        }
        try {
            step();
        } catch (...) {
            // The GUI steps report their own errors; nothing may cross back into the worker.
        }
        std::lock_guard lock(state->mutex);
        state->done = true;
        state->changed.notify_all();
    });
    std::unique_lock lock(state->mutex);
    while (!state->done) {
        // A step already running finishes first: it may use what the worker handed it.
        if (cancelled_ && !state->running) {
            state->abandoned = true;
            return false;
        }
        state->changed.wait_for(lock, std::chrono::milliseconds(50));
    }
    return true;
}
