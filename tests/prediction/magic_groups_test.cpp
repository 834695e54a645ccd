// The 魔力断组 and 魔力胆组 analyses over small histories worked by hand and the real histories: the
// groups, statuses and summaries, the forecast row, the scheme range read upward, the history and
// column series, and the same grid on one and eight threads with work_set left as it was.
#include "prediction/magic_groups.h"

#include <gtest/gtest.h>

#include "combination/zh_bet_commands.h"
#include "formula/codes/digit_codes.h"
#include "formula/evaluation_context.h"
#include "formula/functions_classes.h"
#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "store/tdm_record.h"
#include "support/store/work_set_fixture.h"

namespace {

using texts = std::vector<std::string>;

// The tests run the two analyses over draws loaded into work_set and compare the text grid they
// return. Hand-made histories fix single cells, and the real ones compare thread counts and an
// independent ranking. A grid has a header, one row per walked draw, a forecast row and three
// summary rows; its columns are three fixed ones followed by a block per scheme, 5 wide for the
// split and 4 for the fixed groups. The history and series functions read that grid again, so they
// need the walked count and scheme range of the same run.
texts grid_row(const plan_grid& g, int32_t r) {
    texts t;
    for (int32_t c = 0; c < g.cols; ++c) t.push_back(g.text(r, c));
    return t;
}

// The start is an issue number, not a row, while from and to are scheme numbers.
magic_group_options group_options(int32_t start, int32_t from, int32_t to, int threads = 1) {
    magic_group_options o;
    o.start_issue = start;
    o.from = from;
    o.to = to;
    o.threads = threads;
    return o;
}

class magic_groups_test : public work_set_fixture {
protected:
    void SetUp() override {
        // The base set-up runs first, and the class functions are registered after it for each
        // test.
        work_set_fixture::SetUp();
        register_class_functions();
    }
};

TEST_F(magic_groups_test, split_groups_and_formula) {
    // The input is a ranking of the digits, not a count per digit. The first three, 9 1 0, form
    // group one, the next three group two and the last four group three, each then sorted
    // ascending.
    const auto g = magic_split_groups({9, 1, 0, 4, 3, 2, 8, 7, 6, 5});
    EXPECT_EQ(g[0], (std::vector<int32_t>{0, 1, 9}));
    EXPECT_EQ(g[1], (std::vector<int32_t>{2, 3, 4}));
    EXPECT_EQ(g[2], (std::vector<int32_t>{5, 6, 7, 8}));
    EXPECT_EQ(magic_split_formula(g), "fw_ljfs(0,1,9,jgf,2,3,4,jgf,5,6,7,8)");
}

TEST_F(magic_groups_test, hits_count_positions_or_numbers_once) {
    EXPECT_EQ(magic_group_hits({1, 5, 9}, {1, 5, 12, 20, 30, 31}, false), 2);
    EXPECT_EQ(magic_group_hits({2, 4, 6}, {1, 5, 12, 20, 30, 31}, false), 0);
    // The last argument picks the way of counting: 3 stands at two positions of 3 3 7, which gives
    // 2 by position and 1 when a number counts once.
    EXPECT_EQ(magic_group_hits({3, 8}, {3, 3, 7}, false), 2);
    EXPECT_EQ(magic_group_hits({3, 8}, {3, 3, 7}, true), 1);
}

TEST_F(magic_groups_test, split_grid_by_hand) {
    use_draws(3, 0, {{1, 2, 3}, {4, 5, 6}, {1, 7, 8}, {4, 0, 9}}, 0, 9);
    prepare_evaluation_context();
    const int32_t before = work_set.rec_no();
    const magic_group_result r = run_magic_split_analysis(history_for_plan_job(), group_options(1, 1, 1));
    ASSERT_TRUE(r.ran);
    EXPECT_FALSE(r.message);
    const plan_grid& g = r.grid;
    // The 4 walked draws are joined by the header, the forecast row and three summary rows. The 5
    // columns of the scheme are a blank separator, the status and three groups.
    ASSERT_EQ(g.rows, 4 + 5);
    ASSERT_EQ(g.cols, 5 + 3);
    EXPECT_EQ(grid_row(g, 0), (texts{"序号", "期号", "开奖号", "", "方案1", "断组1", "断组2", "断组3"}));
    // No earlier draw qualifies: every count is equal.
    EXPECT_EQ(grid_row(g, 1), (texts{"1", "1", "123", "", "断组成功", "012", "345", "6789"}));
    EXPECT_EQ(grid_row(g, 3), (texts{"3", "3", "178", "", "断组成功", "012", "345", "6789"}));
    // Issue 1 (first digit 1, like issue 3) was followed by 4 5 6; 4 0 9 falls into the split.
    EXPECT_EQ(grid_row(g, 4), (texts{"4", "4", "409", "", "", "456", "012", "3789"}));
    // The forecast row: issue 2 (first digit 4, like issue 4) was followed by 1 7 8; no status.
    EXPECT_EQ(grid_row(g, 5), (texts{"", "预测期", "", "", "", "178", "023", "4569"}));
    // Three of the four walked draws succeeded, 3 / 4 = 75%; the rows below give the successes and
    // the failures. The forecast row has no result and is not counted.
    EXPECT_EQ(g.text(6, 4), "75%");
    EXPECT_EQ(g.text(7, 4), "3");
    EXPECT_EQ(g.text(8, 4), "1");
    ASSERT_EQ(r.forecast_groups.size(), 1U);
    // The first index is the scheme, the second the group within it.
    EXPECT_EQ(r.forecast_groups[0][0], (std::vector<int32_t>{1, 7, 8}));
    EXPECT_EQ(work_set.record_count(), 4);
    EXPECT_EQ(work_set.rec_no(), before);

    const auto history = magic_split_history_rows(g, r.walked, 1, 1);
    ASSERT_EQ(history.size(), 4U);
    EXPECT_EQ(history[3].issue, 4);
    EXPECT_EQ(history[3].numbers, (std::vector<int32_t>{4, 0, 9}));
    // The errors of a row count the schemes in the given range whose status is empty, here the one
    // scheme that failed on 4 0 9.
    EXPECT_EQ(history[3].errors, 1);
    EXPECT_EQ(history[0].errors, 0);
}

TEST_F(magic_groups_test, split_range_runs_upward_and_history_counts_none_when_reversed) {
    use_draws(3, 0, {{1, 2, 3}, {4, 5, 6}, {1, 7, 8}, {4, 0, 9}}, 0, 9);
    prepare_evaluation_context();
    const magic_group_result r = run_magic_split_analysis(history_for_plan_job(), group_options(1, 5, 1));
    ASSERT_TRUE(r.ran);
    // From 5 to 1 spans five schemes, but they are numbered upward from 5, so the headings run
    // from 方案5 to 方案9 and not down to 方案1.
    EXPECT_EQ(r.schemes, 5);
    EXPECT_EQ(r.grid.cols, 5 * 5 + 3);
    for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(r.grid.text(0, 5 * i + 4), "方案" + std::to_string(5 + i));
    // The history takes the range literally: no scheme lies from 5 up to 1, so the errors are 0
    // even for draws that failed.
    for (const auto& row : magic_split_history_rows(r.grid, r.walked, 5, 1)) EXPECT_EQ(row.errors, 0);
}

TEST_F(magic_groups_test, split_refuses_games_without_three_main_numbers) {
    use_draws(6, 1, {{1, 2, 3, 4, 5, 6, 7}});
    const magic_group_result r = run_magic_split_analysis(history_for_plan_job(), group_options(1, 1, 5));
    ASSERT_TRUE(r.message);
    EXPECT_EQ(*r.message, magic_split_refusal);
    // A refused run still returns a grid, holding the header row alone.
    EXPECT_EQ(r.grid.rows, 1);
}

TEST_F(magic_groups_test, fixed_grid_by_hand_and_its_series) {
    use_draws(6, 0,
              {{1, 2, 3, 4, 5, 6},
               {1, 5, 9, 20, 21, 33},
               {1, 5, 9, 22, 23, 33},
               {1, 5, 12, 20, 30, 31},
               {10, 11, 12, 13, 14, 15}});
    prepare_evaluation_context();
    magic_group_options o = group_options(1, 1, 1);
    // With this set the group numbers start at 01; otherwise 0 could take a place in a group.
    o.lotto = true;
    const magic_group_result r = run_magic_fixed_analysis(history_for_plan_job(), o);
    ASSERT_TRUE(r.ran);
    EXPECT_FALSE(r.message);
    const plan_grid& g = r.grid;
    // The 4 columns of the scheme are a blank separator, the status, the group and the number of
    // hits.
    ASSERT_EQ(g.cols, 4 + 3);
    EXPECT_EQ(grid_row(g, 0), (texts{"序号", "期号", "开奖号", "", "方案1", "3码胆组", "命中个数"}));
    // With no earlier draw to learn from, the lowest three numbers are taken. All three were
    // drawn, but a single hit already makes the status 正确, as issue 3 shows.
    EXPECT_EQ(grid_row(g, 1), (texts{"1", "1", "01 02 03 04 05 06 ", "", "正确", "01 02 03", "3"}));
    EXPECT_EQ(grid_row(g, 3), (texts{"3", "3", "01 05 09 22 23 33 ", "", "正确", "01 02 03", "1"}));
    // Issue 2 held 01 and 33 like issue 3 and was followed by 01 05 09 22 23 33.
    EXPECT_EQ(grid_row(g, 4), (texts{"4", "4", "01 05 12 20 30 31 ", "", "正确", "01 05 09", "2"}));
    // Issue 4 held 01 and 31, a pair no earlier issue has, so the group falls back to 01 02 03.
    // None of them was drawn, which leaves the status empty.
    EXPECT_EQ(grid_row(g, 5), (texts{"5", "5", "10 11 12 13 14 15 ", "", "", "01 02 03", "0"}));
    EXPECT_EQ(grid_row(g, 6), (texts{"", "预测期", "", "", "", "01 02 03", ""}));
    // Four of the five draws had a hit, 4 / 5 = 80%.
    EXPECT_EQ(g.text(7, 4), "80%");
    EXPECT_EQ(g.text(8, 4), "4");
    EXPECT_EQ(g.text(9, 4), "1");

    const auto history = magic_fixed_history_rows(g, r.walked, 1, 1);
    ASSERT_EQ(history.size(), 5U);
    EXPECT_EQ(history[3].numbers, (std::vector<int32_t>{1, 5, 12, 20, 30, 31}));
    EXPECT_EQ(history[4].errors, 1);

    // Column 4 holds the status, which becomes 1 for 正确 and 0 for an empty cell. The field named
    // errors carries this value here, not a count of failures.
    const auto status = magic_fixed_column_series(g, r.walked, 1, r.schemes, 4);
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->status);
    std::vector<int32_t> values;
    for (const auto& row : status->rows) values.push_back(row.errors);
    EXPECT_EQ(values, (std::vector<int32_t>{1, 1, 1, 1, 0}));
    // Column 6 holds the hits, and its series repeats the numbers of the grid.
    const auto hits = magic_fixed_column_series(g, r.walked, 1, r.schemes, 6);
    ASSERT_TRUE(hits);
    values.clear();
    for (const auto& row : hits->rows) values.push_back(row.errors);
    EXPECT_EQ(values, (std::vector<int32_t>{3, 1, 1, 2, 0}));
    // The fixed columns tested, the separator and the group have no series to show, and columns 7
    // and 8 lie past the last one, 6.
    for (int32_t c : {0, 2, 3, 5, 7, 8}) EXPECT_FALSE(magic_fixed_column_series(g, r.walked, 1, r.schemes, c)) << c;
}

