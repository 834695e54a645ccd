// The attribute-class functions: the shape functions e_dx .. e_lwr (pattern, count shape, one
// class, class count) and the distribution-chart functions fbd_ .. on the value the trend window
// hands over, in drawing and in selection mode.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/indicators/fbd_globals.h"
#include "store/indicators/shape_codes.h"
#include "formula/class_functions_fixture.h"
#include "platform/errors.h"

namespace {

using values = std::vector<int32_t>;

struct formula_case {
    const char* formula;
    int32_t expected;
};

class attribute_classes : public class_functions_test {
protected:
    void SetUp() override {
        class_functions_test::SetUp();
        saved_flags_ = fbd_sel_flags;
        saved_ = {fbd_cur_value, fbd_sel_active, fbd_sel_from, fbd_sel_to};
        fbd_sel_active = 0;
    }
    void TearDown() override {
        fbd_sel_flags = saved_flags_;
        fbd_cur_value = saved_[0];
        fbd_sel_active = static_cast<uint8_t>(saved_[1]);
        fbd_sel_from = saved_[2];
        fbd_sel_to = saved_[3];
        class_functions_test::TearDown();
    }
    void check(const std::vector<formula_case>& cases) {
        for (const formula_case& c : cases) {
            SCOPED_TRACE(c.formula);
            EXPECT_EQ(value(c.formula), c.expected);
        }
    }
    void select_rows(int32_t from, int32_t to, const std::vector<int32_t>& rows) {
        fbd_sel_active = 1;
        fbd_sel_from = from;
        fbd_sel_to = to;
        for (int32_t p = from; p <= to; ++p) fbd_sel_flags[static_cast<std::size_t>(p)] = 0;
        for (int32_t p : rows) fbd_sel_flags[static_cast<std::size_t>(p)] = 1;
    }

    std::array<uint8_t, fbd_sel_max + 1> saved_flags_{};
    std::array<int32_t, 4> saved_{};
};

}  // namespace

TEST_F(attribute_classes, shape_styles_of_the_plain_attributes) {
    use_draws(3, 0, {{1, 2, 3}});
    check({
        {"e_jo(3,4,8,0,0)", 3},  // odd, even, even: 0*4 + 1*2 + 1
        {"e_jo(3,4,8,1,0)", 2},  // "一奇两偶"
        {"e_jo(3,4,8,2,1)", 0},
        {"e_jo(3,4,8,3,2)", 2},
        {"e_dzx(7,4,1,0,0)", 5},  // 0*9 + 1*3 + 2
        {"e_dzx(7,4,1,1,0)", 4},  // sorted 12: "一大一中一小"
        {"e_dx(6,2,0,0)", 1},     // "大小"
        {"e_dx(6,2,1,0)", 1},     // "一大一小"
        {"e_dx(13,13,2,1)", 1},   // by the last digit
        {"e_zh(1,4,9,0,0)", 3},
        {"e_yy(0,1,5,0,0)", 3},
        {"e_012l(3,4,5,0,0)", 5},
        {"e_012l(3,4,5,1,0)", 4},
        {"e_012l(5,5,2,1,0)", 9},  // three in road 2
        {"e_sxp(1,2,6,0,0)", 12},  // m = 3: below, below, above
        {"e_sxp(1,2,6,1,0)", 3},   // sorted 011
        {"e_sxp(3,3,3,0,0)", 26},
        {"e_sxp(1,2,6,2,3)", 0},
        {"e_sxp(1,2,6,3,2)", 2},
        // Other numbers of values: the two-value forms of the first two values; the count shape of
        // the two smallest classes.
        {"e_jo(1,2,3,4,0,0)", 1},
        {"e_jo(2,2,3,4,1,0)", 1},
        {"e_jo(1,2,3,4,3,2)", 2},
        {"e_jo(1,2,3,4,2,4)", 1},
        {"e_jo(3,3,2)", 0},  // no value counts in class 1
        // What the styles do not define gives 0.
        // clang-format off
        {"e_jo(3,0,0)", 0},        {"e_jo(3,1,0)", 0},        {"e_jo(3,4,8,7,1)", 0},
        {"e_jo(3,4,8,2,4)", 0},    {"e_jo(3,4,8,2,0)", 0},    {"e_jo(3,4,8,-1,0)", 0},
        // clang-format on
        // Negative values have negative roads; their count code is in no table.
        {"e_012l(-1,-2,0,0,0)", -15},
        {"e_012l(-1,-2,0,1,0)", -1},
    });
}

