#include "support/store/thread_runs.h"

#include <pthread.h>

#include <exception>
#include <memory>
#include <stdexcept>
#include <thread>

#include "core/store/draw_tables.h"

std::vector<double> values_on_threads(int threads, const std::function<double()>& value_of) {
    const int32_t rows = work_set.record_count();
    std::vector<double> values(static_cast<std::size_t>(rows));
    std::vector<std::unique_ptr<t_s_dm>> copies;
    for (int t = 0; t < threads; ++t) {
        copies.push_back(std::make_unique<t_s_dm>());
        work_set.copy_to(*copies.back());
    }
    std::vector<std::exception_ptr> errors(static_cast<std::size_t>(threads));
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            try {
                t_s_dm& own = *copies[static_cast<std::size_t>(t)];
                scoped_work_set scope(own);
                for (int32_t r = 1 + t; r <= rows; r += threads) {
                    own.set_rec_no(r);
                    values[static_cast<std::size_t>(r - 1)] = value_of();
                }
            } catch (...) {
                errors[static_cast<std::size_t>(t)] = std::current_exception();
            }
        });
    }
    for (std::thread& w : workers) w.join();
    for (const std::exception_ptr& e : errors)
        if (e) std::rethrow_exception(e);
    return values;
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
        j->error = std::current_exception();
    }
    return nullptr;
}
}  // namespace

void run_on_stack(std::size_t stack_bytes, const std::function<void()>& job) {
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
