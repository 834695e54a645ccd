// Digit-game code tables, digit helpers and the two follow statistics on small hand-made histories.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "formula/codes/digit_codes.h"
#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "formula/evaluation_context.h"
#include "platform/errors.h"

namespace {

bool holds(const auto& table, int32_t code) { return std::find(table.begin() + 1, table.end(), code) != table.end(); }

TEST(group_code_tables, contents) {
    EXPECT_EQ(group6_codes[1], 12);
    EXPECT_EQ(group6_codes[2], 13);
    EXPECT_EQ(group6_codes[3], 14);
    EXPECT_EQ(group6_codes[120], 789);
    EXPECT_EQ(group3_codes[1], 1);  // 001
    EXPECT_EQ(group3_codes[2], 2);
    EXPECT_EQ(group3_codes[90], 899);
    EXPECT_EQ(sorted_digit_codes[1], 0);
    EXPECT_EQ(sorted_digit_codes[2], 1);
    EXPECT_EQ(sorted_digit_codes[3], 2);
    EXPECT_EQ(sorted_digit_codes[220], 999);
    EXPECT_TRUE(std::is_sorted(group6_codes.begin() + 1, group6_codes.end(), std::less_equal<>()) &&
                std::adjacent_find(group6_codes.begin() + 1, group6_codes.end()) == group6_codes.end());
    EXPECT_TRUE(std::is_sorted(group3_codes.begin() + 1, group3_codes.end()));
    EXPECT_TRUE(std::is_sorted(sorted_digit_codes.begin() + 1, sorted_digit_codes.end()));

    struct row {
        int32_t code;
        bool g6, g3, sorted;
    };
    for (const row& r : {row{110, false, false, false}, row{100, false, false, false}, row{121, false, false, false},
                         row{112, false, true, true}, row{122, false, true, true}, row{111, false, false, true},
                         row{123, true, false, true}, row{0, false, false, true}}) {
        EXPECT_EQ(holds(group6_codes, r.code), r.g6) << r.code;
        EXPECT_EQ(holds(group3_codes, r.code), r.g3) << r.code;
        EXPECT_EQ(holds(sorted_digit_codes, r.code), r.sorted) << r.code;
    }
}

class digit_game_test : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = {work_main_count, work_extra_count, main_min, main_max};
        saved_formulas_ = predict_method_formulas;
        prepare_evaluation_context();
    }
    void TearDown() override {
        work_main_count = saved_[0];
        work_extra_count = saved_[1];
        main_min = saved_[2];
        main_max = saved_[3];
        predict_method_formulas = saved_formulas_;
        work_set.clear(false);
    }
    // A digit game: each row a list of main numbers; the cursor ends on the last row.
    void load(const std::vector<std::vector<int32_t>>& rows, int main_count, int low, int high) {
        work_main_count = main_count;
        work_extra_count = 0;
        main_min = low;
        main_max = high;
        work_set.clear(false);
        int32_t issue = 2024001;
        for (const auto& r : rows) {
            work_set.append();
            work_set.set_field(0, issue++);
            for (std::size_t i = 0; i < r.size(); ++i) work_set.set_field(static_cast<int>(i + 1), r[i]);
        }
        work_set.post();
        work_set.last();
    }

    std::array<int, 4> saved_{};
    std::array<std::string, 4> saved_formulas_;
};

TEST_F(digit_game_test, sort_digits) {
    struct row {
        int32_t number, digits, expected;
    };
    for (const row& r : {row{302, 3, 23}, row{910, 3, 19}, row{0, 3, 0}, row{5, 1, 5}, row{7654321, 7, 1234567},
                         row{90, 4, 9}, row{1000, 3, 1}})
        EXPECT_EQ(sort_digits(r.number, r.digits), r.expected) << r.number << '/' << r.digits;
    EXPECT_THROW(sort_digits(123, 8), range_error);
    EXPECT_THROW(sort_digits(-1, 3), range_error);
}

