// The forecast of a tab handed to the combination window as a number group or an indicator
// condition, and the formula set files of the tabs' import and save tools.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "killplans/kill_transfers.h"
#include "platform/errors.h"
#include "platform/files.h"

namespace {

using ints = std::vector<int32_t>;

// Forecast values of a tab become a filter condition together with the line listing it and the
// message shown to the user. Kills and fixes take different routes: a kill either demands zero
// hits or leaves the remaining values of a range, while a fix keeps the forecast numbers
// themselves. Further tests cover the sources of such values, which are a typed memo, ticked
// picker items and the forecast row of a grid, and then the formula set files. numbers_of reads
// only the first number_count entries of a group, since the storage behind them is not part of the
// condition.
std::vector<int32_t> numbers_of(const tgroup_cond& g) {
    return ints(g.numbers.begin(), g.numbers.begin() + g.number_count);
}

TEST(kill_transfers, killed_numbers_are_listed_once_in_order_and_outside_values_ignored) {
    // The second 3 is merged with the first, and 40 lies beyond the upper bound 33, so three
    // numbers remain.
    const ints forecast{12, 3, 7, 3, 40};
    const kill_group_transfer t = number_group_transfer(forecast, 1, 33, false, false, "不定位杀号");
    EXPECT_EQ(numbers_of(t.condition), (ints{3, 7, 12}));
    EXPECT_EQ(t.condition.hit_counts.size(), 1);
    // One allowed hit count, 0, means that none of the listed numbers may appear.
    EXPECT_EQ(t.condition.hit_counts[0], 0);
    EXPECT_EQ(t.condition.tolerance, 0);
    EXPECT_EQ(t.line, "号码组: 3 7 12 ;出现个数:0 ");
    EXPECT_EQ(t.message, "已将不定位杀号的预测期杀号数据转换成过滤条件，可在vava中的出号设置列表中查看。");
}

TEST(kill_transfers, fixed_numbers_must_all_appear_and_tolerance_marks_the_line) {
    const ints forecast{12, 7, 3};
    const kill_group_transfer t = number_group_transfer(forecast, 1, 33, true, true, "不定位定胆");
    // For fixed numbers the required hit count equals the size of the group, here 3 of 3, so it
    // has to follow the number of distinct values.
    EXPECT_EQ(t.condition.hit_counts[0], 3);
    EXPECT_EQ(t.condition.tolerance, 1);
    EXPECT_EQ(t.line, "号码组: 3  7  12  ;出现个数: 3  容错");
    EXPECT_EQ(t.message, "已将不定位定胆的预测期定胆数据转换成过滤条件，可在vava中的出号设置列表中查看。");
    EXPECT_EQ(number_group_transfer(ints{5, 9}, 1, 33, true, false, "x").condition.hit_counts[0], 2);
}

TEST(kill_transfers, pattern_kills_leave_the_other_values_of_the_style) {
    // Only 2 and 5 lie inside 0 to 7 and are taken out; 9 and -1 have nothing to remove. The
    // condition lists what may still come, not what was killed.
    const ints forecast{2, 5, 9, -1};
    const kill_indicator_transfer t = xtjs_transfer(forecast, 0, 7, "单选奇偶", "z_jo", false);
    EXPECT_EQ(t.condition.formula, "z_jo");
    EXPECT_EQ(t.condition.caption, "单选奇偶");
    EXPECT_EQ(ints(t.condition.values.begin(), t.condition.values.end()), (ints{0, 1, 3, 4, 6, 7}));
    EXPECT_EQ(t.line, "单选奇偶 取值: 0 1 3 4 6 7 ");
    // With the range cut to 0 to 2, the kill of 5 no longer matters and only 2 is removed.
    EXPECT_EQ(xtjs_transfer(forecast, 0, 2, "c", "f", true).line, "c 容错 取值: 0 1 ");
    EXPECT_EQ(t.message, "已将单选奇偶预测期的荐杀数据转换成过滤条件，可在vava中的自定义指标列表中查看。");
}

TEST(kill_transfers, self_defined_kills_leave_the_rest_of_the_indicator_range) {
    // Both ends of the range can be killed: 2 to 6 without 2 and 6 leaves 3, 4 and 5.
    const kill_indicator_transfer t = selfsh_transfer(ints{6, 2, 999}, 2, 6, "和值", "z_hz", false);
    EXPECT_EQ(t.line, "和值 取值: 3 4 5 ");
    EXPECT_EQ(t.condition.formula, "z_hz");
    EXPECT_EQ(t.message, "已将和值预测期的杀号数据转换成过滤条件，可在vava中的自定义指标列表中查看。");
}

TEST(kill_transfers, ddtj_memo_codes_become_a_condition_or_bets) {
    EXPECT_EQ(read_ddtj_memo("").state, ddtj_memo_state::empty);
    // The hint text is recognised before any parsing, so the digits after it are not taken for
    // codes.
    EXPECT_EQ(read_ddtj_memo("单击表格中的某一期\n1,2").state, ddtj_memo_state::help_text);
    // Spaces and line breaks around a code are ignored, the repeated 7 counts once and 1000 is
    // left out. The codes come back sorted.
    const ddtj_memo memo = read_ddtj_memo(" 7,123,\n45,7,1000 ");
    ASSERT_EQ(memo.state, ddtj_memo_state::codes);
    EXPECT_EQ(memo.codes, (ints{7, 45, 123}));
    // A part that is no number stops the whole reading instead of being skipped.
    EXPECT_THROW(read_ddtj_memo("7,x"), orvanta_error);

    const kill_indicator_transfer t = ddtj_condition(memo.codes, false, true);
    EXPECT_EQ(t.condition.formula, "z_zxhm");
    EXPECT_EQ(t.line, "组选号码  容错  取值: 7 45 123 ");
    EXPECT_EQ(ddtj_condition(memo.codes, true, false).line.rfind("单选号码  取值: ", 0), 0u);

    const std::vector<tcombo_row> bets = ddtj_bets(memo.codes, 3);
    ASSERT_EQ(bets.size(), 3u);
    // Each code is spread over three digits with leading zeros: 7 becomes 0, 0, 7 and 45 becomes
    // 0, 4, 5.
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
    // The odd-even wording follows the bits of the value from the highest down, 0 for 奇 and 1 for
    // 偶, so 2 (binary 010) reads 奇偶奇. The indicator button shows bare numbers, and this two-digit
    // choice pads them to two places.
    const std::vector<row> rows{
        {choice_of(0), style_of(0, 3), {"奇奇奇=  0", "奇奇偶=  1", "奇偶奇=  2", "奇偶偶=  3"}},
        {choice_of(xtjs_indicator_button), style_of(8, 10), {"8", "9", "10"}},
        {choice_of(xtjs_two_digit_button, 1),
         style_of(0, 10),
         {"00", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10"}},
    };
    for (const row& r : rows) EXPECT_EQ(xtjs_pick_items(r.choice, r.style), r.items) << r.choice.button;
    // Both the button and the item must match: item 0 under another button is no group pair, nor
    // is item 1 under the two-digit button.
    EXPECT_TRUE(is_xtjs_group_pairs(choice_of(xtjs_two_digit_button, 0)));
    EXPECT_FALSE(is_xtjs_group_pairs(choice_of(xtjs_two_digit_button, 1)));
    EXPECT_FALSE(is_xtjs_group_pairs(choice_of(0, 0)));
}

TEST(kill_transfers, ticked_picker_items_become_values_from_the_style_s_lowest_value) {
    const xtjs_style style = style_of(3, 9, "和尾", "z_hw");
    // A ticked index is an offset from the lowest value 3: 0, 2 and 6 give 3, 5 and 9, while 7
    // would give 10, above the style's 9.
    const std::vector<int> ticked{0, 2, 6, 7};  // 7 lies past the items: left out
    const kill_indicator_transfer t = xtjs_picked_condition(style, ticked, "我的和尾", true);
    EXPECT_EQ(ints(t.condition.values.begin(), t.condition.values.end()), (ints{3, 5, 9}));
    EXPECT_EQ(t.condition.caption, "我的和尾");
    EXPECT_EQ(t.condition.formula, "z_hw");
    EXPECT_EQ(t.condition.tolerance, 1);
    EXPECT_EQ(t.line, "我的和尾  容错  取值: 3  5  9  ");
    // The message names the style's own caption, whereas the condition and its line carry the
    // caption the user entered.
    EXPECT_EQ(t.message, "和尾条件设置现已成功导出到vava的自定义指标列表中。");
    EXPECT_EQ(xtjs_picked_condition(style, std::vector<int>{1}, "和尾", false).line, "和尾  取值: 4  ");
}

// A grid as an evaluation leaves it: rows 0 and n + 2 titles, n walked rows, the forecast row n + 1
// and the accuracy row n + 3; the forecast cells from column 3 on.
plan_grid grid_with_forecast(const std::vector<std::string>& forecast, int walked = 2) {
    // With two walked rows the grid has rows 0 to 5, the forecast on row 3 and the accuracy on row
    // 5. The size must be set before the cells are filled.
    plan_grid g;
    g.resize(walked + 4, 3 + static_cast<int32_t>(forecast.size()));
    for (int r = 1; r <= walked; ++r) g.set(r, 3, "05    正确");
    // This label in column 1 is what identifies the forecast row; a later check replaces it and
    // then gets no forecast.
    g.set(walked + 1, 1, "预测期");
    for (std::size_t k = 0; k < forecast.size(); ++k) g.set(walked + 1, 3 + static_cast<int32_t>(k), forecast[k]);
    g.set(walked + 3, 1, "正确率(%)");
    return g;
}

TEST(kill_transfers, forecast_cells_are_read_as_integers_and_a_bad_cell_stops_the_reading) {
    const plan_grid g = grid_with_forecast({"04", " 11 ", "04", "-3", "7    正确"});
    // The arguments after the grid are the first column and the number of cells. Repeated and
    // negative values are kept, as range checks and merging belong to the transfer functions. The
    // mark behind the 7 is cut off.
    EXPECT_EQ(forecast_cells(g, 3, 5), (ints{4, 11, 4, -3, 7}));
    EXPECT_EQ(forecast_cells(g, 3, 2), (ints{4, 11}));
    EXPECT_EQ(forecast_cells(g, 4, 1), (ints{11}));
    // Fractions, words, hexadecimal and two numbers in one cell are each refused, even though the
    // first cell is good, so no partial forecast is returned.
    for (const char* bad : {"1.5", "四", "0x1", "1 2"})
        EXPECT_THROW(forecast_cells(grid_with_forecast({"04", bad}), 3, 2), orvanta_error) << bad;
    // An empty slot of the plan shows no value and predicts nothing.
    EXPECT_EQ(forecast_cells(grid_with_forecast({"04", "", " 9 "}), 3, 3), (ints{4, 9}));
    // A count beyond the grid's formula columns reads an empty cell.
    EXPECT_THROW(forecast_cells(g, 3, 6), orvanta_error);
    // A grid with no evaluation in it yields no value rather than an exception, unlike a bad cell.
    EXPECT_FALSE(forecast_cells(plan_grid{}, 3, 1));
    plan_grid no_forecast = g;
    no_forecast.set(3, 1, "20240101");
    EXPECT_FALSE(forecast_cells(no_forecast, 3, 1));
}

TEST(kill_transfers, extra_kills_leave_the_other_numbers_of_the_second_zone) {
    // Of these only 4 and 11 lie inside 1 to 16, and 4 counts once, so 16 - 2 = 14 numbers remain.
    const ints kills{4, 11, 4, 0, 17, -1};
    const extra_zone_transfer one = extra_kill_transfer(kills, 1, 16, 1, "蓝球");
    EXPECT_EQ(one.target, extra_zone_target::results);
    EXPECT_EQ(one.numbers, (ints{1, 2, 3, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16}));
    EXPECT_EQ(one.message, "预测期蓝球杀号后剩余号码已成功导至vava中的蓝球过滤结果栏。");

    // The fourth argument selects the target: 1 sends the remainder to the results, 2 to the
    // selectable numbers, and 0 further down produces nothing. With 2 the message says 副区 whatever
    // label is passed.
    const extra_zone_transfer two = extra_kill_transfer(kills, 1, 12, 2, "后区");
    EXPECT_EQ(two.target, extra_zone_target::optional_numbers);
    EXPECT_EQ(two.lo, 1);
    EXPECT_EQ(two.hi, 12);
    EXPECT_EQ(two.numbers, (ints{1, 2, 3, 5, 6, 7, 8, 9, 10, 12}));
    EXPECT_EQ(two.memo, "1  2  3  5  6  7  8  9  10  12  ");
    EXPECT_EQ(two.message, "预测期副区杀号后剩余号码已成功导至vava中的副区过滤可选号码列表。");

    const extra_zone_transfer none = extra_kill_transfer(kills, 1, 16, 0, "蓝球");
    EXPECT_EQ(none.target, extra_zone_target::none);
    EXPECT_TRUE(none.message.empty());
}

TEST(kill_transfers, extra_fixes_keep_the_forecast_numbers_inside_the_second_zone_once_each) {
    // The values 0, 13 and -2 fall outside 1 to 12 and the second 9 is merged, leaving 3 and 9 in
    // ascending order.
    const extra_zone_transfer t = extra_fixed_transfer(ints{9, 3, 9, 0, 13, -2}, 12);
    EXPECT_EQ(t.target, extra_zone_target::fixed_numbers);
    EXPECT_EQ(t.lo, 1);
    EXPECT_EQ(t.hi, 12);
    EXPECT_EQ(t.numbers, (ints{3, 9}));
    EXPECT_EQ(t.memo, "3  9  ");
    EXPECT_TRUE(t.message.empty());
    EXPECT_EQ(extra_fixed_transfer(ints{13}, 12).memo, "");
}

TEST(formula_set_file, lines_round_trip_as_they_stand_and_the_plan_size_caps_the_read) {
    const std::vector<std::string> formulas{"z_hm(1)+1", "", "  c_和值 ", "z_hm(2)"};
    const std::string bytes = formula_set_bytes(formulas);
    EXPECT_EQ(bytes.substr(0, 11), "z_hm(1)+1\r\n");
    // Blank lines and outer spaces have to survive, since the read must return the list entry for
    // entry.
    EXPECT_EQ(parse_formula_set(bytes, 60), formulas);
    EXPECT_EQ(parse_formula_set(bytes, 2), (std::vector<std::string>{"z_hm(1)+1", ""}));
    // The last line counts even without a closing line break.
    EXPECT_EQ(parse_formula_set("a\r\nb", 10), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(parse_formula_set("", 10).empty());
}

TEST(formula_set_file, a_bad_byte_before_a_line_break_keeps_the_break) {
    // A lone GBK lead byte ends the first formula: the break after it is no trail byte.
    const std::string bytes = "z_hz%33+1\x81\nz_kd%33+1\nz_ac%33+1";
    // If the lone byte swallowed the break, the first two formulas would merge into one and later
    // ones would move up. It turns into a question mark instead, and three formulas remain. Bare
    // line feeds are accepted as well as CR LF.
    EXPECT_EQ(parse_formula_set(bytes, 60), (std::vector<std::string>{"z_hz%33+1?", "z_kd%33+1", "z_ac%33+1"}));
}

TEST(formula_set_file, save_name_gets_txt_only_when_it_holds_none) {
    EXPECT_EQ(with_extension("/s/a", ".txt"), "/s/a.txt");
    EXPECT_EQ(with_extension("/s/a.txt", ".txt"), "/s/a.txt");
    EXPECT_EQ(with_extension("/s/a.txt.bak", ".txt"), "/s/a.txt.bak");
    // The search for the extension is case-sensitive, so .TXT does not count as .txt and a second
    // ending is added.
    EXPECT_EQ(with_extension("/s/a.TXT", ".txt"), "/s/a.TXT.txt");
}

}  // namespace
