// The blue-number and second-zone filters: each built-in condition on a small history whose values
// are known, the tolerance and its total range, the means in exact tenths, the custom conditions,
// and the pairs the second-zone page forms with optional and fixed numbers.
#include <string>
#include <vector>

#include "combination/blue_filter.h"
#include "combination/decimal_tenths.h"
#include "combination/second_zone_filter.h"
#include "combination_fixture.h"
#include "store/draw_tables.h"
#include "platform/errors.h"

namespace {

// Vectors of different element types have no operator==, so the bytes are widened to compare
// directly with the int vectors that range() and the expectations build.
std::vector<int> ints(const std::vector<uint8_t>& v) { return {v.begin(), v.end()}; }
// Both ends are included: range(1, 16) holds 16 numbers, and a from above to gives an empty
// vector.
std::vector<int> range(int from, int to) {
    std::vector<int> out;
    for (int i = from; i <= to; ++i) out.push_back(i);
    return out;
}

// A tie goes down: 11 / 4 = 2.75 lies midway between 27 and 28 tenths and gives 27, where rounding
// ties to even would give 28. Past the middle it goes up: 20 / 3 = 6.67 gives 67.
TEST(decimal_tenths, means_round_to_the_nearest_tenth_with_halves_down) {
    struct row {
        int64_t sum, n, tenths;
    };
    for (const row& r : {row{11, 4, 27}, row{9, 4, 22}, row{10, 4, 25}, row{20, 3, 67}, row{19, 3, 63}, row{13, 2, 65},
                         row{0, 10, 0}, row{1, 3, 3}, row{7, 5, 14}})
        EXPECT_EQ(mean_tenths(r.sum, r.n), r.tenths) << r.sum << "/" << r.n;
}

// A text between two tenths yields both neighbours: 2.75 is 27.5 tenths, so ceil is 28 and floor
// is 27. For -1.25 the ceil is -12, the one nearer to zero. A text that falls on a tenth gives the
// same number twice.
TEST(decimal_tenths, bounds_read_as_decimals_in_tenths) {
    struct row {
        const char* text;
        int64_t ceil, floor;
    };
    for (const row& r : {row{"6.7", 67, 67}, row{" 5 ", 50, 50}, row{"2.75", 28, 27}, row{"-1.25", -12, -13},
                         row{".5", 5, 5}, row{"1e1", 100, 100}, row{"0", 0, 0}, row{"16", 160, 160}}) {
        const decimal_bound b = parse_decimal_bound(r.text);
        EXPECT_EQ(b.ceil_tenths, r.ceil) << r.text;
        EXPECT_EQ(b.floor_tenths, r.floor) << r.text;
    }
    // The whole text has to be one number. An exponent is accepted above in 1e1, so "e5" and "1e"
    // are refused for the half they lack, and "5-" is not read as 5.
    for (const char* bad : {"", "abc", "1.2.3", "5-", "e5", "1e"})
        EXPECT_THROW(parse_decimal_bound(bad), conversion_error) << bad;
    EXPECT_EQ(shortest_decimal(parse_decimal_bound("6.5").value), "6.5");
    EXPECT_EQ(shortest_decimal(5.0), "5");
}

// blues() also records the highest blue number, which run() and mean() pass on, so it comes before
// them whenever that is not 16. Ticks, value sets and bounds stay in page and sets from one run()
// to the next; a test has to untick a condition before it looks at another one alone.
class blue_filter_test : public combination_fixture {
protected:
    // Draws of 6 + 1 with the given blue numbers, oldest first.
    void blues(const std::vector<int32_t>& extras, int extra_max = 16) {
        std::vector<std::vector<int32_t>> draws;
        // The six main numbers are the same in each draw, so whatever a history-based condition
        // finds comes from the seventh number.
        for (const int32_t e : extras) draws.push_back({1, 2, 3, 4, 5, 6, e});
        use_draws(6, 1, draws, 1, 33, extra_max);
        extra_max_ = extra_max;
    }
    // An error text fails the test here without stopping it, so a test that expects an error calls
    // run_blue_filter itself. The custom conditions are read from the process-wide
    // blue_indicator_conds.
    std::vector<int> run() {
        const blue_run_outcome out = run_blue_filter(page, sets, blue_indicator_conds, work_set, 6, extra_max_);
        EXPECT_EQ(out.error, "");
        return ints(out.passing);
    }
    void mean(int i, const std::string& from, const std::string& to) {
        // Ticking writes default bounds, so it has to come before the two texts are set; the other
        // way round the caller's bounds would be lost.
        page.set_mean(i, true, extra_max_);
        page.means[static_cast<std::size_t>(i)].from = from;
        page.means[static_cast<std::size_t>(i)].to = to;
    }