TEST_F(digit_game_test, digit_pair_in_number) {
    work_main_count = 3;
    struct row {
        int32_t pair, number;
        bool expected;
    };
    for (const row& r :
         {row{33, 303, true}, row{33, 301, false}, row{12, 21, true}, row{0, 100, true}, row{0, 1, true},
          row{10, 12, true}, row{11, 123, false}, row{98, 7, false}, row{5, 50, true}, row{55, 5, false}})
        EXPECT_EQ(digit_pair_in_number(r.pair, r.number), r.expected) << r.pair << " in " << r.number;
    EXPECT_THROW(digit_pair_in_number(100, 123), range_error);
    work_main_count = 8;
    EXPECT_THROW(digit_pair_in_number(12, 123), range_error);
}

TEST_F(digit_game_test, map_group_code_indexes) {
    work_main_count = 3;
    std::vector<int32_t> a = {1, 2, 220, 221, 7};
    map_group_code_indexes(a, 3);
    EXPECT_EQ(a, (std::vector<int32_t>{0, 1, 999, 0, 7}));  // only a[0..high]; past the last code 0

    work_main_count = 2;
    std::vector<int32_t> b = {55, 11, 12};
    map_group_code_indexes(b, 2);
    EXPECT_EQ(b, (std::vector<int32_t>{99, 11, 12}));  // 00..09 then 11

    std::vector<int32_t> bad0 = {0};
    EXPECT_THROW(map_group_code_indexes(bad0, 0), range_error);
    std::vector<int32_t> bad1 = {100000};
    EXPECT_THROW(map_group_code_indexes(bad1, 0), range_error);
    std::vector<int32_t> small = {1};
    EXPECT_THROW(map_group_code_indexes(small, 1), range_error);
    work_main_count = 8;
    EXPECT_THROW(map_group_code_indexes(small, 0), range_error);
}

// Rows 1..4 before the current row 5.
const std::vector<std::vector<int32_t>> follow_rows = {{1, 2, 3}, {1, 5, 5}, {2, 1, 3}, {1, 2, 9}, {7, 7, 7}};

