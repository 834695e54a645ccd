// The custom-indicator tab and the entry points of other windows: adding, changing and deleting
// conditions, the tolerance menu, the list lines and where the second zone's conditions go.
#include "combination/custom_conditions.h"

#include <string>
#include <vector>

#include "combination/condition_lines.h"
#include "combination/zh_capacity.h"
#include "condition_tabs_fixture.h"
#include "store/draw_tables.h"

namespace {

class custom_tab : public condition_tabs_fixture {
protected:
    // Condition i has the formula z_num i and the value i, so the survivors of a deletion can be
    // told apart by either. The refresh brings the appended conditions into the model's lines.
    void five_conditions() {
        for (int i = 1; i <= 5; ++i) custom_indicator_conds.append(indicator("z_num" + std::to_string(i), {i}));
        refresh_selfzb_list(model);
    }
    // The condition lists count from 1 up to and including count, unlike the line indices the
    // click handlers take.
    std::vector<std::string> formulas() const {
        std::vector<std::string> out;
        for (int32_t i = 1; i <= custom_indicator_conds.count; ++i) out.push_back(custom_indicator_conds[i].formula);
        return out;
    }
};

TEST_F(custom_tab, deleting_lines_2_and_4_of_five_keeps_1_3_5) {
    five_conditions();
    // Line indices count from zero, so {1, 3} means conditions 2 and 4. Removing by index in
    // rising order without allowing for the shift would take 2 and then 5, leaving 1, 3 and 4,
    // which the expected list would catch.
    b_deleteselfzbClick(model, {1, 3});
    EXPECT_EQ(formulas(), (std::vector<std::string>{"z_num1", "z_num3", "z_num5"}));
    EXPECT_EQ(model.lines(zh_list::custom),
              (std::vector<std::string>{"z_num1 取值: 1 ", "z_num3 取值: 3 ", "z_num5 取值: 5 "}));
    b_deleteselfzbClick(model, {});  // nothing selected: nothing changes
    EXPECT_EQ(custom_indicator_conds.count, 3);
    EXPECT_TRUE(messages.log.empty());
}

TEST_F(custom_tab, adds_an_indicator_with_the_values_picked_on_the_newest_draw) {
    // Any row but the newest would do: the handler moves the cursor for its work, and the check
    // further down wants row 5 back.
    work_set.set_rec_no(5);
    // The blanks around the name are there on purpose: the value picker must get it trimmed, both
    // as its name and in its caption.
    indicator_answer = indicator_pick_result{"z_hz", " 和值 "};
    values_answer =
        value_choice_result{.values = {90, 91}, .value_min = 21, .value_max = 183, .tolerance = true, .name = "和值"};
    b_addselfzbClick(model);
    ASSERT_EQ(indicator_asked.size(), 1u);
    EXPECT_EQ(indicator_asked[0].choose_mode, 1);
    EXPECT_EQ(indicator_asked[0].caption, "指标选择(请选择只与红号相关的指标)");
    ASSERT_EQ(values_asked.size(), 1u);
    EXPECT_EQ(values_asked[0].formula, "z_hz");
    EXPECT_EQ(values_asked[0].name, "和值");
    EXPECT_EQ(values_asked[0].caption, "和值(取值选择)");
    EXPECT_FALSE(values_asked[0].tolerance);
    // The range of the sum over the whole history.
    EXPECT_LT(values_asked[0].value_min, 50);
    // Loose bounds around the possible extremes for six of 33 numbers, 1+..+6 = 21 and 28+..+33 =
    // 183, since the history need not contain either.
    EXPECT_GT(values_asked[0].value_max, 160);
    EXPECT_EQ(work_set.rec_no(), 5);
    ASSERT_EQ(custom_indicator_conds.count, 1);
    EXPECT_EQ(custom_indicator_conds[1].formula, "z_hz");
    EXPECT_EQ(custom_indicator_conds[1].tolerance, 1);
    EXPECT_EQ(model.lines(zh_list::custom), (std::vector<std::string>{"和值 容错 取值: 90 91 "}));

    // A formula that does not compile, and a cancelled picker, change nothing.
    indicator_answer = indicator_pick_result{"no_such_code", ""};
    // values_answer is still set from above, so the formula's refusal alone keeps the count at 1.
    b_addselfzbClick(model);
    EXPECT_TRUE(messages.saw(formula_refused_text));
    // Now the formula is valid and the value picker cancels; after that the indicator picker
    // itself cancels. Each step leaves just one way for the add to stop.
    values_answer.reset();
    indicator_answer = indicator_pick_result{"z_kd", "跨度"};
    b_addselfzbClick(model);
    indicator_answer.reset();
    b_addselfzbClick(model);
    EXPECT_EQ(custom_indicator_conds.count, 1);
    EXPECT_EQ(model.lines(zh_list::custom).size(), 1u);
}

TEST_F(custom_tab, modifying_values_outside_the_range_opens_the_picker_on_0_to_2000) {
    // A span within 1 to 33 cannot exceed 32, so 500 lies outside the formula's range. One such
    // value is enough to widen the picker, and both stored values must come back ticked.
    custom_indicator_conds.append(indicator("z_kd", {3, 500}, "跨度"));
    custom_indicator_conds[1].tolerance = 1;
    refresh_selfzb_list(model);
    values_answer =
        value_choice_result{.values = {4, 5}, .value_min = 0, .value_max = 2000, .tolerance = true, .name = ""};
    b_selfzb_modifyClick(model, 0);
    ASSERT_EQ(values_asked.size(), 1u);
    EXPECT_EQ(values_asked[0].value_min, 0);
    EXPECT_EQ(values_asked[0].value_max, 2000);
    EXPECT_EQ(values_asked[0].ticked, (std::vector<int32_t>{3, 500}));
    EXPECT_TRUE(values_asked[0].tolerance);
    EXPECT_EQ(values_asked[0].caption, "跨度(取值选择)");
    EXPECT_EQ(custom_indicator_conds[1].values, (value_list{4, 5}));
    EXPECT_EQ(custom_indicator_conds[1].caption, "");
    // The changed line: the formula for the empty name, two blanks before 容错.
    EXPECT_EQ(model.lines(zh_list::custom)[0], "z_kd  容错 取值: 4 5 ");
    // The same condition now reads with one blank: the two blanks belong to the modify step's own
    // form and last until the list is next rewritten.
    refresh_selfzb_list(model);
    EXPECT_EQ(model.lines(zh_list::custom)[0], "z_kd 容错 取值: 4 5 ");

    // Values within the range keep the formula's range.
    custom_indicator_conds[1].values = {20, 21};
    // The answer is still {4, 5}, but the request is built from the stored 20 and 21. The bounds
    // 20 and 40 enclose any possible maximum span while ruling out 2000.
    b_selfzb_modifyClick(model, 0);
    EXPECT_GT(values_asked[1].value_max, 20);
    EXPECT_LT(values_asked[1].value_max, 40);

    // An index of -1 stands for no selection: it ends in a message, and the count of requests
    // shows that no picker opened.
    b_selfzb_modifyClick(model, -1);
    EXPECT_TRUE(messages.saw(custom_modify_unselected_text));
    EXPECT_EQ(values_asked.size(), 2u);
}

TEST_F(custom_tab, tolerance_of_all_conditions_reaches_the_groups_too) {
    five_conditions();
    custom_indicator_conds.append(indicator("combine_cond(in(z_hz,90),0,0)", {1}, "E|0-0,K-A{[z_hz]}"));
    refresh_selfzb_list(model);
    // Indices 0 and 2 are conditions 1 and 3, so the line between them must stay without 容错.
    set_custom_tolerance(model, {0, 2}, true);
    EXPECT_EQ(model.lines(zh_list::custom)[0], "z_num1 容错 取值: 1 ");
    EXPECT_EQ(model.lines(zh_list::custom)[1], "z_num2 取值: 2 ");
    set_custom_tolerance(model, {0, 2}, false);
    EXPECT_EQ(custom_indicator_conds[3].tolerance, 0);
    set_all_custom_tolerance(model, true);
    // Checked on the condition itself, because a group's line would look the same with or without
    // tolerance.
    EXPECT_EQ(custom_indicator_conds[6].tolerance, 1);
    EXPECT_EQ(model.lines(zh_list::custom)[5], "E|0-0,K-A{[z_hz]}");  // a group's line stays its caption
    EXPECT_EQ(model.lines(zh_list::custom)[4], "z_num5 容错 取值: 5 ");
}

TEST_F(custom_tab, other_windows_add_with_a_message_and_the_cursor_back) {
    work_set.set_rec_no(100);
    // The picker returns a name other than the one passed in, to show which wins: here the
    // picker's name becomes the caption and appears in the message.
    values_answer = value_choice_result{.values = {90, 91}, .tolerance = false, .name = "和值范围"};
    addforselfzb(model, "z_hz", "和值");
    EXPECT_EQ(values_asked.at(0).name, "和值");
    EXPECT_EQ(custom_indicator_conds[1].caption, "和值范围");
    EXPECT_TRUE(
        messages.saw("过滤条件设置结果是：和值范围 取值: 90 91 。现已成功导出到vava的自定义指标条件中。"
                     "如果点击vava中的过滤按钮即可得到组号结果。"));
    EXPECT_EQ(work_set.rec_no(), 100);

    // Blanks alone count as empty, and the call returns before the value picker, so the number of
    // requests stays at 1.
    addforselfzb(model, "  ", "空");  // nothing for an empty formula
    EXPECT_EQ(values_asked.size(), 1u);

    // The second zone: the blue list with one extra number, the caption given.
    addforfqselfzb(model, "f_num1", "蓝号");
    ASSERT_EQ(blue_indicator_conds.count, 1);
    EXPECT_EQ(blue_indicator_conds[1].caption, "蓝号");
    EXPECT_EQ(model.lines(zh_list::blue), (std::vector<std::string>{"蓝号 取值: 90 91 "}));
    EXPECT_TRUE(
        messages.saw("过滤条件设置结果是：蓝号 取值: 90 91 。现已成功导出到vava的蓝号自定义指标条件中。"
                     "如果点击vava中的过滤按钮即可得到组号结果。"));
    EXPECT_EQ(work_set.rec_no(), 100);
}

TEST_F(custom_tab, the_second_zone_goes_by_the_number_of_extra_numbers) {
    values_answer = value_choice_result{.values = {3}, .tolerance = true};
    // With two extra numbers the condition goes to the extra list and the blue list stays empty.
    work_extra_count = 2;
    addforfqselfzb(model, "f_num1", "后区");
    EXPECT_EQ(extra_indicator_conds.count, 1);
    EXPECT_EQ(blue_indicator_conds.count, 0);
    EXPECT_EQ(model.lines(zh_list::extra), (std::vector<std::string>{"后区 容错 取值: 3 "}));
    // Rebuilding the list gives the same line, so here the adding step and the refresh agree on
    // the form.
    refresh_sub_selfzb_list(model);
    EXPECT_EQ(model.lines(zh_list::extra), (std::vector<std::string>{"后区 容错 取值: 3 "}));

    // Without extra numbers there is no list to choose: the call leaves a message and adds
    // nothing.
    work_extra_count = 0;
    addforfqselfzb(model, "f_num1", "后区");
    EXPECT_EQ(messages.texts().back(), no_second_zone_text);
    EXPECT_EQ(extra_indicator_conds.count, 1);
    work_extra_count = 1;
}

TEST_F(custom_tab, a_full_list_refuses_before_any_picker_opens) {
    while (!custom_indicator_conds.full()) custom_indicator_conds.append(indicator("z_hz", {1}));
    // The picker has an answer ready, so if either call got that far a request would be recorded.
    // The empty records show that the capacity check comes first.
    indicator_answer = indicator_pick_result{"z_kd", "跨度"};
    b_addselfzbClick(model);
    addforselfzb(model, "z_kd", "跨度");
    EXPECT_TRUE(indicator_asked.empty());
    EXPECT_TRUE(values_asked.empty());
    // The whole log is compared, so each refused call must give its message exactly once.
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{custom_indicator_full_text(), custom_indicator_full_text()}));
}

