/*
 * Checks the indicators that read single positions of the current draw, or join them into one
 * value, against hand-worked results, error cases and a real digit history. The indicator
 * functions take no arguments: they read the current row of work_set and use work_main_count and
 * work_extra_count to tell main numbers from extra ones, so a test has to set up both before
 * calling. The fixture's draw() does this for a single row, while the history test appends its
 * rows first and then moves the cursor over them.
 */
#include "store/indicators/indicators_position.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "platform/errors.h"
#include "support/platform/test_folder.h"

namespace {

using indicator = int32_t (*)();

// The tests look codes up with at(), so a misspelt code in a case table throws std::out_of_range
// instead of being skipped.
const std::map<std::string, indicator>& digit_indicators() {
    static const std::map<std::string, indicator> all{
        {"z_dxhm", zb_z_dxhm}, {"z_zxhm", zb_z_zxhm}, {"z_zds", zb_z_zds},   {"z_zxs", zb_z_zxs},
        {"z_kd", zb_z_kd},     {"z_zjs", zb_z_zjs},   {"z_c3ys", zb_z_c3ys}, {"z_c4ys", zb_z_c4ys},
        {"z_c6ys", zb_z_c6ys}, {"z_c7ys", zb_z_c7ys}, {"z_c8ys", zb_z_c8ys}, {"z_c9ys", zb_z_c9ys},
        {"z_ymgs", zb_z_ymgs}, {"z_dds", zb_z_dds},   {"z_dxmj", zb_z_dxmj}, {"z_zxmj", zb_z_zxmj},
        {"z_js", zb_z_js},     {"z_wjh", zb_z_wjh},   {"z_fwjh", zb_z_fwjh}, {"z_jwh", zb_z_jwh},
    };
    return all;
}

class position_test : public ::testing::Test {
protected:
    // The counts are globals shared with other tests, so they are saved here. The rows are not:
    // whatever work_set held is dropped, and TearDown leaves it empty.
    void SetUp() override {
        saved_ = {work_main_count, work_extra_count};
        work_set.clear(false);
    }
    void TearDown() override {
        work_set.clear(false);
        work_main_count = saved_[0];
        work_extra_count = saved_[1];
    }

    // One row {issue, fields 1..}; k main and e extra numbers; the row stays current.
    void draw(int k, int e, const std::vector<int32_t>& fields) {
        work_main_count = k;
        work_extra_count = e;
        work_set.append();
        // Field 0 takes the issue, so the extra numbers start at field k + 1. Fields past the end
        // of the list are not written, and some tests rely on them reading 0.
        for (std::size_t i = 0; i < fields.size(); ++i) work_set.set_field(static_cast<int>(i), fields[i]);
    }