TEST_F(magic_groups_test, both_analyses_give_the_same_grid_on_one_and_eight_threads_on_the_real_histories) {
    use_history("fc3d.txt", 3, 0, 0, 9);
    prepare_evaluation_context();
    const int32_t rows = work_set.record_count();
    const int32_t before = work_set.rec_no();
    // Going back 99 rows from the newest gives 100 draws with both ends counted; the issue is read
    // from that row because the options take an issue.
    const int32_t start = work_set.row(rows - 99).fields[0];
    const magic_group_result one = run_magic_split_analysis(history_for_plan_job(), group_options(start, 1, 20, 1));
    const magic_group_result eight = run_magic_split_analysis(history_for_plan_job(), group_options(start, 1, 20, 8));
    ASSERT_TRUE(one.ran);
    EXPECT_FALSE(one.message);
    EXPECT_EQ(one.walked, 100);
    EXPECT_EQ(one.grid.texts, eight.grid.texts);
    EXPECT_EQ(work_set.record_count(), rows);
    EXPECT_EQ(work_set.rec_no(), before);

    use_history("ssq.txt", 6, 1, 1, 33, 16);
    prepare_evaluation_context();
    const int32_t ssq_start = work_set.row(work_set.record_count() - 149).fields[0];
    magic_group_options o = group_options(ssq_start, 1, 6, 1);
    o.lotto = true;
    const magic_group_result f1 = run_magic_fixed_analysis(history_for_plan_job(), o);
    // Only the thread count changes between the two runs, so a difference in the grid can come
    // from nothing else.
    o.threads = 8;
    const magic_group_result f8 = run_magic_fixed_analysis(history_for_plan_job(), o);
    ASSERT_TRUE(f1.ran);
    EXPECT_EQ(f1.walked, 150);
    EXPECT_EQ(f1.grid.texts, f8.grid.texts);
    // Every walked draw has a group of three numbers within 1..33 and a status that agrees with its hits.
    for (int32_t r = 1; r <= f1.walked; ++r)
        for (int32_t k = 0; k < f1.schemes; ++k) {
            // Column b is the separator of scheme k, after the three fixed columns; status, group
            // and hits follow it.
            const int32_t b = 4 * k + 3;
            // Three two-digit numbers and two spaces make 8 characters.
            EXPECT_EQ(f1.grid.text(r, b + 2).size(), 8U);
            // The status must be empty exactly when the hits are 0, so both directions are tested
            // at once.
            EXPECT_EQ(f1.grid.text(r, b + 1).empty(), f1.grid.text(r, b + 3) == "0");
        }
}

}  // namespace

