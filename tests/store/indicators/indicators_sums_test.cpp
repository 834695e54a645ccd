// Per-draw sums, counts and gaps of the main numbers, on small fixtures and on the real histories.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "store/draw_tables.h"
#include "store/indicators/indicators_counts.h"
#include "store/indicators/indicators_gaps.h"
#include "store/indicators/indicators_sums.h"
#include "store/lottery_types.h"
#include "store/indicators/zones.h"
#include "platform/errors.h"
#include "support/platform/test_folder.h"

namespace {

using indicator = int32_t (*)();

// The code names the indicator in failure messages. ZB builds both members from one token, so
// ZB(z_hz) pairs the text z_hz with the function zb_z_hz and the two cannot drift apart.
struct named_indicator {
    const char* code;
    indicator fn;
};

// clang-format off
#define ZB(code) named_indicator{#code, zb_##code}
// clang-format on

// Every indicator of the sums, counts and gaps files, in catalogue order.
const std::vector<named_indicator>& all_indicators() {
    // The cursor and state checks in reads_the_current_row_and_leaves_the_cursor_alone walk this
    // list, so an indicator left out of it escapes them.
    static const std::vector<named_indicator> list{
        // clang-format off
        ZB(z_hz), ZB(z_hw), ZB(z_wh), ZB(z_jshe), ZB(z_oshe), ZB(z_zshe), ZB(z_hshe), ZB(z_dxqdshe),
        ZB(z_dxqxshe), ZB(z_dzxqdshe), ZB(z_dzxqzshe), ZB(z_dzxqxshe), ZB(z_c3yshe), ZB(z_c4yshe),
        ZB(z_c5yshe), ZB(z_0lhe), ZB(z_1lhe), ZB(z_2lhe), ZB(z_gwhe), ZB(z_xjhe), ZB(z_djhe), ZB(z_xohe),
        ZB(z_dohe), ZB(z_xzhe), ZB(z_dzhe), ZB(z_xhhe), ZB(z_dhhe), ZB(z_dsgs), ZB(z_jsgs), ZB(z_zsgs),
        ZB(z_lmzs), ZB(z_wzgs), ZB(z_ac), ZB(z_zdjj), ZB(z_zxjj), ZB(z_jjgs), ZB(z_gwgs), ZB(z_jhlx),
        ZB(z_ohlx), ZB(z_zhlx), ZB(z_hhlx), ZB(z_maxlh), ZB(z_c3y0), ZB(z_c3y1), ZB(z_c3y2), ZB(z_c4y0),
        ZB(z_c4y1), ZB(z_c4y2), ZB(z_c4y3), ZB(z_c5y0), ZB(z_c5y1), ZB(z_c5y2), ZB(z_c5y3), ZB(z_c5y4),
        ZB(z_3fq_1qgs), ZB(z_3fq_2qgs), ZB(z_3fq_3qgs)};
    // clang-format on
    return list;
}

struct expected_value {
    named_indicator indicator;
    int32_t value;
};

// Saves and restores the working set and the globals the indicators read.
class draw_indicators_test : public ::testing::Test {
protected:
    void SetUp() override {
        work_set.copy_to(saved_rows_);
        saved_row_ = work_set.rec_no();
        saved_main_ = work_main_count;
        saved_extra_ = work_extra_count;
        saved_min_ = main_min;
        saved_max_ = main_max;
        for (int32_t k = 2; k <= 15; ++k) {
            // zone_bounds gives a view of the live table, so the values have to be copied out
            // before use_draws rebuilds the tables in place.
            const auto bounds = zone_bounds(k);
            saved_zones_[static_cast<std::size_t>(k)].assign(bounds.begin(), bounds.end());
        }
    }

