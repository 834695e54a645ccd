// The extension series, the series chart's fill and window, and the pattern trend and table over
// the real 双色球 history.
#include "trend/extension_series.h"

#include <gtest/gtest.h>

#include "formula/evaluation_context.h"
#include "formula/functions_aggregate.h"
#include "formula/functions_classes.h"
#include "formula/functions_draw_filter.h"
#include "store/draw_tables.h"
#include "store/tdm_record.h"
#include "support/platform/recording_messages.h"
#include "support/store/work_set_fixture.h"
#include "trend/combination_dialogs.h"
#include "trend/indicator_combination.h"
#include "trend/pattern_series.h"
#include "trend/series_chart_model.h"

namespace {

// Changes only the kind, so the formula texts below also pin the default value of each parameter.
extend_params extend_of(extend_kind kind) {
    extend_params p;
    p.kind = kind;
    return p;
}

extend2_params extend2_of(extend2_kind kind) {
    extend2_params p;
    p.kind = kind;
    return p;
}

}  // namespace

TEST(extension_series, formula_texts_of_every_kind_with_the_design_values) {
    const std::vector<std::pair<extend_kind, std::string>> first{{extend_kind::lwr, "e_cs(5,0,2)"},
                                                                 {extend_kind::same, "e_same(10,2)"},
                                                                 {extend_kind::ylz, "e_ylz(0,1,1)"},
                                                                 {extend_kind::gqch, "e_gqch(0,1,1)"},
                                                                 {extend_kind::fq, "e_fq(0,4,1)"},
                                                                 {extend_kind::ys, "e_ys(0,6,0)"},
                                                                 {extend_kind::cz, "e_cz(2)"},
                                                                 {extend_kind::hz, "e_hz(9)"},
                                                                 {extend_kind::xw_cz, "e_xw_cz(2)"},
                                                                 {extend_kind::xw_hz, "e_xw_hz(9)"},
                                                                 {extend_kind::none, ""}};
    // The kind none has no formula and gives an empty text.
    for (const auto& [kind, text] : first) EXPECT_EQ(build_extend_formula(extend_of(kind)), text);

    const std::vector<std::pair<extend2_kind, std::string>> second{
        {extend2_kind::twyc, "e_twyc(0,0,0)"},
        {extend2_kind::selffq, "e_selffq(0,0,3)"},
        {extend2_kind::hmzh, "e_whzh(0,0,0,1,2)"},
        {extend2_kind::hmzh2, "e_hmzh(0,01,02,03)"},
        {extend2_kind::zbfq, "e_zbfq(z_num1,0,0,1,jgf,2,3,jgf,4,5,6,jgf,7,8,9)"},
        {extend2_kind::none, ""}};
    for (const auto& [kind, text] : second) EXPECT_EQ(build_extend2_formula(extend2_of(kind)), text);
}

TEST(extension_series, parameters_trimmed_and_only_the_exact_count_text_gives_zero) {
    // The blanks around 5 are trimmed, but the style is compared as it stands: its trailing blank
    // makes it differ from the count text, so the first argument turns from 0 to 1.
    extend_params p = extend_of(extend_kind::fq);
    p.fq_1 = " 5\t";
    p.fq_style = "求奖号个数 ";
    EXPECT_EQ(build_extend_formula(p), "e_fq(1,5,1)");
    EXPECT_EQ(extend_style_flag("求奖号个数"), "0");
    EXPECT_EQ(extend_style_flag("求奖号和值"), "1");
    EXPECT_EQ(extend_style_flag(""), "1");
    // The two edits of "自定义分区" go in as typed.
    extend2_params s = extend2_of(extend2_kind::selffq);
    s.selffq_to = " 3";
    EXPECT_EQ(build_extend2_formula(s), "e_selffq(0,0, 3)");
}

