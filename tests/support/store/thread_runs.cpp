/*
 * Runs test code on other threads: one function passes a callable to the row job over work_set,
 * the other starts a single pthread and brings its exception back to the caller.
 */
#include "support/store/thread_runs.h"

#include <pthread.h>

#include <exception>
#include <stdexcept>

#include "store/draw_tables.h"
#include "store/evaluation_job.h"

std::vector<double> values_on_threads(int threads, const std::function<double()>& value_of) {
    return run_job_over_rows<double>(work_set, threads, [&value_of](t_s_dm&) { return value_of(); });
}

namespace {
struct stack_job {
    const std::function<void()>* job;
    std::exception_ptr error;
};
void* run_stack_job(void* p) {
    auto* j = static_cast<stack_job*>(p);
    try {
        (*j->job)();
    } catch (...) {
        // An exception leaving a thread's start function would end the program, so it is kept for
        // the caller to rethrow after the join.
        j->error = std::current_exception();
    }
    return nullptr;
}
}  // namespace

void run_on_stack(std::size_t stack_bytes, const std::function<void()>& job) {
    // The thread works on this local directly, which stays valid because the join comes before the
    // return.
    stack_job j{&job, nullptr};
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, stack_bytes);
    pthread_t thread;
    const int started = pthread_create(&thread, &attr, run_stack_job, &j);
    pthread_attr_destroy(&attr);
    if (started != 0) throw std::runtime_error("cannot start a thread");
    pthread_join(thread, nullptr);
    if (j.error) std::rethrow_exception(j.error);
}