TEST_F(attribute_classes, shape_classes_against_the_draws_before) {
    use_draws(3, 0, {{1, 5, 9}, {2, 5, 20}, {1, 6, 30}});
    // The first draw is its own previous draw.
    work_set.set_rec_no(1);
    check({
        {"e_sj(z_num1,z_num2,z_num3,0,0)", 7},
        {"e_spj(z_num1,z_num2,z_num3,0,0)", 13},
        {"e_lgc(z_num1,z_num2,z_num3,0,0)", 26},
        {"e_fgz(z_num1,z_num2,z_num3,0,0)", 0},
    });
    work_set.set_rec_no(2);
    check({
        {"e_sj(z_num1,z_num2,z_num3,0,0)", 2},   // rise, equal counts as fall, rise
        {"e_spj(z_num1,z_num2,z_num3,0,0)", 3},  // rise, flat, rise
        {"e_lgc(z_num1,z_num2,z_num3,0,0)", 7},  // 2 next to 1, 5 repeated, 20 isolated
        {"e_lgc(z_num1,z_num2,z_num3,1,0)", 4},  // sorted 012: "一邻一孤一传"
        {"e_lgc(z_num1,2,1)", 0},                // one value against one previous value
    });
    work_set.set_rec_no(3);
    check({
        {"e_fgz(z_num1,z_num2,z_num3,0,0)", 17},  // 1 two draws back, 6 and 30 neither
        {"e_fgz(z_num1,z_num2,z_num3,3,3)", 2},
        {"e_fgz(z_num1,z_num2,z_num3,1,0)", 8},  // sorted 122
        {"e_sj(z_num1,z_num2,z_num3,3,1)", 2},
    });
}

TEST_F(attribute_classes, e_lwr_classes_each_tail_over_the_draws_before) {
    // Tails of the draws before the last: 1 5 9 | 2 5 0 | 1 1 0.
    use_draws(3, 0, {{1, 5, 9}, {2, 5, 20}, {1, 11, 30}, {11, 15, 21}});
    check({
        // The previous draw only: with each tail once per draw 1 is warm, 5 cold; counting every
        // occurrence 1 is hot.
        {"e_lwr(z_num1,z_num2,z_num3,0,0,0,1,0,2)", 10},
        {"e_lwr(z_num1,z_num2,z_num3,0,0,1,1,0,2)", 20},
        {"e_lwr(z_num1,z_num2,z_num3,1,0,1,1,0,2)", 5},  // sorted 022
        {"e_lwr(z_num1,z_num2,z_num3,2,2,1,1,0,2)", 0},
        {"e_lwr(z_num1,z_num2,z_num3,3,3,1,1,0,2)", 2},
        {"e_lwr(z_num1,z_num2,z_num3,2,4,1,1,0,2)", 0},
        // All three draws: 1 came on two draws, 5 on two.
        {"e_lwr(z_num1,z_num2,z_num3,0,0,0,8,0,2)", 26},
        // More than nine arguments: the two-value forms of the first two classes.
        {"e_lwr(z_num1,z_num2,z_num3,0,0,0,1,0,2,99)", 3},
        {"e_lwr(z_num1,z_num2,z_num3,1,0,0,1,0,2,99)", 1},
        {"e_lwr(z_num1,z_num2,z_num3,0,0,0,-5,0,2)", 0},  // nothing counted: all cold
    });
    EXPECT_THROW(value("e_lwr(z_num1,z_num2,z_num3,0,0,256,1,0,2)"), range_error);
    EXPECT_THROW(value("e_lwr(z_num1,z_num2,z_num3,0,0,-1,1,0,2)"), range_error);
    work_set.set_rec_no(1);
    EXPECT_EQ(value("e_lwr(z_num1,z_num2,z_num3,0,0,0,8,0,2)"), 0);  // nothing before the first draw
}