// The arguments are the indicator code, the tail flag, then the groups with jgf between them. An
// empty group adds no value but keeps its separator, so two jgf follow each other and later zones
// keep their place.
TEST(extension_series, partition_groups_of_the_indicator_row) {
    extend2_params p = extend2_of(extend2_kind::zbfq);
    p.zbfq_indicator = "和值      z_hz";
    p.zbfq_by_tail = true;
    p.zbfq_partition = "0,1\\\\2,3";  // an empty middle zone
    EXPECT_EQ(build_extend2_formula(p), "e_zbfq(z_hz,1,0,1,jgf,jgf,2,3)");
    EXPECT_EQ(zbfq_indicator_code("z_num2"), "z_num2");
    // A blank separates groups just as a backslash does: 0,1 then 2 then 3. An empty text has no
    // groups at all, rather than one empty group.
    EXPECT_EQ(partition_groups("0,1\\2 3").size(), 3u);
    EXPECT_TRUE(partition_groups("").empty());
}

TEST(extension_series, equal_and_random_partitions_and_the_zone_count) {
    // Ten values in four zones give two each, and the two left over go to the last two zones.
    EXPECT_EQ(equal_partition_text(4, 0, 9), "0,1\\2,3\\4,5,6\\7,8,9");
    // More zones than values: the leading zones stay empty.
    EXPECT_EQ(equal_partition_text(3, 1, 2), "\\1\\2");
    // Whole numbers from 1 to 100 are accepted; both ends, their outer neighbours, a letter and an
    // empty text are tried.
    for (const auto& [text, ok] : std::vector<std::pair<std::string, bool>>{
             {"4", true}, {"1", true}, {"100", true}, {"0", false}, {"101", false}, {"x", false}, {"", false}})
        EXPECT_EQ(partition_zone_count(text).has_value(), ok) << text;

    // Some seed leaves a zone empty; its group then gives ",jgf" alone.
    bool empty_zone_seen = false;
    // Each seed gets its own generator, so a failing partition can be reproduced from its seed.
    // The search ends at the first partition with an empty zone.
    for (uint32_t seed = 1; seed < 200 && !empty_zone_seen; ++seed) {
        std::mt19937 random(seed);
        const std::string text = random_partition_text(4, 0, 5, random);
        const std::vector<std::string> groups = partition_groups(text);
        ASSERT_EQ(groups.size(), 4u) << text;
        std::string joined;
        for (const std::string& g : groups) joined += g.empty() ? "" : g + ",";
        // Six one-digit values with a comma after each make 12 characters; a value lost or drawn
        // twice would change the length.
        EXPECT_EQ(joined.size(), 12u) << text;  // every value 0..5 once
        if (std::find(groups.begin(), groups.end(), "") == groups.end()) continue;
        empty_zone_seen = true;
        extend2_params p = extend2_of(extend2_kind::zbfq);
        p.zbfq_partition = text;
        // With the first zone empty, the tail flag 0 is followed directly by jgf; otherwise the
        // empty zone shows as two separators in a row.
        EXPECT_NE(build_extend2_formula(p).find(groups.front().empty() ? "0,jgf" : ",jgf,jgf"), std::string::npos)
            << text;
    }
    // Without this the test could pass with the empty-zone branch never reached.
    EXPECT_TRUE(empty_zone_seen);
}

