#include "store/evaluation_job.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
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

// The helper threads of the jobs: started as the first job that wants them asks, then kept for the
// program's life, so a job does not pay for starting threads. One job holds them at a time; a job
// that finds them taken (another thread's job, or a job started from inside a worker) starts its
// own threads as before. Each helper keeps its own formula scratch from job to job.
class helper_pool {
public:
    static helper_pool& instance() {
        static helper_pool pool;
        return pool;
    }
    helper_pool(const helper_pool&) = delete;
    helper_pool& operator=(const helper_pool&) = delete;

    // Runs task on up to `wanted` helpers; how many took it (0 when the pool is taken). A start
    // that got helpers must be followed by finish().
    int start(int wanted, const std::function<void()>& task) {
        if (wanted <= 0 || is_helper) return 0;
        const std::lock_guard<std::mutex> lock(lock_);
        if (busy_) return 0;
        while (static_cast<int>(threads_.size()) < wanted) {
            try {
                threads_.emplace_back([this] { serve(); });
            } catch (const std::system_error&) {
                break;  // no more threads to be had: those there share the work
            }
        }
        const int taking = std::min(wanted, static_cast<int>(threads_.size()));
        if (taking == 0) return 0;
        busy_ = true;
        task_ = &task;
        to_take_ = taking;
        running_ = taking;
        ++generation_;
        wake_.notify_all();
        return taking;
    }
    // Waits until every helper that took the task has finished it.
    void finish() {
        std::unique_lock<std::mutex> lock(lock_);
        done_.wait(lock, [this] { return running_ == 0; });
        task_ = nullptr;
        busy_ = false;
    }

private:
    helper_pool() = default;
    ~helper_pool() {
        {
            const std::lock_guard<std::mutex> lock(lock_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& t : threads_) t.join();
    }

    void serve() {
        is_helper = true;
        uint64_t seen = 0;
        std::unique_lock<std::mutex> lock(lock_);
        for (;;) {
            wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
            if (stopping_) return;
            seen = generation_;
            if (to_take_ == 0) continue;  // enough helpers took this one
            --to_take_;
            const std::function<void()>* task = task_;
            lock.unlock();
            try {
                (*task)();
            } catch (...) {
                // The jobs' workers record their own failures; nothing else may end a helper.
            }
            lock.lock();
            if (--running_ == 0) done_.notify_all();
        }
    }

    static thread_local bool is_helper;
    std::mutex lock_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::vector<std::thread> threads_;
    const std::function<void()>* task_ = nullptr;
    uint64_t generation_ = 0;
    int to_take_ = 0;
    int running_ = 0;
    bool busy_ = false;
    bool stopping_ = false;
};

thread_local bool helper_pool::is_helper = false;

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
    // its own thread's caches (over a snapshot, only the rows after it are copied).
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

    const std::function<void()> task = worker;
    helper_pool& pool = helper_pool::instance();
    const int pooled = pool.start(threads - 1, task);
    std::vector<std::thread> helpers;
    try {
        for (int t = 1 + pooled; t < threads; ++t) helpers.emplace_back(worker);
    } catch (const std::system_error&) {
        // No more threads to be had: the ones started and this one share the work.
    }
    worker();
    for (std::thread& h : helpers) h.join();
    if (pooled > 0) pool.finish();
    if (first.error) std::rethrow_exception(first.error);
    return !(control && control->cancelled());
}
