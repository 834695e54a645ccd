/*
 * Checks the walks that go back from the current draw to a stop record and count hits, the current
 * omission, the longest run of hits and the gaps between hits. Each walk exists in two forms, one
 * reading a record field and one evaluating formulas, and the helpers gather either form's figures
 * into one walk_result so that both can be held against the same expectation. Small hand-made
 * tables cover the edges, and a plain list walk gives the expected figures for real history. The
 * walks start at the cursor of work_set and must put it back, since later checks start from there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "stats/stats_hits.h"
#include "formula/tbtreenode.h"
#include "platform/errors.h"
#include "stats_test_fixture.h"

namespace {

// Reads whichever record is current, so a formula built on it changes its value as the walk moves
// the cursor.
int32_t first_main_number() { return active_work_set().get_field(1); }
int32_t blue_number() { return active_work_set().get_field(7); }

// The figures of one walk. Gaps are the misses before the first hit, between hits and after the
// last one; max_gap covers them all, while average_gap leaves out the first, which is the
// omission.
struct walk_result {
    int32_t count, omission, longest, max_gap, average_gap;
    bool operator==(const walk_result&) const = default;
};

// Lets gtest print a failing result as its five figures instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const walk_result& r) {
    return os << "{" << r.count << "," << r.omission << "," << r.longest << "," << r.max_gap << "," << r.average_gap
              << "}";
}

// Runs the four field walks one after another with the same arguments; the comparison holds only
// if each of them starts from the same current draw, so each must restore the cursor.
walk_result by_field(int32_t v, int f, int32_t s, int32_t low, int32_t high) {
    walk_result r{};
    r.count = count_hits_by_field(v, f, s, low, high);
    r.omission = current_omission_by_field(v, f, s, low, high);
    r.longest = longest_hit_run_by_field(v, f, s, low, high);
    omission_stats_by_field(v, f, s, low, high, r.max_gap, r.average_gap);
    return r;
}

// The formula twin of by_field: k says how many of the formulas count, and there are no bounds to
// clamp into.
walk_result by_formula(int32_t v, formula_span formulas, int32_t k, int32_t s) {
    walk_result r{};
    r.count = count_hits_by_formula(v, formulas, k, s);
    r.omission = current_omission_by_formula(v, formulas, k, s);
    r.longest = longest_hit_run_by_formula(v, formulas, k, s);
    omission_stats_by_formula(v, formulas, k, s, r.max_gap, r.average_gap);
    return r;
}

class stats_hits_test : public stats_fixture {
protected:
    void SetUp() override {
        stats_fixture::SetUp();
        // Field 1 of records 1..8 (record 8 is the newest and current).
        use_draws(1, 0, {{5}, {5}, {3}, {5}, {2}, {1}, {5}, {0}});
        // The constant comes first so that k = 1 leaves out the formula that follows the draws,
        // while k = 2 makes the results equal those of field 1.
        formulas.push_back(create_constant(99));
        formulas.push_back(create_indicator(first_main_number));
    }
    std::vector<tnode_cell> formulas;
};

struct walk_case {
    int32_t v, s;
    walk_result expected;
};

TEST_F(stats_hits_test, walks_from_the_current_draw_to_the_stop_record) {
    const walk_case cases[] = {
        // miss, hit, miss, miss, hit, miss (record 3 stops): gaps 1, 2, 1
        {5, 3, {2, 1, 1, 2, 1}},
        // ... then hit, hit down to record 1: gaps 1, 2, 1, 0, 0
        {5, 1, {4, 1, 2, 2, 0}},
        {5, 0, {4, 1, 2, 2, 0}},  // a stop record before 1 ends at record 1
        {5, 9, {4, 1, 2, 2, 0}},  // one newer than the current draw is never met
        {5, 8, {0, 1, 1, 1, 0}},  // stop at the current draw: only it is tested
        {0, 8, {1, 0, 1, 0, 0}},
        {0, 1, {1, 0, 1, 7, 7}},  // hit at once, then 7 misses
        {7, 1, {0, 8, 1, 8, 0}},  // nothing hits: the run is still 1
        {2, 2, {1, 3, 1, 3, 3}},
    };
    // Both forms must agree on every case, and the cursor must be back on record 8 or the next
    // case would start elsewhere.
    for (const walk_case& c : cases) {
        EXPECT_EQ(by_field(c.v, 1, c.s, 0, 33), c.expected) << "v " << c.v << " s " << c.s;
        EXPECT_EQ(by_formula(c.v, formulas, 2, c.s), c.expected) << "v " << c.v << " s " << c.s;
        EXPECT_EQ(work_set.rec_no(), 8);
    }
}

TEST_F(stats_hits_test, field_values_are_clamped_into_the_bounds) {
    // Values 0 5 1 2 5 3 5 5 (newest first) clamped into 1..4: 1 4 1 2 4 3 4 4.
    EXPECT_EQ(by_field(4, 1, 1, 1, 4), (walk_result{4, 1, 2, 2, 0}));
    // Value 1 hits at once, then after one miss, then five misses follow: gaps 0, 1, 5, so the
    // average is (1 + 5) / 2 = 3.
    EXPECT_EQ(by_field(1, 1, 1, 1, 4), (walk_result{2, 0, 1, 5, 3}));
    // Only the field's values are clamped, not the value looked for: 5 becomes 4 in the table, so
    // looking for 5 finds nothing.
    EXPECT_EQ(count_hits_by_field(5, 1, 1, 1, 4), 0);
}

// With k = 1 only the constant 99 is tested: 5 never hits and 99 hits all eight records. k = 0
// tests nothing, and k = 3 exceeds the two formulas and throws.
TEST_F(stats_hits_test, only_the_first_k_formulas_count) {
    EXPECT_EQ(by_formula(5, formulas, 1, 1), (walk_result{0, 8, 1, 8, 0}));
    EXPECT_EQ(count_hits_by_formula(99, formulas, 1, 1), 8);
    EXPECT_EQ(count_hits_by_formula(5, formulas, 0, 1), 0);
    EXPECT_THROW(count_hits_by_formula(5, formulas, 3, 1), range_error);
}

TEST_F(stats_hits_test, cursor_comes_back_from_any_row_and_flags_left_by_the_caller_do_not_matter) {
    work_set.set_rec_no(5);
    work_set.edit();
    // Records 5 down to 1 hold 2 5 3 5 5: gaps 1, 1, 0, 0, so the largest is 1 and the average (1
    // + 0 + 0) / 3 rounds down to 0.
    EXPECT_EQ(by_field(5, 1, 1, 0, 33), (walk_result{3, 1, 2, 1, 0}));
    EXPECT_EQ(work_set.rec_no(), 5);
    EXPECT_EQ(work_set.state(), t_s_dm::state_edit);

    work_set.set_rec_no(1);
    work_set.prior();  // bof set on record 1: the walk still tests record 1
    ASSERT_TRUE(work_set.bof());
    EXPECT_EQ(by_field(5, 1, 1, 0, 33), (walk_result{1, 0, 1, 0, 0}));
    EXPECT_EQ(work_set.rec_no(), 1);
}

TEST_F(stats_hits_test, empty_working_set_walks_nothing) {
    use_draws(1, 0, {});
    // Without records the longest run still reads 1, and the largest gap keeps its very low
    // starting value because no gap was ever closed.
    EXPECT_EQ(by_field(5, 1, 1, 0, 33), (walk_result{0, 0, 1, -999999999, 0}));
    EXPECT_EQ(by_formula(5, formulas, 2, 1), (walk_result{0, 0, 1, -999999999, 0}));
}

TEST_F(stats_hits_test, bad_field_index_is_a_range_error) {
    EXPECT_THROW(count_hits_by_field(5, 51, 1, 0, 33), range_error);
}

TEST_F(stats_hits_test, last_hit_rows_per_value) {
    // The -1 fill shows which entries were written: index 7 lies outside 0..6 and keeps it. Values
    // 4 and 6 never occur and get record 1, the same answer as a last hit on record 1.
    std::vector<int32_t> rows(8, -1);
    last_hit_rows_by_field(rows, 8, 1, 0, 6);
    EXPECT_EQ(rows, (std::vector<int32_t>{8, 6, 5, 3, 1, 7, 1, -1}));
    std::fill(rows.begin(), rows.end(), -1);
    last_hit_rows_by_formula(rows, 8, formulas, 2, 0, 6);
    EXPECT_EQ(rows, (std::vector<int32_t>{8, 6, 5, 3, 1, 7, 1, -1}));
    EXPECT_EQ(work_set.rec_no(), 8);

    // From record 6 back; values clamped into 1..3 (5 counts as 3, 0 as 1).
    std::fill(rows.begin(), rows.end(), -1);
    last_hit_rows_by_field(rows, 6, 1, 1, 3);
    EXPECT_EQ(rows, (std::vector<int32_t>{-1, 6, 5, 4, -1, -1, -1, -1}));

    // A start beyond the table is its last record.
    std::fill(rows.begin(), rows.end(), -1);
    last_hit_rows_by_field(rows, 100, 1, 0, 0);
    EXPECT_EQ(rows[0], 8);

    // A value beyond the rows is refused before anything is walked or written.
    std::fill(rows.begin(), rows.end(), -1);
    EXPECT_THROW(last_hit_rows_by_field(rows, 8, 1, 0, 8), range_error);
    EXPECT_EQ(rows[0], -1);
    EXPECT_EQ(work_set.rec_no(), 8);
}

// Independent walk over a plain list of values, newest first.
walk_result walk_list(const std::vector<int32_t>& newest_first, int32_t v) {
    walk_result r{0, 0, 1, -999999999, 0};
    // The first entry collects the misses before any hit; every hit opens a new entry, so the list
    // is never empty and max_element has something to point at.
    std::vector<int32_t> gaps{0};
    int32_t run = 0;
    bool hit_seen = false;
    for (const int32_t x : newest_first) {
        if (x == v) {
            ++r.count;
            hit_seen = true;
            gaps.push_back(0);
            r.longest = std::max(r.longest, ++run);
        } else {
            if (!hit_seen) ++r.omission;
            ++gaps.back();
            run = 0;
        }
    }
    r.max_gap = *std::max_element(gaps.begin(), gaps.end());
    int32_t later = 0;
    // Starts at 1 to leave the current omission out of the average; the division below drops the
    // remainder.
    for (std::size_t i = 1; i < gaps.size(); ++i) later += gaps[i];
    r.average_gap = r.count > 0 ? later / r.count : 0;
    return r;
}

TEST_F(stats_hits_test, real_history_blue_ball_over_the_last_hundred_draws) {
    use_ssq();
    const int32_t last = work_set.record_count();
    // Both ends count, so last - 99 gives exactly one hundred draws.
    const int32_t stop = last - 99;
    std::vector<int32_t> values;
    for (int32_t r = last; r >= stop; --r) values.push_back(at(r, 7));
    std::vector<tnode_cell> blue;
    blue.push_back(create_indicator(blue_number));
    std::vector<int32_t> rows(17, -1);
    // Unlike the walks below, this one has no stop record and searches the whole history, so its
    // check goes down to record 1.
    last_hit_rows_by_field(rows, last, 7, 1, 16);
    for (int32_t v = 1; v <= 16; ++v) {
        const walk_result expected = walk_list(values, v);
        EXPECT_EQ(by_field(v, 7, stop, 1, 16), expected) << v;
        EXPECT_EQ(by_formula(v, blue, 1, stop), expected) << v;
        // The default matches what the function reports for a value that never occurs.
        int32_t newest = 1;
        for (int32_t r = last; r >= 1; --r)
            if (at(r, 7) == v) {
                newest = r;
                break;
            }
        EXPECT_EQ(rows[v], newest) << v;
    }
    EXPECT_EQ(work_set.rec_no(), last);
}

}  // namespace