TEST_F(digit_game_test, count_follow_values) {
    load(follow_rows, 3, 0, 9);
    struct row {
        const char* mask;
        int32_t gap, follow, back, limit;
        uint8_t any;
        std::array<int32_t, 10> ranked;
    };
    const row rows[] = {
        // Every record matches: rows 2..4 are counted (row 5 is the current one).
        {"000", 1, 1, 1, 0, 0, {1, 2, 5, 3, 9, 0, 4, 6, 7, 8}},
        // First two positions 1, 2 as in row 4: row 1 matches, so row 2 counts.
        {"110", 1, 1, 1, 0, 0, {5, 1, 0, 2, 3, 4, 6, 7, 8, 9}},
        // In any position: row 3 (2, 1) matches too, so row 4 counts as well.
        {"110", 1, 1, 1, 0, 1, {1, 5, 2, 9, 0, 3, 4, 6, 7, 8}},
        // Gap 2: the draw two rows after each match (row 3 after row 1).
        {"110", 2, 1, 1, 0, 0, {1, 2, 3, 0, 4, 5, 6, 7, 8, 9}},
        // Examining only the pattern draw itself: its follower is the current row, not counted.
        {"000", 1, 1, 1, 1, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        // Pattern three rows back (row 2: 1 5 5), two followers each: rows 3 and 4 after row 2.
        {"111", 1, 2, 3, 0, 0, {1, 2, 3, 9, 0, 4, 5, 6, 7, 8}},
        // A short mask leaves the later positions free.
        {"1", 1, 1, 1, 0, 0, {1, 5, 2, 3, 0, 4, 6, 7, 8, 9}},
    };
    for (const row& r : rows) {
        std::array<int32_t, 10> counts{};
        work_set.set_rec_no(5);
        count_follow_values(counts, 9, r.mask, r.gap, r.follow, r.back, r.limit, r.any);
        EXPECT_EQ(counts, r.ranked) << r.mask << " gap " << r.gap << " any " << int{r.any};
        EXPECT_EQ(work_set.rec_no(), 5);
    }
}

TEST_F(digit_game_test, count_follow_values_uses_each_field_once) {
    // Pattern (5, 5) from row 3: row 1 holds one 5 only, row 2 two of them.
    load({{5, 1, 2}, {5, 5, 0}, {9, 5, 5}, {3, 3, 3}}, 3, 0, 9);
    std::array<int32_t, 10> counts{};
    count_follow_values(counts, 9, "011", 1, 1, 1, 0, 1);
    // Row 3 is followed by the current row (not counted); row 2 by row 3: 9, 5, 5.
    EXPECT_EQ(counts, (std::array<int32_t, 10>{5, 9, 0, 1, 2, 3, 4, 6, 7, 8}));
}

TEST_F(digit_game_test, count_follow_values_range_errors) {
    load(follow_rows, 3, 0, 9);
    std::array<int32_t, 10> counts{};
    EXPECT_THROW(count_follow_values(counts, 8, "000", 1, 1, 1, 0, 0), range_error);   // main_max 9 > 8
    EXPECT_THROW(count_follow_values(counts, 10, "000", 1, 1, 1, 0, 0), range_error);  // beyond the array
    load({{1, 2, 3}, {12, 2, 3}, {4, 5, 6}}, 3, 0, 9);
    EXPECT_THROW(count_follow_values(counts, 9, "000", 1, 1, 1, 0, 0), range_error);  // 12 counted
}

TEST_F(digit_game_test, predict_value_by_method) {
    // One number per draw; the current row is row 8.
    load({{3}, {1}, {3}, {2}, {3}, {1}, {0}, {5}}, 1, 0, 9);
    struct row {
        int32_t method;
        const char* pick;
        int32_t expected;
    };
    // Reference: row 6 (value 1), matched by rows 6 and 2.
    // Method 0 counts row 7 (0) and row 3 (3): ranking least first 1, 2, 0, 3.
    // Method 1 also counts row 4 (2): ranking 1, 0, 2, 3. The pick is evaluated on row 7 (value 0).
    const row rows[] = {
        {0, "z_num1", 1}, {0, "z_num1+2", 0}, {0, "z_num1+7", 3},
        {1, "z_num1", 1}, {1, "z_num1+1", 0}, {1, "z_num1+6", 2},
    };
    for (const row& r : rows) {
        predict_method_formulas[static_cast<std::size_t>(r.method)] = r.pick;
        work_set.set_rec_no(8);
        EXPECT_EQ(predict_value_by_method("z_num1", 0, 3, r.method), r.expected) << r.method << ' ' << r.pick;
        EXPECT_EQ(work_set.rec_no(), 8);
    }
}

TEST_F(digit_game_test, predict_value_by_method_errors) {
    load({{3}, {1}, {3}, {2}, {3}, {1}, {0}, {5}}, 1, 0, 9);
    predict_method_formulas[0] = "z_num1";
    EXPECT_THROW(predict_value_by_method("Z_NUM1", 0, 3, 0), conversion_error);
    EXPECT_EQ(work_set.rec_no(), 8);
    predict_method_formulas[0] = "nonsense(";
    EXPECT_THROW(predict_value_by_method("z_num1", 0, 3, 0), conversion_error);
    EXPECT_EQ(work_set.rec_no(), 8);
    predict_method_formulas[0] = "z_num1-1";  // -1 on row 7: below the first rank
    EXPECT_THROW(predict_value_by_method("z_num1", 0, 3, 0), range_error);
    predict_method_formulas[0] = "z_num1";
    EXPECT_THROW(predict_value_by_method("z_num1", 0, 3, 4), range_error);
    EXPECT_THROW(predict_value_by_method("z_num1", 0, 2001, 0), range_error);
    EXPECT_THROW(predict_value_by_method("z_num1", -1, 3, 0), range_error);
    EXPECT_THROW(predict_value_by_method("z_num1-5", 0, 3, 0), range_error);  // a counted value of -5

    work_set.clear(false);
    EXPECT_EQ(predict_value_by_method("z_num1", 2, 5, 0), 2);  // nothing to count: the first value
}

}  // namespace
