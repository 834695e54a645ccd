// The history a job reads: the working rows as taken, a forecast row apart from them, the issue
// index over the working rows only, a table over the rows that copies none of them, and nothing the
// table or the source does later changes what the snapshot holds.
#include "store/history_snapshot.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/errors.h"
#include "store/draw_tables.h"
#include "store/evaluation_job.h"
#include "store/tdm_record.h"
#include "support/store/work_set_fixture.h"

namespace {

class history_snapshot_test : public work_set_fixture {
protected:
    void SetUp() override {
        work_set_fixture::SetUp();
        // Issues 1..4, out of order on purpose: the index may not lean on the table's order.
        use_draws(3, 0, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}});
        work_set.row(2).fields[0] = 30;
        work_set.row(3).fields[0] = 20;
    }
    static void append_forecast_row(int32_t first_number) {
        work_set.append();
        work_set.set_field(0, forecast_issue);
        work_set.set_field(1, first_number);  // not posted: that would sort the rows
    }
};

TEST_F(history_snapshot_test, working_rows_forecast_row_and_index) {
    append_forecast_row(9);
    const history_snapshot h = work_set_snapshot();
    EXPECT_EQ(h.count(), 4);
    ASSERT_TRUE(h.has_forecast_row());
    EXPECT_EQ(h.rows(), 5);
    EXPECT_EQ(h.row(5).fields[0], forecast_issue);
    EXPECT_EQ(h.row(5).fields[1], 9);
    EXPECT_EQ(h.row(2).fields[1], 4);
    EXPECT_THROW(h.row(6), range_error);
    EXPECT_THROW(h.row(0), range_error);

    // Rows as they stand: issues 1, 30, 20, 4.
    for (const auto& [issue, row] : std::vector<std::pair<int32_t, int32_t>>{{1, 1}, {30, 2}, {20, 3}, {4, 4}})
        EXPECT_EQ(h.row_of_issue(issue), row) << issue;
    EXPECT_EQ(h.row_of_issue(2), 0);
    EXPECT_EQ(h.row_of_issue(forecast_issue), 0);  // the forecast row is no working row
}

TEST_F(history_snapshot_test, a_job_predicts_on_a_clean_forecast_row_in_place_of_the_tables_own) {
    append_forecast_row(9);
    const history_snapshot h = work_set_snapshot().with_forecast_row();
    EXPECT_EQ(h.count(), 4);
    EXPECT_EQ(h.row(5).fields[0], forecast_issue);
    EXPECT_EQ(h.row(5).fields[1], 0);
    const history_snapshot next = h.with_forecast_row(31);
    EXPECT_EQ(next.row(5).fields[0], 31);
    EXPECT_EQ(history_snapshot(t_s_dm()).rows(), 0);
    EXPECT_FALSE(history_snapshot().has_forecast_row());
}

TEST_F(history_snapshot_test, the_table_reads_the_rows_where_they_lie_and_writes_stay_its_own) {
    const history_snapshot h = work_set_snapshot().with_forecast_row();
    t_s_dm t = h.table(2);
    EXPECT_TRUE(t.reads_snapshot());
    EXPECT_EQ(t.record_count(), 5);
    EXPECT_EQ(t.rec_no(), 2);
    EXPECT_EQ(t.state(), t_s_dm::state_browse);
    EXPECT_EQ(t.row(5).fields[0], forecast_issue);
    EXPECT_EQ(h.table().rec_no(), 5);  // the last row when none is asked for

    // A worker's copy shares the rows too.
    t_s_dm copy;
    t.copy_rows_to(copy);
    EXPECT_TRUE(copy.reads_snapshot());

    // Writes through a table, and changes of the source afterwards, leave the snapshot as taken.
    t.edit();
    t.set_field(1, 99);
    work_set.row(1).fields[1] = 77;
    work_set.set_rec_no(1);
    work_set.delete_row(false);
    EXPECT_EQ(h.count(), 4);
    EXPECT_EQ(h.row(1).fields[1], 1);
    EXPECT_EQ(h.row(2).fields[1], 4);
    EXPECT_EQ(h.table(2).field(1), 4);
}

}  // namespace
