/*
 * Builds the caption, formula and parameter of an alarm from the editor's fields, then fills fresh
 * fields from the parameter and builds again to show that the parameter alone carries the choice.
 * Fields without a chosen number give one alarm for each number, joined in the same three texts
 * and split by alarm_text_parts. The remaining tests cover refused input, the trimming that
 * build_alarm_texts writes back into its argument, damaged parameters, and formulas that fail to
 * compile or evaluate.
 */
#include "shell/alarm_editor.h"

#include <gtest/gtest.h>

#include "store/lottery_types.h"
#include "shell/alarm_test_fixture.h"

namespace {

class alarm_editor_test : public alarm_history_fixture {
protected:
    // The texts of a choice that must build.
    static alarm_texts built(alarm_editor_fields f) {
        // The fields come in by value, so whatever the build writes back stays in this copy and
        // the caller's fields keep their raw text.
        const alarm_build b = build_alarm_texts(f);
        // ASSERT_TRUE would not compile in a function that returns a value, so a failed build is
        // recorded and empty texts go on to the caller.
        EXPECT_TRUE(b.texts.has_value()) << b.message;
        return b.texts.value_or(alarm_texts{});
    }
};

struct kind_case {
    const char* name;
    alarm_editor_fields fields;
    const char* formula;
    const char* caption;
    const char* param;
};

// Starts from the editor's defaults, so a case spells out only the fields in which it differs.
alarm_editor_fields with(auto change) {
    alarm_editor_fields f;
    change(f);
    return f;
}

TEST_F(alarm_editor_test, each_kind_makes_its_caption_formula_and_parameter) {
    // An omission of N draws or more is written as "greater than N-1": the default 5 gives >4 in
    // the first case. The formula pads the number to 07, while the parameter keeps the plain 7. In
    // the tail shape cases xt_w counts from 0, so 1 means z_num2 and 尾2.
    const kind_case cases[] = {
        {"single number omission", with([](auto& f) { f.dm_hm = 7; }),
         "combine_num_ylz(z_num1,z_num2,z_num3,z_num4,z_num5,z_num6,07)>4", "单码报警：07遗漏5期以上", "0@7@0@5@>@3@0"},
        {"single number occurrences, repeats once a draw", with([](auto& f) {
             // The parameter lists number 12, style 1, 10 draws, "<", 2 times and a final 1 for
             // dm_onlyone. The formula's last argument runs the other way: it is 0 when repeats in
             // a draw count once and 1 when they add up.
             f.dm_hm = 12, f.dm_style = 1, f.dm_qs = "10", f.dm_compare = "<", f.dm_cs = "2", f.dm_onlyone = true;
         }),
         "combine_num_cs(z_num1,z_num2,z_num3,z_num4,z_num5,z_num6,12,10,0)<2",
         "单码报警：12在近10期内出现次数<2(重复不累加)", "0@12@1@10@<@2@1"},
        {"single number occurrences, repeats add up", with([](auto& f) { f.dm_hm = 3, f.dm_style = 1; }),
         "combine_num_cs(z_num1,z_num2,z_num3,z_num4,z_num5,z_num6,03,5,1)>3", "单码报警：03在近5期内出现次数>3",
         "0@3@1@5@>@3@0"},
        {"number group omission", with([](auto& f) { f.kind = alarm_number_group; }), "count(e_hmzh(0,01,02,03)=0,5)=5",
         "号码组报警：号码组：01,02,03遗漏5期以上", "1@01,02,03@0@5@>@3"},
        {"number group occurrences",
         with([](auto& f) { f.kind = alarm_number_group, f.fs_style = 1, f.fs_hm = "05,09"; }),
         "count(e_hmzh(0,05,09)=2,5)>3", "号码组报警：号码组：05,09在近5期内出现次数>3", "1@05,09@1@5@>@3"},
        {"tail group omission", with([](auto& f) { f.kind = alarm_tail_group, f.whz_hm = " 47 "; }),
         "count(e_whzh(0,1,4,7)=0,5)=5", "尾号组报警：尾号组：47遗漏5期以上", "2@47@0@5@>@3"},
        {"tail group occurrences", with([](auto& f) { f.kind = alarm_tail_group, f.whz_style = 1; }),
         "count(e_whzh(0,1,0,1,2)=3,5)>3", "尾号组报警：尾号组：012在近5期内出现次数>3", "2@012@1@5@>@3"},
        {"tail shape", with([](auto& f) { f.kind = alarm_tail_shape, f.xt_w = 1, f.xt_xt = 2; }),
         "combine_num_ylz(jo(z_num2%10),0)>5", "尾形态报警：尾2的形态（奇）遗漏6期以上", "3@1@2@6"},
        {"tail shape yang", with([](auto& f) { f.kind = alarm_tail_shape, f.xt_w = 6, f.xt_xt = 7, f.xt_qs = "3"; }),
         "combine_num_ylz(yy(z_num7%10),1)>2", "尾形态报警：尾7的形态（阳）遗漏3期以上", "3@6@7@3"},
        {"indicator value omission", with([](auto& f) { f.kind = alarm_indicator, f.zb_sel = "和值 z_hz"; }),
         "count(in(z_hz,1,2),5)=0", "指标值遗漏报警：和值的值（1,2）遗漏5期以上", "4@和值@z_hz@0@1,2@5"},
        {"indicator value occurrences", with([](auto& f) {
             // The selection is split at the blank into a name for the caption and an expression
             // for the formula, 跨度 and z_kd. A selection without a blank, such as z_hw below,
             // serves as both. The subkind is the parameter's fourth field, here 2.
             f.kind = alarm_indicator, f.zb_sel = "跨度 z_kd", f.zb_subkind = indicator_value_count,
             f.zb_cs_z = "20,21", f.zb_cs_compare = "=";
         }),
         "count(in(z_kd,20,21),5)=3", "指标值出现次数报警：跨度的值（20,21）在近5期内出现次数=3",
         "4@跨度@z_kd@2@20,21@5@=@3"},
        {"indicator repeat",
         with([](auto& f) { f.kind = alarm_indicator, f.zb_sel = "z_hw", f.zb_subkind = indicator_repeat; }),
         "combine_ycz(z_hw,z_hw)>1", "指标遗传警报：z_hw的当前遗传>=2期", "4@z_hw@z_hw@1@2"},
        {"base: lines joined, digit runs padded to the main count",
         with([](auto& f) { f.kind = alarm_base, f.dd_content = "123456 12\r\n3 x 0102", f.dd_style = 1; }),
         "count(in(z_zxhm,123456,000123,000102),5)=0", "大底警报：5期内出现次数=0（组选号码：123456,000123,000102）",
         "5@1@123456,000123,000102@5@=@0"},
    };
    // The base case shows the order of work: the line break is dropped first, so "12" and "3" join
    // to 123, and only then is each run padded to six digits, giving 000123 and 000102.
    for (const kind_case& c : cases) {
        const alarm_texts t = built(c.fields);
        EXPECT_EQ(t.formula, c.formula) << c.name;
        EXPECT_EQ(t.caption, c.caption) << c.name;
        EXPECT_EQ(t.param, c.param) << c.name;
        EXPECT_FALSE(t.addition) << c.name;
        // The built formula must also pass the same check that rejects broken ones in the last
        // test.
        EXPECT_EQ(alarm_formula_error(t.formula), std::nullopt) << c.name;

        // Modify fills the editor back from the parameter, giving the same texts.
        alarm_editor_fields refilled;
        // The target starts at the defaults, so a choice missing from the parameter would show up
        // as a different formula or caption in the second build.
        ASSERT_TRUE(fill_alarm_fields(t.param, refilled)) << c.name;
        const alarm_texts again = built(refilled);
        EXPECT_EQ(again.formula, t.formula) << c.name;
        EXPECT_EQ(again.caption, t.caption) << c.name;
    }
}

TEST_F(alarm_editor_test, any_number_makes_one_alarm_per_number_of_the_type) {
    // The three texts hold their parts in the same order, so index i belongs to number i+1:
    // caption 0 is 01 and formula 32 is 33.
    const alarm_texts t = built(alarm_editor_fields{});
    const auto formulas = alarm_text_parts(t.formula);
    const auto captions = alarm_text_parts(t.caption);
    const auto params = alarm_text_parts(t.param);
    // The sizes are asserted rather than expected because the checks below index up to 32.
    ASSERT_EQ(formulas.size(), 33u);
    ASSERT_EQ(captions.size(), 33u);
    ASSERT_EQ(params.size(), 33u);
    EXPECT_EQ(captions[0], "单码01遗漏5期以上");
    EXPECT_EQ(formulas[32], "combine_num_ylz(z_num1,z_num2,z_num3,z_num4,z_num5,z_num6,33)>4");
    EXPECT_EQ(params[32], "0@33@0@5@>@3@0");

    alarm_editor_fields counted;
    counted.dm_style = 1;
    EXPECT_EQ(alarm_text_parts(built(counted).caption)[1], "单码报警：02在近5期内出现次数>3");

    // A digit game (0..9): only the numbers of the list that the game has.
    main_min = 0;
    main_max = 9;
    // The count is 9 and not 10: the list starts at 01, so 1 to 9 remain and the digit 0 gets no
    // alarm.
    EXPECT_EQ(alarm_text_parts(built(alarm_editor_fields{}).formula).size(), 9u);
}

TEST_F(alarm_editor_test, missing_input_is_refused_with_the_kinds_message) {
    const std::pair<alarm_editor_fields, const char*> cases[] = {
        {with([](auto& f) { f.kind = alarm_number_group, f.fs_hm = "  "; }), "号码组不能为空！"},
        {with([](auto& f) { f.kind = alarm_tail_group, f.whz_hm = ""; }), "尾号组不能为空！"},
        {with([](auto& f) { f.kind = alarm_indicator; }), "请先选择指标。"},
        {with([](auto& f) { f.kind = alarm_indicator, f.zb_sel = "z_hz", f.zb_yl_z = ""; }), "未选择指标值。"},
        {with([](auto& f) { f.kind = alarm_indicator, f.zb_sel = "z_hz", f.zb_subkind = 2, f.zb_cs_z = ""; }),
         "未选择指标值。"},
        {with([](auto& f) { f.kind = alarm_base, f.dd_content = "无号码"; }), "大底中没有包含一注号码，请重新输入。"},
        {with([](auto& f) { f.dm_hm = 7, f.dm_qs = "五"; }), "“五”不是有效的整数。"},
    };
    // Each pair is copied out of the const array because build_alarm_texts needs fields it can
    // modify.
    for (auto [fields, message] : cases) {
        const alarm_build b = build_alarm_texts(fields);
        EXPECT_FALSE(b.texts.has_value()) << message;
        EXPECT_EQ(b.message, message);
    }
}

TEST_F(alarm_editor_test, edits_are_trimmed_and_written_back) {
    alarm_editor_fields f;
    f.dm_hm = 7;
    f.dm_qs = " 8 ";
    // This build trims only its own copy, so g still starts with the blanks around the 8.
    built(f);
    alarm_editor_fields g = f;
    ASSERT_TRUE(build_alarm_texts(g).texts);
    EXPECT_EQ(g.dm_qs, "8");
}

TEST_F(alarm_editor_test, compound_and_damaged_parameters) {
    alarm_editor_fields f;
    f.xt_qs = "9";
    EXPECT_FALSE(fill_alarm_fields("", f)) << "a compound alarm cannot be modified";
    // The 3 selects the tail shape, 99 is no usable position and leaves xt_w at 0, and the fourth
    // field, the number of draws, is absent, so xt_qs keeps the "9" set above.
    ASSERT_TRUE(fill_alarm_fields("3@99@x", f));
    EXPECT_EQ(f.kind, alarm_tail_shape);
    EXPECT_EQ(f.xt_w, 0);
    EXPECT_EQ(f.xt_qs, "9") << "missing fields keep the editor's values";
}

TEST_F(alarm_editor_test, formulas_that_do_not_compile_are_named) {
    // The omission function also accepts fewer than six drawn numbers before the one looked for.
    EXPECT_FALSE(alarm_formula_error("combine_num_ylz(z_num1,z_num2,07)>4"));
    const auto refused = alarm_formula_error("z_hz>>1");
    ASSERT_TRUE(refused);
    EXPECT_EQ(*refused, "警报条件的公式有误，不能编译：z_hz>>1");
    const auto raised = alarm_formula_error("10-3");
    ASSERT_TRUE(raised);
    // Only the formula and the opening bracket are matched, which leaves the wording of the reason
    // inside the brackets free.
    EXPECT_NE(raised->find("10-3（"), std::string::npos);
    // The cursor is parked on the first record so that an evaluation which left it on the newest
    // one would be noticed.
    work_set.first();
    alarm_formula_error("z_hz");
    EXPECT_EQ(work_set.rec_no(), 1) << "the cursor stays";
}

}  // namespace
