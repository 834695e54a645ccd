#pragma once
// How a worker thread has a step run on the GUI thread and waits for it, without a lock the GUI
// thread could block on: the step is posted, and the worker waits until it has run or until the
// owner is going away (then a step that has not started never runs, and the worker gives up).
#include <atomic>
#include <functional>

class gui_handoff {
public:
    // Queues a function to run later on the GUI thread; never blocks.
    using post_fn = std::function<void(std::function<void()>)>;

    gui_handoff(post_fn post, const std::atomic<bool>& cancelled) : post_(std::move(post)), cancelled_(cancelled) {}

    // Runs the step on the GUI thread and waits until it has finished. False when the wait was
    // given up because the owner is closing. An exception of the step stays on the GUI thread.
    bool run_and_wait(std::function<void()> step);

private:
    post_fn post_;
    const std::atomic<bool>& cancelled_;
};
