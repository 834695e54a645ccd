#include "store/evaluation_job.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <limits>
#include <mutex>
#include <system_error>
#include <thread>

#include "store/draw_tables.h"
#include "store/evaluation_state.h"

namespace {

// Ranges per worker: enough that a worker whose rows walk further back does not hold up the rest.
constexpr int32_t ranges_per_worker = 16;
constexpr int max_job_threads = 256;

constexpr int32_t no_failure = std::numeric_limits<int32_t>::max();

struct failure {
    int32_t begin = no_failure;
    std::exception_ptr error;
};

}  // namespace

int default_job_threads() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

double job_control::fraction() const noexcept {
    const int64_t all = total();
    if (all <= 0) return 0.0;
    return std::clamp(static_cast<double>(done()) / static_cast<double>(all), 0.0, 1.0);
}

bool run_job_ranges(const t_s_dm& source, int32_t count, int threads,
                    const std::function<void(t_s_dm& own, int32_t begin, int32_t end)>& work, job_control* control) {
    require_evaluation_context();
    if (count <= 0) return !(control && control->cancelled());
    threads = std::clamp(threads, 1, static_cast<int>(std::min<int32_t>(count, max_job_threads)));
    const type_state_freeze freeze;

    const int32_t step = std::max<int32_t>(1, count / (threads * ranges_per_worker));
    std::atomic<int64_t> next{0};
    // Ranges are handed out in ascending order, so every range below a failing one has been handed
    // out already and finishes: the lowest recorded failure is the first one of the whole job.
    std::atomic<int32_t> lowest_failure{no_failure};
    std::mutex failure_lock;
    failure first;
    const auto record = [&](int32_t begin) {
        const std::lock_guard<std::mutex> lock(failure_lock);
        if (begin < first.begin) first = {begin, std::current_exception()};
        lowest_failure.store(first.begin);
    };

    // Each worker copies the source on its own thread: the copies go on at once, and each lands in
    // its own thread's caches.
    auto worker = [&] {
        t_s_dm own;
        try {
            source.copy_rows_to(own);
        } catch (...) {
            record(0);  // no copy, no work: the job fails as a whole
            return;
        }
        const scoped_work_set scope(own);
        for (;;) {
            if (control && control->cancelled()) return;
            const int64_t taken = next.fetch_add(step);
            if (taken >= count || taken > lowest_failure.load()) return;
            const auto begin = static_cast<int32_t>(taken);
            const int32_t end = static_cast<int32_t>(std::min<int64_t>(count, taken + step));
            try {
                work(own, begin, end);
            } catch (...) {
                record(begin);
            }
        }
    };

    std::vector<std::thread> helpers;
    try {
        for (int t = 1; t < threads; ++t) helpers.emplace_back(worker);
    } catch (const std::system_error&) {
        // No more threads to be had: the ones started and this one share the work.
    }
    worker();
    for (std::thread& h : helpers) h.join();
    if (first.error) std::rethrow_exception(first.error);
    return !(control && control->cancelled());
}
