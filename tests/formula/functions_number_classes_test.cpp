// The number-class functions: classes of one value, its classes against the draws before, the
// cold/warm/hot tail class, the five-element and zodiac groups by the draw's year, and the group
// coverage test fw_ljfs.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/indicators/cold_hot.h"
#include "store/property_tables.h"
#include "formula/class_functions_fixture.h"
#include "platform/errors.h"

namespace {

using values = std::vector<int32_t>;

class number_classes : public class_functions_test {
protected:
    void SetUp() override {
        class_functions_test::SetUp();
        saved_rule_ = lwr_zbtail_set;
        saved_wh_ = property_wh;
        saved_sx_ = property_sx;
    }
    void TearDown() override {
        lwr_zbtail_set = saved_rule_;
        property_wh = saved_wh_;
        property_sx = saved_sx_;
        class_functions_test::TearDown();
    }
    tlwr_rule saved_rule_{};
    tproperty_table saved_wh_, saved_sx_;
};

}  // namespace

TEST_F(number_classes, classes_of_one_value) {
    use_draws(3, 0, {{1, 2, 3}});
    struct row {
        const char* formula;
        int32_t expected;
    };
    const row rows[] = {
        // clang-format off
        {"dx(15)", 0},   {"dx(14)", 1},   {"dx(-3)", 1},  {"dx(2147483647)", 0}, {"dx(-2147483648)", 1},
        {"dzx(23)", 1},  {"dzx(20)", 2},  {"dzx(9)", 0},  {"dzx(-2147483648)", 2}, {"dzx(16)", 0}, {"dzx(15)", 1},
        {"jo(0)", 1},    {"jo(7)", 0},    {"jo(-2147483648)", 1},
        {"zh(1)", 0},    {"zh(0)", 1},    {"zh(9)", 1},   {"zh(7)", 0},  {"zh(-7)", 1}, {"zh(2147483647)", 0},
        {"yy(10)", 0},   {"yy(11)", 1},   {"yy(13)", 0},  {"yy(15)", 1}, {"yy(-2147483648)", 1},
        // clang-format on
        {"dx(z_num1+z_num2+z_num3)", 0},  // 6: a big tail
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.formula);
        EXPECT_EQ(value(r.formula), r.expected);
    }
}

TEST_F(number_classes, movement_against_the_draws_before) {
    use_draws(1, 0, {{5}, {7}, {7}, {6}, {7}, {3}});
    // The first draw is its own previous draw.
    EXPECT_EQ(series("sj(z_num1)"), (values{1, 0, 1, 1, 0, 1}));
    EXPECT_EQ(series("spj(z_num1)"), (values{1, 0, 1, 2, 0, 2}));
    EXPECT_EQ(series("lgc(z_num1)"), (values{2, 1, 2, 0, 0, 1}));
    EXPECT_EQ(series("fgz(z_num1)"), (values{0, 2, 0, 2, 1, 2}));
}

TEST_F(number_classes, cold_warm_hot_tail_by_the_indicator_tail_rule) {
    use_draws(1, 0, {{5}, {7}, {17}, {6}, {27}, {3}});
    lwr_zbtail_set = {8, 0, 2};
    EXPECT_EQ(series("lwr(z_num1)"), (values{0, 0, 1, 0, 2, 0}));
    lwr_zbtail_set = {1, 0, 2};  // only the previous draw
    EXPECT_EQ(series("lwr(z_num1)"), (values{0, 0, 1, 0, 0, 0}));
    lwr_zbtail_set = {8, 1, 3};
    EXPECT_EQ(series("lwr(z_num1)"), (values{0, 0, 0, 0, 1, 0}));
    work_set.set_rec_no(3);
    EXPECT_THROW(evaluate_cell(compile("lwr(z_num1-20)")), range_error);  // a negative tail
}

TEST_F(number_classes, five_element_and_zodiac_groups_by_the_year_of_the_draw) {
    use_draws(1, 0, {{5}});
    property_wh = {{2000, {{5}}}, {2012, {{1}, {2}, {5, 17}}}, {2020, {{9}, {5}}}};
    property_sx = {{2012, {{5}}}};
    struct row {
        int32_t issue;
        const char* formula;
        int32_t expected;
    };
    const row rows[] = {
        // clang-format off
        {2012001, "wh(z_num1)", 2},   // the third group of its year's row
        {2012001, "wh(17)", 2},       {2012001, "wh(3)", -1},     // in no group
        {12001001, "wh(z_num1)", 2},  // eight characters: "12" is 2012
        {98001001, "wh(z_num1)", 0},  // 1998 lies before the first row
        {2030001, "wh(z_num1)", 1},   // a year without a row: the last row
        {2020, "wh(9)", 0},           {20, "wh(5)", 0},            // short issues read as years
        {2012001, "sx(z_num1)", 0},   {2030001, "sx(2147483647)", -1},
        // clang-format on
    };
    for (const row& r : rows) {
        SCOPED_TRACE(std::to_string(r.issue) + " " + r.formula);
        work_set.row(1).fields[0] = r.issue;
        EXPECT_EQ(value(r.formula), r.expected);
    }
    property_wh.clear();
    work_set.row(1).fields[0] = 2012001;
    EXPECT_EQ(value("wh(z_num1)"), -1);  // an empty table
}

TEST_F(number_classes, fw_ljfs_covers_the_main_numbers_group_by_group) {
    struct row {
        std::vector<int32_t> draw;
        const char* formula;
        int32_t expected;
    };
    const row rows[] = {
        {{9, 1, 5}, "fw_ljfs(1,2,jgf,5,6,jgf,9)", 0},
        {{5, 9, 2}, "fw_ljfs(1,2,jgf,5,6,jgf,9)", 0},
        {{1, 5, 7}, "fw_ljfs(1,2,jgf,5,6,jgf,9)", 1},
        {{1, 6, 9}, "fw_ljfs(5,jgf,1,jgf,9)", 1},    // group 1 finds nothing, so no later group counts
        {{1, 5, 9}, "fw_ljfs(5,jgf,1,jgf,9)", 0},    // any position
        {{1, 5, 9}, "fw_ljfs(1,5,9)", 1},            // one group gives one match at most
        {{1, 5, 9}, "fw_ljfs(1,jgf,1,5,jgf,9)", 0},  // a used number is passed over
        {{1, 5, 9}, "fw_ljfs(1,jgf,1,jgf,9)", 1},
        {{3, 3, 5}, "fw_ljfs(3,jgf,3,jgf,5)", 0},  // repeated digits match once each
        {{3, 4, 5}, "fw_ljfs(3,jgf,3,jgf,5)", 1},
        {{1, 5, 9}, "fw_ljfs(1,jgf,5,jgf,9,jgf,2)", 0},
        {{1, 5, 9}, "fw_ljfs(2147483647,-2147483648)", 1},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.formula);
        use_draws(3, 0, {r.draw});
        EXPECT_EQ(value(r.formula), r.expected);
    }
    use_draws(8, 0, {{1, 2, 3, 4, 5, 6, 7, 8}}, 1, 33);
    EXPECT_THROW(evaluate_cell(compile("fw_ljfs(1)")), range_error);  // more than seven main numbers
}
