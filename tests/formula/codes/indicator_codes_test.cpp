// Evaluation by code: the fixed-code table, unknown codes, amplitudes and omissions with their
// cursor discipline, and every fixed code over the real 双色球 history.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "store/indicators/amplitude_omission.h"
#include "formula/codes/indicator_codes.h"
#include "store/indicators/indicators_omission.h"
#include "store/indicators/indicators_position.h"
#include "store/indicators/indicators_spread.h"
#include "store/indicators/indicators_sums.h"
#include "platform/errors.h"
#include "indicator_test_fixture.h"

namespace {

class indicator_codes_test : public indicator_fixture {};

TEST(fixed_indicator_table, holds_188_distinct_codes_each_found_by_lookup) {
    const auto table = fixed_indicators();
    ASSERT_EQ(table.size(), 188u);
    std::set<std::string_view> codes;
    for (const fixed_indicator& entry : table) {
        EXPECT_TRUE(codes.insert(entry.code).second) << entry.code;
        ASSERT_NE(entry.fn, nullptr) << entry.code;
        EXPECT_EQ(find_fixed_indicator(entry.code), entry.fn) << entry.code;
        // A near miss is no code.
        EXPECT_EQ(find_fixed_indicator(std::string(entry.code) + "x"), nullptr) << entry.code;
        EXPECT_EQ(find_fixed_indicator(entry.code.substr(0, entry.code.size() - 1)), nullptr) << entry.code;
    }
}

TEST_F(indicator_codes_test, unknown_codes_give_minus_999) {
    use_draws(6, 1, {{1, 2, 3, 4, 5, 6, 7}});
    for (const char* code : {"", "Z_HZ", "z_hz ", " z_hz", "z_h", "red1",
                             // in the catalogue, but without a value
                             "xh21zf", "xc61zf", "f_hzzf", "f_czzf", "z_gwgszf", "z_jshezf", "f_sd", "z_aczf",
                             "z_dsgszf", "f_averzf", "f_pdzf", "f_sdzf",
                             // identifiers of the formula languages only
                             "z_kd", "z_zds", "z_num1wsyl_toall", "z_twycgs", "zqs"}) {
        EXPECT_EQ(get_zb_value(code), zb_unknown_code) << '"' << code << '"';
    }
}

TEST_F(indicator_codes_test, codes_read_the_current_draw) {
    // Six main numbers and one extra; the second draw is stored unsorted.
    use_draws(6, 1, {{5, 12, 17, 22, 28, 31, 9}, {12, 5, 30, 2, 8, 20, 14}});
    work_set.first();
    EXPECT_EQ(get_zb_value("xc21"), 7);
    EXPECT_EQ(get_zb_value("z_num7"), 9);  // the extra number stands in field 7
    EXPECT_EQ(get_zb_value("xh76"), 40);
    EXPECT_EQ(get_zb_value("f_num1"), 9);
    EXPECT_EQ(get_zb_value("z_hz"), 115);
    EXPECT_EQ(get_zb_value("z_num3_w"), 7);
    work_set.last();
    EXPECT_EQ(get_zb_value("xc21"), -7);
    EXPECT_EQ(get_zb_value("f_hz"), 14);
    work_set.edit();
    work_set.set_field(10, 123);
    EXPECT_EQ(get_zb_value("test"), 123);
}

TEST_F(indicator_codes_test, amplitudes_compare_with_the_previous_draw) {
    use_draws(6, 1, {{1, 2, 3, 4, 5, 6, 3}, {10, 11, 12, 13, 14, 15, 9}, {2, 4, 6, 8, 10, 12, 1}});
    // On the first draw the previous value counts as 0: every amplitude is the value itself.
    work_set.first();
    for (const char* base : {"z_hz", "z_num1", "f_num1", "z_aver", "z_sd", "z_hw", "z_wh", "f_num2"}) {
        EXPECT_EQ(get_zb_value(std::string(base) + "zf"), std::abs(get_zb_value(base))) << base;
        EXPECT_EQ(work_set.rec_no(), 1) << base;
    }
    work_set.last();
    EXPECT_EQ(get_zb_value("z_hzzf"), 75 - 42);
    EXPECT_EQ(get_zb_value("z_num1zf"), 8);
    EXPECT_EQ(get_zb_value("f_num1zf"), 8);
    const int32_t pd_now = zb_z_pd();
    work_set.prior();
    const int32_t pd_before = zb_z_pd();
    work_set.last();
    EXPECT_EQ(get_zb_value("z_pdzf"), std::abs(pd_now - pd_before));
    // The omission sum's amplitude is the same rule over z_ylhz.
    const int32_t now = zb_z_ylhz();
    work_set.prior();
    const int32_t before = zb_z_ylhz();
    work_set.last();
    EXPECT_EQ(get_zb_value("z_ylhzzf"), std::abs(now - before));
    EXPECT_EQ(work_set.rec_no(), 3);
    EXPECT_FALSE(work_set.bof());
    EXPECT_FALSE(work_set.eof());
}

TEST_F(indicator_codes_test, formula_amplitude_takes_what_the_interpreter_writes) {
    use_draws(6, 0, {{1, 2, 3, 4, 5, 6}, {10, 11, 12, 13, 14, 15}});
    EXPECT_EQ(formula_amplitude("z_hz"), 75 - 21);
    EXPECT_EQ(formula_amplitude("fail"), 0);  // 7 written on both draws, success not consulted
    EXPECT_EQ(work_set.rec_no(), 2);
    // Without an interpreter nothing can be evaluated: an error, not a value.
    formula_value_hook = nullptr;
    EXPECT_THROW(formula_amplitude("z_hz"), state_error);
}

TEST_F(indicator_codes_test, omissions_count_draws_since_the_same_value) {
    // z_num1 over the draws: 5 7 5 9 7 7
    use_draws(2, 1, {{5, 20, 1}, {7, 21, 2}, {5, 22, 1}, {9, 23, 3}, {7, 24, 2}, {7, 25, 2}});
    const std::vector<int32_t> z_num1yl{0, 1, 1, 3, 2, 0};
    const std::vector<int32_t> f_num1yl{0, 1, 1, 3, 2, 0};
    for (int32_t row = 1; row <= 6; ++row) {
        work_set.set_rec_no(row);
        const auto r = static_cast<std::size_t>(row - 1);
        EXPECT_EQ(get_zb_value("z_num1yl"), z_num1yl[r]) << row;
        EXPECT_EQ(get_zb_value("f_num1yl"), f_num1yl[r]) << row;
        const int32_t change = std::abs(z_num1yl[r] - (row == 1 ? 0 : z_num1yl[r - 1]));
        EXPECT_EQ(get_zb_value("z_num1ylzf"), change) << row;
        EXPECT_EQ(work_set.rec_no(), row);
    }
    // The sums 25 28 27 32 31 32: the last repeats two draws back; 31 had never been drawn (4).
    work_set.last();
    EXPECT_EQ(get_zb_value("z_hzyl"), 1);
    EXPECT_EQ(get_zb_value("z_hzylzf"), 3);
}

TEST_F(indicator_codes_test, derived_codes_keep_the_table_state) {
    use_draws(6, 1, {{1, 2, 3, 4, 5, 6, 3}, {10, 11, 12, 13, 14, 15, 9}, {2, 4, 6, 8, 10, 12, 1}});
    work_set.set_rec_no(2);
    work_set.edit();
    for (const fixed_indicator& entry : fixed_indicators()) {
        get_zb_value(entry.code);
        ASSERT_EQ(work_set.rec_no(), 2) << entry.code;
        ASSERT_EQ(work_set.state(), t_s_dm::state_edit) << entry.code;
    }
}

TEST_F(indicator_codes_test, family_codes_reach_their_family) {
    use_draws(6, 0, {{5, 10, 12, 15, 20, 33}});
    EXPECT_EQ(get_zb_value("c_ys_1_5_0"), 50);
    EXPECT_EQ(get_zb_value("z_hz+c_ys_0_5_0"), 4);  // any text holding the prefix
    EXPECT_THROW(get_zb_value("c_ys_0_0_0"), division_error);
    EXPECT_THROW(get_zb_value("c_ys_1_5"), conversion_error);
}

// Every fixed code on the real history, through the table and directly: equal values, the cursor
// where it was, and the derived codes against their definitions.
TEST_F(indicator_codes_test, every_fixed_code_over_the_real_history) {
    use_history("ssq.txt", 6, 1, 1, 33);
    type_extra_max = 16;
    const int32_t n = work_set.record_count();
    ASSERT_GT(n, 3000);
    for (int32_t row : {1, 2, 3, n / 2, n - 1, n}) {
        work_set.set_rec_no(row);
        for (const fixed_indicator& entry : fixed_indicators()) {
            const int32_t by_code = get_zb_value(entry.code);
            ASSERT_EQ(work_set.rec_no(), row) << entry.code;
            EXPECT_EQ(by_code, entry.fn()) << entry.code << " row " << row;
            EXPECT_NE(by_code, zb_unknown_code) << entry.code;
        }
    }
    // Omission of z_hz against a direct scan, on every 50th draw.
    for (int32_t row = 1; row <= n; row += 50) {
        work_set.set_rec_no(row);
        const int32_t value = zb_z_hz();
        int32_t passed = 0;
        for (int32_t r = row - 1; r >= 1; --r) {
            work_set.set_rec_no(r);
            if (zb_z_hz() == value) break;
            ++passed;
        }
        work_set.set_rec_no(row);
        EXPECT_EQ(get_zb_value("z_hzyl"), passed) << row;
        EXPECT_EQ(indicator_omission(zb_z_hz), passed) << row;
    }
}

}  // namespace

namespace {

// An interval setting can leave the working set empty: every code still answers (the empty row
// reads as zeros) and the cursor stays off the table.
TEST_F(indicator_codes_test, an_empty_working_set_reads_as_a_row_of_zeros) {
    use_draws(6, 1, {});
    for (const fixed_indicator& entry : fixed_indicators()) {
        try {
            get_zb_value(entry.code);
        } catch (const orvanta_error& e) {
            ADD_FAILURE() << entry.code << ": " << e.what();
        }
        EXPECT_EQ(work_set.rec_no(), 0) << entry.code;
    }
}

}  // namespace
