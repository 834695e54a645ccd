// The forecast of a tab handed to the combination window as a number group or an indicator
// condition, and the formula set files of the tabs' import and save tools.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "killplans/kill_transfers.h"
#include "platform/errors.h"

namespace {

using ints = std::vector<int32_t>;

std::vector<int32_t> numbers_of(const tgroup_cond& g) {
    return ints(g.numbers.begin(), g.numbers.begin() + g.number_count);
}

TEST(kill_transfers, killed_numbers_are_listed_once_in_order_and_outside_values_ignored) {
    const ints forecast{12, 3, 7, 3, 40};
    const kill_group_transfer t = number_group_transfer(forecast, 1, 33, false, false, "不定位杀号");
    EXPECT_EQ(numbers_of(t.condition), (ints{3, 7, 12}));
    EXPECT_EQ(t.condition.hit_counts.size(), 1);
    EXPECT_EQ(t.condition.hit_counts[0], 0);
    EXPECT_EQ(t.condition.tolerance, 0);
    EXPECT_EQ(t.line, "号码组: 3 7 12 ;出现个数:0 ");
    EXPECT_EQ(t.message, "已将不定位杀号的预测期杀号数据转换成过滤条件，可在vava中的出号设置列表中查看。");
}

TEST(kill_transfers, fixed_numbers_must_all_appear_and_tolerance_marks_the_line) {
    const ints forecast{12, 7, 3};
    const kill_group_transfer t = number_group_transfer(forecast, 1, 33, true, true, "不定位定胆");
    EXPECT_EQ(t.condition.hit_counts[0], 3);
    EXPECT_EQ(t.condition.tolerance, 1);
    EXPECT_EQ(t.line, "号码组: 3  7  12  ;出现个数: 3  容错");
    EXPECT_EQ(t.message, "已将不定位定胆的预测期定胆数据转换成过滤条件，可在vava中的出号设置列表中查看。");
    EXPECT_EQ(number_group_transfer(ints{5, 9}, 1, 33, true, false, "x").condition.hit_counts[0], 2);
}

TEST(kill_transfers, pattern_kills_leave_the_other_values_of_the_style) {
    const ints forecast{2, 5, 9, -1};
    const kill_indicator_transfer t = xtjs_transfer(forecast, 0, 7, "单选奇偶", "z_jo", false);
    EXPECT_EQ(t.condition.formula, "z_jo");
    EXPECT_EQ(t.condition.caption, "单选奇偶");
    EXPECT_EQ(ints(t.condition.values.begin(), t.condition.values.end()), (ints{0, 1, 3, 4, 6, 7}));
    EXPECT_EQ(t.line, "单选奇偶 取值: 0 1 3 4 6 7 ");
    EXPECT_EQ(xtjs_transfer(forecast, 0, 2, "c", "f", true).line, "c 容错 取值: 0 1 ");
    EXPECT_EQ(t.message, "已将单选奇偶预测期的荐杀数据转换成过滤条件，可在vava中的自定义指标列表中查看。");
}

TEST(kill_transfers, self_defined_kills_leave_the_rest_of_the_indicator_range) {
    const kill_indicator_transfer t = selfsh_transfer(ints{6, 2, 999}, 2, 6, "和值", "z_hz", false);
    EXPECT_EQ(t.line, "和值 取值: 3 4 5 ");
    EXPECT_EQ(t.condition.formula, "z_hz");
    EXPECT_EQ(t.message, "已将和值预测期的杀号数据转换成过滤条件，可在vava中的自定义指标列表中查看。");
}

TEST(kill_transfers, ddtj_memo_codes_become_a_condition_or_bets) {
    EXPECT_EQ(read_ddtj_memo("").state, ddtj_memo_state::empty);
    EXPECT_EQ(read_ddtj_memo("单击表格中的某一期\n1,2").state, ddtj_memo_state::help_text);
    const ddtj_memo memo = read_ddtj_memo(" 7,123,\n45,7,1000 ");
    ASSERT_EQ(memo.state, ddtj_memo_state::codes);
    EXPECT_EQ(memo.codes, (ints{7, 45, 123}));
    EXPECT_THROW(read_ddtj_memo("7,x"), orvanta_error);

    const kill_indicator_transfer t = ddtj_condition(memo.codes, false, true);
    EXPECT_EQ(t.condition.formula, "z_zxhm");
    EXPECT_EQ(t.line, "组选号码  容错  取值: 7 45 123 ");
    EXPECT_EQ(ddtj_condition(memo.codes, true, false).line.rfind("单选号码  取值: ", 0), 0u);

    const std::vector<tcombo_row> bets = ddtj_bets(memo.codes, 3);
    ASSERT_EQ(bets.size(), 3u);
    EXPECT_EQ((ints{bets[0].at(0), bets[0].at(1), bets[0].at(2)}), (ints{0, 0, 7}));
    EXPECT_EQ((ints{bets[1].at(0), bets[1].at(1), bets[1].at(2)}), (ints{0, 4, 5}));
    EXPECT_EQ((ints{bets[2].at(0), bets[2].at(1), bets[2].at(2)}), (ints{1, 2, 3}));
}

xtjs_choice choice_of(int button, int two_digit_item = 0) {
    xtjs_choice c;
    c.button = button;
    c.two_digit_item = two_digit_item;
    return c;
}

xtjs_style style_of(int lo, int hi, const std::string& caption = "", const std::string& formula = "") {
    xtjs_style s;
    s.caption = caption;
    s.formula = formula;
    s.lo = lo;
    s.hi = hi;
    return s;
}

TEST(kill_transfers, the_pattern_value_picker_offers_each_value_as_its_style_words_it) {
    struct row {
        xtjs_choice choice;
        xtjs_style style;
        std::vector<std::string> items;
    };
    const std::vector<row> rows{
        {choice_of(0), style_of(0, 3), {"奇奇奇=  0", "奇奇偶=  1", "奇偶奇=  2", "奇偶偶=  3"}},
        {choice_of(xtjs_indicator_button), style_of(8, 10), {"8", "9", "10"}},
        {choice_of(xtjs_two_digit_button, 1),
         style_of(0, 10),
         {"00", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10"}},
    };
    for (const row& r : rows) EXPECT_EQ(xtjs_pick_items(r.choice, r.style), r.items) << r.choice.button;
    EXPECT_TRUE(is_xtjs_group_pairs(choice_of(xtjs_two_digit_button, 0)));
    EXPECT_FALSE(is_xtjs_group_pairs(choice_of(xtjs_two_digit_button, 1)));
    EXPECT_FALSE(is_xtjs_group_pairs(choice_of(0, 0)));
}

TEST(kill_transfers, ticked_picker_items_become_values_from_the_style_s_lowest_value) {
    const xtjs_style style = style_of(3, 9, "和尾", "z_hw");
    const std::vector<int> ticked{0, 2, 6, 7};  // 7 lies past the items: left out
    const kill_indicator_transfer t = xtjs_picked_condition(style, ticked, "我的和尾", true);
    EXPECT_EQ(ints(t.condition.values.begin(), t.condition.values.end()), (ints{3, 5, 9}));
    EXPECT_EQ(t.condition.caption, "我的和尾");
    EXPECT_EQ(t.condition.formula, "z_hw");
    EXPECT_EQ(t.condition.tolerance, 1);
    EXPECT_EQ(t.line, "我的和尾  容错  取值: 3  5  9  ");
    EXPECT_EQ(t.message, "和尾条件设置现已成功导出到vava的自定义指标列表中。");
    EXPECT_EQ(xtjs_picked_condition(style, std::vector<int>{1}, "和尾", false).line, "和尾  取值: 4  ");
}

TEST(formula_set_file, lines_round_trip_as_they_stand_and_the_plan_size_caps_the_read) {
    const std::vector<std::string> formulas{"z_hm(1)+1", "", "  c_和值 ", "z_hm(2)"};
    const std::string bytes = formula_set_bytes(formulas);
    EXPECT_EQ(bytes.substr(0, 11), "z_hm(1)+1\r\n");
    EXPECT_EQ(parse_formula_set(bytes, 60), formulas);
    EXPECT_EQ(parse_formula_set(bytes, 2), (std::vector<std::string>{"z_hm(1)+1", ""}));
    EXPECT_EQ(parse_formula_set("a\r\nb", 10), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(parse_formula_set("", 10).empty());
}

TEST(formula_set_file, save_name_gets_txt_only_when_it_holds_none) {
    EXPECT_EQ(formula_set_target("/s/a"), "/s/a.txt");
    EXPECT_EQ(formula_set_target("/s/a.txt"), "/s/a.txt");
    EXPECT_EQ(formula_set_target("/s/a.txt.bak"), "/s/a.txt.bak");
    EXPECT_EQ(formula_set_target("/s/a.TXT"), "/s/a.TXT.txt");
}

}  // namespace
