// The bar and pie pairs of the count chart and the itemised statistics: which bars, their order,
// labels and marks, and how the bar chart pages.
#include <gtest/gtest.h>

#include "indicators/count_charts.h"
#include "indicators/analysed_table.h"

namespace {

// Each value from low to high once, in rising order, so every count is 1 and a chart over the
// range has high - low + 1 bars. Gives an empty series when low is above high.
std::vector<int32_t> one_of_each(int32_t low, int32_t high) {
    std::vector<int32_t> values;
    for (int32_t v = low; v <= high; ++v) values.push_back(v);
    return values;
}

// The scroll position is a value of the range, not a page number: position 10 starts the page at
// the bar labelled 10.
TEST(count_chart, pages_twenty_bars_with_a_scroll_bar_over_the_range) {
    t_s_dm table;
    const analysed_series s = fill_analysed(table, one_of_each(0, 35));
    const auto counts = count_values(s, 0, 35, {});
    const count_chart_pair pair = count_chart(counts, 0, 35, false, false, true);
    ASSERT_EQ(pair.bars.size(), 36u);
    EXPECT_EQ(pair.scroll_min, 0);
    EXPECT_EQ(pair.scroll_max, 35);
    const bar_page first = page_at(pair, pair.scroll_min);
    // A page is a half-open pair of bar indexes, so last - first is the number of bars shown.
    EXPECT_EQ(first.last - first.first, 20u);
    EXPECT_EQ(pair.bars[first.first].label, "0");
    const bar_page later = page_at(pair, 10);
    EXPECT_EQ(pair.bars[later.first].label, "10");
    EXPECT_EQ(later.last - later.first, 20u);
    // From position 30 only the values 30 to 35 are left, and the page is cut to 6 bars.
    EXPECT_EQ(page_at(pair, 30).last - page_at(pair, 30).first, 6u);  // the end of the range

    // The fourth argument puts all bars on one page. Equal scroll bounds mean that there is
    // nothing to scroll.
    const count_chart_pair whole = count_chart(counts, 0, 35, true, false, true);
    EXPECT_EQ(whole.scroll_min, whole.scroll_max);
    EXPECT_EQ(page_at(whole, 0).last - page_at(whole, 0).first, 36u);
}

// Guards the step from scroll position to bar index. The range starts at 21, so position 22 is
// index 22 - 21 = 1; using the position itself as the index would start the page at value 43.
TEST(count_chart, a_page_is_twenty_bars_wherever_the_range_starts) {
    t_s_dm table;
    const analysed_series s = fill_analysed(table, one_of_each(21, 80));
    const count_chart_pair pair = count_chart(count_values(s, 21, 80, {}), 21, 80, false, false, false);
    EXPECT_EQ(pair.scroll_min, 21);
    EXPECT_EQ(pair.scroll_max, 80);
    const bar_page p = page_at(pair, 22);
    EXPECT_EQ(pair.bars[p.first].label, "22");
    EXPECT_EQ(p.last - p.first, 20u);
}

// The values 0 to 3 occur 1, 3, 2 and 4 times, so the falling order is 3, 1, 2, 0. count_values is
// given the order, and count_chart must keep it rather than go back to the order of values.
TEST(count_chart, descending_order_puts_the_most_frequent_value_first) {
    t_s_dm table;
    const analysed_series s = fill_analysed(table, {0, 1, 1, 2, 3, 3, 3, 2, 1, 3});
    const auto counts = count_values(s, 0, 3, {.order = count_order::descending});
    const count_chart_pair pair = count_chart(counts, 0, 3, false, false, true);
    ASSERT_EQ(pair.bars.size(), 4u);
    EXPECT_EQ(pair.bars[0].label, "3");
    EXPECT_EQ(pair.bars[0].count, 4);
    EXPECT_EQ(pair.bars[1].label, "1");
    EXPECT_EQ(pair.scroll_min, pair.scroll_max);  // one page holds the four
}

// Shares are taken of all 8 draws: 3 / 8 is 37.5%, 1 / 8 is 12.5%, and 4 / 8 is written as 50%
// without a decimal. A slice mark puts the bar's label in front of the count or share.
TEST(count_chart, marks_show_counts_or_shares) {
    t_s_dm table;
    const analysed_series s = fill_analysed(table, {1, 1, 1, 2, 3, 3, 3, 3});
    const count_chart_pair counts = count_chart(count_values(s, 1, 3, {}), 1, 3, false, false, true);
    EXPECT_EQ(bar_mark(counts, counts.bars[0]), "3");
    EXPECT_EQ(slice_mark(counts, counts.bars[1]), "2 1");
    const count_chart_pair shares = count_chart(count_values(s, 1, 3, {}), 1, 3, false, true, true);
    EXPECT_EQ(bar_mark(shares, shares.bars[0]), "37.5%");
    EXPECT_EQ(bar_mark(shares, shares.bars[2]), "50%");
    EXPECT_EQ(slice_mark(shares, shares.bars[1]), "2 12.5%");
}

// The chart takes its bars from the statistics' classes, so a class is labelled by its name and
// not by the values in it. Of 1 to 9, five are odd.
TEST(itemised_chart, labels_the_classes_of_the_classification) {
    t_s_dm table;
    const analysed_series s = fill_analysed(table, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    const count_chart_pair parity =
        itemised_chart(build_itemised_stats(s, 1, 9, {.kind = itemised_kind::odd_even}), false, true);
    ASSERT_EQ(parity.bars.size(), 2u);
    EXPECT_EQ(parity.bars[0].label, "奇");
    EXPECT_EQ(parity.bars[0].count, 5);
    // Zones are numbered from 1, which is also where the scroll range starts. The zone count is
    // passed as text, as typed in a dialog.
    const count_chart_pair zones =
        itemised_chart(build_itemised_stats(s, 1, 9, {.kind = itemised_kind::zones, .zone_count = "3"}), false, true);
    ASSERT_EQ(zones.bars.size(), 3u);
    EXPECT_EQ(zones.bars[2].label, "3区");
    EXPECT_EQ(zones.scroll_min, 1);
    // The nine values leave only the remainders 1 to 9, yet all 30 classes get a bar. Remainders
    // count from 0, so the last bar and the scroll range end at 29.
    const count_chart_pair rests = itemised_chart(
        build_itemised_stats(s, 1, 9, {.kind = itemised_kind::remainders, .divisor = "30"}), false, true);
    EXPECT_EQ(rests.bars.size(), 30u);
    EXPECT_EQ(rests.scroll_max, 29);
    EXPECT_EQ(rests.bars[29].label, "余29");
}

// Both end issues are counted, so the label is the distance plus 1: from 2024001 to 2024010 gives
// 9 + 1 = 10. Bounds in the wrong order are not swapped or refused: 2024006 to 2024004 gives -2 +
// 1 = -1.
TEST(count_chart, range_label_counts_the_draws_between_the_two_issues) {
    t_s_dm table;
    const analysed_series s = fill_analysed(table, one_of_each(0, 19), 2024001);
    EXPECT_EQ(range_draws_label(s, "2024001", "2024010"), "共10期");
    EXPECT_EQ(range_draws_label(s, "2024005", "2024005"), "共1期");
    EXPECT_EQ(range_draws_label(s, "2024006", "2024004"), "共-1期");
    // The choice "所有" stands for the full series, here its 20 draws.
    EXPECT_EQ(near_draws(s, "所有"), 20);
    EXPECT_EQ(near_draw_choices().front(), "5");
    EXPECT_EQ(near_draw_choices().back(), "所有");
}

}  // namespace