    void TearDown() override {
        // The rows go back before the cursor, because the saved row number refers to them.
        saved_rows_.copy_to(work_set);
        work_set.set_rec_no(saved_row_);
        work_main_count = saved_main_;
        work_extra_count = saved_extra_;
        main_min = saved_min_;
        main_max = saved_max_;
        // build_zone_tables rewrote every zone table; put back what the other tests saw.
        for (int32_t k = 2; k <= 15; ++k) {
            const auto bounds = zone_bounds(k);
            // The view is read-only, hence the const_cast. Writing back in place assumes that the
            // table for k is still as long as when it was saved.
            std::copy(saved_zones_[static_cast<std::size_t>(k)].begin(),
                      saved_zones_[static_cast<std::size_t>(k)].end(), const_cast<int32_t*>(bounds.data()));
        }
    }

    // Sets the main range (and the zone tables over it), then replaces work_set by the given
    // draws of main numbers; the last draw is current.
    void use_draws(int32_t low, int32_t high, std::initializer_list<std::vector<int32_t>> draws) {
        // The range has to be set before build_zone_tables runs, since the zones are laid over it.
        main_min = low;
        main_max = high;
        build_zone_tables();
        work_set.clear(false);
        int32_t issue = 1;
        for (const auto& numbers : draws) {
            work_set.append();
            work_set.edit();
            work_set.set_field(0, issue++);
            for (std::size_t i = 0; i < numbers.size(); ++i) work_set.set_field(static_cast<int>(i) + 1, numbers[i]);
            // The last draw decides the count used for all rows, so draws passed in one call
            // should be equally long. An empty list leaves the previous count standing, and a test
            // that passes one must set the count itself.
            work_main_count = static_cast<int>(numbers.size());
        }
        work_extra_count = 0;
    }

