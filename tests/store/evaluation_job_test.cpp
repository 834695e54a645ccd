// Evaluation jobs: results in index order whatever the number of workers, each worker on its own
// copy with the source left alone, the first error of the job raised, the type-level state frozen
// while the job runs, and no job before the evaluation context is ready.
#include "store/evaluation_job.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "store/indicators/indicators_omission.h"
#include "store/indicators/indicators_sums.h"
#include "store/indicators/zones.h"
#include "store/draw_tables.h"
#include "store/evaluation_state.h"
#include "store/work_set_rebuild.h"
#include "platform/errors.h"
#include "support/store/work_set_fixture.h"

namespace {

class evaluation_job_test : public work_set_fixture {
protected:
    void SetUp() override {
        work_set_fixture::SetUp();
        use_history("ssq.txt", 6, 1, 1, 33);
        build_zone_tables();
        mark_evaluation_context_ready();
    }
};

TEST_F(evaluation_job_test, results_are_in_row_order_for_any_number_of_workers) {
    std::vector<int32_t> expected;
    for (int32_t r = 1; r <= work_set.record_count(); ++r) {
        work_set.set_rec_no(r);
        expected.push_back(zb_z_hz() * 1000 + zb_z_ylhz());
    }
    for (int threads : {1, 2, 3, 8, 64}) {
        const std::vector<int32_t> values =
            run_job_over_rows<int32_t>(work_set, threads, [](t_s_dm&) { return zb_z_hz() * 1000 + zb_z_ylhz(); });
        EXPECT_EQ(values, expected) << threads << " workers";
    }
}

TEST_F(evaluation_job_test, each_worker_has_its_own_copy_and_the_source_is_left_alone) {
    work_set.set_rec_no(7);
    work_set.prior();
    work_set.set_key();
    const t_s_dm::cursor_state before = work_set.save_cursor();
    std::mutex lock;
    std::set<const t_s_dm*> tables;
    std::set<std::thread::id> threads;
    const std::vector<int32_t> issues =
        run_job<int32_t>(work_set, work_set.record_count(), 4, [&](t_s_dm& own, int32_t i) {
            EXPECT_EQ(&active_work_set(), &own);
            EXPECT_NE(&own, &work_set);
            {
                const std::lock_guard<std::mutex> guard(lock);
                tables.insert(&own);
                threads.insert(std::this_thread::get_id());
            }
            return own.row(i + 1).fields[0];
        });
    for (int32_t r = 1; r <= work_set.record_count(); ++r)
        ASSERT_EQ(issues[static_cast<std::size_t>(r - 1)], work_set.row(r).fields[0]);
    EXPECT_EQ(tables.size(), threads.size());
    EXPECT_LE(tables.size(), 4u);
    const t_s_dm::cursor_state after = work_set.save_cursor();
    EXPECT_EQ(after.row, before.row);
    EXPECT_EQ(after.bof, before.bof);
    EXPECT_EQ(after.eof, before.eof);
    EXPECT_EQ(after.state, before.state);
    EXPECT_EQ(&active_work_set(), &work_set);
}

// A source over a snapshot: the workers read the snapshot's rows where they lie, and each writes
// its own copy of the rows after them (a candidate's placeholder) without the others seeing it.
TEST_F(evaluation_job_test, workers_share_the_snapshot_and_own_the_rows_after_it) {
    const auto snapshot = work_set.snapshot(work_set.record_count());
    t_s_dm source(snapshot);
    source.append();
    source.set_field(0, 42);
    const int32_t last = source.record_count();
    const std::vector<int32_t> seen = run_job<int32_t>(source, 4000, 4, [&](t_s_dm& own, int32_t i) {
        EXPECT_TRUE(own.reads_snapshot());
        EXPECT_EQ(&std::as_const(own).row(last - 1), &snapshot->row(last - 1));
        EXPECT_NE(&std::as_const(own).row(last), &std::as_const(source).row(last));
        own.row(last).fields[1] = i;  // as a candidate is put
        std::this_thread::yield();
        return std::as_const(own).row(last).fields[0] * 100000 + std::as_const(own).row(last).fields[1];
    });
    for (int32_t i = 0; i < 4000; ++i) ASSERT_EQ(seen[static_cast<std::size_t>(i)], 42 * 100000 + i);
    EXPECT_EQ(std::as_const(source).row(last).fields[1], 0);
    EXPECT_TRUE(source.reads_snapshot());
}

// Threads of this process now.
int thread_count() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("Threads:", 0) == 0) return std::stoi(line.substr(8));
    return -1;
}

