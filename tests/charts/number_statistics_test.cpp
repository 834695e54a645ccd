// The counts of the statistics page: recent and custom ranges, appearances and absences, the
// orders, the labels, and the counts over the real 双色球 history.
#include <gtest/gtest.h>

#include <numeric>

#include "charts/number_statistics.h"
#include "store/draw_tables.h"
#include "support/store/work_set_fixture.h"

namespace {

class number_statistics : public work_set_fixture {
protected:
    // Four 3-number draws of the numbers 1..6, issues 1..4; 6 is never drawn.
    void use_small() { use_draws(3, 0, {{1, 2, 3}, {1, 4, 5}, {2, 3, 4}, {1, 2, 5}}, 1, 6); }
    static std::vector<int32_t> appearances(const std::vector<number_tally>& t) {
        std::vector<int32_t> v;
        for (const number_tally& x : t) v.push_back(x.appearances);
        return v;
    }
    static std::vector<int32_t> numbers(const std::vector<number_tally>& t) {
        std::vector<int32_t> v;
        for (const number_tally& x : t) v.push_back(x.number);
        return v;
    }
};

TEST_F(number_statistics, recent_ranges_count_back_from_the_newest_draw) {
    use_small();
    const auto all = recent_statistics_range("所有", 4);
    ASSERT_TRUE(all);
    const auto tallies = tally_main_numbers(work_set, *all);
    EXPECT_EQ(appearances(tallies), (std::vector<int32_t>{3, 3, 2, 2, 2, 0}));
    // A range longer than the history counts from the first draw on.
    EXPECT_EQ(appearances(tally_main_numbers(work_set, *recent_statistics_range("100", 4))), appearances(tallies));
    EXPECT_EQ(appearances(tally_main_numbers(work_set, *recent_statistics_range("2", 4))),
              (std::vector<int32_t>{1, 2, 1, 1, 1, 0}));
    // Absences from the end row; an absent number counts back as far as it never appears (0).
    std::vector<int32_t> absence;
    for (const number_tally& t : tallies) absence.push_back(t.absence);
    EXPECT_EQ(absence, (std::vector<int32_t>{0, 0, 1, 1, 0, 0}));
    EXPECT_EQ(work_set.rec_no(), 4);
    EXPECT_FALSE(recent_statistics_range("近百", 4));
}

TEST_F(number_statistics, custom_ranges_and_their_count_text) {
    use_small();
    const auto middle = custom_statistics_range(work_set, "2", "3");
    ASSERT_TRUE(middle);
    EXPECT_EQ(custom_range_text(*middle), "共2期");
    const auto tallies = tally_main_numbers(work_set, *middle);
    EXPECT_EQ(appearances(tallies), (std::vector<int32_t>{1, 1, 1, 2, 1, 0}));
    EXPECT_EQ(tallies[0].absence, 1);  // measured from issue 3, the range's end
    EXPECT_EQ(work_set.rec_no(), 3);   // the statistics leave the cursor on the end row
    // An end before the start counts nothing.
    const auto backwards = custom_statistics_range(work_set, "4", "2");
    ASSERT_TRUE(backwards);
    EXPECT_EQ(custom_range_text(*backwards), "共-1期");
    EXPECT_EQ(appearances(tally_main_numbers(work_set, *backwards)), std::vector<int32_t>(6, 0));
    EXPECT_EQ(custom_range_text(*custom_statistics_range(work_set, "3", "2")), "共0期");
    EXPECT_FALSE(custom_statistics_range(work_set, "9", "2"));
}

TEST_F(number_statistics, orders_keep_equal_counts_in_number_order) {
    use_small();
    const auto tallies = tally_main_numbers(work_set, *recent_statistics_range("所有", 4));
    EXPECT_EQ(numbers(ordered_tallies(tallies, tally_order::by_number)), (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(numbers(ordered_tallies(tallies, tally_order::by_appearances)), (std::vector<int32_t>{6, 3, 4, 5, 1, 2}));
    EXPECT_EQ(numbers(ordered_tallies(tallies, tally_order::by_absence)), (std::vector<int32_t>{1, 2, 5, 6, 3, 4}));
}

TEST_F(number_statistics, extra_remainders_count_the_extra_numbers_of_the_range) {
    use_draws(2, 2, {{1, 2, 3, 4}, {1, 2, 5, 12}, {3, 4, 6, 9}}, 1, 12, 12);
    const extra_remainders r = count_extra_remainders(work_set, *recent_statistics_range("2", 3), 2, 2);
    EXPECT_EQ(r.numbers, 4);
    EXPECT_EQ(r.by3, (std::array<int32_t, 3>{3, 0, 1}));
    EXPECT_EQ(r.by4, (std::array<int32_t, 4>{1, 2, 1, 0}));
    EXPECT_EQ(r.by5, (std::array<int32_t, 5>{1, 1, 1, 0, 1}));
    EXPECT_EQ(count_extra_remainders(work_set, {3, 0}, 2, 2).numbers, 0);
}

TEST(number_statistics_labels, two_digits_for_lotto_types_and_percentages) {
    EXPECT_EQ(tally_label(1, true), "01");
    EXPECT_EQ(tally_label(1, false), "1");
    EXPECT_EQ(tally_label(0, false), "0");
    EXPECT_EQ(tally_percent(1, 8), "12.5%");
    EXPECT_EQ(tally_percent(1, 3), "33.33%");
    EXPECT_EQ(tally_percent(2, 2), "100%");
    EXPECT_EQ(tally_percent(0, 0), "0%");
}

TEST_F(number_statistics, real_history_counts_every_drawn_number) {
    use_history("ssq.txt", 6, 1, 1, 33);
    const int32_t r = work_set.record_count();
    const auto tallies = tally_main_numbers(work_set, *recent_statistics_range("所有", r));
    ASSERT_EQ(tallies.size(), 33u);
    int64_t sum = 0;
    for (const number_tally& t : tallies) {
        sum += t.appearances;
        EXPECT_GT(t.appearances, 0);
    }
    EXPECT_EQ(sum, int64_t{6} * r);
    // Six numbers of the newest draw have no absence.
    EXPECT_EQ(std::count_if(tallies.begin(), tallies.end(), [](const number_tally& t) { return t.absence == 0; }), 6);
    const auto recent = tally_main_numbers(work_set, *recent_statistics_range("100", r));
    EXPECT_EQ(std::accumulate(recent.begin(), recent.end(), 0,
                              [](int a, const number_tally& t) { return a + t.appearances; }),
              600);
}

}  // namespace