    void expect_values(const std::vector<expected_value>& cases) {
        // EXPECT rather than ASSERT, so one run reports all the wrong indicators of a draw.
        for (const auto& c : cases) EXPECT_EQ(c.indicator.fn(), c.value) << c.indicator.code;
    }

private:
    t_s_dm saved_rows_;
    int32_t saved_row_ = 0;
    int saved_main_ = 0, saved_extra_ = 0, saved_min_ = 0, saved_max_ = 0;
    // Indexed by k itself, so slots 0 and 1 stay empty.
    std::array<std::vector<int32_t>, 16> saved_zones_;
};

// 1 counts as prime here, and the prime sums and counts further down depend on that. Zero and
// negative numbers do not. 2147483647 is prime, so the divisor search must also cope with the top
// of the 32-bit range.
TEST(number_classifiers, is_prime_counts_one_and_agrees_with_a_sieve) {
    // clang-format off
    for (const auto& [n, prime] : std::vector<std::pair<int32_t, bool>>{
             {1, true}, {2, true}, {0, false}, {9, false}, {-7, false}, {-1, false}, {INT_MIN, false},
             {61, true}, {63, false}, {64, false}, {67, true}, {91, false}, {97, true}, {65536, false},
             {2147483647, true}, {2147483646, false}}) {
        // clang-format on
        EXPECT_EQ(is_prime(n), prime) << n;
    }
    constexpr int limit = 5000;
    std::vector<bool> composite(limit + 1, false);
    // Starting at 2 leaves 1 unstruck, which matches what is_prime returns for it. A composite d
    // strikes numbers that are struck already, so it needs no check.
    for (int d = 2; d * d <= limit; ++d) {
        for (int m = d * d; m <= limit; m += d) composite[m] = true;
    }
    for (int n = 1; n <= limit; ++n) ASSERT_EQ(is_prime(n), !composite[n]) << n;
}

// The last digit alone decides for non-negative numbers: 0, 3, 4, 6 and 7 give 1, the other digits
// 0. In C++ the remainder keeps the sign, so -3 has the tail -3 and gives 0 where 3 gives 1, while
// -10 has the tail 0 and gives 1.
TEST(number_classifiers, tail_yinyang_by_tail) {
    // clang-format off
    for (const auto& [n, yang] : std::vector<std::pair<int32_t, int>>{
             {10, 1}, {11, 0}, {27, 1}, {29, 0}, {0, 1}, {1, 0}, {2, 0}, {3, 1}, {4, 1}, {5, 0}, {6, 1},
             {7, 1}, {8, 0}, {9, 0}, {33, 1}, {-3, 0}, {-10, 1}}) {
        // clang-format on
        EXPECT_EQ(tail_yinyang(n), yang) << n;
    }
}

// The primes are 1, 2, 3 and 11, so z_zshe is 17 and z_zsgs 4. The gaps 1, 1, 7, 1, 9 give z_zdjj
// 9 and z_jjgs 3 for three distinct sizes, and the three steps of 1 give z_lmzs. z_ac is the
// number of distinct differences over all pairs, less one under the count of numbers: the 15 pairs
// yield 9 values, and 9 - 5 = 4.
TEST_F(draw_indicators_test, sorted_lotto_draw_gives_every_value) {
    use_draws(1, 33, {{1, 2, 3, 10, 11, 20}});  // b = 16; zones 1-11, 12-22, 23-33
    expect_values({
        // clang-format off
        {ZB(z_hz), 47}, {ZB(z_hw), 7}, {ZB(z_wh), 7}, {ZB(z_jshe), 15}, {ZB(z_oshe), 32},
        {ZB(z_zshe), 17}, {ZB(z_hshe), 30}, {ZB(z_dxqdshe), 20}, {ZB(z_dxqxshe), 27},
        {ZB(z_dzxqxshe), 27}, {ZB(z_dzxqzshe), 20}, {ZB(z_dzxqdshe), 0}, {ZB(z_c3yshe), 8},
        {ZB(z_c4yshe), 11}, {ZB(z_c5yshe), 7}, {ZB(z_0lhe), 3}, {ZB(z_1lhe), 11}, {ZB(z_2lhe), 33},
        {ZB(z_gwhe), 0}, {ZB(z_xjhe), 15}, {ZB(z_djhe), 0}, {ZB(z_xohe), 12}, {ZB(z_dohe), 20},
        {ZB(z_xzhe), 17}, {ZB(z_dzhe), 0}, {ZB(z_xhhe), 10}, {ZB(z_dhhe), 20},
        {ZB(z_jsgs), 3}, {ZB(z_zsgs), 4}, {ZB(z_dsgs), 1}, {ZB(z_gwgs), 0}, {ZB(z_wzgs), 4},
        {ZB(z_c3y0), 1}, {ZB(z_c3y1), 2}, {ZB(z_c3y2), 3}, {ZB(z_c4y0), 1}, {ZB(z_c4y1), 1},
        {ZB(z_c4y2), 2}, {ZB(z_c4y3), 2}, {ZB(z_c5y0), 2}, {ZB(z_c5y1), 2}, {ZB(z_c5y2), 1},
        {ZB(z_c5y3), 1}, {ZB(z_c5y4), 0}, {ZB(z_3fq_1qgs), 5}, {ZB(z_3fq_2qgs), 1}, {ZB(z_3fq_3qgs), 0},
        {ZB(z_lmzs), 3}, {ZB(z_jhlx), 0}, {ZB(z_ohlx), 0}, {ZB(z_zhlx), 2}, {ZB(z_hhlx), 0},
        {ZB(z_zdjj), 9}, {ZB(z_zxjj), 1}, {ZB(z_jjgs), 3}, {ZB(z_maxlh), 3}, {ZB(z_ac), 4},
        // clang-format on
    });
}

// Gap sizes ignore direction: 16 15 7 9 25 30 29 has gaps 1, 8, 2, 16, 5, 1, so z_zdjj is 16 and
// z_jjgs 5. The streak indicators count neighbouring pairs of one kind in stored order, so the odd
// stretch 15 7 9 25 gives z_jhlx 3. z_gwgs counts tails of 5 and up, here 6, and z_gwhe adds those
// tails to 41. The number 15 equals the threshold and counts as small.
TEST_F(draw_indicators_test, unsorted_seven_number_draw_uses_stored_order_and_uneven_zones) {
    // 1..30: b = 15, zones 1-10, 11-20, 21-30, big threshold 15.
    use_draws(1, 30, {{16, 15, 7, 9, 25, 30, 29}});
    expect_values({
        // clang-format off
        {ZB(z_hz), 131}, {ZB(z_hw), 1}, {ZB(z_wh), 41}, {ZB(z_jshe), 85}, {ZB(z_oshe), 46},
        {ZB(z_zshe), 36}, {ZB(z_hshe), 95}, {ZB(z_dxqdshe), 100}, {ZB(z_dxqxshe), 31},
        {ZB(z_dzxqxshe), 16}, {ZB(z_dzxqzshe), 31}, {ZB(z_dzxqdshe), 84}, {ZB(z_c3yshe), 5},
        {ZB(z_c4yshe), 11}, {ZB(z_c5yshe), 11}, {ZB(z_0lhe), 54}, {ZB(z_1lhe), 48}, {ZB(z_2lhe), 29},
        {ZB(z_gwhe), 41}, {ZB(z_xjhe), 31}, {ZB(z_djhe), 54}, {ZB(z_xohe), 0}, {ZB(z_dohe), 46},
        {ZB(z_xzhe), 7}, {ZB(z_dzhe), 29}, {ZB(z_xhhe), 24}, {ZB(z_dhhe), 71},
        {ZB(z_jsgs), 5}, {ZB(z_zsgs), 2}, {ZB(z_dsgs), 4}, {ZB(z_gwgs), 6}, {ZB(z_wzgs), 5},
        {ZB(z_c3y0), 3}, {ZB(z_c3y1), 3}, {ZB(z_c3y2), 1}, {ZB(z_c4y0), 1}, {ZB(z_c4y1), 3},
        {ZB(z_c4y2), 1}, {ZB(z_c4y3), 2}, {ZB(z_c5y0), 3}, {ZB(z_c5y1), 1}, {ZB(z_c5y2), 1},
        {ZB(z_c5y3), 0}, {ZB(z_c5y4), 2}, {ZB(z_3fq_1qgs), 2}, {ZB(z_3fq_2qgs), 2}, {ZB(z_3fq_3qgs), 3},
        // Steps 16->15 and 30->29 descend by 1 and do not count as neighbours.
        {ZB(z_lmzs), 0}, {ZB(z_jhlx), 3}, {ZB(z_ohlx), 0}, {ZB(z_zhlx), 0}, {ZB(z_hhlx), 3},
        {ZB(z_zdjj), 16}, {ZB(z_zxjj), 1}, {ZB(z_jjgs), 5}, {ZB(z_maxlh), 1}, {ZB(z_ac), 12},
        // clang-format on
    });
}

// The threshold is half the width, rounded down, and a number must exceed it: 33 / 2 is 16, so 16
// is not big but 17 and 33 are. For 5..14 the threshold 5 lets both 6 and 14 count, where the
// middle of that range would let only 14 through.
TEST_F(draw_indicators_test, big_threshold_comes_from_the_width_of_the_range) {
    use_draws(1, 33, {{16, 17, 33}});
    EXPECT_EQ(zb_z_dsgs(), 2);
    use_draws(0, 9, {{5, 6, 9}});
    EXPECT_EQ(zb_z_dsgs(), 2);
    // A range starting above 1 does not shift the threshold: 5..14 has width 10, threshold 5.
    use_draws(5, 14, {{5, 6, 14}});
    EXPECT_EQ(zb_z_dsgs(), 2);
}

// A repeat ends a run just as a larger step does, so 7 7 8 gives 2. The shortest result is 1, even
// for a falling sequence or a single number.
TEST_F(draw_indicators_test, runs_need_steps_of_exactly_one_in_stored_order) {
    for (const auto& [numbers, run] : std::vector<std::pair<std::vector<int32_t>, int32_t>>{
             {{1, 2, 3, 5, 6, 7, 8}, 4}, {{3, 2, 1}, 1}, {{1, 2, 4, 5, 6}, 3}, {{7, 7, 8}, 2}, {{4}, 1}}) {
        use_draws(1, 33, {numbers});
        EXPECT_EQ(zb_z_maxlh(), run) << ::testing::PrintToString(numbers);
    }
}

TEST_F(draw_indicators_test, digit_draws_with_repeats) {
    // The gaps here are all 0, yet z_zdjj reports 1, its lowest result. The gap 0 still counts as
    // one size for z_jjgs. z_ac has one distinct difference against three numbers, so 1 - 2 = -1.
    use_draws(0, 9, {{5, 5, 5}});
    // clang-format off
    expect_values({{ZB(z_zdjj), 1}, {ZB(z_zxjj), 0}, {ZB(z_jjgs), 1}, {ZB(z_wzgs), 1}, {ZB(z_lmzs), 0},
                   {ZB(z_ac), -1}, {ZB(z_maxlh), 1}, {ZB(z_dsgs), 0}, {ZB(z_gwgs), 3}, {ZB(z_jhlx), 2}});
    use_draws(0, 9, {{0, 7, 0}});
    expect_values({{ZB(z_hz), 7}, {ZB(z_zdjj), 7}, {ZB(z_zxjj), 7}, {ZB(z_jjgs), 1}, {ZB(z_ac), 0},
                   {ZB(z_zsgs), 1}, {ZB(z_oshe), 0}, {ZB(z_hhlx), 0}, {ZB(z_wzgs), 2}});
    // clang-format on
}

TEST_F(draw_indicators_test, one_number_and_no_number) {
    // A single number has no gaps, so z_zdjj, z_zxjj and z_jjgs return 1, 999 and 1. The same
    // values come back for an empty draw, so 999 means that no gap was found.
    use_draws(1, 33, {{7}});
    // clang-format off
    expect_values({{ZB(z_zdjj), 1}, {ZB(z_zxjj), 999}, {ZB(z_jjgs), 1}, {ZB(z_maxlh), 1}, {ZB(z_ac), 0},
                   {ZB(z_lmzs), 0}, {ZB(z_jhlx), 0}, {ZB(z_hhlx), 0}, {ZB(z_hz), 7}, {ZB(z_zsgs), 1}});
    use_draws(1, 33, {{}});
    expect_values({{ZB(z_hz), 0}, {ZB(z_hw), 0}, {ZB(z_jsgs), 0}, {ZB(z_wzgs), 0}, {ZB(z_zdjj), 1},
                   {ZB(z_zxjj), 999}, {ZB(z_jjgs), 1}, {ZB(z_maxlh), 1}});
    // clang-format on
    EXPECT_THROW(zb_z_ac(), range_error);
}

TEST_F(draw_indicators_test, negative_numbers_are_neither_odd_nor_even_nor_prime) {
    // C++ gives -3 % 2 as -1, which matches neither odd (1) nor even (0), so z_oshe holds just the
    // 2. Numbers that are not prime land in z_hshe, negative ones included: -3 - 1 = -4. All three
    // numbers, being at or below the end of the first zone, count there.
    use_draws(1, 33, {{-3, -1, 2}});
    // clang-format off
    expect_values({{ZB(z_jsgs), 0}, {ZB(z_jshe), 0}, {ZB(z_oshe), 2}, {ZB(z_zsgs), 1}, {ZB(z_hshe), -4},
                   {ZB(z_wzgs), 3}, {ZB(z_wh), -2}, {ZB(z_hw), -2}, {ZB(z_c3y0), 1}, {ZB(z_lmzs), 0},
                   {ZB(z_gwgs), 0}, {ZB(z_3fq_1qgs), 3}});
    // clang-format on
}

TEST_F(draw_indicators_test, table_limits_raise_range_errors) {
    use_draws(1, 49, {{1, 2, 3, 4, 5, 6, 7, 8}});  // eight numbers: more gaps than the table holds
    EXPECT_THROW(zb_z_jjgs(), range_error);
    EXPECT_THROW(zb_z_ac(), range_error);
    EXPECT_EQ(zb_z_maxlh(), 8);  // the other gap indicators take any count
    // Here the gap of 299 is the obstacle, not the count. z_zdjj needs no table and still returns
    // it.
    use_draws(1, 400, {{1, 300}});
    EXPECT_THROW(zb_z_jjgs(), range_error);
    EXPECT_THROW(zb_z_ac(), range_error);
    EXPECT_EQ(zb_z_zdjj(), 299);
    use_draws(1, 400, {{1, 256}});
    EXPECT_EQ(zb_z_jjgs(), 1);  // 255 still fits a byte
    EXPECT_EQ(zb_z_ac(), 0);
}

TEST_F(draw_indicators_test, values_that_leave_32_bits_raise_overflow) {
    // The full total, INT_MAX - 4, would fit; it is the order of adding that overflows. z_hshe and
    // z_dxqxshe must throw as well, although INT_MAX is prime and big and so belongs to neither
    // result: their working passes through a sum that includes it.
    use_draws(1, 33, {{INT_MAX, 1, -5}});  // the running sum overflows before the -5
    for (indicator fn : {zb_z_hz, zb_z_hw, zb_z_jshe, zb_z_hshe, zb_z_dxqxshe}) {
        EXPECT_THROW(fn(), overflow_error);
    }
    EXPECT_EQ(zb_z_wh(), 3);  // tails stay small
    // The step 1 - INT_MIN is 2147483649, two more than int32_t can hold.
    use_draws(1, 33, {{INT_MIN, 1}});
    for (indicator fn : {zb_z_lmzs, zb_z_zdjj, zb_z_zxjj, zb_z_maxlh}) EXPECT_THROW(fn(), overflow_error);
    use_draws(1, 33, {{1, 2}});
    // Set directly after use_draws, so build_zone_tables never sees this range. The width itself
    // is what overflows in z_dsgs.
    main_min = INT_MIN;
    main_max = INT_MAX;
    EXPECT_THROW(zb_z_dsgs(), overflow_error);
}

TEST_F(draw_indicators_test, reads_the_current_row_and_leaves_the_cursor_alone) {
    use_draws(1, 33, {{1, 2, 3, 4, 5, 6}, {10, 11, 12, 13, 26, 28}, {4, 9, 19, 20, 21, 26}});
    work_set.set_rec_no(2);
    work_set.edit();
    work_set.set_field(7, 99);  // an extra number after the main numbers is not counted
    // Puts the set in a state other than browse or edit, so the loop can tell whether an indicator
    // changes it.
    work_set.set_key();
    for (const auto& ind : all_indicators()) {
        // The result is dropped; what matters is what the call does to the cursor and the state.
        ind.fn();
        EXPECT_EQ(work_set.rec_no(), 2) << ind.code;
        EXPECT_EQ(work_set.state(), t_s_dm::state_set_key) << ind.code;
        EXPECT_FALSE(work_set.bof() || work_set.eof()) << ind.code;
    }
    EXPECT_EQ(zb_z_hz(), 100);
    EXPECT_EQ(zb_z_maxlh(), 4);
    work_set.first();
    // Stepping back from the first row sets bof but keeps row 1 current, and reading must neither
    // fail nor clear the flag.
    work_set.prior();  // bof set on the first row
    EXPECT_EQ(zb_z_hz(), 21);
    EXPECT_TRUE(work_set.bof());
    EXPECT_EQ(work_set.rec_no(), 1);
}

TEST_F(draw_indicators_test, reads_the_thread_s_active_working_set) {
    use_draws(1, 33, {{1, 2, 3}});
    t_s_dm other;
    other.append();
    other.edit();
    for (int i = 1; i <= 3; ++i) other.set_field(i, 10 * i);
    // Only the rows are swapped: work_main_count is still 3 from use_draws, so 10, 20 and 30 are
    // read from other. As the later local, scope is destroyed before other and before TearDown
    // restores the rows.
    scoped_work_set scope(other);
    EXPECT_EQ(zb_z_hz(), 60);
    EXPECT_EQ(zb_z_zdjj(), 10);
}

TEST_F(draw_indicators_test, an_empty_working_set_reads_zeros) {
    use_draws(1, 33, {});
    // use_draws with no draws does not set the count, so it is set here. Six numbers then read as
    // 0, every gap is 0, and z_ac is 1 - 5 = -4.
    work_main_count = 6;
    EXPECT_EQ(zb_z_hz(), 0);
    EXPECT_EQ(zb_z_zxjj(), 0);
    EXPECT_EQ(zb_z_ac(), -4);  // six zeros: one difference value
    // Main numbers start at field 1, so this many would need an index equal to the field count,
    // one past the last field. The check applies even when there is no row.
    work_main_count = tdm_field_count;
    EXPECT_THROW(zb_z_hz(), range_error);
}

// Loads a real history into work_set: k main numbers per draw, the rest as extra numbers.
class real_history_test : public draw_indicators_test {
protected:
    std::vector<parsed_draw> load(const std::string& name, int32_t k, int32_t low, int32_t high) {
        auto draws = read_history_text(name);
        main_min = low;
        main_max = high;
        build_zone_tables();
        work_set.clear(false);
        for (const auto& d : draws) {
            work_set.append();
            work_set.edit();
            work_set.set_field(0, d.issue);
            for (std::size_t i = 0; i < d.numbers.size(); ++i)
                work_set.set_field(static_cast<int>(i) + 1, d.numbers[i]);
        }
        work_main_count = k;
        // The first draw stands for the whole history: it must exist, and the other draws are
        // taken to have as many numbers.
        work_extra_count = static_cast<int>(draws.front().numbers.size()) - k;
        return draws;
    }

