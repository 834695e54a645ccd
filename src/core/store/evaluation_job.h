#pragma once
// Jobs that evaluate over one draw table on several threads (filters, statistics, plan runs).
//
// Each worker evaluates on its own copy of the table, made before any worker starts without
// touching the source (its cursor stays alone), and reaches it through scoped_work_set; the
// formula engines keep their scratch space per thread, so workers share nothing they write. While
// the job runs, the type-level state is frozen (its writers raise state_error) and the evaluation
// context must be ready. Items are handed out in consecutive ranges and every result lands at its
// own index, so the results are the same, in the same order, for any number of threads.
#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

#include "core/store/t_s_dm.h"

// Workers for a job when the caller has no reason to choose: the machine's hardware threads.
int default_job_threads();

// Calls work(own, begin, end) for consecutive ranges [begin, end) that together cover 0..count-1,
// on `threads` workers (at least 1; one worker runs on the calling thread). own is the worker's
// copy of source, current for the worker's evaluations, its cursor where work left it. The error
// of the lowest failing range is raised again here once every worker has stopped; ranges above it
// may not have run. state_error when the evaluation context is not ready.
void run_job_ranges(const t_s_dm& source, int32_t count, int threads,
                    const std::function<void(t_s_dm& own, int32_t begin, int32_t end)>& work);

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
