/*
 * Checks how many draws back from the current one each main or extra number last appeared, and the
 * mean and deviation of one draw's numbers. The omission functions fill a caller's vector indexed
 * by the number itself, reading work_set from its cursor towards record 1. Small tables pin down
 * the edges: repeated numbers, numbers never drawn, a cursor in the middle, an empty table and
 * vectors too short. Real history is then compared with a direct count over the rows. The cursor
 * and the table state must survive each call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "stats/stats_omission.h"
#include "platform/errors.h"
#include "stats_test_fixture.h"

namespace {

class stats_omission_test : public stats_fixture {};

// Rows are given oldest first, the last entry of each being the extra number. The vectors start at
// -1, so a written 0 can be told from an untouched entry.
TEST_F(stats_omission_test, counts_draws_back_to_the_last_appearance) {
    use_draws(
        6, 1,
        {{7, 8, 9, 10, 11, 12, 3}, {1, 20, 21, 22, 23, 33, 5}, {2, 3, 20, 30, 31, 32, 9}, {1, 2, 3, 4, 5, 6, 16}});
    std::vector<int32_t> counts(34, -1);
    main_number_omissions(counts);
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(counts[n], 0) << n;
    // 33 is only in the second of four rows, hence 4 - 2 = 2.
    EXPECT_EQ(counts[33], 2);
    EXPECT_EQ(counts[30], 1);
    EXPECT_EQ(counts[20], 1);  // newer appearance wins over the older one
    EXPECT_EQ(counts[21], 2);
    EXPECT_EQ(counts[7], 3);
    EXPECT_EQ(counts[13], 0);  // never drawn keeps 0
    EXPECT_EQ(counts[0], -1);  // outside main_min..main_max untouched

    std::vector<int32_t> extra(17, -1);
    extra_number_omissions(extra);
    EXPECT_EQ(extra[16], 0);
    EXPECT_EQ(extra[9], 1);
    EXPECT_EQ(extra[5], 2);
    EXPECT_EQ(extra[3], 3);
    // Never drawn as an extra number: being drawn as a main number in the current row does not
    // count here.
    EXPECT_EQ(extra[1], 0);
    EXPECT_EQ(extra[0], -1);
}

TEST_F(stats_omission_test, newest_draw_and_previous_one_as_in_the_example) {
    use_draws(6, 0, {{33, 10, 11, 12, 13, 14}, {1, 2, 3, 4, 5, 6}});
    std::vector<int32_t> counts(34, -1);
    main_number_omissions(counts);
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(counts[n], 0);
    EXPECT_EQ(counts[33], 1);
}

TEST_F(stats_omission_test, digit_zone_walks_until_all_ten_digits_are_seen) {
    // The zone is 0..9, so index 0 is written too. Counting from the sixth row, 8 and 7 give 0,
    // and 5 gives 1 because its newer row wins; 9 appears only in the first row and gives 5, so
    // the walk has to go all the way back.
    use_draws(3, 0, {{9, 9, 9}, {0, 0, 1}, {2, 2, 2}, {3, 4, 5}, {5, 6, 7}, {8, 8, 7}}, 0, 9);
    std::vector<int32_t> counts(10, -1);
    main_number_omissions(counts);
    const std::vector<int32_t> expected{4, 4, 3, 2, 2, 1, 1, 0, 0, 5};
    EXPECT_EQ(counts, expected);
}

TEST_F(stats_omission_test, cursor_row_and_table_state_come_back) {
    // Two rows with the same issue: restoring by a key search could land on the other one.
    use_draws(2, 0, {{1, 2}, {3, 4}, {5, 6}, {7, 8}});
    // The cursor is put in the middle so that 7 and 8, drawn only in the fourth row, must not be
    // found.
    work_set.set_rec_no(3);
    work_set.edit();
    work_set.set_field(0, 2);  // rows 2 and 3 now share issue 2
    std::vector<int32_t> counts(34);
    main_number_omissions(counts);
    EXPECT_EQ(work_set.rec_no(), 3);
    EXPECT_EQ(work_set.state(), t_s_dm::state_edit);
    EXPECT_FALSE(work_set.bof());
    EXPECT_EQ(counts[5], 0);
    EXPECT_EQ(counts[3], 1);
    EXPECT_EQ(counts[1], 2);
    EXPECT_EQ(counts[7], 0);  // later draws are not looked at
    // A write after the call still changes the row, not a search key.
    work_set.set_field(1, 30);
    EXPECT_EQ(at(3, 1), 30);

    // In this state field writes go to the search key, so a call that left the table in another
    // state would redirect the caller's next write.
    work_set.set_key();
    extra_number_omissions(counts);
    EXPECT_EQ(work_set.state(), t_s_dm::state_set_key);
    EXPECT_EQ(work_set.rec_no(), 3);
}

TEST_F(stats_omission_test, a_begin_flag_left_set_by_the_caller_still_counts_the_current_draw) {
    use_draws(2, 0, {{1, 2}, {3, 4}});
    work_set.set_rec_no(1);
    // The flag is already set although record 1 has not been read, so it cannot serve alone as the
    // sign that the walk is over.
    work_set.prior();  // at record 1 with bof set
    ASSERT_TRUE(work_set.bof());
    std::vector<int32_t> counts(34, -1);
    main_number_omissions(counts);
    EXPECT_EQ(counts[1], 0);
    EXPECT_EQ(counts[3], 0);
    EXPECT_EQ(work_set.rec_no(), 1);
}

TEST_F(stats_omission_test, range_errors) {
    use_draws(2, 0, {{1, 50}});
    // Sixty entries leave room for index 50, so the error comes from the limit on numbers and not
    // from the vector's size.
    std::vector<int32_t> counts(60);
    EXPECT_THROW(main_number_omissions(counts), range_error);  // number above 49

    use_draws(2, 0, {{1, 2}});
    // The vector must reach index main_max: zone 1..33 needs 34 entries.
    std::vector<int32_t> short_counts(33);  // indexes 0..32, zone 1..33
    EXPECT_THROW(main_number_omissions(short_counts), range_error);

    // The draws are valid and the vector is long enough; the zone's upper end alone is refused.
    main_max = 50;
    EXPECT_THROW(main_number_omissions(counts), range_error);
}

TEST_F(stats_omission_test, empty_working_set_gives_zeros) {
    use_draws(6, 0, {});
    // Filled with -1 to prove that the zeros are written even though there is no draw to read.
    std::vector<int32_t> counts(34, -1);
    main_number_omissions(counts);
    for (int n = 1; n <= 33; ++n) EXPECT_EQ(counts[n], 0);
    EXPECT_EQ(work_set.rec_no(), 0);
}

// Independent count straight from the rows: draws back to the newest one holding n in fields
// first..last, 0 when none does.
int32_t rows_back_to(int32_t row, int32_t n, int first, int last) {
    // Reads rows by number and leaves the cursor alone, so the expected count does not depend on
    // the movement being tested. The first match going back is the newest, so it returns at once.
    for (int32_t r = row; r >= 1; --r)
        for (int i = first; i <= last; ++i)
            if (work_set.row(r).fields[static_cast<std::size_t>(i)] == n) return row - r;
    return 0;
}

TEST_F(stats_omission_test, real_history_matches_a_direct_count) {
    use_ssq();
    // The newest row, one well inside the table, an early one where numbers may not have appeared
    // yet, and the first, which has nothing before it.
    for (const int32_t row : {work_set.record_count(), work_set.record_count() - 250, int32_t{40}, int32_t{1}}) {
        work_set.set_rec_no(row);
        std::vector<int32_t> counts(34, -1), extra(17, -1);
        main_number_omissions(counts);
        extra_number_omissions(extra);
        for (int32_t n = 1; n <= 33; ++n) EXPECT_EQ(counts[n], rows_back_to(row, n, 1, 6)) << row << " " << n;
        for (int32_t n = 1; n <= 16; ++n) EXPECT_EQ(extra[n], rows_back_to(row, n, 7, 7)) << row << " " << n;
        EXPECT_EQ(work_set.rec_no(), row);
    }
}

TEST_F(stats_omission_test, mean_and_population_deviation_in_single_precision) {
    work_main_count = 6;
    // Slot 0 is not a number of the draw; the numbers start at 1, as the fields of a record do.
    draw_number_bytes numbers{0, 1, 2, 3, 4, 5, 6, 0};
    float mean = 0, deviation = 0;
    draw_mean_stddev(mean, deviation, numbers);
    EXPECT_FLOAT_EQ(mean, 3.5f);
    // The squared distances from 3.5 sum to 17.5 and are divided by 6, the full count, not by 5 as
    // for a sample.
    EXPECT_FLOAT_EQ(deviation, static_cast<float>(std::sqrt(17.5 / 6)));

    work_main_count = 3;
    numbers = {0, 10, 10, 10, 99, 99, 99, 99};  // slots beyond the count are ignored
    draw_mean_stddev(mean, deviation, numbers);
    EXPECT_FLOAT_EQ(mean, 10.0f);
    EXPECT_FLOAT_EQ(deviation, 0.0f);

    work_main_count = 3;
    numbers = {0, 1, 2, 2, 0, 0, 0, 0};  // 5/3 is not exact in single precision
    draw_mean_stddev(mean, deviation, numbers);
    // Compared exactly, without the tolerance of EXPECT_FLOAT_EQ: the result must be the very
    // float that a single-precision division gives.
    EXPECT_EQ(mean, 5.0f / 3.0f);

    // Eight numbers would need slot 8, but the array ends at 7; a count of zero is a different
    // error, as there is nothing to divide by.
    work_main_count = 8;
    EXPECT_THROW(draw_mean_stddev(mean, deviation, numbers), range_error);
    work_main_count = 0;
    EXPECT_THROW(draw_mean_stddev(mean, deviation, numbers), float_error);
}

}  // namespace