    blue_page_state page;
    textra_value_sets sets;
    int extra_max_ = 16;
};

TEST_F(blue_filter_test, the_choice_conditions_split_the_numbers) {
    blues({3, 9});
    EXPECT_EQ(run(), range(1, 16));
    page.set_choice(0, true);  // 奇数
    EXPECT_EQ(run(), (std::vector<int>{1, 3, 5, 7, 9, 11, 13, 15}));
    // Ticked conditions apply together. With this one left on, the next run would give only the
    // numbers that are both odd and prime.
    page.set_choice(0, false);
    page.set_choice(1, true);  // 质数, 1 counted as prime
    EXPECT_EQ(run(), (std::vector<int>{1, 2, 3, 5, 7, 11, 13}));
    page.set_choice(1, false);
    page.set_choice(2, true);  // 小数区
    EXPECT_EQ(run(), range(1, 8));
    page.choices[2].choice = 1;  // 大数区
    EXPECT_EQ(run(), range(9, 16));
    // The border follows the highest number: the lower part ends at 8 for 16 and at 7, the whole
    // part of 15 / 2, for 15.
    blues({3, 9}, 15);
    page.choices[2].choice = 0;
    EXPECT_EQ(run(), range(1, 7));
}

TEST_F(blue_filter_test, value_sets_test_remainders_amplitude_and_omission) {
    blues({5, 2, 7, 2, 9});  // newest 9; omissions: 9 -> 0, 2 -> 1, 7 -> 2, 5 -> 4, others 5
    page.set_value_set(0, true);
    EXPECT_EQ(run(), range(1, 16)) << "an empty set restricts nothing";
    // Remainder by 3: the value 0 leaves the multiples of 3 up to 16.
    sets[0] = {0};
    EXPECT_EQ(run(), (std::vector<int>{3, 6, 9, 12, 15}));
    page.set_value_set(0, false);
    page.set_value_set(3, true);
    sets[3] = {0, 2};  // |n - 9|
    EXPECT_EQ(run(), (std::vector<int>{7, 9, 11}));
    page.set_value_set(3, false);
    page.set_value_set(4, true);
    // Only the latest appearance counts: 2 came in the second and fourth draws, which makes its
    // omission 1 and not 3.
    sets[4] = {0, 1, 4};
    EXPECT_EQ(run(), (std::vector<int>{2, 5, 9}));
    // Four different numbers were drawn, so the other 12 of the 16 never came, and each of them
    // has the number of draws, 5, as its omission.
    sets[4] = {5};
    EXPECT_EQ(run().size(), 12u);
}

TEST_F(blue_filter_test, means_count_in_tenths_and_include_their_bounds) {
    blues({8});
    mean(0, "5", "6");  // (8 + n) / 2
    // n = 2 gives exactly 5.0 and n = 4 exactly 6.0, so both bounds belong to the range.
    EXPECT_EQ(run(), (std::vector<int>{2, 3, 4}));
    page.set_mean(0, false, 16);

    blues({1, 2, 3});  // four-draw mean of n = 5: 11 / 4 = 2.75 -> 2.7
    mean(2, "2.7", "2.7");
    EXPECT_EQ(run(), (std::vector<int>{5}));
    // The 2.7 of n = 5 now lies under the lower bound, and n = 7 gives 13 / 4 = 3.25, which is
    // above 3.
    mean(2, "2.8", "3");
    EXPECT_EQ(run(), (std::vector<int>{6}));  // 12 / 4 = 3.0

    blues({4});  // ten-draw mean with one real draw: still divided by 10
    page.set_mean(2, false, 16);
    // (4 + 6) / 10 = 1.0, while n = 5 gives 0.9 and n = 7 gives 1.1. Dividing by the two numbers
    // really present would let quite different ones pass.
    mean(4, "1", "1");
    EXPECT_EQ(run(), (std::vector<int>{6}));
    page.set_mean(4, false, 16);
    blues({9, 11});  // three-draw mean: (20 + n) / 3; 6.7 -> n = 0 no; n = 1: 7.0
    mean(1, "6.3", "6.7");
    EXPECT_EQ(run(), std::vector<int>{}) << "19/3 = 6.3 needs n = -1";
    // Raising the upper bound lets in n = 1 with 21 / 3 = 7.0; n = 2 gives 7.3 and stays out.
    mean(1, "6.3", "7.0");
    EXPECT_EQ(run(), (std::vector<int>{1}));
}

TEST_F(blue_filter_test, a_mean_ticked_gets_default_bounds_and_loses_them_unticked) {
    // Set ahead of the tick so that the last check has something to find cleared.
    page.means[1].tolerance = true;
    page.set_mean(1, true, 16);
    EXPECT_EQ(page.means[1].from, "1");
    EXPECT_EQ(page.means[1].to, "16");
    page.set_mean(1, false, 16);
    EXPECT_EQ(page.means[1].from, "");
    EXPECT_FALSE(page.means[1].tolerance);
}

TEST_F(blue_filter_test, tolerated_failures_pass_only_within_the_total_range) {
    blues({3});
    // n = 2 fails 奇数 and 大数区; both tolerated.
    page.set_choice(0, true);
    page.set_choice(2, true);
    page.choices[2].choice = 1;
    page.choices[0].tolerance = page.choices[2].tolerance = true;
    // Runs the filter anew at each call, so it sees the tolerance and total settings of that
    // moment.
    const auto has_2 = [&] {
        const std::vector<int> r = run();
        return std::find(r.begin(), r.end(), 2) != r.end();
    };
    EXPECT_FALSE(has_2()) << "without the total box a tolerated failure still fails";
    page.total = {true, "0", "3"};
    EXPECT_TRUE(has_2());
    // Number 2 has two failures, one more than the upper bound.
    page.total = {true, "0", "1"};
    EXPECT_FALSE(has_2());
    page.choices[0].tolerance = false;
    page.total = {true, "0", "3"};
    EXPECT_FALSE(has_2()) << "a failure without 容错 ends the number";
}

TEST_F(blue_filter_test, custom_conditions_and_bad_texts) {
    blues({3, 4});
    blue_indicator_conds.append(indicator("f_num1%4", {1}));
    EXPECT_EQ(run(), (std::vector<int>{1, 5, 9, 13}));
    blue_indicator_conds[1].tolerance = 1;
    // A range of 1 to 1 asks for exactly one failure. The numbers that meet the only condition
    // have none and drop out, which turns the earlier result into its complement.
    page.total = {true, "1", "1"};
    EXPECT_EQ(run(), (std::vector<int>{2, 3, 4, 6, 7, 8, 10, 11, 12, 14, 15, 16}));

    blue_indicator_conds.append(indicator("f_num1+", {1}));
    EXPECT_EQ(run_blue_filter(page, sets, blue_indicator_conds, work_set, 6, 16).error, "第2条自定义指标有误,请修正好");
    // Lowering the count drops the faulty second condition and keeps the first.
    blue_indicator_conds.count = 1;

    mean(0, "x", "5");
    EXPECT_THROW(run_blue_filter(page, sets, blue_indicator_conds, work_set, 6, 16), conversion_error);
    page.set_mean(0, false, 16);
    // The total box is still ticked, so its empty upper bound has to be read as a number, and that
    // throws.
    page.total.to = "";
    EXPECT_THROW(run_blue_filter(page, sets, blue_indicator_conds, work_set, 6, 16), conversion_error);
    EXPECT_EQ(work_set.record_count(), 2) << "work_set never holds a test row";
}

TEST(blue_filter_texts, result_lines_and_label) {
    EXPECT_EQ(blue_run_line(7), "07");
    EXPECT_EQ(blue_result_label(16), "过滤结果：共16个");
}

std::vector<std::string> pair_texts(const std::vector<textra_result>& pairs) {
    std::vector<std::string> out;
    for (const textra_result& p : pairs) out.push_back(pair_entry_text(p, 2));
    return out;
}

TEST(second_zone_pairs, optional_and_fixed_numbers_give_the_pairs_in_order) {
    const std::vector<uint8_t> twelve{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const auto all = candidate_pairs(twelve, {});
    // C(12,2) = 12 x 11 / 2 = 66.
    ASSERT_EQ(all.size(), 66u);
    EXPECT_EQ(pair_texts(all).front(), "01-02");
    EXPECT_EQ(pair_texts(all)[1], "01-03");
    // 01 has eleven partners, at indexes 0 to 10, so the pairs that begin with 02 start at index
    // 11.
    EXPECT_EQ(pair_texts(all)[11], "02-03");
    EXPECT_EQ(pair_texts(all).back(), "11-12");

    // A fixed number goes with each other optional one, never with itself, and the smaller of the
    // two stands first whichever is fixed.
    EXPECT_EQ(pair_texts(candidate_pairs(twelve, {5})),
              (std::vector<std::string>{"01-05", "02-05", "03-05", "04-05", "05-06", "05-07", "05-08", "05-09", "05-10",
                                        "05-11", "05-12"}));
    EXPECT_EQ(pair_texts(candidate_pairs(twelve, {3, 9})), (std::vector<std::string>{"03-09"}));
    // The fixed number need not be among the optional ones.
    EXPECT_EQ(pair_texts(candidate_pairs({1, 2, 3, 4}, {5})),
              (std::vector<std::string>{"01-05", "02-05", "03-05", "04-05"}));
    // One fixed number without any optional one has no partner, so there is no pair.
    EXPECT_TRUE(candidate_pairs({}, {5}).empty());
    // The parentheses make 49 zero bytes, where braces would make one element of 49. Only the
    // count matters here: 49 x 48 / 2 = 1176.
    EXPECT_EQ(candidate_pairs(std::vector<uint8_t>(49), {}).size(), 1176u) << "C(49,2) fits the result list";
}

class second_zone_test : public combination_fixture {
protected:
    void SetUp() override {
        combination_fixture::SetUp();
        use_draws(5, 2, {{1, 2, 3, 4, 5, 3, 7}, {6, 7, 8, 9, 10, 1, 12}}, 1, 35, 12);
        // A flag of -1 means chosen and 0 not chosen, so the tests start with 1..12 optional and
        // nothing fixed.
        for (int i = 1; i <= 12; ++i) optional[static_cast<std::size_t>(i)] = -1;
    }
    sub_run_outcome run(int m = 2) {
        return run_second_zone_filter(page, optional, fixed, sets, extra_indicator_conds, work_set, 5, m, 12);
    }

    sub_page_state page;
    number_flags optional{}, fixed{};
    textra_value_sets sets;
};

TEST_F(second_zone_test, every_pair_passes_without_a_condition) {
    const sub_run_outcome out = run();
    EXPECT_EQ(out.error, "");
    EXPECT_EQ(out.pairs.size(), 66u);
    EXPECT_EQ(sub_run_caption(66), "vava  已得到符合条件的副号组有66个");
    EXPECT_EQ(bet_count_label(66), "投注结果：共66注");
    EXPECT_EQ(number_memo(flagged_numbers(optional, 12)), "01 02 03 04 05 06 07 08 09 10 11 12 ");
}

TEST_F(second_zone_test, built_in_and_custom_conditions_test_the_pair) {
    page.set_condition(3, true);  // 副区和值
    EXPECT_EQ(run().pairs.size(), 66u) << "an empty set restricts nothing";
    sets[3] = {13};
    EXPECT_EQ(pair_texts(run().pairs),
              (std::vector<std::string>{"01-12", "02-11", "03-10", "04-09", "05-08", "06-07"}));
    page.set_condition(4, true);  // 副区差值 1: only 06-07 of those
    // Of the six pairs with the sum 13 only 6 and 7 are one apart.
    sets[4] = {1};
    EXPECT_EQ(pair_texts(run().pairs), (std::vector<std::string>{"06-07"}));
    // The other five pairs fail this one condition once, which the range 0 to 1 admits, so all six
    // with the sum 13 return.
    page.conds[4].tolerance = true;
    page.total = {true, "0", "1"};
    EXPECT_EQ(run().pairs.size(), 6u);

    // Removes the ticks and the total box. The value sets still hold 13 and 1, but without a tick
    // they restrict nothing.
    page = {};
    extra_indicator_conds.append(indicator("f_num1*10+f_num2", {12, 34}));
    EXPECT_EQ(pair_texts(run().pairs), (std::vector<std::string>{"01-02", "03-04"}));
    // The main numbers of the test draw are 1..k whatever the history holds.
    extra_indicator_conds[1] = indicator("z_num5*100+f_num1", {501});
    // With 5 as the fifth main number the formula gives 500 + f_num1, so 501 keeps the eleven
    // pairs that begin with 1. The newest draw has 10 there, which would give 1001 and no pair.
    EXPECT_EQ(run().pairs.size(), 11u);
    extra_indicator_conds.append(indicator("(", {1}));
    EXPECT_EQ(run().error, "第2条自定义指标有误,请修正好");
}

TEST_F(second_zone_test, fixed_numbers_beyond_the_pair_are_refused) {
    fixed[3] = fixed[9] = -1;
    EXPECT_EQ(pair_texts(run().pairs), (std::vector<std::string>{"03-09"}));
    fixed[11] = -1;
    EXPECT_EQ(run().error, sub_texts::too_many_fixed);
    // Three fixed numbers would fit a group of three, yet that group size is refused with a
    // message of its own.
    EXPECT_EQ(run(3).error, sub_texts::pairs_only);
}

// Spaces around a number are dropped, but the dash and a number on each side of it are required:
// neither "03-" nor "0311" is taken.
TEST(second_zone_texts, the_editor_splits_at_dashes) {
    EXPECT_EQ(split_entry_numbers("03-11", 2), (std::vector<int32_t>{3, 11}));
    EXPECT_EQ(split_entry_numbers(" 3- 9", 2), (std::vector<int32_t>{3, 9}));
    EXPECT_THROW(split_entry_numbers("03-", 2), conversion_error);
    EXPECT_THROW(split_entry_numbers("0311", 2), conversion_error);
}

}  // namespace