namespace {

// The groups of the grid agree with count_follow_values, the ranking the formula language offers,
// on the real histories.
TEST_F(magic_groups_test, groups_agree_with_the_follow_value_ranking_on_the_real_histories) {
    // Comparing every seventh row and every third scheme keeps the slow ranking affordable on a
    // long history while still reaching late draws and high schemes.
    const auto check = [](const magic_group_result& r, int32_t first_row, bool split, bool lotto) {
        for (int32_t i = 0; i <= r.walked; i += 7)
            for (int32_t k = 0; k < r.schemes; k += 3) {
                // The ranking works from the current record, so it must be moved to the draw shown
                // in grid row i + 1 before the call.
                work_set.set_rec_no(first_row + i);
                std::vector<int32_t> counts(50, 0);
                // The pattern marks the compared positions, the first for the split and the first
                // and sixth for the fixed groups. Schemes count from 1, hence k + 1.
                count_follow_values(counts, 49, split ? "100" : "100001", k + 1, 1, 1, 0, split ? 0 : 1);
                if (split) {
                    const auto g = magic_split_groups(std::vector<int32_t>(counts.begin(), counts.begin() + 10));
                    std::string text;
                    for (int32_t d : g[0]) text += std::to_string(d);
                    // The first group is compared, as it holds the three digits ranked highest.
                    EXPECT_EQ(r.grid.text(i + 1, 5 * k + 5), text) << i << " " << k;
                } else {
                    // Numbers start at 1 in lotto games, so the three leaders are read from index
                    // 1 there and from index 0 otherwise. They are sorted because the grid shows a
                    // group in ascending order.
                    std::vector<int32_t> group(counts.begin() + (lotto ? 1 : 0), counts.begin() + (lotto ? 4 : 3));
                    std::sort(group.begin(), group.end());
                    std::string text;
                    for (int32_t n : group) text += format_ball_number(n) + " ";
                    // A group cell has no space at its end, unlike the cell with the drawn
                    // numbers.
                    text.pop_back();
                    EXPECT_EQ(r.grid.text(i + 1, 4 * k + 5), text) << i << " " << k;
                }
            }
    };
    use_history("fc3d.txt", 3, 0, 0, 9);
    prepare_evaluation_context();
    int32_t first = work_set.record_count() - 99;
    // The options name the start by issue and the check by row. Both must mean the same draw, or
    // the grid rows would be compared with the wrong records.
    check(run_magic_split_analysis(history_for_plan_job(), group_options(work_set.row(first).fields[0], 1, 20, 4)),
          first, true, false);
    check(run_magic_fixed_analysis(history_for_plan_job(), group_options(work_set.row(first).fields[0], 1, 20, 4)),
          first, false, false);
    use_history("ssq.txt", 6, 1, 1, 33, 16);
    prepare_evaluation_context();
    // The start is computed again because the second history has replaced the first and has its
    // own record count.
    first = work_set.record_count() - 99;
    magic_group_options o = group_options(work_set.row(first).fields[0], 1, 20, 4);
    o.lotto = true;
    check(run_magic_fixed_analysis(history_for_plan_job(), o), first, false, true);
}

}  // namespace
