// The statistics of the analysed series over small tables whose rows carry issues 1..n and the
// series in field 10, and the edge cases the tabs depend on.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "store/analysis_fields.h"
#include "indicators/analysed_table.h"
#include "indicators/series_statistics.h"
#include "platform/errors.h"

namespace {

// Runs each statistic on a small table whose rows are written by with(), which also places the
// cursor. The statistics take an analysed_series and positions or a value range; the results are
// compared with numbers that can be worked out by hand. Where the cursor is checked it has to stay
// where it was, except for the itemised counts, which leave it where their walk ended. The cases
// that reduce to one number share a parameterised test; the others build their tables themselves.
// The fixture has one table, so a second with() replaces the rows of the first.
class series_table : public ::testing::Test {
protected:
    // Rows with issues first_issue, first_issue + 1, ... and the values in the analysis field; the
    // cursor on the given row (the newest when 0).
    analysed_series with(const std::vector<int32_t>& values, int32_t current = 0, int32_t first_issue = 1) {
        const analysed_series s = fill_analysed(table, values, first_issue);
        if (current != 0) table.set_rec_no(current);
        return s;
    }
    t_s_dm table;
};

// ---- one table of the edge cases that reduce to a number ----

struct number_case {
    // Printed when a check fails, as the cases are otherwise hard to tell apart.
    const char* what;
    std::vector<int32_t> values;
    std::function<int32_t(const analysed_series&)> compute;
    int32_t expected;
};

// Joins the table fixture with the case parameter, so a case can hold its values and needs no
// setup of its own.
class series_numbers : public series_table, public ::testing::WithParamInterface<number_case> {};

TEST_P(series_numbers, give_the_expected_value_and_keep_the_cursor) {
    const number_case& c = GetParam();
    // The cursor is put on row 2, away from the newest draw in the longer cases. Each case
    // therefore needs at least two values.
    const analysed_series s = with(c.values, 2);
    EXPECT_EQ(c.compute(s), c.expected) << c.what;
    EXPECT_EQ(table.rec_no(), 2) << c.what;
}

// Returns a function that picks one of the five means at draw 2; which is 0 for the window of 2
// and 4 for the window of 10. It is captured by value because the returned function outlives this
// call.
const auto mean = [](int which) {
    return [which](const analysed_series& s) {
        const moving_means_tenths m = moving_means(s, 2);
        const int32_t all[] = {m.m2, m.m3, m.m4, m.m5, m.m10};
        return all[which];
    };
};
// Binds the segment ends and the mode. The mode is held as a view, so its characters must outlive
// the case, which a literal does.
const auto segment = [](int32_t oldest, int32_t newest, std::string_view mode) {
    return [=](const analysed_series& s) { return segment_value(s, oldest, newest, mode); };
};

INSTANTIATE_TEST_SUITE_P(
    edge_cases, series_numbers,
    ::testing::Values(
        // Moving means at the second draw of 6, 3: every window divides by its own length.
        number_case{"m2", {6, 3, 8}, mean(0), 45}, number_case{"m3", {6, 3, 8}, mean(1), 30},
        number_case{"m4 2.25 halves to even", {6, 3, 8}, mean(2), 22}, number_case{"m5", {6, 3, 8}, mean(3), 18},
        number_case{"m10", {6, 3, 8}, mean(4), 9},
        // 1 + 2 + 0 over 4 = 0.75: two decimals 0.75, in tenths 7.5 -> 8.
        number_case{
            "m4 7.5 tenths to even", {0, 1, 2}, [](const analysed_series& s) { return moving_means(s, 3).m4; }, 8},
        number_case{"repeats", {4, 7, 4, 4, 9}, segment(1, 5, segment_repeats), 3},
        number_case{"repeats with two pairs", {4, 7, 4, 7, 7}, segment(1, 5, segment_repeats), 5},
        number_case{"sum", {4, 7, 4, 4, 9}, segment(1, 5, segment_sum), 28},
        number_case{"mean 2.5 to even", {2, 3}, segment(1, 2, segment_mean), 2},
        number_case{"mean 3.5 to even", {3, 4}, segment(1, 2, segment_mean), 4},
        number_case{"largest", {4, 7, 4, 4, 9}, segment(2, 4, segment_max), 7},
        number_case{"smallest", {4, 7, 4, 4, 9}, segment(2, 5, segment_min), 4},
        // |9-4| + |4-4| + |4-7| + |7-4| = 11 over 4 differences: 2.75 -> 3.
        number_case{"mean amplitude", {4, 7, 4, 4, 9}, segment(1, 5, segment_mean_amplitude), 3},
        number_case{"mean amplitude of one draw", {4, 7}, segment(2, 2, segment_mean_amplitude), 0},
        number_case{"another mode", {4, 7}, segment(1, 2, "区段中位数"), 0},
        // clang-format off
        number_case{"omission back to from_issue", {3, 1, 2, 2, 3}, [](const analysed_series& s) { return omission_before(s, 2, 5, 3); }, 3},
        number_case{"omission from the first draw", {3, 1}, [](const analysed_series& s) { return omission_before(s, 1, 1, 3); }, 0}));
// clang-format on

// ---- omissions of every value ----

TEST_F(series_table, value_stats_count_each_omission_and_fill_values_that_never_occurred) {
    const analysed_series s = with({3, 1, 3, 3, 2}, 3);
    value_stats_table stats{};
    stats[9].count = 77;  // outside the range: untouched
    compute_value_stats(s, 1, 4, 1, 5, stats);
    // Value 3 occurs at draws 1, 3 and 4 with omissions 0, 1 and 0. The largest is 1, and the mean
    // of 1 / 3 comes out as 0.
    EXPECT_EQ(stats[3].count, 3);
    EXPECT_EQ(stats[3].largest, 1);
    EXPECT_EQ(stats[3].smallest, 0);
    EXPECT_EQ(stats[3].mean, 0);
    EXPECT_EQ(stats[3].last, 0);
    // Value 2 occurs once, at draw 5 after four other draws, so 4 is both its largest and its last
    // omission.
    EXPECT_EQ(stats[2].largest, 4);
    EXPECT_EQ(stats[2].last, 4);
    EXPECT_EQ(stats[4].count, 0);
    // Without an occurrence the largest and the smallest are both set to the number of draws, 5,
    // while the mean stays 0.
    EXPECT_EQ(stats[4].largest, 5);
    EXPECT_EQ(stats[4].smallest, 5);
    EXPECT_EQ(stats[4].mean, 0);
    EXPECT_EQ(stats[9].count, 77);
    EXPECT_EQ(table.rec_no(), 3);
}

TEST_F(series_table, value_stats_over_part_of_the_draws_count_omissions_from_its_start) {
    const analysed_series s = with({3, 1, 3, 3, 2});
    value_stats_table stats{};
    compute_value_stats(s, 1, 3, 2, 4, stats);  // draws 1, 3, 3
    EXPECT_EQ(stats[3].count, 2);
    EXPECT_EQ(stats[3].largest, 1);  // draw 3: draw 2 back, draw 1 lies before the range
    // Value 2 does occur at draw 5, but that lies after the range 2 .. 4, so it counts as missing
    // over three draws.
    EXPECT_EQ(stats[2].largest, 3);  // never in range: the number of draws
}

TEST_F(series_table, a_value_beyond_2000_stops_with_a_range_error_and_changes_nothing) {
    const analysed_series s = with({3, 2001, 3});
    value_stats_table stats{};
    stats[3].count = 5;
    // 2001 lies outside the requested 0 .. 3 and is refused all the same. The check comes before
    // the first write, so the old count of 5 survives.
    EXPECT_THROW(compute_value_stats(s, 0, 3, 1, 3, stats), range_error);
    EXPECT_EQ(stats[3].count, 5);
    // Here the only draw read is in order and the requested upper end is what exceeds the limit.
    EXPECT_THROW(compute_value_stats(s, 0, 2001, 1, 1, stats), range_error);
    EXPECT_THROW(count_values(s, 0, 10, {}), range_error);
}

// ---- runs of one value ----

TEST_F(series_table, runs_list_each_occurrence_and_close_at_the_newest_draw) {
    const value_runs r = build_value_runs(with({1, 3, 2, 2, 3, 1}, 4), 3);
    // 3 occurs at issues 2 and 5, after 1 and 2 other draws. The third entry closes the list at
    // the newest issue, 6, with the one draw since.
    ASSERT_EQ(r.runs.size(), 3u);
    EXPECT_EQ(r.runs[0].issue, 2);
    EXPECT_EQ(r.runs[0].omission, 1);
    EXPECT_EQ(r.runs[1].issue, 5);
    EXPECT_EQ(r.runs[1].omission, 2);
    EXPECT_EQ(r.runs[2].issue, 6);
    EXPECT_EQ(r.runs[2].omission, 1);
    EXPECT_EQ(r.largest, 2);
    // Fewer than 36 entries, so the chart starts with the first.
    EXPECT_EQ(r.first_shown, 0u);
    EXPECT_EQ(table.rec_no(), 4);
}

TEST_F(series_table, runs_of_a_missing_value_an_occurrence_at_the_end_and_an_empty_table) {
    value_runs r = build_value_runs(with({1, 3, 2}), 9);
    // Without an occurrence only the closing entry remains, and its omission covers the whole
    // table.
    ASSERT_EQ(r.runs.size(), 1u);
    EXPECT_EQ(r.runs[0].issue, 3);
    EXPECT_EQ(r.runs[0].omission, 3);  // all draws

    r = build_value_runs(with({1, 3, 2, 3}), 3);
    ASSERT_EQ(r.runs.size(), 2u);  // the newest draw made an entry: no closing one
    EXPECT_EQ(r.runs[1].omission, 1);

    EXPECT_TRUE(build_value_runs(with({}), 3).runs.empty());
}

TEST_F(series_table, the_run_chart_starts_with_the_newest_36_entries) {
    const value_runs r = build_value_runs(with(std::vector<int32_t>(40, 5)), 5);
    ASSERT_EQ(r.runs.size(), 40u);
    // 40 - 36 = 4, an index from 0: entries 4 to 39 are shown.
    EXPECT_EQ(r.first_shown, 4u);
}

// ---- segments ----

std::vector<int32_t> draws_of(const std::vector<tsegment>& segments) {
    std::vector<int32_t> n;
    for (const tsegment& g : segments) n.push_back(g.draws);
    return n;
}

TEST_F(series_table, segments_are_cut_from_the_newest_draw_back) {
    const analysed_series s = with({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 6);
    const std::vector<tsegment> g = build_segments(s, 5, 0, segment_sum);
    // 12 draws in fives: issues 12-8, 7-3, and the rest 2-1. The incomplete segment is therefore
    // the oldest, with the sum 1 + 2 = 3.
    EXPECT_EQ(draws_of(g), (std::vector<int32_t>{5, 5, 2}));
    EXPECT_EQ(g[0].newest_issue, 12);
    EXPECT_EQ(g[0].oldest_issue, 8);
    EXPECT_EQ(g[0].value, 8 + 9 + 10 + 11 + 12);
    EXPECT_EQ(g[2].oldest_issue, 1);
    EXPECT_EQ(g[2].value, 3);
    EXPECT_EQ(table.rec_no(), 6);

    // 10 divides evenly by 5; no empty third segment may follow.
    EXPECT_EQ(draws_of(build_segments(with({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), 5, 0, segment_sum)),
              (std::vector<int32_t>{5, 5}));
}

TEST_F(series_table, a_shift_shortens_the_newest_segment) {
    const analysed_series s = with(std::vector<int32_t>(25, 1));
    // A shift of 3 leaves 10 - 3 = 7 draws in the newest segment; then come 10 and the remaining
    // 8.
    EXPECT_EQ(draws_of(build_segments(s, 10, 3, segment_sum)), (std::vector<int32_t>{7, 10, 8}));
    // A negative shift gives the newest segment its own size, 3, and the rest is cut in tens
    // again.
    EXPECT_EQ(draws_of(build_segments(s, 10, -3, segment_sum)), (std::vector<int32_t>{3, 10, 10, 2}));
    // A shift by a whole length cuts as if there were none, and the newest segment does not become
    // empty.
    EXPECT_EQ(draws_of(build_segments(s, 10, 10, segment_sum)), (std::vector<int32_t>{10, 10, 5}));
    // A length of 0 would never get through the draws, so it is refused; an empty table simply has
    // no segments.
    EXPECT_THROW(build_segments(s, 0, 0, segment_sum), range_error);
    EXPECT_TRUE(build_segments(with({}), 5, 0, segment_sum).empty());
}

// ---- counts of every value ----

TEST_F(series_table, counts_in_descending_order_keep_equal_counts_in_value_order) {
    std::vector<int32_t> values;
    const int32_t counts[] = {5, 9, 9, 2};
    // Writes each value v as often as counts[v] says: five 0s, nine 1s, nine 2s and two 3s. The
    // tie between 1 and 2 is what the test is about.
    for (int32_t v = 0; v < 4; ++v) values.insert(values.end(), static_cast<std::size_t>(counts[v]), v);
    const analysed_series s = with(values, 7);
    std::vector<tvalue_count> c = count_values(s, 0, 3, {.order = count_order::descending});
    EXPECT_EQ((std::vector<int32_t>{c[0].value, c[1].value, c[2].value, c[3].value}),
              (std::vector<int32_t>{1, 2, 0, 3}));
    EXPECT_EQ(c[0].count, 9);
    // Only the entries 0 .. 3 are sorted; entry 4 keeps its place, so there the index still equals
    // the value.
    EXPECT_EQ(c[4].value, 4);  // beyond the range: in place
    c = count_values(s, 0, 3, {.order = count_order::ascending});
    // Ascending order is not the descending list reversed: 1 still comes before 2.
    EXPECT_EQ((std::vector<int32_t>{c[0].value, c[1].value, c[2].value, c[3].value}),
              (std::vector<int32_t>{3, 0, 1, 2}));
    EXPECT_EQ(table.rec_no(), 7);
}

TEST_F(series_table, counts_over_the_last_draws_or_an_own_issue_range) {
    // Issues run from 101 to 106, which keeps them apart from row numbers. The cursor stands on
    // the first row, yet "2" means the two newest draws.
    const analysed_series s = with({1, 2, 2, 3, 3, 3}, 1, 101);
    std::vector<tvalue_count> c = count_values(s, 0, 5, {.near = "2"});
    EXPECT_EQ(c[3].count, 2);
    EXPECT_EQ(c[2].count, 0);
    c = count_values(s, 0, 5, {.own_range = true, .from_issue = "102", .to_issue = "104"});
    // Both ends count: issues 102, 103 and 104 hold 2, 2 and 3.
    EXPECT_EQ(c[2].count, 2);
    EXPECT_EQ(c[3].count, 1);
    c = count_values(s, 0, 5, {.own_range = true, .from_issue = "104", .to_issue = "102"});
    EXPECT_EQ(c[3].count, 0);  // to before from: nothing
    c = count_values(s, 0, 5, {});
    EXPECT_EQ(c[3].count, 3);  // "所有"
    // Text that is not a number raises a conversion error and does not fall back to all the draws.
    EXPECT_THROW(count_values(s, 0, 5, {.near = "近十期"}), conversion_error);
}

// ---- draws by class ----

TEST_F(series_table, itemised_counts_by_class_and_leave_the_cursor_where_the_walk_ended) {
    const analysed_series s = with({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 3);
    itemised_counts c = build_itemised_stats(s, 1, 10, {.kind = itemised_kind::odd_even, .near = "4"});
    // The last four draws are 7 to 10. The walk goes back from the newest and stops at 10 - 4 = 6,
    // so a caller who needs the old cursor has to save it.
    EXPECT_EQ(c.counts[0], 2);  // 7, 9
    EXPECT_EQ(c.counts[1], 2);  // 8, 10
    EXPECT_EQ(c.labels, (std::vector<std::string>{"奇", "偶"}));
    EXPECT_EQ(table.rec_no(), 6);  // one before the oldest counted draw

    c = build_itemised_stats(s, 1, 10, {.kind = itemised_kind::prime_composite});
    // 1 is counted with the primes, as in the class order of the omission table.
    EXPECT_EQ(c.counts[0], 5);  // 1 2 3 5 7
    EXPECT_EQ(c.counts[1], 5);
    // There is no record before the first, so the cursor stays on 1 instead of moving one further.
    EXPECT_EQ(table.rec_no(), 1);  // walked to the first draw

    c = build_itemised_stats(s, 1, 10, {.kind = itemised_kind::zones, .zone_count = "3"});
    // Zones are numbered from 1, unlike the parities and remainders, which start at 0. Ten values
    // in three zones split 3, 3 and 4, the last zone taking the rest.
    EXPECT_EQ(c.first_class, 1);
    EXPECT_EQ(c.last_class, 3);
    EXPECT_EQ(c.labels, (std::vector<std::string>{"1区", "2区", "3区"}));
    EXPECT_EQ((std::vector<int32_t>{c.counts[1], c.counts[2], c.counts[3]}), (std::vector<int32_t>{3, 3, 4}));

    c = build_itemised_stats(
        s, 1, 10,
        {.kind = itemised_kind::remainders, .divisor = "4", .own_range = true, .from_issue = "5", .to_issue = "8"});
    EXPECT_EQ(c.labels.back(), "余3");
    // Issues 5 to 8 leave the remainders 1, 2, 3 and 0 by 4, one each. The walk ends on row 4,
    // just before the range.
    EXPECT_EQ((std::vector<int32_t>{c.counts[0], c.counts[1], c.counts[2], c.counts[3]}),
              (std::vector<int32_t>{1, 1, 1, 1}));
    EXPECT_EQ(table.rec_no(), 4);
}

TEST_F(series_table, itemised_values_outside_every_class_are_not_counted) {
    const analysed_series s = with({-4, 11, 4});
    itemised_counts c = build_itemised_stats(s, 1, 10, {.kind = itemised_kind::zones, .zone_count = "2"});
    // Zones are bounded only at the top: -4 lies below the range and is still counted, along with
    // 4.
    EXPECT_EQ(c.counts[1] + c.counts[2], 2);  // 11 lies above the last zone
    c = build_itemised_stats(s, 1, 10, {.kind = itemised_kind::remainders, .divisor = "3"});
    // 11 leaves 2 and 4 leaves 1. The remainder keeps the sign of the dividend, so -4 matches none
    // of the classes 0 to 2.
    EXPECT_EQ(c.counts[0] + c.counts[1] + c.counts[2], 2);  // -4 mod 3 is -1: no class
    // The divisor is checked before it is used, since a remainder by 0 is undefined. A readable
    // but unusable number is a range error, unreadable text a conversion error.
    EXPECT_THROW(build_itemised_stats(s, 1, 10, {.kind = itemised_kind::remainders, .divisor = "0"}), range_error);
    EXPECT_THROW(build_itemised_stats(s, 1, 10, {.zone_count = "x"}), conversion_error);
}

TEST_F(series_table, moving_means_before_the_first_draw_divide_by_the_window) {
    const moving_means_tenths m = moving_means(with({10}), 1);
    // The missing draws count as 0 and the divisor stays the full window: 10 / 2 = 5.0 is 50
    // tenths, 10 / 10 = 1.0 is 10.
    EXPECT_EQ(m.m2, 50);
    EXPECT_EQ(m.m10, 10);
    // An empty table has no current draw, so the position is 0 and the means come out as 0.
    const moving_means_tenths none = moving_means(with({}), 0);
    EXPECT_EQ(none.m5, 0);
}

}  // namespace
