// The 综合形态 grid: its columns and headers per mode, the gaps, the pattern values of every choice,
// the divisor of "除 N 余数", and the whole grid over the real 双色球 history.
#include <gtest/gtest.h>

#include <numeric>
#include <sstream>

#include "charts/combined_pattern.h"
#include "store/draw_tables.h"
#include "store/tdm_record.h"
#include "support/store/work_set_fixture.h"

namespace {

// Sets the two counts and leaves any other field of the shape at its initial value.
pattern_draw_shape shape_of(int32_t main_count, int32_t extra_count) {
    pattern_draw_shape shape;
    shape.main_count = main_count;
    shape.extra_count = extra_count;
    return shape;
}

TEST(combined_pattern, gaps_of_a_draw_and_their_text_in_both_modes) {
    const std::vector<int32_t> gaps = draw_gaps({1, 5, 6, 20, 28, 33}, 1, 33);
    // A gap counts the numbers strictly between two neighbours: 6 to 20 gives 20 - 6 - 1 = 13. The
    // sixth is the wrap-around, (33 - 33) + (1 - 1) = 0, so there are as many gaps as numbers.
    EXPECT_EQ(gaps, (std::vector<int32_t>{3, 0, 13, 7, 4, 0}));
    EXPECT_EQ(gap_text(gaps, false), "03 00 13 07 04 00 ");
    // Tail mode keeps the last digit, 13 becoming 3, and pads it with two spaces, so an entry
    // takes three characters in both modes.
    EXPECT_EQ(gap_text(gaps, true), "3  0  3  7  4  0  ");
    // The wrap-around gap counts the numbers past the last and before the first.
    EXPECT_EQ(draw_gaps({3, 9}, 1, 33).back(), (33 - 9) + (3 - 1));
}

TEST(combined_pattern, headers_per_mode_and_extra_count) {
    const auto tail = combined_pattern_headers(shape_of(6, 1), true);
    // Six red tails, one blue tail, three text columns (issue, numbers, gaps) and six gap tails
    // make 16. The reds start at index 2, so the blue tail is at 2 + 6 = 8 and the gap text
    // follows at 9.
    ASSERT_EQ(tail.size(), 6u + 1u + 3u + 6u);
    EXPECT_EQ(tail[2], "红号1尾");
    EXPECT_EQ(tail[7], "红号6尾");
    EXPECT_EQ(tail[8], "蓝号尾");
    EXPECT_EQ(tail[9], "间隔数的尾");
    EXPECT_EQ(tail[10], "红号间1尾");

    // Five reds fill indices 2 to 6 and the two blues 7 and 8. With two extras their headers are
    // numbered, with one the number is left out.
    const auto two = combined_pattern_headers(shape_of(5, 2), true);
    EXPECT_EQ(two[7], "蓝号1尾");
    EXPECT_EQ(two[8], "蓝号2尾");
    EXPECT_EQ(two[9], "间隔数的尾");

    // Without tail mode the blue has no pattern column: six reds, six gaps and the three text
    // columns make 15, and the gap text moves from 9 to 8.
    const auto plain = combined_pattern_headers(shape_of(6, 1), false);
    ASSERT_EQ(plain.size(), 2u * 6u + 3u);
    EXPECT_EQ(plain[7], "红号6");
    EXPECT_EQ(plain[8], "间隔数");
    EXPECT_EQ(plain[9], "红号间1");
}

struct value_case {
    pattern_kind kind;
    bool tail;
    int32_t x;
    const char* expected;
};

TEST(combined_pattern, pattern_values_of_every_choice) {
    // 1..33 splits into 1..16 | 17..33 and 1..11 | 12..22 | 23..33.
    const pattern_bounds bounds = pattern_bounds_of(1, 33);
    EXPECT_EQ(bounds.half, 16);
    EXPECT_EQ(bounds.third_low, 11);
    EXPECT_EQ(bounds.third_high, 22);
    // Whole numbers are compared with the bounds above, tails with cuts of their own: tail 4 is
    // small and 5 is big, while tails 2, 3 and 9 give 0, 1 and 2. Odd and prime give 0, even and
    // composite 1. Here 1 counts as prime and 0 as composite, so 31 gives 0 by its tail 1, while
    // 19, itself a prime, gives 1 by its tail 9.
    const value_case cases[] = {
        {pattern_kind::big_small, false, 16, "0"},
        {pattern_kind::big_small, false, 17, "1"},
        {pattern_kind::big_small, true, 14, "0"},
        {pattern_kind::big_small, true, 25, "1"},
        {pattern_kind::big_mid_small, false, 11, "0"},
        {pattern_kind::big_mid_small, false, 12, "1"},
        {pattern_kind::big_mid_small, false, 23, "2"},
        {pattern_kind::big_mid_small, true, 32, "0"},
        {pattern_kind::big_mid_small, true, 13, "1"},
        {pattern_kind::big_mid_small, true, 29, "2"},
        {pattern_kind::odd_even, false, 7, "0"},
        {pattern_kind::odd_even, true, 30, "1"},
        {pattern_kind::prime_composite, false, 1, "0"},
        {pattern_kind::prime_composite, false, 0, "1"},
        {pattern_kind::prime_composite, false, 31, "0"},
        {pattern_kind::prime_composite, true, 31, "0"},
        {pattern_kind::prime_composite, true, 19, "1"},
        {pattern_kind::prime_composite, true, 20, "1"},
        {pattern_kind::mod3, false, 14, "2"},
        {pattern_kind::mod3, true, 14, "1"},
        {pattern_kind::mod4, false, 15, "3"},
        {pattern_kind::mod5, true, 29, "4"},
    };
    for (const value_case& c : cases) {
        pattern_options options;
        options.kind = c.kind;
        options.tail_mode = c.tail;
        EXPECT_EQ(pattern_value(c.x, options, bounds), c.expected)
            << static_cast<int>(c.kind) << " tail " << c.tail << " x " << c.x;
    }
    // The second field is the divisor: 26 = 2 * 9 + 8. With both flags off the whole number is
    // divided, not its tail 6.
    pattern_options by_n{pattern_kind::mod_n, 9, false, false};
    EXPECT_EQ(pattern_value(26, by_n, bounds), "8");
}

TEST(combined_pattern, divisor_must_be_a_whole_number_of_at_least_one) {
    EXPECT_EQ(parse_pattern_divisor("6"), 6);
    EXPECT_EQ(parse_pattern_divisor(" 12 "), 12);
    EXPECT_EQ(parse_pattern_divisor("1"), 1);
    // Rejected text comes back as a result that tests false, and a number with anything but blanks
    // behind it, such as 6a, is rejected as a whole rather than cut to 6.
    for (const char* bad : {"0", "-3", "", "abc", "6a", "3.5"}) EXPECT_FALSE(parse_pattern_divisor(bad)) << bad;
}

TEST(combined_pattern, every_value_a_divisor_can_give_has_a_colour_of_its_own) {
    // j starts past i, so a pair is compared once and no colour is compared with itself.
    for (std::size_t i = 0; i < pattern_value_colors.size(); ++i)
        for (std::size_t j = i + 1; j < pattern_value_colors.size(); ++j)
            EXPECT_NE(pattern_value_colors[i], pattern_value_colors[j]) << i << " " << j;
    EXPECT_EQ(pattern_value_colors[0], rgb(166, 202, 240));
    EXPECT_EQ(pattern_value_colors[5], rgb(0, 255, 0));
}

// The tests above hand numbers straight to the functions; those below go through
// build_combined_pattern, which takes its draws from work_set, so they need a fixture that fills
// it.
class combined_pattern_grid : public work_set_fixture {};

TEST_F(combined_pattern_grid, without_tail_mode_extras_show_in_the_numbers_only) {
    use_draws(6, 1, {{1, 5, 6, 20, 28, 33, 7}, {3, 8, 15, 21, 26, 31, 16}});
    pattern_options options;
    options.tail_mode = false;
    const combined_pattern_table t = build_combined_pattern(work_set, shape_of(6, 1), options);
    ASSERT_EQ(t.headers.size(), 15u);
    ASSERT_EQ(t.columns.size(), 15u);
    ASSERT_EQ(t.rows.size(), 2u);
    EXPECT_EQ(t.rows[1][1], "03 08 15 21 26 31 -16 ");
    // Columns 0 and 1 hold the issue and the numbers, 2 to 7 the six positions, 8 the gap text and
    // 9 to 14 the values of the gaps.
    EXPECT_EQ(t.gap_text_column, 8);
    EXPECT_EQ(t.columns[7], pattern_column::position);
    EXPECT_EQ(t.columns[8], pattern_column::gap_text);
    EXPECT_EQ(t.rows[0][8], "03 00 13 07 04 00 ");
    // 大小 of 31 (position 6) and of the last gap, 0.
    EXPECT_EQ(t.rows[1][7], "1");
    EXPECT_EQ(t.rows[0][14], "0");
}

TEST_F(combined_pattern_grid, tail_mode_adds_the_extra_positions_and_the_forecast_row_is_named) {
    use_draws(6, 1, {{1, 5, 6, 20, 28, 33, 7}, {3, 8, 15, 21, 26, 31, 16}});
    // Rows of work_set count from 1 and rows of the table from 0, so the second draw becomes the
    // forecast row and shows up as rows[1].
    work_set.row(2).fields[0] = forecast_issue;
    // tail_mode is not set here; the 16 columns expected below rest on its being on by default.
    pattern_options options;
    options.kind = pattern_kind::odd_even;
    const combined_pattern_table t = build_combined_pattern(work_set, shape_of(6, 1), options);
    ASSERT_EQ(t.columns.size(), 6u + 1u + 3u + 6u);
    EXPECT_EQ(t.rows[0][0], "1");
    EXPECT_EQ(t.rows[1][0], "预测区");
    EXPECT_EQ(t.rows[0][8], "0");  // the blue 07 is odd
    EXPECT_EQ(t.rows[0][9], "3  0  3  7  4  0  ");
}

TEST_F(combined_pattern_grid, hiding_the_gaps_empties_their_text_only) {
    use_draws(6, 1, {{1, 5, 6, 20, 28, 33, 7}});
    pattern_options options;
    options.hide_gaps = true;
    const combined_pattern_table t = build_combined_pattern(work_set, shape_of(6, 1), options);
    // The column stays in place with an empty text, so the column indices are the same whether the
    // gaps are shown or hidden.
    EXPECT_EQ(t.rows[0][t.gap_text_column], "");
    EXPECT_EQ(t.rows[0][static_cast<std::size_t>(t.gap_text_column) + 1], "0");  // gap 3: its tail is below 5
    EXPECT_EQ(t.rows[0].size(), t.columns.size());
}

TEST_F(combined_pattern_grid, whole_history_of_the_double_colour_ball) {
    use_history("ssq.txt", 6, 1, 1, 33);
    pattern_options options;
    options.tail_mode = false;
    options.kind = pattern_kind::mod3;
    const combined_pattern_table t = build_combined_pattern(work_set, shape_of(6, 1), options);
    ASSERT_EQ(static_cast<int32_t>(t.rows.size()), work_set.record_count());
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
        const auto& row = t.rows[r];
        ASSERT_EQ(row.size(), 15u);
        EXPECT_EQ(row[0], std::to_string(work_set.row(static_cast<int32_t>(r) + 1).fields[0]));
        // The numbers are ascending, so the gaps with the wrap-around fill the other 27 numbers.
        std::istringstream gaps(row[8]);
        int32_t sum = 0;
        // The stream reads decimal, so a padded entry such as 08 gives 8. For 1 5 6 20 28 33 the
        // sum is 3 + 0 + 13 + 7 + 4 + 0 = 27.
        for (int32_t g = 0; gaps >> g;) sum += g;
        EXPECT_EQ(sum, 33 - 6) << row[0];
        // The issue, the numbers and the gap text at 8 are free text; the other columns are
        // remainders by 3 and so lie in 0 to 2.
        for (std::size_t c = 2; c < row.size(); ++c) {
            if (c == 8) continue;
            EXPECT_TRUE(row[c] == "0" || row[c] == "1" || row[c] == "2") << row[0] << " col " << c;
        }
    }
}

}  // namespace
