// The two- and three-value shape functions e_2zbxt, e_3zbxt and e_3zbtz, kind by kind.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "formula/class_functions_fixture.h"
#include "platform/errors.h"

namespace {

struct shape_formula_case {
    std::string formula;
    int32_t expected;
};

class shapes : public class_functions_test {
protected:
    void check(const std::vector<shape_formula_case>& cases) {
        for (const shape_formula_case& c : cases) {
            SCOPED_TRACE(c.formula);
            EXPECT_EQ(value(c.formula), c.expected);
        }
    }
    // a, b, e = 1, 6, 30 on the last of three draws.
    void use_three_draws() { use_draws(3, 0, {{1, 5, 9}, {2, 5, 20}, {1, 6, 30}}); }
};

std::string three(int kind) { return "e_3zbxt(z_num1,z_num2,z_num3," + std::to_string(kind) + ")"; }
std::string two(int kind) { return "e_2zbxt(z_num1,z_num2," + std::to_string(kind) + ")"; }

}  // namespace

TEST_F(shapes, three_value_kinds) {
    use_three_draws();
    // Before: 2 5 20, and two draws back 1 5 9.
    const int32_t expected[] = {
        3,  2,                         // 奇偶: odd even even
        3,  2,                         // 质合: prime composite composite
        5,  2,                         // 大小: small big small
        20, 5,                         // 大中小 by the last digit: small big small
        9,  1,                         // 012路: 1 0 0
        17, 8,                         // 复隔中: skip middle middle
        1,  1,                         // 邻孤传: neighbour neighbour isolated
        4,  1,                         // 阴阳: 1 is yin, 6 and 30 yang
        4,  1,                         // 升降: fall rise rise
        18, 2,                         // 升平降: fall rise rise
        12, 3,                         // 上下平: m = 12
        19, 103, 3,                    // gap difference, weighted sum, distinct gaps
        0,                             // none of 1 6 30 came on the draw before
        24, 29,  12, 30, 6, 1, 37, 7,  // max gap, span, mean, max, nearest the mean, min, sum, its tail
        1,  2,   0,  3,  0,            // positions keeping parity, prime, road, small tail, value
        0,  0,                         // kinds 39 and 40 are not defined
    };
    for (int kind = 0; kind < static_cast<int>(std::size(expected)); ++kind) {
        SCOPED_TRACE(three(kind));
        EXPECT_EQ(value(three(kind)), expected[kind]);
    }
    EXPECT_EQ(value(three(-1)), 0);
}

TEST_F(shapes, two_value_kinds) {
    use_three_draws();
    const int32_t expected[] = {
        1, 1,  // 奇偶
        1, 1,  // 质合
        2, 1,  // 大小: small big
        6, 2,  // 大中小: small big
        3, 1,  // 012路: 1 0
        5, 4,  // 复隔中: skip middle
        0, 0,  // 邻孤传: both neighbours of the draw before
        2, 1,  // 阴阳
        2, 1,  // 升降: fall rise
        6, 2,  // 升平降
        3, 1,  // 上下平: m = 4
        0,     // kind 22 is not defined
    };
    for (int kind = 0; kind < static_cast<int>(std::size(expected)); ++kind) {
        SCOPED_TRACE(two(kind));
        EXPECT_EQ(value(two(kind)), expected[kind]);
    }
}

TEST_F(shapes, worked_cases_and_the_first_draw) {
    use_three_draws();
    check({
        // clang-format off
        {"e_2zbxt(3,8,0)", 1},      {"e_2zbxt(3,8,1)", 1},     {"e_2zbxt(7,1,7)", 2},
        {"e_2zbxt(4,9,20)", 3},     {"e_3zbxt(1,2,3,0)", 2},   {"e_3zbxt(1,2,3,1)", 1},
        {"e_3zbxt(1,5,9,38)", 3},   {"e_2zbxt(-3,-3,0)", 6},   {"e_2zbxt(-3,-3,1)", 4},  // a negative odd value is 2
        // clang-format on
        {"e_3zbxt(1,2,3,4,99)", 7},  // further arguments are ignored
    });
    work_set.set_rec_no(1);
    check({
        // clang-format off
        {two(10), 0}, {two(12), 8}, {two(16), 3}, {two(18), 4},
        {three(25), 3}, {three(34), 3}, {three(35), 3}, {three(36), 3}, {three(37), 3}, {three(38), 3},
        // clang-format on
    });
    // Kinds that compare with the draw before come back to the row they started on.
    work_set.set_rec_no(2);
    for (int kind : {10, 12, 16, 25, 34, 38}) {
        SCOPED_TRACE(kind);
        value(three(kind));
        EXPECT_EQ(work_set.rec_no(), 2);
    }
}

TEST_F(shapes, three_digit_kinds) {
    use_three_draws();
    check({
        {"e_3zbtz(3,3,3,0)", 4},
        {"e_3zbtz(1,1,2,0)", 3},
        {"e_3zbtz(1,2,2,0)", 1},
        {"e_3zbtz(2,1,2,0)", 2},
        {"e_3zbtz(1,2,3,0)", 5},
        // clang-format off
        {"e_3zbtz(0,9,5,1)", 4}, {"e_3zbtz(3,4,5,1)", 1}, {"e_3zbtz(4,3,5,1)", 2}, {"e_3zbtz(3,3,4,1)", 3},
        {"e_3zbtz(1,5,8,1)", 7}, {"e_3zbtz(5,1,2,1)", 5}, {"e_3zbtz(1,5,2,1)", 6}, {"e_3zbtz(9,0,1,1)", 1},
        {"e_3zbtz(0,2,4,2)", 3}, {"e_3zbtz(0,1,2,2)", 2}, {"e_3zbtz(0,9,0,2)", 1},
        {"e_3zbtz(1,2,6,3)", 1}, {"e_3zbtz(3,2,1,3)", 2}, {"e_3zbtz(3,1,2,3)", 3}, {"e_3zbtz(1,3,2,3)", 4},
        {"e_3zbtz(3,3,3,3)", 5}, {"e_3zbtz(3,3,4,3)", 6},
        {"e_3zbtz(2,4,9,4)", 1}, {"e_3zbtz(2,5,0,4)", 2}, {"e_3zbtz(7,4,9,4)", 3}, {"e_3zbtz(7,5,0,4)", 4},
        {"e_3zbtz(1,2,3,5)", 0}, {"e_3zbtz(1,2,3,-1)", 0},
        // clang-format on
        {"e_3zbtz(z_num1,z_num2,z_num3,3)", 1},
    });
}