TEST_F(custom_tab, the_analysis_window_export_lands_with_its_own_line_form) {
    // The export brings finished values and goes straight into the list. Its lines have a form of
    // their own: two blanks after the caption and after 容错, and in the blue list two after each
    // value as well.
    EXPECT_TRUE(add_exported_condition(model, {.list = indicator_condition_list::custom,
                                               .caption = "和值除3余数",
                                               .formula = "(z_hz)%3",
                                               .tolerance = true,
                                               .values = {1, 3}}));
    ASSERT_EQ(custom_indicator_conds.count, 1);
    EXPECT_EQ(custom_indicator_conds[1].formula, "(z_hz)%3");
    EXPECT_EQ(custom_indicator_conds[1].tolerance, 1);
    EXPECT_EQ(model.lines(zh_list::custom), (std::vector<std::string>{"和值除3余数  容错  取值: 1 3 "}));
    EXPECT_TRUE(add_exported_condition(
        model, {.list = indicator_condition_list::blue, .caption = "蓝号", .formula = "f_num1", .values = {1, 3}}));
    EXPECT_EQ(model.lines(zh_list::blue), (std::vector<std::string>{"蓝号  取值: 1  3  "}));
    EXPECT_TRUE(add_exported_condition(
        model, {.list = indicator_condition_list::extra, .caption = "后区", .formula = "f_num2", .values = {2}}));
    EXPECT_EQ(extra_indicator_conds.count, 1);

    while (!custom_indicator_conds.full()) custom_indicator_conds.append(indicator("z_hz", {1}));
    // Without a list named, the custom list is the target. When it is full the caller learns it
    // from the false result, the user from the message.
    EXPECT_FALSE(add_exported_condition(model, {.caption = "满", .formula = "z_hz", .values = {1}}));
    EXPECT_EQ(messages.texts().back(), custom_indicator_full_text());
}

}  // namespace
