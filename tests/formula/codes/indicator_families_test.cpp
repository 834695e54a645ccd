// Parameterised families (through get_zb_value, as formulas and charts reach them) and the spread
// indicators beside them, on small fixtures and on the real 双色球 history.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "store/indicators/formula_value_hook.h"
#include "formula/codes/indicator_codes.h"
#include "formula/codes/indicator_families.h"
#include "store/indicators/indicators_spread.h"
#include "platform/errors.h"
#include "indicator_test_fixture.h"

namespace {

struct code_value {
    const char* code;
    int32_t value;
};

class indicator_families_test : public indicator_fixture {
protected:
    void expect_values(const std::vector<code_value>& cases) {
        for (const auto& c : cases) EXPECT_EQ(get_zb_value(c.code), c.value) << c.code;
    }
};

TEST_F(indicator_families_test, pair_counters_on_one_draw) {
    use_draws(6, 0, {{1, 2, 3, 4, 5, 6}});
    // clang-format off
    expect_values({{"c_cz_0", 0}, {"c_cz_1", 5}, {"c_cz_5", 1}, {"c_cz_6", 0}, {"c_cz_49", 0},
                   {"c_hz_7", 3}, {"c_hz_3", 1}, {"c_hz_11", 1}, {"c_hz_98", 0}});
    // clang-format on
    // Counter indexes stop at 49 and 98.
    EXPECT_THROW(get_zb_value("c_cz_50"), range_error);
    EXPECT_THROW(get_zb_value("c_hz_99"), range_error);
}

TEST_F(indicator_families_test, pair_counters_refuse_differences_and_sums_beyond_their_counters) {
    use_draws(2, 0, {{1, 51}}, 1, 60);
    EXPECT_THROW(get_zb_value("c_cz_1"), range_error);  // difference 50
    use_draws(2, 0, {{50, 49}}, 1, 60);
    EXPECT_THROW(get_zb_value("c_hz_1"), range_error);  // sum 99
}

TEST_F(indicator_families_test, draw_limits_of_the_copying_families) {
    // Copies of one draw hold seven numbers, each a byte.
    use_draws(8, 0, {{1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 6, 7, 8}}, 1, 49);
    for (const char* code : {"c_xw_cz_0", "c_xw_hz_2", "c_gqch_0_0_0", "c_twyc_0_0_0", "c_same_0_1_1"})
        EXPECT_THROW(get_zb_value(code), range_error) << code;
    EXPECT_EQ(get_zb_value("c_ys_0_1_0"), 8);  // families without a copy take any count
    use_draws(2, 0, {{1, 256}, {1, 2}}, 1, 300);
    for (const char* code : {"c_xw_cz_0", "c_gqch_0_0_0", "c_twyc_0_0_0"})
        EXPECT_THROW(get_zb_value(code), range_error) << code;
    EXPECT_EQ(work_set.rec_no(), 1);  // an error leaves the cursor where it happened
    work_set.last();
    EXPECT_EQ(get_zb_value("c_same_0_1_1"), 1);
}

TEST_F(indicator_families_test, pairs_with_the_previous_draw) {
    use_draws(3, 0, {{1, 5, 9}, {2, 5, 10}});
    // Differences of (previous, current): 1-2 1, 1-5 4, 1-10 9, 5-2 3, 5-5 0, 5-10 5, 9-2 7, 9-5 4, 9-10 1.
    expect_values({{"c_xw_cz_0", 1},
                   {"c_xw_cz_1", 2},
                   {"c_xw_cz_4", 2},
                   {"c_xw_hz_10", 1},
                   {"c_xw_hz_15", 1},
                   {"c_xw_hz_11", 2}});
    EXPECT_EQ(work_set.rec_no(), 2);
    // On the first draw the previous draw is the draw itself: k pairs at difference 0.
    work_set.first();
    EXPECT_EQ(get_zb_value("c_xw_cz_0"), 3);
    EXPECT_EQ(get_zb_value("c_xw_hz_2"), 1);
    EXPECT_EQ(work_set.rec_no(), 1);
}

TEST_F(indicator_families_test, omission_window) {
    use_draws(3, 0, {{1, 2, 3}, {4, 5, 6}, {7, 8, 1}, {2, 4, 9}});
    // Omissions on the last draw: 2 -> 2 draws passed, 4 -> 1, 9 -> 3 (never drawn before).
    // clang-format off
    expect_values({{"c_ylz_0_0_0", 0}, {"c_ylz_0_1_1", 1}, {"c_ylz_0_2_2", 1}, {"c_ylz_0_3_3", 1},
                   {"c_ylz_1_1_3", 15}, {"c_ylz_0_0_255", 3}});
    // clang-format on
    work_set.set_rec_no(3);  // 7 8 1: 7 and 8 never before (2 passed), 1 omission 1
    expect_values({{"c_ylz_0_0_0", 0}, {"c_ylz_0_1_1", 1}, {"c_ylz_0_2_2", 2}});
    work_set.first();  // every number has omission 0 on the first draw
    EXPECT_EQ(get_zb_value("c_ylz_0_0_0"), 3);
}

TEST_F(indicator_families_test, repeats_at_a_distance) {
    use_draws(3, 0, {{1, 2, 3}, {4, 5, 6}, {7, 8, 1}, {2, 4, 8}});
    expect_values({{"c_gqch_0_0_0", 1},    // 8 from the previous draw
                   {"c_gqch_0_1_1", 1},    // 4 two draws back
                   {"c_gqch_0_0_2", 3},    // 2, 4, 8 within three draws back
                   {"c_gqch_1_0_2", 14},   // their sum
                   {"c_gqch_0_2_1", 0},    // last skip below first skip: nothing examined
                   {"c_gqch_0_3_9", 0},    // first skip not smaller than the earlier draws
                   {"c_gqch_0_2_9", 1}});  // only the first draw: 2
    work_set.first();
    EXPECT_EQ(get_zb_value("c_gqch_0_0_0"), 0);
}

TEST_F(indicator_families_test, same_position_attributes) {
    use_draws(3, 0, {{1, 2, 13}, {3, 7, 6}, {5, 4, 20}});
    // Against the previous draw (3 7 6): parity 5|3 and 20|6 agree; primes (1 counts) the same two.
    expect_values({{"c_twyc_0_0_0", 2},
                   {"c_twyc_1_0_0", 25},
                   {"c_twyc_0_1_0", 2},
                   {"c_twyc_1_1_0", 25},
                   // mod 3: 2|0, 1|1, 2|0; tail below 5: 5|3, 4|7, 0|6 all differ
                   {"c_twyc_0_2_0", 1},
                   {"c_twyc_0_3_0", 0},
                   // tail classes 0-2, 3-6, 7-9: 5->1 3->1, 4->1 7->2, 0->0 6->1
                   {"c_twyc_0_4_0", 1},
                   // two draws back (1 2 13): parity 5|1 yes, 4|2 yes, 20|13 no
                   {"c_twyc_0_0_1", 2},
                   {"c_twyc_0_5_0", 0}});
    EXPECT_EQ(work_set.rec_no(), 3);
    // Fewer draws than skip + 1: the first draw stands in.
    EXPECT_EQ(get_zb_value("c_twyc_0_0_9"), 2);
}

TEST_F(indicator_families_test, zones_and_remainders) {
    use_draws(6, 0, {{1, 11, 12, 23, 24, 35}}, 1, 35);
    // Zones of 1..35 in three: 1-11, 12-23, 24-35.
    // clang-format off
    expect_values({{"c_fq_0_3_1", 2}, {"c_fq_0_3_2", 2}, {"c_fq_1_3_2", 35}, {"c_fq_0_3_3", 2},
                   {"c_fq_0_1_1", 6}, {"c_fq_0_3_4", 0}});
    // clang-format on
    EXPECT_THROW(get_zb_value("c_fq_0_0_1"), division_error);
    EXPECT_THROW(get_zb_value("c_fq_0_50_1"), range_error);
    EXPECT_THROW(get_zb_value("c_fq_0_3_0"), range_error);
    expect_values({{"c_ys_1_5_0", 35}, {"c_ys_0_5_0", 1}, {"c_ys_0_2_1", 4}, {"c_ys_1_2_1", 70}, {"c_ys_0_2_7", 0}});
    EXPECT_THROW(get_zb_value("c_ys_0_0_0"), division_error);
    // A sum beyond a byte is a range error.
    use_draws(6, 0, {{41, 42, 43, 44, 45, 46}}, 1, 49);
    EXPECT_THROW(get_zb_value("c_ys_1_1_0"), range_error);
    EXPECT_EQ(get_zb_value("c_ys_0_1_0"), 6);
}

TEST_F(indicator_families_test, frequency_in_earlier_draws) {
    use_draws(3, 0, {{1, 2, 3}, {1, 2, 4}, {1, 5, 6}, {1, 2, 5}});
    // Over the three earlier draws: 1 three times, 2 twice, 5 once.
    // clang-format off
    expect_values({{"c_lwr_3_3_3", 1}, {"c_lwr_3_1_2", 2}, {"c_lwr_3_0_0", 0}, {"c_lwr_1_1_1", 2},
                   {"c_lwr_0_0_0", 3}, {"c_lwr_99_0_9", 3}});
    // clang-format on
    main_max = 50;
    EXPECT_THROW(get_zb_value("c_lwr_3_0_9"), range_error);
}

TEST_F(indicator_families_test, similar_earlier_draws) {
    use_draws(3, 0, {{1, 2, 3}, {1, 2, 4}, {1, 2, 5}, {7, 8, 9}});
    work_set.set_rec_no(3);
    // On the third draw only two earlier draws exist.
    // clang-format off
    expect_values({{"c_same_0_10_2", 2}, {"c_same_9_10_2", 2}, {"c_same_0_1_2", 1}, {"c_same_0_10_3", 0},
                   {"c_same_0_0_0", 0}, {"c_same_0_10_0", 2}});
    // clang-format on
    EXPECT_EQ(work_set.rec_no(), 3);
    work_set.last();
    EXPECT_EQ(get_zb_value("c_same_0_10_1"), 0);
    EXPECT_EQ(get_zb_value("c_same_0_10_0"), 3);
}

TEST_F(indicator_families_test, walking_families_put_back_row_and_table_state) {
    // Two rows share an issue: the cursor goes back to the row it left, not to a key match, and a
    // caller that was editing can go on writing the row it is on.
    use_draws(3, 0, {{1, 2, 3}, {4, 5, 6}, {1, 5, 9}, {2, 5, 8}});
    work_set.set_rec_no(3);
    work_set.edit();
    work_set.set_field(0, 2);
    for (const char* code : {"c_ylz_0_0_9", "c_gqch_0_0_5", "c_lwr_5_0_9", "c_same_0_5_1", "c_xw_cz_1", "c_twyc_0_0_1",
                             "c_2zbzh_z_num1|z_num2:10", "c_3zbzh_z_num1|z_num2|z_num3:12",
                             "c_3zbzh_z_num1|z_num2|z_num3:25", "c_zhfx_z_num1|z_num2:5", "z_pd", "f_pd"}) {
        get_zb_value(code);
        EXPECT_EQ(work_set.rec_no(), 3) << code;
        EXPECT_EQ(work_set.state(), t_s_dm::state_edit) << code;
    }
    work_set.set_field(10, 77);
    EXPECT_EQ(work_set.row(3).fields[10], 77);
}

TEST_F(indicator_families_test, parameters_are_parsed_as_the_code_text_says) {
    use_draws(6, 0, {{5, 10, 12, 15, 20, 33}});
    expect_values({
        {"c_ys_1_5_0", 50},
        {"c_ys#1_5_0", 50},  // the separator is skipped whatever it is
        {"ab_ys_1_5_0", zb_unknown_code},
        {"abc_ys_1_5_0", 50},
        {"xc_ys_1_5_0", 50},  // the prefix may stand anywhere
        {"c_ys_+1_5_0", 50},
        {"C_YS_1_5_0", zb_unknown_code},
    });
    for (const char* code : {"c_ys_1_5", "c_ys_1_5_", "c_ys_1__0", "c_ys", "c_ys_", "c_ys_a_5_0", "c_ys_1_5_0_",
                             "c_ys_ 1_5_0", "c_cz_1.5", "c_cz_99999999999", "c_lwr_3_0", "c_zhfx_1|2"}) {
        EXPECT_THROW(get_zb_value(code), conversion_error) << code;
    }
    for (const char* code : {"c_ys_256_5_0", "c_ys_1_-5_0", "c_cz_256", "c_same_0_1_300", "c_2zbzh_1|2:256"}) {
        EXPECT_THROW(get_zb_value(code), range_error) << code;
    }
    // Integer parameters may be negative or large.
    EXPECT_EQ(get_zb_value("c_gqch_0_-1_-1"), 6);  // the draw against itself
    EXPECT_EQ(get_zb_value("c_lwr_-5_0_0"), 6);
}

TEST_F(indicator_families_test, first_family_whose_prefix_occurs_takes_the_code) {
    use_draws(6, 0, {{1, 2, 3, 4, 5, 6}});
    // c_cz is tried before c_2zbzh: it reads its parameter after the inner prefix and fails.
    EXPECT_THROW(get_zb_value("c_2zbzh_c_cz_1|z_num1:0"), conversion_error);
    // A formula that names a later family stays with the formula family.
    EXPECT_EQ(get_zb_value("c_2zbzh_z_num1|z_num2:1"), 1);
    EXPECT_EQ(get_zb_value("c_xw_cz_0"), 6);  // "c_xw_cz" holds no earlier prefix
}

TEST_F(indicator_families_test, two_formula_shapes) {
    use_draws(2, 0, {{14, 27}, {15, 27}, {16, 26}});
    // Current values 16 and 26: even/even, composite, big tail 6 both, tail class 2 and 2, roads 1 and 2.
    // clang-format off
    expect_values({{"c_2zbzh_z_num1|z_num2:0", 0}, {"c_2zbzh_z_num1|z_num2:1", 0}, {"c_2zbzh_z_num1|z_num2:2", 0},
                   {"c_2zbzh_z_num1|z_num2:3", 0}, {"c_2zbzh_z_num1|z_num2:4", 3}, {"c_2zbzh_z_num1|z_num2:5", 2},
                   {"c_2zbzh_z_num1|z_num2:6", 8}, {"c_2zbzh_z_num1|z_num2:7", 5}, {"c_2zbzh_z_num1|z_num2:8", 5},
                   {"c_2zbzh_z_num1|z_num2:9", 4}, {"c_2zbzh_z_num1|z_num2:14", 0},
                   {"c_2zbzh_15|27:0", 3}, {"c_2zbzh_13|2:3", 2}, {"c_2zbzh_3|17:6", 5}});
    // clang-format on
    EXPECT_EQ(work_set.rec_no(), 3);
    // A formula that fails makes the value 0; with the interpreter missing there is no value at all.
    EXPECT_EQ(get_zb_value("c_2zbzh_fail|1:0"), 0);
    EXPECT_EQ(get_zb_value("c_2zbzh_1|nope:4"), 0);
    formula_value_hook = nullptr;
    EXPECT_THROW(get_zb_value("c_2zbzh_1|3:1"), state_error);
}

TEST_F(indicator_families_test, repeat_and_neighbour_classes_against_earlier_draws) {
    use_draws(2, 0, {{14, 30}, {15, 27}, {27, 14}});
    // 27 repeats the previous draw (复 0 / 传 2); 14 skips one draw (隔 1) and neighbours 15 (邻 0);
    // the constant 31 is its own value on every draw.
    // clang-format off
    expect_values({{"c_2zbzh_z_num1|z_num2:10", 1}, {"c_2zbzh_z_num1|z_num2:11", 1},
                   {"c_2zbzh_z_num2|z_num1:10", 3}, {"c_2zbzh_z_num1|z_num2:12", 6},
                   {"c_2zbzh_z_num1|z_num2:13", 2}, {"c_3zbzh_z_num1|z_num2|31:10", 3},
                   // clang-format on
                   {"c_3zbzh_z_num1|z_num2|31:13", 5}});
    EXPECT_EQ(work_set.rec_no(), 3);
    work_set.set_rec_no(2);  // 15 27 against 14 30 (also the draw before, clamped)
    expect_values({{"c_2zbzh_z_num1|z_num2:10", 8}, {"c_2zbzh_z_num1|z_num2:12", 1}});
    work_set.first();  // the earlier draws are the draw itself
    expect_values({{"c_2zbzh_z_num1|z_num2:10", 0}, {"c_2zbzh_z_num1|z_num2:12", 8}});
    EXPECT_EQ(work_set.rec_no(), 1);
}

TEST_F(indicator_families_test, three_formula_shapes) {
    use_draws(3, 0, {{3, 8, 11}, {4, 9, 12}, {4, 10, 17}});
    const std::string f = "c_3zbzh_z_num1|z_num2|z_num3:";
    // Current 4 10 17, previous 4 9 12.
    expect_values({
        {(f + "0").c_str(), 1},  // even even odd
        {(f + "1").c_str(), 1},  // one odd
        {(f + "2").c_str(), 1},  // 17 prime
        {(f + "4").c_str(), 1},  // tail 7
        {(f + "6").c_str(), 9 * 1 + 0 + 2},
        {(f + "7").c_str(), 4},  // sorted 0 1 2 -> 12
        {(f + "8").c_str(), 9 * 1 + 3 * 1 + 2},
        {(f + "9").c_str(), 7},   // 1 1 2 -> 112
        {(f + "22").c_str(), 1},  // |6 - 7|
        {(f + "23").c_str(), 4 + 20 + 51},
        {(f + "25").c_str(), 1},  // 4 repeats
        {(f + "27").c_str(), 13},
        {(f + "29").c_str(), 17},
        {(f + "31").c_str(), 4},
        {(f + "32").c_str(), 31},
        {(f + "33").c_str(), 1},
        {(f + "34").c_str(), 1},  // 4|4 same parity; 10|9 and 17|12 differ
        {(f + "35").c_str(), 2},  // 4|4 and 10|9 both not prime
        {(f + "38").c_str(), 1},
        {(f + "14").c_str(), 0},
        {(f + "39").c_str(), 0},
    });
    EXPECT_EQ(get_zb_value("c_3zbzh_1|2|fail:0"), 0);
}

TEST_F(indicator_families_test, formula_statistics) {
    use_draws(3, 0, {{3, 8, 11}, {4, 9, 12}, {4, 10, 17}});
    const std::string f = "c_zhfx_z_num1|z_num2|z_num3|26:";  // 4 10 17 26; previous 4 9 12 26
    const std::vector<std::pair<int, int32_t>> kinds{
        {0, 1},  {1, 1},  {2, 14}, {3, 4},  {4, 4},  {5, 2},   {6, 2},  {7, 22},  {8, 9},  {9, 6},  {10, 3},
        {11, 2}, {12, 2}, {13, 1}, {14, 1}, {15, 0}, {16, 2},  {17, 2}, {18, 1},  {19, 1}, {20, 2}, {21, 0},
        {22, 1}, {23, 1}, {24, 1}, {25, 0}, {26, 1}, {27, 57}, {28, 7}, {29, 17}, {30, 0}};
    for (const auto& [kind, value] : kinds) EXPECT_EQ(get_zb_value(f + std::to_string(kind)), value) << kind;
    EXPECT_EQ(get_zb_value("c_zhfx_5:8"), -1);
    EXPECT_EQ(get_zb_value("c_zhfx_5:9"), 999999);
    EXPECT_EQ(get_zb_value("c_zhfx_5:10"), 0);
    EXPECT_EQ(get_zb_value("c_zhfx_5|neg:0"), -1);
    EXPECT_EQ(get_zb_value("c_zhfx_5|fail:0"), -1);
    EXPECT_THROW(get_zb_value("c_zhfx_2001|1:4"), range_error);  // beyond the table of seen values
    std::string twenty = "c_zhfx_1";
    for (int i = 2; i <= 20; ++i) twenty += "|" + std::to_string(i);
    EXPECT_EQ(get_zb_value(twenty + ":27"), 210);
    EXPECT_THROW(get_zb_value(twenty + "|21:27"), range_error);
    formula_value_hook = nullptr;
    EXPECT_THROW(get_zb_value("c_zhfx_5:27"), state_error);
}

TEST_F(indicator_families_test, spread_indicators) {
    use_draws(3, 1, {{1, 5, 9, 4}, {2, 20, 33, 11}});
    work_set.first();
    EXPECT_EQ(zb_z_pd(), 0);
    EXPECT_EQ(zb_f_pd(), 0);
    EXPECT_EQ(zb_z_sd(), 4);
    EXPECT_EQ(zb_z_aver(), 5);
    EXPECT_EQ(work_set.rec_no(), 1);
    work_set.last();
    EXPECT_EQ(zb_z_pd(), 24);  // 33 is 24 from 9
    EXPECT_EQ(zb_f_pd(), 7);
    EXPECT_EQ(zb_z_sd(), 18);    // 2->20, 20->13, 33->13
    EXPECT_EQ(zb_z_aver(), 18);  // 55 / 3 = 18.33
    EXPECT_EQ(zb_f_aver(), 11);
    EXPECT_EQ(work_set.rec_no(), 2);
    use_draws(2, 0, {{1, 2}});
    EXPECT_EQ(zb_z_aver(), 2);  // 1.5 rounds up
    EXPECT_THROW(zb_f_aver(), float_error);
    use_draws(1, 0, {{7}});
    EXPECT_EQ(zb_z_sd(), 255);
    use_draws(8, 0, {{1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 6, 7, 8}});
    EXPECT_THROW(zb_z_pd(), range_error);
}

// Walking families against direct counts over the real history.
TEST_F(indicator_families_test, real_history_agrees_with_direct_counts) {
    use_history("ssq.txt", 6, 1, 1, 33);
    const int32_t n = work_set.record_count();
    ASSERT_GT(n, 3000);
    auto numbers_of = [](int32_t row) {
        std::set<int32_t> s;
        for (int i = 1; i <= 6; ++i) s.insert(work_set.row(row).fields[static_cast<std::size_t>(i)]);
        return s;
    };
    for (int32_t row = 1; row <= n; row += 37) {
        work_set.set_rec_no(row);
        const std::set<int32_t> current = numbers_of(row);
        // Omission of each number and the 10-draw frequency, directly.
        int32_t omission_0 = 0, omission_le_5_sum = 0, fq_total = 0, freq_2_3 = 0, same_2 = 0;
        for (int32_t x : current) {
            int32_t om = 0;
            int32_t r = row - 1;
            while (r >= 1 && numbers_of(r).count(x) == 0) {
                ++om;
                --r;
            }
            if (om == 0) ++omission_0;
            if (om <= 5) omission_le_5_sum += x;
            int32_t freq = 0;
            for (int32_t b = row - 1; b >= std::max(1, row - 10); --b)
                freq += static_cast<int32_t>(numbers_of(b).count(x));
            if (freq >= 2 && freq <= 3) ++freq_2_3;
        }
        for (int32_t b = row - 1; b >= std::max(1, row - 20); --b) {
            int32_t shared = 0;
            for (int32_t x : numbers_of(b)) shared += static_cast<int32_t>(current.count(x));
            if (shared >= 2) ++same_2;
        }
        for (int zone = 1; zone <= 4; ++zone) fq_total += get_zb_value("c_fq_0_4_" + std::to_string(zone));
        EXPECT_EQ(get_zb_value("c_ylz_0_0_0"), row == 1 ? 6 : omission_0) << row;
        EXPECT_EQ(get_zb_value("c_ylz_1_0_5"), omission_le_5_sum) << row;
        EXPECT_EQ(get_zb_value("c_gqch_0_0_0"), row == 1 ? 0 : omission_0) << row;
        EXPECT_EQ(get_zb_value("c_lwr_10_2_3"), freq_2_3) << row;
        EXPECT_EQ(get_zb_value("c_same_0_20_2"), same_2) << row;
        EXPECT_EQ(fq_total, 6) << row;
        EXPECT_EQ(work_set.rec_no(), row);
    }
}

}  // namespace
