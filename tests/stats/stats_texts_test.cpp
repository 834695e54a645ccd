/*
 * Checks the routines that turn the current draw into text: runs of consecutive numbers, numbers
 * next to the previous draw, groups with the same last digit and numbers of one kind. The routines
 * read the record work_set stands on, so a draw has to be loaded and the cursor placed before a
 * call. Small hand-made draws are compared with literal strings; the last test walks a real
 * history and compares with separate implementations that work on plain vectors.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/indicators/indicators_sums.h"
#include "store/lottery_types.h"
#include "stats/stats_texts.h"
#include "platform/errors.h"
#include "stats_test_fixture.h"

namespace {

class stats_texts_test : public stats_fixture {
protected:
    // The main zone becomes as wide as the list and the table holds this one record, so cases of
    // different lengths share the helper.
    void current_draw(const std::vector<int32_t>& numbers) {
        use_draws(static_cast<int>(numbers.size()), 0, {numbers});
    }
};

TEST_F(stats_texts_test, consecutive_runs) {
    // A number without a successor in the next field is left out, so a run has at least two
    // members.
    const struct {
        std::vector<int32_t> draw;
        std::string expected;
    } cases[] = {
        {{3, 4, 5, 10, 11, 20}, "03,04,05 | 10,11"},
        {{1, 3, 5, 7, 9, 11}, ""},
        {{1, 5, 6, 7, 20, 21}, "05,06,07 | 20,21"},
        {{8, 9, 10, 11, 12, 13}, "08,09,10,11,12,13"},
        {{5, 4, 3, 2, 1, 9}, ""},  // field order: falling numbers are no run
        {{2, 3, 2, 3, 7, 8}, "02,03 | 02,03 | 07,08"},
        {{7}, ""},
    };
    for (const auto& c : cases) {
        current_draw(c.draw);
        EXPECT_EQ(text_consecutive_runs(), c.expected) << c.expected;
    }
}

TEST_F(stats_texts_test, neighbours_of_the_previous_draw) {
    // The cursor ends on the last record, which makes the second list the current draw. The
    // previous one has 10 and 20, giving 9, 11, 19 and 21, and 30..33, giving 29..34; of the
    // current numbers only 9, 11 and 21 are among these.
    use_draws(6, 0, {{10, 20, 30, 31, 32, 33}, {9, 11, 21, 25, 1, 2}});
    EXPECT_EQ(text_neighbour_numbers(), "09,11,21,");  // ascending, each followed by ","
    EXPECT_EQ(work_set.rec_no(), 2);

    use_draws(6, 0, {{1, 2, 3, 4, 5, 6}, {15, 17, 19, 21, 23, 25}});
    EXPECT_EQ(text_neighbour_numbers(), "");

    // On record 1 the previous draw is the draw itself: 4 and 5 neighbour each other.
    use_draws(6, 0, {{4, 5, 9, 20, 22, 33}, {1, 2, 3, 4, 5, 6}});
    work_set.set_rec_no(1);
    EXPECT_EQ(text_neighbour_numbers(), "04,05,");
    EXPECT_EQ(work_set.rec_no(), 1);
    // Looking for a record before the first must not leave the begin-of-table flag set.
    EXPECT_FALSE(work_set.bof());
}

TEST_F(stats_texts_test, same_tail_groups) {
    // Groups follow the field of their first member, not the digit, and members need not be
    // adjacent: in 5 9 19 15 29 33 the 15 joins 05 across two fields, and 33 stays alone and is
    // dropped.
    const struct {
        std::vector<int32_t> draw;
        std::string expected;
    } cases[] = {
        {{3, 13, 7, 27, 8, 30}, "03,13 | 07,27"},
        {{1, 2, 3, 4, 5, 6}, ""},
        {{1, 11, 21, 31, 2, 12}, "01,11,21,31 | 02,12"},
        {{5, 9, 19, 15, 29, 33}, "05,15 | 09,19,29"},
        {{2, 4, 6, 8, 10, 20}, "10,20"},
    };
    for (const auto& c : cases) {
        current_draw(c.draw);
        EXPECT_EQ(text_same_tail_groups(), c.expected) << c.expected;
    }
}

TEST_F(stats_texts_test, numbers_by_kind) {
    // The seventh value, 5, lies in the extra zone. It is odd and prime but appears in no expected
    // text, so only main numbers are listed.
    use_draws(6, 1, {{1, 17, 9, 16, 33, 2, 5}});
    EXPECT_EQ(current_numbers_by_kind("js"), "1,17,9,33");
    EXPECT_EQ(current_numbers_by_kind("zs"), "1,17,2");  // 1 counts as prime
    EXPECT_EQ(current_numbers_by_kind("ds"), "17,33");   // above (33 - 1) div 2 = 16
    // An unknown kind gives an empty text instead of an error, and the kind is case-sensitive.
    EXPECT_EQ(current_numbers_by_kind("xx"), "");
    EXPECT_EQ(current_numbers_by_kind("JS"), "");
}

TEST_F(stats_texts_test, draws_that_cannot_be_copied_are_range_errors) {
    use_draws(8, 0, {{1, 2, 3, 4, 5, 6, 7, 8}});
    EXPECT_THROW(text_consecutive_runs(), range_error);
    EXPECT_THROW(text_neighbour_numbers(), range_error);
    EXPECT_THROW(text_same_tail_groups(), range_error);
    EXPECT_THROW(current_numbers_by_kind("js"), range_error);
    // 256 is one more than a byte can hold, so here the value is refused, not the length of the
    // draw.
    current_draw({1, 256});
    EXPECT_THROW(text_consecutive_runs(), range_error);
}

// Independent forms of the texts, from plain vectors.
std::string two(int32_t n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Extends j from i while the next number is one higher; j == i means no run. With 3 4 5 10, j
// stops at index 2 and the search resumes at index 3.
std::string runs_of(const std::vector<int32_t>& d) {
    std::vector<std::string> runs;
    std::size_t i = 0;
    while (i < d.size()) {
        std::size_t j = i;
        while (j + 1 < d.size() && d[j + 1] == d[j] + 1) ++j;
        if (j > i) {
            std::string run;
            for (std::size_t m = i; m <= j; ++m) run += (m > i ? "," : "") + two(d[m]);
            runs.push_back(run);
        }
        i = j + 1;
    }
    std::string text;
    for (std::size_t r = 0; r < runs.size(); ++r) text += (r ? " | " : "") + runs[r];
    return text;
}

// Walks the values 1..33 rather than the draw, which gives ascending order and each number once.
std::string neighbours_of(const std::vector<int32_t>& cur, const std::vector<int32_t>& prev) {
    std::string text;
    for (int32_t n = 1; n <= 33; ++n) {
        bool in_current = false, next_to = false;
        for (const int32_t c : cur) in_current = in_current || c == n;
        for (const int32_t p : prev) next_to = next_to || p == n - 1 || p == n + 1;
        if (in_current && next_to) text += two(n) + ",";
    }
    return text;
}

std::string tails_of(const std::vector<int32_t>& d) {
    std::string text;
    std::vector<bool> done(d.size());
    for (std::size_t i = 0; i < d.size(); ++i) {
        // This number was already taken into the group of an earlier one.
        if (done[i]) continue;
        std::string group = two(d[i]);
        int members = 1;
        for (std::size_t j = i + 1; j < d.size(); ++j)
            if (d[j] % 10 == d[i] % 10) {
                done[j] = true;
                group += "," + two(d[j]);
                ++members;
            }
        if (members > 1) text += (text.empty() ? "" : " | ") + group;
    }
    return text;
}

// Numbers are written without a leading zero here, unlike in the other texts.
std::string kind_of(const std::vector<int32_t>& d, bool (*keep)(int32_t)) {
    std::string text;
    for (const int32_t n : d)
        if (keep(n)) text += (text.empty() ? "" : ",") + std::to_string(n);
    return text;
}

TEST_F(stats_texts_test, real_history_matches_independent_texts) {
    use_ssq();
    const int32_t last = work_set.record_count();
    for (int32_t r = 1; r <= last; r += 7) {
        work_set.set_rec_no(r);
        std::vector<int32_t> cur, prev;
        for (int i = 1; i <= 6; ++i) {
            cur.push_back(at(r, i));
            // Record 1 serves as its own predecessor, the rule the routine follows; the walk
            // starts there, so the case is covered.
            prev.push_back(at(r > 1 ? r - 1 : r, i));
        }
        ASSERT_EQ(text_consecutive_runs(), runs_of(cur)) << r;
        ASSERT_EQ(text_neighbour_numbers(), neighbours_of(cur, prev)) << r;
        ASSERT_EQ(text_same_tail_groups(), tails_of(cur)) << r;
        ASSERT_EQ(current_numbers_by_kind("js"), kind_of(cur, [](int32_t n) { return n % 2 == 1; })) << r;
        ASSERT_EQ(current_numbers_by_kind("zs"), kind_of(cur,
                                                         [](int32_t n) {
                                                             if (n < 2) return n == 1;
                                                             // Divisors up to the square root are enough: 25 is
                                                             // rejected at d = 5.
                                                             for (int32_t d = 2; d * d <= n; ++d)
                                                                 if (n % d == 0) return false;
                                                             return true;
                                                         }))
            << r;
        // 17 is the first number above (33 - 1) div 2 = 16.
        ASSERT_EQ(current_numbers_by_kind("ds"), kind_of(cur, [](int32_t n) { return n >= 17; })) << r;
        ASSERT_EQ(work_set.rec_no(), r);
    }
}

}  // namespace
