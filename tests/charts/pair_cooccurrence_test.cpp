// The 相生相克 counts: windows of recent draws and custom ranges, the two lists and their order,
// ranges past 49, and the counts over the real 双色球 history.
#include <gtest/gtest.h>

#include <algorithm>

#include "charts/pair_cooccurrence.h"
#include "store/draw_tables.h"
#include "store/issue_row.h"
#include "support/store/work_set_fixture.h"

namespace {

class pair_cooccurrence : public work_set_fixture {};

TEST_F(pair_cooccurrence, counts_each_draw_once_per_pair_and_symmetrically) {
    use_draws(3, 0, {{1, 2, 3}, {2, 3, 4}, {3, 4, 5}}, 1, 6);
    const pair_counts c = count_pairs(work_set, 3, 1, 6, recent_pair_window(3, 100));
    EXPECT_EQ(c.at(2, 3), 2);
    EXPECT_EQ(c.at(3, 2), 2);
    EXPECT_EQ(c.at(3, 3), 3);  // the diagonal: draws that held the number
    EXPECT_EQ(c.at(1, 5), 0);
    EXPECT_EQ(c.at(6, 6), 0);
    EXPECT_EQ(c.at(0, 1), 0);  // outside the range

    // The newest two draws only.
    const pair_counts recent = count_pairs(work_set, 3, 1, 6, recent_pair_window(3, 2));
    EXPECT_EQ(recent.at(1, 2), 0);
    EXPECT_EQ(recent.at(3, 4), 2);
}

TEST_F(pair_cooccurrence, a_window_larger_than_the_history_counts_every_draw_once) {
    use_draws(3, 0, {{1, 2, 3}, {1, 2, 4}}, 1, 6);
    const pair_counts all = count_pairs(work_set, 3, 1, 6, recent_pair_window(2, 1000));
    EXPECT_EQ(all.at(1, 2), 2);
    EXPECT_EQ(all.at(1, 1), 2);
    EXPECT_EQ(all.at(3, 4), 0);
}

TEST_F(pair_cooccurrence, a_custom_range_ending_before_it_starts_counts_nothing) {
    use_draws(3, 0, {{1, 2, 3}, {1, 2, 4}, {1, 2, 5}}, 1, 6);
    const pair_counts c = count_pairs(work_set, 3, 1, 6, custom_pair_window(3, 1));
    for (int32_t a = 1; a <= 6; ++a)
        for (int32_t b = 1; b <= 6; ++b) EXPECT_EQ(c.at(a, b), 0);
    const pair_lists lists = classify_pairs(c, 6, 1);
    EXPECT_TRUE(lists.sheng.empty());
    EXPECT_EQ(lists.ke.size(), 15u);  // every pair of six numbers

    const pair_counts middle = count_pairs(work_set, 3, 1, 6, custom_pair_window(2, 2));
    EXPECT_EQ(middle.at(1, 4), 1);
    EXPECT_EQ(middle.at(1, 3), 0);
    EXPECT_EQ(middle.at(1, 5), 0);
}

TEST_F(pair_cooccurrence, lists_ordered_by_the_larger_number_then_the_smaller) {
    use_draws(3, 0, {{1, 2, 3}, {1, 2, 3}, {1, 3, 4}}, 1, 4);
    const pair_counts c = count_pairs(work_set, 3, 1, 4, recent_pair_window(3, 3));
    const pair_lists lists = classify_pairs(c, 1, 1);
    EXPECT_EQ(lists.sheng, (std::vector<std::string>{"1:2==>2次", "1:3==>3次", "2:3==>2次"}));
    EXPECT_EQ(lists.ke, (std::vector<std::string>{"2:4==>0次"}));
    // A threshold of 0 lists every pair drawn together at least once as 相生.
    EXPECT_EQ(classify_pairs(c, 0, 0).sheng.size(), 5u);
    EXPECT_EQ(mark_of_pair(7, 6, 1), pair_mark::sheng);
    EXPECT_EQ(mark_of_pair(0, 6, 1), pair_mark::ke);
    EXPECT_EQ(mark_of_pair(6, 6, 1), pair_mark::plain);
}

TEST_F(pair_cooccurrence, ranges_past_49_are_counted_too) {
    use_draws(2, 0, {{50, 80}, {49, 80}}, 1, 80);
    const pair_counts c = count_pairs(work_set, 2, 1, 80, recent_pair_window(2, 2));
    EXPECT_EQ(c.at(50, 80), 1);
    EXPECT_EQ(c.at(80, 80), 2);
}

TEST(pair_window_texts, recent_window_threshold_and_issue_rows) {
    EXPECT_EQ(parse_recent_window("所有", 3493), 3493);
    EXPECT_EQ(parse_recent_window("100", 3493), 100);
    EXPECT_FALSE(parse_recent_window("近百", 10));
    EXPECT_FALSE(parse_recent_window("-5", 10));
    EXPECT_EQ(parse_pair_threshold("6"), 6);
    EXPECT_FALSE(parse_pair_threshold("six"));
}

TEST_F(pair_cooccurrence, real_history_agrees_with_a_plain_count) {
    use_history("ssq.txt", 6, 1, 1, 33);
    const int32_t n = work_set.record_count();
    EXPECT_EQ(row_of_issue(work_set, work_set.row(n).fields[0]), n);
    EXPECT_EQ(row_of_issue(work_set, work_set.row(1).fields[0]), 1);
    EXPECT_EQ(row_of_issue(work_set, 1), 0);
    // A typed issue beyond 32 bits finds nothing, not the row of its lower bits.
    EXPECT_EQ(row_of_issue(work_set, (int64_t{1} << 32) + work_set.row(1).fields[0]), 0);

    const pair_counts c = count_pairs(work_set, 6, 1, 33, recent_pair_window(n, 100));
    int32_t together = 0;
    for (int32_t r = n - 99; r <= n; ++r) {
        const auto& f = work_set.row(r).fields;
        const bool has3 = std::find(f.begin() + 1, f.begin() + 7, 3) != f.begin() + 7;
        const bool has17 = std::find(f.begin() + 1, f.begin() + 7, 17) != f.begin() + 7;
        together += has3 && has17 ? 1 : 0;
    }
    EXPECT_EQ(c.at(3, 17), together);
    // Every draw holds six numbers: the diagonal sums to six per draw.
    int32_t diagonal = 0;
    for (int32_t a = 1; a <= 33; ++a) diagonal += c.at(a, a);
    EXPECT_EQ(diagonal, 600);
    // With the defaults the 相克 list holds exactly the pairs never drawn together.
    const pair_lists lists = classify_pairs(c, 6, 1);
    int32_t never = 0;
    for (int32_t a = 1; a <= 33; ++a)
        for (int32_t b = 1; b < a; ++b) never += c.at(a, b) == 0 ? 1 : 0;
    EXPECT_EQ(static_cast<int32_t>(lists.ke.size()), never);
}

}  // namespace
