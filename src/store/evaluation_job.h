#pragma once
// Jobs that evaluate over one draw table on several threads (filters, statistics, plan runs).
//
// Each worker evaluates on its own copy of the table, which it makes on its own thread as it starts
// without touching the source (its cursor stays alone; the caller waits, so nothing changes the
// source meanwhile), and reaches it through scoped_work_set; the formula engines keep their scratch
// space per thread, so workers share nothing they write. A source that reads a shared snapshot (a
// candidate context's draws) is not copied row by row: each worker's table reads the same snapshot
// and owns copies of the rows after it. While the job runs, the type-level state
// is frozen (its writers raise state_error) and the evaluation context must be ready. Items are
// handed out in consecutive ranges and every result lands at its own index, so the results are the
// same, in the same order, for any number of threads.
//
// The workers are the calling thread and helper threads that the first job starts and later jobs
// take again (a job that finds them taken, as one started inside a worker does, starts its own).
//
// A job may carry a job_control: the workers report their progress into it, and a cancel from any
// thread stops them (no range is handed out after it; a work function may also look and stop early).
#include <atomic>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

#include "store/t_s_dm.h"

// Workers for a job when the caller has no reason to choose: the machine's hardware threads.
int default_job_threads();

// Progress and cancellation of one job, shared by the thread that watches it (the window's progress
// bar) and the workers. Units are the job's own (candidates, rows).
class job_control {
public:
    void cancel() noexcept { cancelled_.store(true, std::memory_order_relaxed); }
    bool cancelled() const noexcept { return cancelled_.load(std::memory_order_relaxed); }

    void set_total(int64_t units) noexcept { total_.store(units, std::memory_order_relaxed); }
    void advance(int64_t units) noexcept { done_.fetch_add(units, std::memory_order_relaxed); }
    int64_t total() const noexcept { return total_.load(std::memory_order_relaxed); }
    int64_t done() const noexcept { return done_.load(std::memory_order_relaxed); }
    // done / total within 0..1; 0 while the total is unknown.
    double fraction() const noexcept;

private:
    std::atomic<bool> cancelled_{false};
    std::atomic<int64_t> total_{0};
    std::atomic<int64_t> done_{0};
};

// Calls work(own, begin, end) for consecutive ranges [begin, end) that together cover 0..count-1,
// on `threads` workers (at least 1; one worker runs on the calling thread). own is the worker's
// copy of source, current for the worker's evaluations, its cursor where work left it. The error
// of the lowest failing range is raised again here once every worker has stopped; ranges above it
// may not have run. state_error when the evaluation context is not ready.
// With a control: false when the job was cancelled (some ranges may not have run), else true.
bool run_job_ranges(const t_s_dm& source, int32_t count, int threads,
                    const std::function<void(t_s_dm& own, int32_t begin, int32_t end)>& work,
                    job_control* control = nullptr);

// item(own, i) for every i in 0..count-1; the results in index order.
template <class T, class Item>
std::vector<T> run_job(const t_s_dm& source, int32_t count, int threads, Item item) {
    static_assert(!std::is_same_v<T, bool>, "std::vector<bool> cannot be written from several threads");
    std::vector<T> results(static_cast<std::size_t>(count > 0 ? count : 0));
    run_job_ranges(source, count, threads, [&](t_s_dm& own, int32_t begin, int32_t end) {
        for (int32_t i = begin; i < end; ++i) results[static_cast<std::size_t>(i)] = item(own, i);
    });
    return results;
}

// item(own) on every row of source: row r is current in own while item runs, its result at index
// r - 1.
template <class T, class Item>
std::vector<T> run_job_over_rows(const t_s_dm& source, int threads, Item item) {
    return run_job<T>(source, source.record_count(), threads, [&](t_s_dm& own, int32_t i) {
        own.set_rec_no(i + 1);
        return item(own);
    });
}