    std::array<int, 2> saved_{};
};

struct digit_case {
    std::vector<int32_t> numbers;
    // An indicator missing from this map is not checked for that draw.
    std::map<std::string, int32_t> values;
};

// z_dxhm is a weighted sum of whole numbers, not joined text: 1 2 3 10 11 20 gives 100000 + 20000
// + 3000 + 1000 + 110 + 20 = 124130.
TEST_F(position_test, digit_number_indicators_worked_by_hand) {
    // For 3 0 7 the sorted digits 0 3 7 make z_zxhm 37. z_wjh weighs the positions 1 2 3 (3 + 0 +
    // 21 = 24) and z_fwjh weighs them 3 2 1 (9 + 0 + 7 = 16). z_jwh adds the last digits of the
    // pair products 0, 0 and 21, giving 1. z_dxmj is the largest of the gaps 3 and 7 and the
    // wrap-around 3 + 9 - 7 = 5; z_zxmj does the same on the sorted digits, where 3, 4 and 2 give
    // 4.
    const std::vector<digit_case> cases{
        {{3, 0, 7},
         {{"z_dxhm", 307}, {"z_zxhm", 37}, {"z_zds", 7},  {"z_zxs", 0},  {"z_kd", 7},    {"z_zjs", 3},  {"z_c3ys", 1},
          {"z_c4ys", 3},   {"z_c6ys", 1},  {"z_c7ys", 6}, {"z_c8ys", 3}, {"z_c9ys", 1},  {"z_ymgs", 0}, {"z_dds", 2},
          {"z_dxmj", 7},   {"z_zxmj", 4},  {"z_js", 0},   {"z_wjh", 24}, {"z_fwjh", 16}, {"z_jwh", 1}}},
        {{5, 5, 5},
         // clang-format off
         {{"z_zjs", 5}, {"z_dds", 0}, {"z_zxhm", 555}, {"z_ymgs", 3}, {"z_kd", 0}, {"z_zxmj", 9}, {"z_js", 125},
          {"z_wjh", 30}, {"z_jwh", 15}}},
        // clang-format on
        {{5, 5, 7}, {{"z_dds", 1}, {"z_zxhm", 557}, {"z_ymgs", 2}}},
        {{1, 2, 9}, {{"z_zjs", 2}, {"z_ymgs", 3}}},
        {{0, 0, 3}, {{"z_zjs", 0}, {"z_zxhm", 3}}},
        // Any count other than three: smallest and largest only.
        {{4, 9}, {{"z_zxhm", 49}, {"z_dxhm", 49}, {"z_zjs", 4}, {"z_dxmj", 5}}},
        {{1, 2, 3, 10, 11, 20}, {{"z_dxhm", 124130}, {"z_zxhm", 30}, {"z_kd", 19}, {"z_c3ys", 123100 % 3}}},
        // Stored order matters for z_dxmj, not for z_zxmj.
        {{9, 1, 5}, {{"z_dxmj", 13}, {"z_zxmj", 4}, {"z_fwjh", 34}, {"z_wjh", 26}}},
        // No main numbers.
        {{},
         {{"z_dxhm", 0},
          {"z_zds", indicator_no_value},
          {"z_zxs", 999999999},
          {"z_kd", -1999999998},
          {"z_zjs", indicator_no_value},
          {"z_dxmj", indicator_no_value},
          {"z_zxmj", indicator_no_value},
          {"z_js", 1},
          {"z_dds", 0}}},
    };
    for (const auto& c : cases) {
        work_set.clear(false);
        std::vector<int32_t> fields{2004001};
        fields.insert(fields.end(), c.numbers.begin(), c.numbers.end());
        // The count comes from numbers, because fields also holds the issue.
        draw(static_cast<int>(c.numbers.size()), 0, fields);
        for (const auto& [code, value] : c.values)
            EXPECT_EQ(digit_indicators().at(code)(), value) << code << " of " << ::testing::PrintToString(c.numbers);
    }
}

// The two lists keep the error kinds apart: range_error when the joined number does not fit or
// there are too many numbers, overflow_error when a sum, product or difference leaves int32_t.
struct error_case {
    const char* what;
    std::vector<int32_t> numbers;
    std::vector<std::string> range_codes;
    std::vector<std::string> overflow_codes;
};

TEST_F(position_test, numbers_that_leave_32_bits_raise) {
    const int32_t big = std::numeric_limits<int32_t>::max();
    // 2148 followed by six ones makes 2148111111, just above 2147483647. Eight small numbers fail
    // on their count, not their size. With 2 and big, z_jwh needs just a last digit, yet the
    // product 2 * big has already overflowed.
    const std::vector<error_case> cases{
        {"ten digits from 3", {3, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {"z_dxhm"}, {}},
        {"ten tails of 9", {9, 9, 9, 9, 9, 9, 9, 9, 9, 9}, {"z_dxhm", "z_c3ys", "z_c9ys"}, {}},
        {"a large first number", {2148, 1, 1, 1, 1, 1, 1}, {"z_dxhm"}, {}},
        {"seven numbers of 49", {49, 48, 47, 46, 45, 44, 43}, {}, {"z_js"}},
        {"eight numbers", {1, 2, 3, 4, 5, 6, 7, 8}, {"z_dxmj", "z_zxmj"}, {}},
        {"weighted overflow", {2, big}, {"z_dxhm"}, {"z_wjh", "z_fwjh", "z_jwh", "z_js"}},
        {"gap overflow", {-big, big}, {}, {"z_dxmj", "z_zxmj", "z_kd"}},
    };
    for (const auto& c : cases) {
        work_set.clear(false);
        std::vector<int32_t> fields{1};
        fields.insert(fields.end(), c.numbers.begin(), c.numbers.end());
        draw(static_cast<int>(c.numbers.size()), 0, fields);
        for (const auto& code : c.range_codes)
            EXPECT_THROW(digit_indicators().at(code)(), range_error) << c.what << " " << code;
        for (const auto& code : c.overflow_codes)
            EXPECT_THROW(digit_indicators().at(code)(), overflow_error) << c.what << " " << code;
    }
    // Nine digits are still a 32-bit number.
    work_set.clear(false);
    // The leading 1 is the issue; the nine digits after it are the number.
    draw(9, 0, {1, 2, 1, 4, 7, 4, 8, 3, 6, 4});
    EXPECT_EQ(zb_z_dxhm(), 214748364);
}

// 6 + 1 draw 05 12 03 20 33 01 + 09, stored unsorted.
TEST_F(position_test, field_readers_line_sums_and_differences) {
    // The extra number 9 lies in field 7, so zb_z_num7 and zb_f_num1 agree. The absent second
    // extra reads 0, which makes zb_f_cz 0 - 9 = -9. The zb_xc differences keep their sign and
    // subtract the field named second: zb_xc65 is 1 - 33 = -32.
    draw(6, 1, {2026001, 5, 12, 3, 20, 33, 1, 9});
    work_set.set_field(analysis_value_field, 4321);
    const std::vector<std::pair<indicator, int32_t>> cases{
        // clang-format off
        {zb_z_num1, 5},   {zb_z_num3, 3},     {zb_z_num7, 9},  {zb_f_num1, 9},     {zb_f_num2, 0},
        {zb_test, 4321},  {zb_zqs, 1},        {zb_jgf, 2000000000},
        {zb_z_num2_w, 2}, {zb_z_num5_w, 3},   {zb_z_num7_w, 9},
        {zb_xh21, 17},    {zb_xh76, 10},      {zb_xh61, 6},    {zb_xh73, 12},
        {zb_xc21, 7},     {zb_xc32, -9},      {zb_xc76, 8},    {zb_xc71, 4},       {zb_xc65, -32},
        {zb_f_hz, 9},     {zb_f_cz, -9},
        // clang-format on
    };
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(cases[i].first(), cases[i].second) << "case " << i;

    work_set.clear(false);
    // With five main numbers the extras move to fields 6 and 7. zb_f_num1 follows work_main_count,
    // while zb_z_num7 stays on field 7 and now returns the second extra.
    draw(5, 2, {2026002, 1, 2, 3, 4, 5, 7, 11});
    EXPECT_EQ(zb_f_num1(), 7);
    EXPECT_EQ(zb_f_num2(), 11);
    EXPECT_EQ(zb_f_hz(), 18);
    EXPECT_EQ(zb_f_cz(), 4);
    EXPECT_EQ(zb_z_num7(), 11);

    work_set.clear(false);
    draw(6, 0, {2026003, 1, 2, 3, 4, 5, 6});
    EXPECT_EQ(zb_f_hz(), 0);
}

TEST_F(position_test, field_errors) {
    const int32_t big = std::numeric_limits<int32_t>::max();
    // Fields 1 to 4 become big, 1, -big and 2. So 1 + big, -big - big and 2 + big leave 32 bits,
    // while -big + big is exactly 0.
    draw(6, 1, {1, big, 1, -big, 2});
    EXPECT_THROW(zb_xh21(), overflow_error);
    EXPECT_THROW(zb_xc31(), overflow_error);
    EXPECT_THROW(zb_xc43(), overflow_error);
    EXPECT_EQ(zb_xh31(), 0);
    // The second extra number of a play way with 49 main numbers would be field 51.
    work_main_count = 49;
    // The first extra is now field 50, which still exists and reads 0 because nothing wrote it.
    EXPECT_EQ(zb_f_num1(), 0);
    EXPECT_THROW(zb_f_num2(), range_error);
    work_main_count = 51;
    EXPECT_THROW(zb_z_dxhm(), range_error);
}

// Every draw of the 福彩3D history: the digit indicators against the digits themselves.
TEST_F(position_test, real_digit_history) {
    const auto draws = read_history_text("fc3d.txt");
    // Stops the test on a truncated history, which the loop below would otherwise pass after
    // checking few rows.
    ASSERT_GT(draws.size(), 7000u);
    work_main_count = 3;
    work_extra_count = 0;
    for (const auto& d : draws) {
        work_set.append();
        work_set.set_field(0, d.issue);
        for (int i = 0; i < 3; ++i) work_set.set_field(i + 1, d.numbers[static_cast<std::size_t>(i)]);
    }
    work_set.post();
    // Rows count from 1, and the cursor must move before the indicators are called.
    for (int32_t row = 1; row <= work_set.record_count(); ++row) {
        work_set.set_rec_no(row);
        const auto& f = work_set.row(row).fields;
        const int32_t a = f[1], b = f[2], c = f[3];
        std::array<int32_t, 3> s{a, b, c};
        std::sort(s.begin(), s.end());
        const int32_t number = 100 * a + 10 * b + c;
        ASSERT_EQ(zb_z_dxhm(), number) << "row " << row;
        ASSERT_EQ(zb_z_zxhm(), 100 * s[0] + 10 * s[1] + s[2]) << "row " << row;
        ASSERT_EQ(zb_z_zjs(), s[1]) << "row " << row;
        ASSERT_EQ(zb_z_kd(), s[2] - s[0]);
        ASSERT_EQ(zb_z_c3ys(), number % 3);
        ASSERT_EQ(zb_z_c7ys(), number % 7);
        ASSERT_EQ(zb_z_c9ys(), number % 9);
        ASSERT_EQ(zb_z_js(), a * b * c);
        // Counts changes between neighbouring positions, not distinct digits: 0 7 0 gives 2.
        ASSERT_EQ(zb_z_dds(), (a != b) + (b != c));
        ASSERT_EQ(zb_zqs(), row);
        // The indicators called above must have left the cursor where it was.
        ASSERT_EQ(work_set.rec_no(), row);
    }
    // 2004001 is 0 7 0, 2004002 is 5 5 7.
    work_set.set_rec_no(1);
    EXPECT_EQ(zb_z_dxhm(), 70);
    EXPECT_EQ(zb_z_zxhm(), 7);
    EXPECT_EQ(zb_z_dxmj(), 9);  // 0 + 9 - 0 beats the gaps of 7
    work_set.set_rec_no(2);
    EXPECT_EQ(zb_z_zxhm(), 557);
    EXPECT_EQ(zb_z_jwh(), 5 + 5 + 5);
    EXPECT_EQ(zb_zqs(), 2);
    EXPECT_EQ(work_set.state(), t_s_dm::state_browse);
}

}  // namespace