// Each candidate is ticked when its own text occurs in the edit's text, so "12" ticks 1 and 2 even
// without a comma. With two digits, 3 is looked up as 03 and is not ticked by the 33 in "01,33".
// Writing the ticks back sorts them.
TEST(extension_series, picker_ticks_by_substring) {
    EXPECT_EQ(ticked_by_text("0,1,2", 0, 9, false), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(ticked_by_text("12", 0, 9, false), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(ticked_by_text("01,33", 1, 33, true), (std::vector<int32_t>{1, 33}));
    EXPECT_EQ(ticked_text({3, 1, 2}, false), "1,2,3");
    EXPECT_EQ(ticked_text({7, 1}, true), "01,07");
    EXPECT_EQ(ticked_text({}, false), "");
}

TEST(pattern_series, formula_legend_and_common_combination_codes) {
    EXPECT_EQ(pattern_formula({"z_num1", "z_num2", "z_num3"}, true, 0), "e_3zbxt(z_num1,z_num2,z_num3,0)");
    // The two-indicator form ignores the third code, though it is passed in.
    EXPECT_EQ(pattern_formula({"z_num1", "z_num2", "z_num3"}, false, 21), "e_2zbxt(z_num1,z_num2,21)");
    EXPECT_EQ(pattern_legend(0, false), "      0=  奇奇      1=  奇偶      2=  偶奇      3=  偶偶");
    // Three places with three classes make 27 ordered labels but only 10 when the order is
    // ignored; kind 6, checked further down, is the ordered one.
    EXPECT_EQ(pattern_labels(7, true).size(), 10u);   // 组选大中小 of three
    EXPECT_EQ(pattern_labels(20, false).size(), 9u);  // 单选上下平, past the skipped 冷温热
    EXPECT_EQ(pattern_labels(20, false)[0], "上上");
    EXPECT_EQ(pattern_legend(22, true), "");
    EXPECT_EQ(combination_line_codes("前三个红号尾数        z_wei1 z_wei2  z_wei3 z_wei4"),
              (std::vector<std::string>{"z_wei1", "z_wei2", "z_wei3", "z_wei4"}));
    // A line without a blank is taken as a name with no codes, whereas indicator_edit_code returns
    // such a text whole, as the code itself.
    EXPECT_TRUE(combination_line_codes("无代码").empty());
    EXPECT_EQ(indicator_edit_code("百位   z_num1"), "z_num1");
    EXPECT_EQ(indicator_edit_code("z_num1"), "z_num1");
}

TEST(pattern_series, label_colours_from_the_fixed_table) {
    const std::vector<std::pair<std::string, pattern_char_colour>> cases{
        {"邻", pattern_char_colour::green}, {"阳", pattern_char_colour::green}, {"2", pattern_char_colour::green},
        {"传", pattern_char_colour::red},   {"0", pattern_char_colour::red},    {"奇", pattern_char_colour::red},
        {"孤", pattern_char_colour::blue},  {"1", pattern_char_colour::blue},   {"两", pattern_char_colour::blue}};
    for (const auto& [c, colour] : cases) EXPECT_EQ(pattern_colour_of(c), colour) << c;
    // The colour is chosen per character, so a label must be split into whole characters: a
    // Chinese one takes several bytes, a digit one.
    EXPECT_EQ(label_characters("奇偶"), (std::vector<std::string>{"奇", "偶"}));
    EXPECT_EQ(label_characters("012"), (std::vector<std::string>{"0", "1", "2"}));
}

namespace {

// Loads the real history and registers the function groups the formulas use, which has to happen
// before a fill compiles one. The recorder keeps the messages shown, so tests can check them as
// text.
class series_history : public work_set_fixture {
protected:
    void SetUp() override {
        work_set_fixture::SetUp();
        register_aggregate_functions();
        register_draw_filter_functions();
        register_class_functions();
        use_history("ssq.txt", 6, 1, 1, 33);
        prepare_evaluation_context();
    }
    // Adds a row marked only by its issue. A record count taken before the call still points at
    // the newest real draw.
    void add_forecast_row() {
        work_set.append();
        work_set.row(work_set.record_count()).fields[0] = forecast_issue;
    }
    recording_messages rec;
    series_chart_model chart;
};

}  // namespace

TEST_F(series_history, zone_series_over_the_whole_history_with_the_newest_page) {
    const int32_t n = work_set.record_count();
    // The page holds 70 units, so the paging checks below need a history longer than that.
    ASSERT_GT(n, 71);
    const int32_t row_before = work_set.rec_no();
    ASSERT_TRUE(chart.fill("e_fq(0,4,1)", "扩展指标：e_fq(0,4,1)的走势图"));
    EXPECT_EQ(work_set.rec_no(), row_before);
    ASSERT_EQ(static_cast<int32_t>(chart.line.size()), n);
    ASSERT_EQ(chart.bar.size(), chart.line.size());
    EXPECT_EQ(chart.title, "扩展指标：e_fq(0,4,1)的走势图");
    // Zone 1 of four over 1..33 holds 1..8: count those among the six red numbers.
    for (int32_t r = 1; r <= n; r += 97) {
        // Sampling every 97th row checks the whole span without recounting each draw.
        int32_t expected = 0;
        for (int i = 1; i <= 6; ++i) expected += at(r, i) <= 8 ? 1 : 0;
        EXPECT_EQ(chart.line[static_cast<std::size_t>(r - 1)].y, expected) << r;
        EXPECT_EQ(chart.line[static_cast<std::size_t>(r - 1)].label, format_ball_number(at(r, 0)));
    }
    // A bar is the absolute change of the line from the point before.
    EXPECT_EQ(chart.bar[5].y, std::abs(chart.line[5].y - chart.line[4].y));
    // The newest 69 points and one empty unit at the right.
    EXPECT_EQ(chart.scroll.position, n + 1 - 70);
    EXPECT_EQ(chart.scroll.maximum, n - 1);
    EXPECT_EQ(chart.axis_min, n + 1 - 70);
    EXPECT_EQ(chart.axis_max, n);
    // No forecast row has been added, which is reported as -1.
    EXPECT_EQ(chart.forecast_point(), -1);
}

TEST_F(series_history, forecast_row_is_the_framed_last_point) {
    add_forecast_row();
    ASSERT_TRUE(
        chart.fill("e_3zbxt(z_num1,z_num2,z_num3,0)", "当前指标组合形态：e_3zbxt(z_num1,z_num2,z_num3,0)的走势图"));
    EXPECT_EQ(chart.line.back().label, "预测区");
    // The forecast point is a zero-based index into the line, hence one less than its size.
    EXPECT_EQ(chart.forecast_point(), static_cast<int32_t>(chart.line.size()) - 1);
}

TEST_F(series_history, short_set_resets_the_scroll_bar_and_keeps_the_axis) {
    // Exactly one page of records: nothing is left to scroll, so the bar goes to 0 and the axis
    // stays as it was in the new model.
    work_set.set_record_count(70);
    ASSERT_TRUE(chart.fill("e_hz(9)", "扩展指标：e_hz(9)的走势图"));
    EXPECT_EQ(chart.line.size(), 70u);
    EXPECT_EQ(chart.scroll.position, 0);
    EXPECT_EQ(chart.scroll.maximum, 0);
    EXPECT_EQ(chart.axis_min, 0);
    EXPECT_EQ(chart.axis_max, 25);
}

// A zoom step moves the left edge by five points, and the page size and scroll position must
// follow the axis. From a left edge of 31, one step in gives 36, and two steps out give 31 and
// then 26.
TEST_F(series_history, zoom_steps_and_their_limits) {
    ASSERT_TRUE(chart.fill("e_cz(2)", "扩展指标：e_cz(2)的走势图"));
    const double min0 = chart.axis_min;
    ASSERT_TRUE(chart.zoom_in());
    EXPECT_EQ(chart.axis_min, min0 + 5);
    EXPECT_EQ(chart.page_points, static_cast<int32_t>(chart.axis_max - chart.axis_min + 1));
    EXPECT_EQ(chart.scroll.position, static_cast<int32_t>(chart.axis_min));
    ASSERT_TRUE(chart.zoom_out());
    ASSERT_TRUE(chart.zoom_out());
    EXPECT_EQ(chart.axis_min, min0 - 5);
    // Near the right end "放大" stops; at the left end "缩小" stops.
    chart.scroll_to(chart.scroll.maximum - 3);
    // Only three points remain before the scroll maximum, less than one step.
    EXPECT_FALSE(chart.zoom_in());
    chart.scroll_to(2);
    // A step from 2 would put the left edge below 0, so it is refused and the axis keeps its
    // value.
    EXPECT_FALSE(chart.zoom_out());
    EXPECT_EQ(chart.axis_min, 2);
}

TEST_F(series_history, formula_that_does_not_compile_leaves_the_chart_empty) {
    // A successful fill comes first, so that the emptied series and the kept title can be told
    // apart from a chart never filled.
    ASSERT_TRUE(chart.fill("e_hz(9)", "扩展指标：e_hz(9)的走势图"));
    const std::string title = chart.title;
    EXPECT_FALSE(chart.fill("e_nosuch(", "扩展指标：e_nosuch(的走势图"));
    EXPECT_TRUE(chart.line.empty());
    EXPECT_TRUE(chart.bar.empty());
    EXPECT_EQ(chart.title, title);
    EXPECT_EQ(rec.texts(), (std::vector<std::string>{"无权限使用该指标，或指标有误"}));
}

TEST_F(series_history, pattern_table_of_two_and_three_indicators) {
    const int32_t n = work_set.record_count();
    pattern_table t;
    // Starting 99 rows before the newest, the table ends with the history after 100 rows, one
    // short of the 101 allowed.
    ASSERT_TRUE(build_pattern_table({"z_num1", "z_num2", "z_num3"}, false, at(n - 99, 0), 101, t));
    EXPECT_EQ(t.fixed_columns, 4);
    // Four fixed columns and eleven pattern columns; three indicators take one more fixed column.
    ASSERT_EQ(t.header.size(), 15u);
    EXPECT_EQ(t.header[4], "奇偶");
    ASSERT_EQ(t.rows.size(), 100u);
    // This refers into t, so it has to be read before the next build fills t again.
    const auto& last = t.rows.back();
    EXPECT_EQ(last[0], format_ball_number(at(n, 0)));
    EXPECT_EQ(last[2], std::to_string(at(n, 1)));
    // The pattern is built from the first two numbers of the newest draw, in drawn-field order:
    // odd then even reads 奇偶.
    const std::string jo = std::string(at(n, 1) % 2 ? "奇" : "偶") + (at(n, 2) % 2 ? "奇" : "偶");
    EXPECT_EQ(last[4], jo);
    // The draw text ends with a hyphen, the extra number in two digits and a blank, four
    // characters in all.
    EXPECT_EQ(last[1].substr(last[1].size() - 4),
              "-" + std::string(at(n, 7) < 10 ? "0" : "") + std::to_string(at(n, 7)) + " ");

    add_forecast_row();
    ASSERT_TRUE(build_pattern_table({"z_num1", "z_num2", "z_num3"}, true, at(n, 0), 5, t));
    EXPECT_EQ(t.fixed_columns, 5);
    EXPECT_EQ(t.header[4], "指标三");
    // n was taken before the forecast row was added, so the table starts at the newest draw and
    // holds just that row and the forecast.
    ASSERT_EQ(t.rows.size(), 2u);
    EXPECT_EQ(t.rows[1][0], "预测区");

    // The message names the place of the formula that failed, here the second.
    EXPECT_FALSE(build_pattern_table({"z_num1", "bad(", "z_num3"}, true, at(n, 0), 5, t));
    EXPECT_EQ(rec.texts().back(), "第二个公式有误");
}

TEST(pattern_series, filter_items_lines_and_pattern_columns) {
    EXPECT_EQ(pattern_picker_items(0, false),
              (std::vector<std::string>{"0=  奇奇", "1=  奇偶", "2=  偶奇", "3=  偶偶"}));
    // Three classes in each of three places: 3 * 3 * 3 items. A kind without labels gives an empty
    // list.
    EXPECT_EQ(pattern_picker_items(6, true).size(), 27u);
    EXPECT_TRUE(pattern_picker_items(23, true).empty());
    // The tolerance word appears only when the flag is set, and each picked value is followed by
    // two blanks.
    EXPECT_EQ(pattern_condition_line("e_2zbxt(z_num1,z_num2,0)", true, {0, 3}),
              "e_2zbxt(z_num1,z_num2,0)  容错  取值: 0  3  ");
    EXPECT_EQ(pattern_condition_line("c", false, {}), "c  取值: ");
    const std::vector<std::pair<int32_t, std::optional<int32_t>>> two{
        {3, std::nullopt}, {4, 0}, {5, 2}, {14, 20}, {15, std::nullopt}};
    // Pattern columns start after the fixed ones and step through the even kinds: column 5 gives
    // (5-4)*2 = 2 and column 14 gives 20. Columns before or beyond them have no kind.
    for (const auto& [column, kind] : two) EXPECT_EQ(pattern_kind_of_column(column, 4), kind) << column;
    EXPECT_EQ(pattern_kind_of_column(4, 5), std::nullopt);
}

TEST(indicator_combination, formulas_of_every_function_kind_and_titles) {
    combination_params p;
    p.edits = {"和值 z_hz", "", "跨度 z_kd"};
    p.feature = 7;
    // The empty edit is skipped without leaving a comma, and each filled one gives only the code
    // after its name.
    EXPECT_EQ(build_combination_formula(p), "combine(z_hz,z_kd,7)");
    // With the function left at its default, the title names the chosen feature and ignores the
    // formula passed in.
    EXPECT_EQ(combination_title(p, "x"), "当前指标组合的跨度的走势图");
    const std::vector<std::pair<combination_function, std::string>> cases{
        {combination_function::omission, "combine_yl_toall(z_hz,z_kd,1)"},
        {combination_function::counts, "combine_cs(z_hz,z_kd,1,2,3,4)"},
        {combination_function::cold_hot, "combine_lwr(z_hz,z_kd,1,2,3,4,5)"},
        {combination_function::range, "combine_count(z_hz,z_kd,1,2)"},
        {combination_function::values, "combine_count_v(z_hz,z_kd,jgf,1,2)"},
        {combination_function::tail_pattern, "combine_wdxt(z_hz,z_kd)"}};
    // All five values are filled in, so each text shows how many its function takes: one, four,
    // five, two or none. Blanks around a value are trimmed.
    p.params = {" 1", "2 ", "3", "4", "5"};
    for (const auto& [f, text] : cases) {
        p.function = f;
        EXPECT_EQ(build_combination_formula(p), text);
    }
    // The loop leaves the function at the tail pattern, whose title uses the formula instead of a
    // feature name.
    EXPECT_EQ(combination_title(p, "combine_wdxt(z_hz,z_kd)"), "combine_wdxt(z_hz,z_kd)的走势图");
    p.function = combination_function::values;
    // The values after jgf come from this list: emptying it removes them although params still
    // holds five entries.
    p.value_list = "";
    EXPECT_EQ(build_combination_formula(p), "combine_count_v(z_hz,z_kd,jgf)");
    EXPECT_EQ(build_combination_formula(combination_params{}), "combine(,0)");
    EXPECT_EQ(combination_param_boxes(combination_function::cold_hot).size(), 5u);
    EXPECT_STREQ(combination_param_boxes(combination_function::counts)[1].label, "最少出现次数");
    EXPECT_TRUE(combination_param_boxes(combination_function::values).empty());
}

TEST(combination_dialogs, lines_moves_and_every_wrapping) {
    // Name and codes are trimmed at their ends and joined by a wide gap; the blanks between the
    // codes stay. Splitting undoes this, and a name alone gives empty codes.
    EXPECT_EQ(common_combination_line(" 前三 ", " z_num1  z_num2 "), "前三        z_num1  z_num2");
    EXPECT_EQ(split_common_combination("前三        z_num1 z_num2"),
              (std::pair<std::string, std::string>{"前三", "z_num1 z_num2"}));
    EXPECT_EQ(split_common_combination("单名"), (std::pair<std::string, std::string>{"单名", ""}));
    std::vector<std::string> lines{"a", "b", "c"};
    // A move past either end returns nothing and leaves the list alone; otherwise the line's new
    // index comes back, so a caller can keep it selected.
    EXPECT_EQ(move_line(lines, 0, true), std::nullopt);
    EXPECT_EQ(move_line(lines, 2, false), std::nullopt);
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(move_line(lines, 1, true), 0u);
    EXPECT_EQ(lines, (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(move_line(lines, 1, false), 2u);
    EXPECT_EQ(lines, (std::vector<std::string>{"b", "c", "a"}));

    // Items 0 to 12 take the remainder by index + 3, and the last four repeat items 13 to 16 with
    // %10. The brackets around f make the remainder apply to the whole formula, not just its last
    // term.
    const std::array<std::string, 21> expected{
        "(f)%3",  "(f)%4",      "(f)%5",      "(f)%6",    "(f)%7",     "(f)%8",         "(f)%9",
        "(f)%10", "(f)%11",     "(f)%12",     "(f)%13",   "(f)%14",    "(f)%15",        "zf(f)",
        "ylz(f)", "zf(ylz(f))", "ylz(zf(f))", "zf(f)%10", "ylz(f)%10", "zf(ylz(f))%10", "ylz(zf(f))%10"};
    for (int i = 0; i < 21; ++i)
        EXPECT_EQ(zbcook_wrap(i, "f"), expected[static_cast<std::size_t>(i)])
            << zbcook_items[static_cast<std::size_t>(i)];
    // An index of -1, no item chosen, returns the formula unchanged.
    EXPECT_EQ(zbcook_wrap(-1, "f"), "f");
}
