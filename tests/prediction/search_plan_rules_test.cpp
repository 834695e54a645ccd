// The rules of the search plans: the float text that decides the digits, the permutation by
// digit chunks, the value ranges and the hit rule of every kind of item, quirks included.
#include "prediction/search_plan_rules.h"

#include <gtest/gtest.h>

#include "formula/evaluation_context.h"
#include "formula/float_formula_compiler.h"
#include "platform/errors.h"
#include "store/lottery_types.h"
#include "support/store/work_set_fixture.h"

namespace {

TEST(plan_float_text, general_format_switches_between_fixed_and_scientific) {
    const std::pair<double, const char*> cases[] = {
        {0.0, "0"},
        {7.0, "7"},
        {1234.5, "1234.5"},
        {-12.5, "-12.5"},
        {0.00001, "0.00001"},
        {0.000009, "9E-6"},
        {0.0000015, "1.5E-6"},
        {999999999999999.0, "999999999999999"},
        {1e15, "1E15"},
        {1.0 / 3.0, "0.333333333333333"},
        {0.667 * 100, "66.7"},
        {40.00000000000001, "40"},
    };
    for (const auto& [v, text] : cases) EXPECT_EQ(plan_float_text(v), text) << v;
}

class search_plan_rules_test : public work_set_fixture {
protected:
    void SetUp() override {
        work_set_fixture::SetUp();
        use_draws(3, 0, {{1, 2, 3}}, 0, 9, 0);
        prepare_evaluation_context();
    }
    // The values after permuting 0..9 (or the range given) by the formulas.
    static std::vector<int32_t> permuted(std::initializer_list<const char*> texts, plan_value_range range = {0, 9}) {
        std::vector<tnode_cell_float> trees;
        for (const char* t : texts) trees.push_back(compile_float_formula(t));
        plan_numbers values{};
        EXPECT_TRUE(permute_by_formulas(trees, range, values));
        return {values.begin(), values.begin() + range.size()};
    }
    static plan_numbers numbers(std::initializer_list<int32_t> first) {
        plan_numbers v{};
        std::copy(first.begin(), first.end(), v.begin());
        return v;
    }
};

TEST_F(search_plan_rules_test, permutation_uses_the_digits_of_the_value_text) {
    const std::vector<int32_t> ascending{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // One digit, or zero, moves nothing.
    EXPECT_EQ(permuted({"7"}), ascending);
    EXPECT_EQ(permuted({"0"}), ascending);
    // -12.5 gives the digits 125; with w = 1 its last digit starts no chunk: 1, then 2.
    const std::vector<int32_t> by_1_2{1, 2, 0, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_EQ(permuted({"z_hz*0-12.5"}), by_1_2);
    EXPECT_EQ(permuted({"123"}), by_1_2);
    // Ten chunks end at position 9; the eleventh swaps into position 0 again.
    EXPECT_EQ(permuted({"11111111111"}), (std::vector<int32_t>{1, 9, 0, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(permuted({"111111111111"}), (std::vector<int32_t>{9, 1, 0, 2, 3, 4, 5, 6, 7, 8}));
    // The position runs on across the formulas of a group.
    EXPECT_EQ(permuted({"12", "23"}), (std::vector<int32_t>{1, 2, 0, 3, 4, 5, 6, 7, 8, 9}));
    // The example of two-digit chunks: 1234.5 over 1..33 swaps 12 into place 0; 34 mod 33 = 1 stays.
    const std::vector<int32_t> v = permuted({"1234.5"}, {1, 33});
    EXPECT_EQ(v[0], 13);
    EXPECT_EQ(v[1], 2);
    EXPECT_EQ(v[12], 1);
}

TEST_F(search_plan_rules_test, a_formula_that_does_not_compile_stops_the_permutation) {
    std::vector<tnode_cell_float> trees;
    trees.push_back(compile_float_formula("12"));
    trees.push_back(compile_float_formula("abc("));
    plan_numbers values{};
    EXPECT_FALSE(permute_by_formulas(trees, {0, 9}, values));
    EXPECT_THROW(permute_by_formulas({}, {0, 2001}, values), range_error);
}

TEST_F(search_plan_rules_test, formula_groups_split_at_tilde_and_dollar) {
    const plan_formula three = compile_plan_formula("z_hz$12~3~4$5$6");
    EXPECT_FALSE(three.empty);
    EXPECT_EQ(three.count(0), 2);
    EXPECT_EQ(three.count(1), 1);
    EXPECT_EQ(three.count(2), 3);
    // Two "~" in a row leave the second group missing; an empty first group keeps the order.
    const plan_formula gap = compile_plan_formula("~~7");
    EXPECT_EQ(gap.count(0), 0);
    EXPECT_EQ(gap.count(1), 0);
    EXPECT_EQ(gap.count(2), 1);
    EXPECT_TRUE(compile_plan_formula("").empty);
    EXPECT_TRUE(compile_plan_formula("   ").empty);
    // A "$" at the end adds an empty entry, which does not compile.
    const plan_formula trailing = compile_plan_formula("12$");
    ASSERT_EQ(trailing.count(0), 2);
    EXPECT_TRUE(trailing.groups[0][1].is_nil());
}

TEST_F(search_plan_rules_test, value_ranges_by_item_type) {
    EXPECT_EQ(plan_item_value_range("尾胆").max, 9);
    EXPECT_EQ(plan_item_value_range("不定位胆码").min, 0);
    EXPECT_EQ(plan_item_value_range("单选大底").max, 999);
    EXPECT_EQ(plan_item_value_range("组选大底").max, 220);
    const plan_value_range sum = plan_item_value_range("和值 z_hz");
    EXPECT_EQ(sum.min, 6);
    EXPECT_EQ(sum.max, 6);
    // Four digits keep the 220 indexes; two and five have their own.
    for (const auto& [count, max] : {std::pair{4, 220}, std::pair{2, 55}, std::pair{5, 2002}, std::pair{1, 220}}) {
        work_main_count = count;
        EXPECT_EQ(plan_item_value_range("组选大底").max, max) << count;
    }
}

TEST_F(search_plan_rules_test, item_names_units_and_fixed_styles) {
    EXPECT_EQ(plan_item_display_name("和值 z_hz"), "和值");
    EXPECT_EQ(plan_item_code("和值   z_hz  "), "z_hz");
    EXPECT_EQ(plan_item_kind_of("和值 z_hz"), plan_item_kind::indicator);
    EXPECT_EQ(plan_item_kind_of("红球"), plan_item_kind::unknown);
    EXPECT_EQ(plan_item_unit("不定位两码差值"), "个值");
    EXPECT_EQ(plan_item_unit("不定位两码合差"), "个值");
    EXPECT_EQ(plan_item_unit("和值 z_hz"), "个值");
    EXPECT_EQ(plan_item_unit("直选复式"), "码");
    EXPECT_EQ(plan_fixed_style(plan_item_kind::weidan), 0);
    EXPECT_EQ(plan_fixed_style(plan_item_kind::shama), 1);
    EXPECT_FALSE(plan_style_fixed(plan_item_kind::indicator));
}

TEST_F(search_plan_rules_test, hit_rules_by_type_and_style) {
    // The draw is 1 2 3. P holds the first two values of each group; -1 marks a missing group.
    const plan_numbers none = numbers({-1});
    struct hit_case {
        const char* type;
        int style;
        plan_numbers p1, p2, p3;
        bool hit;
    };
    const hit_case cases[] = {
        {"不定位胆码", 0, numbers({3, 7}), none, none, true},
        {"不定位胆码", 1, numbers({3, 7}), none, none, true},  // the keep rule whatever the style
        {"不定位杀码", 0, numbers({5, 7}), none, none, true},  // the kill rule whatever the style
        {"不定位杀码", 0, numbers({2, 7}), none, none, false},
        {"尾胆", 1, numbers({3, 9}), none, none, true},
        {"杀尾", 0, numbers({3, 9}), none, none, false},
        {"组选复式", 0, numbers({1, 2}), none, none, false},
        {"组选复式", 1, numbers({1, 2}), none, none, true},
        {"直选复式", 0, numbers({1, 5}), numbers({2, 5}), numbers({3, 5}), true},
        {"直选复式", 0, numbers({1, 5}), none, none, false},  // one group never keeps
        {"直选复式", 1, numbers({1, 5}), none, none, true},   // and always kills
        {"直选复式", 1, numbers({1, 5}), numbers({2, 5}), numbers({3, 5}), false},
        {"百十位复式", 0, numbers({1, 5}), numbers({2, 5}), none, true},
        {"百十位复式", 0, numbers({1, 5}), none, none, false},
        {"百十位复式", 1, numbers({1, 5}), none, none, true},
        {"十个位复式", 0, numbers({2, 5}), numbers({3, 5}), none, true},
        {"百个位复式", 0, numbers({1, 5}), numbers({2, 5}), none, false},
        {"不定位两码合值", 0, numbers({5, 9}), none, none, true},  // 2 + 3
        {"不定位两码差值", 0, numbers({2, 9}), none, none, true},  // |1 - 3|
        {"不定位两码差值", 1, numbers({2, 9}), none, none, false},
        {"不定位两码合差", 0, numbers({4, 9}), none, none, true},  // 1 + 3
        {"单选大底", 0, numbers({123, 321}), none, none, true},
        {"组选大底", 1, numbers({123, 0}), none, none, false},
        {"和值 z_hz", 0, numbers({6, 7}), none, none, true},
        {"和值 z_hz", 1, numbers({6, 7}), none, none, false},
        {"和值 nosuchcode", 0, numbers({6, 7}), none, none, false},
        {"红球", 0, numbers({1, 2}), none, none, false},
        {"红球", 1, numbers({5, 6}), none, none, false},
    };
    for (const hit_case& c : cases) {
        const plan_hit_rule rule = make_plan_hit_rule(c.type, c.style, 2);
        EXPECT_EQ(plan_hit(rule, c.p1, c.p2, c.p3), c.hit) << c.type << " style " << c.style;
    }
}

TEST_F(search_plan_rules_test, too_many_pair_values_are_a_range_error) {
    use_draws(6, 0, {{1, 2, 3, 4, 5, 6}}, 1, 33, 0);
    // Fifteen pairs give thirty sums and differences.
    const plan_hit_rule rule = make_plan_hit_rule("不定位两码合差", 0, 1);
    const plan_numbers p = numbers({40});
    EXPECT_THROW(plan_hit(rule, p, p, p), range_error);
}

TEST_F(search_plan_rules_test, labels_of_labelled_families) {
    plan_labels labels;
    ASSERT_TRUE(fill_plan_value_labels("奇偶 单选奇偶形态", labels, {0, 7}));
    EXPECT_EQ(labels[0], "奇奇奇");
    EXPECT_EQ(labels[7], "偶偶偶");
    ASSERT_TRUE(fill_plan_value_labels("组选奇偶 e_jo(z_num1,z_num2,z_num3,1,0)", labels, {0, 3}));
    EXPECT_FALSE(labels[0].empty());
    EXPECT_FALSE(fill_plan_value_labels("和值 z_hz", labels, {0, 27}));
    EXPECT_THROW(fill_plan_value_labels("单选奇偶 x", labels, {0, 8}), range_error);
}

}  // namespace
