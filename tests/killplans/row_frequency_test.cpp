// The counts of "频率统计"/"交集统计": both texts list every value of the range once, the second
// from most to least frequent with equal counts by value; the forecast row counts like a draw.
#include "killplans/row_frequency.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/errors.h"
#include "store/lottery_types.h"

namespace {

// Values of globals the statistics read, put back after each test.
class row_frequency_test : public ::testing::Test {
protected:
    // The ranges are globals shared with other tests, so they are saved first and then set to
    // known values. TearDown reads them back by position, so both lists must keep the same order.
    void SetUp() override {
        saved_ = {main_min, main_max, type_extra_min, type_extra_max, work_main_count};
        main_min = 1, main_max = 33, type_extra_min = 1, type_extra_max = 16, work_main_count = 3;
    }
    void TearDown() override {
        main_min = saved_[0], main_max = saved_[1], type_extra_min = saved_[2], type_extra_max = saved_[3];
        work_main_count = saved_[4];
    }
    // n draws, the forecast row n+1, the accuracy row n+2; the formulas from column `first`.
    static plan_grid grid_with(int32_t n, int32_t first, int32_t row, const std::vector<std::string>& cells) {
        // Cells are written to one row only, so a count taken from another row would come out as
        // zero. The labels in column 1 supply the issue shown in the caption, for instance 2024002
        // for row 2.
        plan_grid g;
        g.resize(n + 4, first + static_cast<int32_t>(cells.size()) + 1);
        for (int32_t r = 1; r <= n; ++r) g.set(r, 1, std::to_string(2024000 + r));
        g.set(n + 1, 1, "预测期");
        for (std::size_t i = 0; i < cells.size(); ++i) g.set(row, first + static_cast<int32_t>(i), cells[i]);
        return g;
    }
    // Counts the closing bracket and semicolon that end each entry, so the result is the number of
    // values listed, including those counted 0 times.
    static int entries(const std::string& text) {
        int count = 0;
        for (std::size_t at = text.find("）；"); at != std::string::npos; at = text.find("）；", at + 1)) ++count;
        return count;
    }
    std::vector<int> saved_;
};

// The cells hold 7 twice, 12 twice and 30 once; the hit mark and the surrounding spaces are
// ignored. In count order 7 comes before 12 because ties go by value, and the numbers with count 0
// follow in ascending order, so 33 is last.
TEST_F(row_frequency_test, counts_the_row_in_value_order_and_in_count_order) {
    const plan_grid g = grid_with(5, 3, 2, {"07", "12    正确", "07", "30", " 12 "});
    const row_frequency_result r =
        row_frequency(plan_kind::hmsh, g, 2, 5, "5", row_frequency_range_of(plan_kind::hmsh, ddtj_style::single));
    EXPECT_EQ(entries(r.by_number), 33);
    // rfind with position 0 can match only at the start, so a result of 0 means the text begins
    // with this prefix.
    EXPECT_EQ(r.by_number.rfind("1（0）；2（0）；3（0）；4（0）；5（0）；6（0）；7（2）；8（0）；", 0), 0u);
    EXPECT_NE(r.by_number.find("；12（2）；13（0）；"), std::string::npos);
    EXPECT_NE(r.by_number.find("；30（1）；31（0）；32（0）；33（0）；"), std::string::npos);
    EXPECT_EQ(entries(r.by_count), 33);
    EXPECT_EQ(r.by_count.rfind("7（2）；12（2）；30（1）；1（0）；2（0）；3（0）；4（0）；5（0）；6（0）；8（0）；", 0),
              0u);
    EXPECT_EQ(r.by_count.substr(r.by_count.size() - std::string("33（0）；").size()), "33（0）；");
    EXPECT_EQ(r.caption, "第2024002期　　　　多公式运算结果频率统计");
}

// With three draws, row 4 is the forecast row and is accepted. The lmsh range is the extra zone,
// hence 16 entries. The caption puts the label of column 1 between 第 and 期, which gives 预测期期 here.
TEST_F(row_frequency_test, forecast_row_counts_like_a_draw_row) {
    const plan_grid g = grid_with(3, 3, 4, {"3", "9", "3"});
    const row_frequency_result r =
        row_frequency(plan_kind::lmsh, g, 4, 3, "3", row_frequency_range_of(plan_kind::lmsh, ddtj_style::single));
    EXPECT_EQ(entries(r.by_number), 16);
    // Labels without leading zeros.
    EXPECT_EQ(r.by_count.rfind("3（2）；9（1）；1（0）；2（0）；4（0）；", 0), 0u);
    EXPECT_EQ(r.caption, "第预测期期　　　　多公式运算结果频率统计");
}

// The single style lists all codes from 000 to 999. The group style keeps one code for each
// selection of three digits regardless of order, which makes 10 * 11 * 12 / 6 = 220. 010 is
// missing because its last digit falls, while 005 and 123 stay. The cell "5" counts for 005, so
// cells are compared by value and not by text.
TEST_F(row_frequency_test, group_styles_list_codes_whose_digits_never_decrease) {
    const plan_grid g = grid_with(2, 4, 1, {"123", "5    正确"});
    const auto run = [&](ddtj_style style) {
        return row_frequency(plan_kind::ddtj, g, 1, 2, "2", row_frequency_range_of(plan_kind::ddtj, style));
    };
    const row_frequency_result single = run(ddtj_style::single);
    EXPECT_EQ(entries(single.by_number), 1000);
    EXPECT_EQ(single.by_count.rfind("005（1）；123（1）；000（0）；001（0）；", 0), 0u);
    const row_frequency_result group3 = run(ddtj_style::group3);
    EXPECT_EQ(entries(group3.by_number), 220);
    EXPECT_EQ(entries(group3.by_count), 220);
    EXPECT_EQ(group3.by_number.find("010（"), std::string::npos);
    EXPECT_EQ(group3.by_count.rfind("005（1）；123（1）；000（0）；", 0), 0u);
}

// The range object carries both the limits and the label function, so a caller can replace them.
// "5" and "05" are the same value and together give 05 a count of 2.
TEST_F(row_frequency_test, two_digit_and_pattern_styles_use_their_labels) {
    row_frequency_range two = row_frequency_range_of(plan_kind::xtjs, ddtj_style::single);
    two.lo = 0, two.hi = 99;
    two.label = [](int32_t v) { return format_ball_number(v); };
    const plan_grid g = grid_with(1, 4, 1, {"5", "05    正确"});
    const row_frequency_result r = row_frequency(plan_kind::xtjs, g, 1, 1, "2", two);
    EXPECT_EQ(r.by_number.rfind("00（0）；01（0）；", 0), 0u);
    EXPECT_EQ(r.by_count.rfind("05（2）；00（0）；", 0), 0u);
    EXPECT_EQ(entries(r.by_number), 100);

    row_frequency_range pattern = two;
    // The upper end must match the label table: the values 0..3 index its four entries without a
    // further check.
    pattern.hi = 3;
    const std::vector<std::string> labels{"奇奇", "奇偶", "偶奇", "偶偶"};
    pattern.label = [labels](int32_t v) { return labels[static_cast<std::size_t>(v)]; };
    // The cells now contain label text and not numbers, so each is matched against the labels
    // after its hit mark is removed. 偶奇 is value 2 and is found twice.
    pattern.cells_hold_labels = true;
    const plan_grid p = grid_with(1, 4, 1, {"偶奇 正确", "偶奇"});
    EXPECT_EQ(row_frequency(plan_kind::xtjs, p, 1, 1, "2", pattern).by_number,
              "奇奇（0）；奇偶（0）；偶奇（2）；偶偶（0）；");
}

// Different mistakes raise different errors: a bad row gives state_error, an unusable formula
// count conversion_error, and a value or range beyond the limits range_error.
TEST_F(row_frequency_test, bad_rows_counts_and_cells_raise_their_errors) {
    const row_frequency_range hmsh = row_frequency_range_of(plan_kind::hmsh, ddtj_style::single);
    const plan_grid g = grid_with(3, 3, 1, {"07", ""});
    // Valid rows are 1 to n + 1, here 1 to 4. Row 5 is the accuracy row, the first one after the
    // forecast row.
    for (int32_t row : {-1, 0, 5}) {
        // Caught by hand so that the message can be compared too; ADD_FAILURE reports a row that
        // was accepted.
        try {
            row_frequency(plan_kind::hmsh, g, row, 3, "1", hmsh);
            ADD_FAILURE() << row;
        } catch (const state_error& e) {
            EXPECT_STREQ(e.what(), row_frequency_row_message);
        }
    }
    EXPECT_THROW(row_frequency(plan_kind::hmsh, g, 1, 3, "x", hmsh), conversion_error);
    EXPECT_THROW(row_frequency(plan_kind::hmsh, g, 1, 3, "9", hmsh), conversion_error);  // beyond the columns
    // The empty cell of an empty slot counts nothing.
    EXPECT_EQ(row_frequency(plan_kind::hmsh, g, 1, 3, "2", hmsh).by_number,
              row_frequency(plan_kind::hmsh, g, 1, 3, "1", hmsh).by_number);
    // 50 is a proper number but lies outside 1..33; it must be refused and not silently skipped.
    const plan_grid far = grid_with(3, 3, 1, {"50"});
    EXPECT_THROW(row_frequency(plan_kind::hmsh, far, 1, 3, "1", hmsh), range_error);
    row_frequency_range beyond = row_frequency_range_of(plan_kind::selfsh, ddtj_style::single);
    // The cell value 50 would fit into 0..2001, so the error here concerns the size of the range
    // itself.
    beyond.lo = 0, beyond.hi = 2001;
    EXPECT_THROW(row_frequency(plan_kind::selfsh, far, 1, 3, "1", beyond), range_error);
}

}  // namespace