    int32_t value_at(int32_t row, indicator fn) {
        work_set.set_rec_no(row);
        return fn();
    }
};

TEST_F(real_history_test, double_colour_ball_history) {
    const auto draws = load("ssq.txt", 6, 1, 33);
    ASSERT_EQ(work_set.record_count(), 3493);
    // 2003001: 10 11 12 13 26 28 + 11
    work_set.set_rec_no(1);
    // clang-format off
    expect_values({{ZB(z_hz), 100}, {ZB(z_hw), 0}, {ZB(z_lmzs), 3}, {ZB(z_maxlh), 4}, {ZB(z_zdjj), 13},
                   {ZB(z_zxjj), 1}, {ZB(z_jjgs), 3}, {ZB(z_ac), 4}, {ZB(z_dsgs), 2}, {ZB(z_zsgs), 2},
                   {ZB(z_3fq_1qgs), 2}, {ZB(z_3fq_2qgs), 2}, {ZB(z_3fq_3qgs), 2}});
    // clang-format on
    int64_t total = 0;
    int64_t expected_total = 0;
    for (int32_t row = 1; row <= work_set.record_count(); ++row) {
        work_set.set_rec_no(row);
        const int32_t hz = zb_z_hz();
        total += hz;
        // Adds the main numbers straight from the parsed text, so the total does not depend on
        // work_set or on the indicators.
        for (int i = 0; i < 6; ++i)
            expected_total += draws[static_cast<std::size_t>(row - 1)].numbers[static_cast<std::size_t>(i)];
        // Complementary sums and counts split the draw completely.
        ASSERT_EQ(zb_z_jshe() + zb_z_oshe(), hz) << row;
        ASSERT_EQ(zb_z_zshe() + zb_z_hshe(), hz) << row;
        ASSERT_EQ(zb_z_dzxqxshe() + zb_z_dzxqzshe() + zb_z_dzxqdshe(), hz) << row;
        ASSERT_EQ(zb_z_xjhe() + zb_z_djhe() + zb_z_xohe() + zb_z_dohe(), hz) << row;
        ASSERT_EQ(zb_z_xzhe() + zb_z_dzhe() + zb_z_xhhe() + zb_z_dhhe(), hz) << row;
        ASSERT_EQ(zb_z_0lhe() + zb_z_1lhe() + zb_z_2lhe(), hz) << row;
        ASSERT_EQ(zb_z_c3y0() + zb_z_c3y1() + zb_z_c3y2(), 6) << row;
        ASSERT_EQ(zb_z_c4y0() + zb_z_c4y1() + zb_z_c4y2() + zb_z_c4y3(), 6) << row;
        ASSERT_EQ(zb_z_c5y0() + zb_z_c5y1() + zb_z_c5y2() + zb_z_c5y3() + zb_z_c5y4(), 6) << row;
        ASSERT_EQ(zb_z_3fq_1qgs() + zb_z_3fq_2qgs() + zb_z_3fq_3qgs(), 6) << row;
        ASSERT_EQ(zb_z_hw(), hz % 10) << row;
        // Drawn numbers are distinct and ascending here.
        ASSERT_GE(zb_z_zxjj(), 1) << row;
        ASSERT_LE(zb_z_zxjj(), zb_z_zdjj()) << row;
        ASSERT_LE(zb_z_lmzs() + 1, 6) << row;
        // A run of m numbers contains m - 1 neighbour steps, so the longest run cannot exceed
        // z_lmzs + 1.
        ASSERT_LE(zb_z_maxlh(), zb_z_lmzs() + 1) << row;
        ASSERT_GE(zb_z_ac(), 0) << row;
        // Six numbers form 15 pairs, so z_ac is at most 15 - 5 = 10. It cannot fall below 0 here,
        // because the differences from the smallest number to the other five are all distinct.
        ASSERT_LE(zb_z_ac(), 10) << row;
        ASSERT_LE(zb_z_jjgs(), 5) << row;
    }
    EXPECT_EQ(total, expected_total);  // only the six main numbers, never the blue ball
    EXPECT_EQ(total, 352662);
}

TEST_F(real_history_test, three_digit_history) {
    load("fc3d.txt", 3, 0, 9);
    ASSERT_EQ(work_set.record_count(), 7726);
    // 2004002: 5 5 7
    work_set.set_rec_no(2);
    // clang-format off
    expect_values({{ZB(z_hz), 17}, {ZB(z_zxjj), 0}, {ZB(z_zdjj), 2}, {ZB(z_jjgs), 2}, {ZB(z_ac), 0},
                   {ZB(z_wzgs), 2}, {ZB(z_dsgs), 1}, {ZB(z_zsgs), 3}, {ZB(z_jhlx), 2}, {ZB(z_gwgs), 3}});
    // clang-format on
    int triples = 0;
    for (int32_t row = 1; row <= work_set.record_count(); ++row) {
        work_set.set_rec_no(row);
        ASSERT_EQ(zb_z_wh(), zb_z_hz()) << row;  // digits are their own tails
        // Three digits form three pairs with 1 to 3 distinct differences; less 2, that leaves -1
        // to 1.
        ASSERT_GE(zb_z_ac(), -1) << row;
        ASSERT_LE(zb_z_ac(), 1) << row;
        // Holds for triples too, as z_zdjj does not go below 1.
        ASSERT_GE(zb_z_zdjj(), 1) << row;
        // One distinct tail among single digits means that all three are equal.
        if (zb_z_wzgs() == 1) {
            ++triples;
            ASSERT_EQ(zb_z_ac(), -1) << row;
            ASSERT_EQ(zb_z_zxjj(), 0) << row;
        }
    }
    // Makes sure the branch for triples ran at least once; without one its checks would pass
    // unseen.
    EXPECT_GT(triples, 0);
}

}  // namespace