TEST_F(attribute_classes, calls_with_too_few_arguments_do_not_compile) {
    use_draws(3, 0, {{1, 2, 3}});
    for (const char* text :
         {"e_jo(1)", "e_sxp(1,2,3,0)", "e_lwr(1,2,3,0,0,0,8,0)", "fbd_sxp(1,2)", "fbd_lwr(1,2,3,0,8,0)", "fbd_dx()"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(formula_compiler.compile(text));
    }
}

TEST_F(attribute_classes, distribution_chart_classes_of_the_handed_value) {
    use_draws(3, 0, {{1, 2, 3}});
    struct row {
        const char* formula;
        int32_t c;
        int32_t expected;
    };
    const row rows[] = {
        {"fbd_regular(1,2,2,3,3,3,3,3)", 1, 0},
        {"fbd_regular(1,2,2,3,3,3,3,3)", 2, 1},
        {"fbd_regular(1,2,2,3,3,3,3,3)", 3, 2},
        {"fbd_regular(1,2,2,3,3,3,3,3)", 4, 0},
        {"fbd_regular(0,49,49)", 49, 1},
        // clang-format off
        {"fbd_dx(0)", 7, 0},   {"fbd_dx(0)", 13, 0},  {"fbd_dx(0)", 4, 1},  {"fbd_dx(0)", -2147483647 - 1, 1},
        {"fbd_jo(0)", 4, 1},   {"fbd_jo(0)", 13, 0},
        {"fbd_zh(0)", 9, 1},   {"fbd_zh(0)", 1, 0},
        {"fbd_yy(0)", 3, 0},   {"fbd_yy(0)", 5, 1},
        {"fbd_dzx(0)", 6, 0},  {"fbd_dzx(0)", 4, 1},  {"fbd_dzx(0)", 2, 2},  {"fbd_dzx(0)", 16, 0},
        {"fbd_012l(0)", 5, 2}, {"fbd_012l(0)", -1, -1},
        {"fbd_sxp(1,2,6)", 3, 2}, {"fbd_sxp(1,2,6)", 4, 0}, {"fbd_sxp(1,2,6)", 2, 1},
        // clang-format on
        {"fbd_sxp(2147483647,2147483647,2147483647)", 2147483647, 2},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(std::string(r.formula) + " c=" + std::to_string(r.c));
        fbd_cur_value = r.c;
        EXPECT_EQ(value(r.formula), r.expected);
    }
    // The arguments of the value classes are compiled but never evaluated.
    fbd_cur_value = 4;
    EXPECT_EQ(value("fbd_dx(1/0)"), 1);
    fbd_cur_value = 50;
    EXPECT_THROW(value("fbd_regular(1,2)"), range_error);
    fbd_cur_value = 1;
    EXPECT_THROW(value("fbd_regular(1,50)"), range_error);
    EXPECT_THROW(value("fbd_regular(-1,1)"), range_error);
}

TEST_F(attribute_classes, distribution_chart_classes_in_selection_mode) {
    use_draws(3, 0, {{1, 2, 3}});
    select_rows(0, 10, {2, 5});
    fbd_cur_value = 4;
    EXPECT_EQ(value("fbd_sxp(100,100,100)"), 2);  // the mean of rows 2 and 5, 3.5, rounds to 4
    fbd_cur_value = 3;
    EXPECT_EQ(value("fbd_sxp(1/0,0,0)"), 1);  // the arguments are not used
    EXPECT_EQ(value("fbd_regular(3,3,3)"), 0);
    select_rows(0, 10, {});
    EXPECT_THROW(value("fbd_sxp(1,2,3)"), float_error);  // no row selected: 0/0
    select_rows(0, 10, {2});
    fbd_sel_from = -1;
    EXPECT_THROW(value("fbd_sxp(1,2,3)"), range_error);
    fbd_sel_from = 0;
    fbd_sel_to = 2001;
    EXPECT_THROW(value("fbd_sxp(1,2,3)"), range_error);
}

TEST_F(attribute_classes, distribution_chart_classes_against_a_reference_draw) {
    use_draws(3, 0, {{1, 5, 9}, {2, 5, 20}, {1, 6, 30}, {4, 7, 12}});
    struct row {
        int32_t r;
        const char* formula;
        int32_t c;
        int32_t expected;
    };
    const row rows[] = {
        // The reference is the previous draw (the draw itself on the first).
        // clang-format off
        {1, "fbd_lgc(z_num1,z_num2,z_num3)", 5, 2},  {2, "fbd_lgc(z_num1,z_num2,z_num3)", 5, 2},
        {2, "fbd_lgc(z_num1,z_num2,z_num3)", 4, 0},  {2, "fbd_lgc(z_num1,z_num2,z_num3)", 7, 1},
        {3, "fbd_lgc(z_num1,z_num2,z_num3)", 21, 0}, {3, "fbd_lgc(z_num1,z_num2,z_num3)", 9, 1},
        // clang-format on
        {1, "fbd_fgz(z_num1,z_num2,z_num3)", 9, 0},
        {3, "fbd_fgz(z_num1,z_num2,z_num3)", 20, 0},
        {3, "fbd_fgz(z_num1,z_num2,z_num3)", 9, 1},
        {3, "fbd_fgz(z_num1,z_num2,z_num3)", 30, 2},
        {2, "fbd_fgz(z_num1,z_num2,z_num3)", 9, 0},
        // Tails before draw 4: 1 5 9 | 2 5 0 | 1 6 0 (once per draw).
        {4, "fbd_lwr(z_num1,z_num2,z_num3,0,8,0,2)", 21, 2},
        {4, "fbd_lwr(z_num1,z_num2,z_num3,0,8,0,2)", 9, 1},
        {4, "fbd_lwr(z_num1,z_num2,z_num3,0,8,0,2)", 3, 0},
        {4, "fbd_lwr(z_num1,z_num2,z_num3,0,1,0,2)", 21, 1},  // the previous draw only
        {4, "fbd_lwr(z_num1,z_num2,z_num3,0,1,0,2)", 5, 0},
        {1, "fbd_lwr(z_num1,z_num2,z_num3,0,8,0,2)", 1, 0},  // nothing before the first draw
    };
    for (const row& r : rows) {
        SCOPED_TRACE(std::to_string(r.r) + " " + r.formula + " c=" + std::to_string(r.c));
        fbd_cur_value = r.c;
        EXPECT_EQ(value_at(r.r, r.formula), r.expected);
    }
    fbd_cur_value = -3;
    EXPECT_THROW(value_at(4, "fbd_lwr(z_num1,z_num2,z_num3,0,8,0,2)"), range_error);
    // In selection mode the reference is the last draw, whatever the current one.
    select_rows(0, 3, {1});
    fbd_cur_value = 12;
    EXPECT_EQ(value_at(1, "fbd_lgc(z_num1,z_num2,z_num3)"), 2);
    EXPECT_EQ(value_at(1, "fbd_fgz(z_num1,z_num2,z_num3)"), 0);
    fbd_cur_value = 30;
    EXPECT_EQ(value_at(1, "fbd_fgz(z_num1,z_num2,z_num3)"), 1);
    // From the last draw back over two draws: 4 7 2 | 1 6 0.
    fbd_cur_value = 2;
    EXPECT_EQ(value_at(2, "fbd_lwr(z_num1,z_num2,z_num3,0,2,0,2)"), 1);
    fbd_cur_value = 9;
    EXPECT_EQ(value_at(2, "fbd_lwr(z_num1,z_num2,z_num3,0,2,0,2)"), 0);
}