TEST_F(evaluation_job_test, helper_threads_start_once_and_a_job_inside_a_worker_still_runs) {
    // The helpers stay after a job: the threads seen while a job runs are still there after it.
    run_job<int32_t>(work_set, 64, 8, [](t_s_dm&, int32_t) { return 0; });
    std::atomic<int> during{0};
    run_job<int32_t>(work_set, 64, 8, [&](t_s_dm&, int32_t i) {
        if (i == 63) during = thread_count();
        return 0;
    });
    EXPECT_GT(during.load(), 1);
    EXPECT_EQ(thread_count(), during.load());

    // A worker that starts a job of its own while the helpers are taken: the inner job gets its own
    // threads and the results are those of one thread.
    const std::vector<int32_t> sums = run_job_over_rows<int32_t>(work_set, 1, [](t_s_dm&) { return zb_z_hz(); });
    const std::vector<std::vector<int32_t>> nested = run_job<std::vector<int32_t>>(
        work_set, 3, 3,
        [](t_s_dm& own, int32_t) { return run_job_over_rows<int32_t>(own, 4, [](t_s_dm&) { return zb_z_hz(); }); });
    for (const std::vector<int32_t>& inner : nested) EXPECT_EQ(inner, sums);
}

TEST_F(evaluation_job_test, the_first_failing_item_is_raised_whatever_the_workers) {
    for (int threads : {1, 8}) {
        try {
            run_job<int32_t>(work_set, 3000, threads, [](t_s_dm&, int32_t i) {
                if (i == 1234 || i == 2500 || i == 2999) throw range_error(std::to_string(i));
                return i;
            });
            ADD_FAILURE() << "no error";
        } catch (const range_error& e) {
            EXPECT_STREQ(e.what(), "1234") << threads << " workers";
        }
    }
    EXPECT_FALSE(type_state_frozen());
}

TEST_F(evaluation_job_test, the_type_level_state_is_frozen_while_a_job_runs) {
    run_job<int32_t>(work_set, 8, 2, [](t_s_dm&, int32_t) {
        EXPECT_TRUE(type_state_frozen());
        EXPECT_THROW(rebuild_work_set(), state_error);
        EXPECT_THROW(build_zone_tables(), state_error);
        return 0;
    });
    EXPECT_FALSE(type_state_frozen());
    EXPECT_TRUE(evaluation_context_ready());
}

TEST_F(evaluation_job_test, a_cancel_stops_the_workers_and_the_progress_adds_up) {
    job_control control;
    control.set_total(3000);
    std::atomic<int32_t> ran{0};
    EXPECT_TRUE(run_job_ranges(
        work_set, 3000, 4,
        [&](t_s_dm&, int32_t begin, int32_t end) {
            control.advance(end - begin);
            ran += end - begin;
        },
        &control));
    EXPECT_EQ(ran.load(), 3000);
    EXPECT_EQ(control.done(), 3000);
    EXPECT_DOUBLE_EQ(control.fraction(), 1.0);

    // Cancelled from inside the first range: no range is handed out after it.
    job_control stop;
    std::atomic<int32_t> ranges{0};
    EXPECT_FALSE(run_job_ranges(
        work_set, 3000, 1,
        [&](t_s_dm&, int32_t, int32_t) {
            ++ranges;
            stop.cancel();
        },
        &stop));
    EXPECT_EQ(ranges.load(), 1);
    EXPECT_FALSE(type_state_frozen());
    EXPECT_DOUBLE_EQ(job_control().fraction(), 0.0);
}

TEST_F(evaluation_job_test, no_job_before_the_context_is_ready_and_nothing_for_no_items) {
    int calls = 0;
    run_job_ranges(work_set, 0, 4, [&](t_s_dm&, int32_t, int32_t) { ++calls; });
    EXPECT_EQ(calls, 0);
    discard_evaluation_context();
    EXPECT_THROW(run_job<int32_t>(work_set, 10, 2, [](t_s_dm&, int32_t i) { return i; }), state_error);
    mark_evaluation_context_ready();
}

}  // namespace
