// The text lines of the condition lists, each writer's form exactly: one blank or two, "容错", the
// heads and the tail suffixes.
#include "combination/condition_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "condition_builders.h"

namespace {

// The caption passed to indicator() is overwritten, so a case with an empty caption really reaches
// the writer empty and shows how that writer names the condition.
tselfzbnode sum_condition(const std::string& caption, bool tolerant) {
    tselfzbnode e = indicator("z_hz", {90, 91}, "x");
    e.caption = caption;
    e.tolerance = tolerant ? 1 : 0;
    return e;
}

TEST(condition_lines, custom_conditions_in_each_writer_s_form) {
    struct line_case {
        std::string caption;
        bool tolerant;
        custom_line_form form;
        std::string line;
    };
    // An empty caption falls back to the formula in the tab and modified forms, but the added form
    // writes nothing there and its line begins with the blank. The modified form puts two blanks
    // before 容错, the loaded one puts two on both sides and uses the full-width colon.
    const std::vector<line_case> cases = {
        {"和值", true, custom_line_form::tab, "和值 容错 取值: 90 91 "},
        {"和值", false, custom_line_form::tab, "和值 取值: 90 91 "},
        {"", false, custom_line_form::tab, "z_hz 取值: 90 91 "},
        {"", false, custom_line_form::added, " 取值: 90 91 "},
        {"和值", true, custom_line_form::added, "和值 容错 取值: 90 91 "},
        {"和值", true, custom_line_form::modified, "和值  容错 取值: 90 91 "},
        {"", true, custom_line_form::modified, "z_hz  容错 取值: 90 91 "},
        {"和值", true, custom_line_form::loaded, "和值  容错  取值：90 91 "},
    };
    for (const line_case& c : cases)
        EXPECT_EQ(indicator_condition_line(sum_condition(c.caption, c.tolerant), c.form), c.line) << c.caption;

    tselfzbnode no_values = indicator("z_kd", {}, "跨度");
    EXPECT_EQ(custom_list_line(no_values), "跨度 取值: ");
    // A combine_cond formula makes the condition a group, and its line is the caption alone:
    // neither the tolerance set below nor the value 1 shows, in either form.
    tselfzbnode g = indicator("combine_cond(in(z_hz,90),0,0)", {1}, "E|0-0,K-A{[和值]}");
    g.tolerance = 1;
    EXPECT_EQ(custom_list_line(g), "E|0-0,K-A{[和值]}");
    EXPECT_EQ(custom_list_line(g, custom_line_form::loaded), "E|0-0,K-A{[和值]}");
    EXPECT_EQ(group_member_line(indicator("z_hz", {90, 91}, "和值")), "和值 取值: 90 91 ");
}

TEST(condition_lines, number_groups_from_the_tab_the_entry_point_and_the_file) {
    tgroup_cond g = group({3, 17}, {1, 2});
    g.tolerance = 1;
    // Numbers are padded to two digits (3 gives 03) while hit counts are not. The entry point form
    // writes two blanks after each item where the tab writes one.
    EXPECT_EQ(number_group_line(g, number_line_form::tab), "号码组: 03 17 ;命中个数: 1 2 容错");
    EXPECT_EQ(number_group_line(g, number_line_form::entry_point), "号码组: 03  17  ;命中个数: 1  2  容错");
    EXPECT_EQ(number_group_line(g, number_line_form::loaded), "号码组:03 17   命中个数1 2 容错");
    // Without tolerance the blank after the last count stays at the end of the line.
    g.tolerance = 0;
    EXPECT_EQ(number_group_line(g, number_line_form::tab), "号码组: 03 17 ;命中个数: 1 2 ");
}

TEST(condition_lines, tail_groups_change_their_head_and_suffix_by_writer_and_type) {
    tgroup_cond g = group({1, 3}, {2}, true);
    g.tolerance = 1;
    struct tail_case {
        tail_line_form form;
        bool lotto;
        std::string line;
    };
    // The lotto flag matters for the reloaded and loaded forms, where false turns the head 尾号组
    // into 号码组 and 尾数 in the suffix into 号码. The tab form gives the same line for both values.
    const std::vector<tail_case> cases = {
        {tail_line_form::tab, true, "尾号组: 1 3 ;命中个数: 2 容错(重复号码不累加)"},
        {tail_line_form::tab, false, "尾号组: 1 3 ;命中个数: 2 容错(重复号码不累加)"},
        {tail_line_form::entry_point, true, "尾号组: 1 3 ;命中个数: 2 容错(相同尾数仅计算一次)"},
        {tail_line_form::reloaded, true, "尾号组: 1 3 ;命中个数: 2 容错(重复尾数不累加)"},
        {tail_line_form::reloaded, false, "号码组: 1 3 ;命中个数: 2 容错(重复号码不累加)"},
        {tail_line_form::loaded, true, "尾号组1 3   命中个数2 容错(重复尾数不累加)"},
        {tail_line_form::loaded, false, "号码组:1 3   命中个数2 容错(重复号码不累加)"},
    };
    for (const tail_case& c : cases) EXPECT_EQ(tail_group_line(g, c.form, c.lotto), c.line);
    // With both flags cleared, 容错 and the bracketed suffix disappear together.
    g.same_digit_once = 0;
    g.tolerance = 0;
    EXPECT_EQ(tail_group_line(g, tail_line_form::entry_point, true), "尾号组: 1 3 ;命中个数: 2 ");
}

TEST(condition_lines, hints_tell_the_line_and_the_count) {
    EXPECT_EQ(list_line_hint(2, 10), "当前行:3 总行数:10");
    EXPECT_EQ(custom_list_line_hint("和值 取值: 90 ", 0, 1), "和值 取值: 90 \r当前行:1 总行数:1");
}

}  // namespace
