// The prediction-formula interpreter on a six-draw history: left-to-right arithmetic, back-references,
// the eleven functions, every message, the raised errors and where the cursor ends up.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/draw_tables.h"
#include "store/indicators/formula_value_hook.h"
#include "store/lottery_types.h"
#include "formula/evaluation_context.h"
#include "formula/tgs.h"
#include "formula/tgs_functions.h"
#include "platform/errors.h"
#include "support/platform/test_folder.h"

namespace {

// z_hz per row: 21, 75, 21, 135, 45, 42. "test" (field 10) per row: 3, 5, 3, 8, 5, 3.
// z_hz amplitudes per row: 21, 54, 54, 114, 90, 3.
struct draw {
    int32_t issue;
    int32_t numbers[7];
    int32_t test;
};
const draw history[] = {
    {2020001, {1, 2, 3, 4, 5, 6, 7}, 3},  {2020002, {10, 11, 12, 13, 14, 15, 1}, 5},
    {2020003, {1, 2, 3, 4, 5, 6, 2}, 3},  {2020004, {20, 21, 22, 23, 24, 25, 3}, 8},
    {2020005, {5, 6, 7, 8, 9, 10, 4}, 5}, {2020006, {2, 4, 6, 8, 10, 12, 5}, 3},
};
constexpr int32_t last_row = 6;

struct tgs_outcome {
    bool ok;
    int32_t value;
    std::string errmsg;
    int32_t row_after;
};

class tgs_test : public ::testing::Test {
protected:
    void SetUp() override {
        saved_main_ = work_main_count;
        saved_extra_ = work_extra_count;
        saved_min_ = main_min;
        saved_max_ = main_max;
        saved_hook_ = formula_value_hook;
        work_main_count = 6;
        work_extra_count = 1;
        main_min = 1;
        main_max = 33;
        prepare_evaluation_context();
        work_set.clear(false);
        for (const draw& d : history) {
            work_set.append();
            work_set.set_field(0, d.issue);
            for (int i = 0; i < 7; ++i) work_set.set_field(i + 1, d.numbers[i]);
            work_set.set_field(10, d.test);
        }
        work_set.post();
        work_set.set_rec_no(last_row);
    }
    void TearDown() override {
        work_set.clear(false);
        work_main_count = saved_main_;
        work_extra_count = saved_extra_;
        main_min = saved_min_;
        main_max = saved_max_;
        formula_value_hook = saved_hook_;
    }

    // A fresh interpreter whose errmsg holds a marker, on the given row; the out value starts at
    // 12345 so that an unwritten value shows.
    static tgs_outcome run(const std::string& text, int32_t row = last_row) {
        work_set.set_rec_no(row);
        tgs interpreter;
        interpreter.errmsg = "old";
        int32_t value = 12345;
        const bool ok = interpreter.calc(text, value);
        return {ok, value, interpreter.errmsg, work_set.rec_no()};
    }

    static int32_t value_of(const std::string& text, int32_t row = last_row) {
        const tgs_outcome o = run(text, row);
        EXPECT_TRUE(o.ok) << text << ": " << o.errmsg;
        EXPECT_EQ(o.row_after, row) << text;
        return o.value;
    }

    int saved_main_ = 0, saved_extra_ = 0, saved_min_ = 0, saved_max_ = 0;
    formula_value_fn saved_hook_ = nullptr;
};

struct value_case {
    const char* text;
    int32_t expected;
    int32_t row = last_row;
};

void expect_values(const std::vector<value_case>& cases, int32_t (*value_of)(const std::string&, int32_t)) {
    for (const value_case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " on row " + std::to_string(c.row));
        EXPECT_EQ(value_of(c.text, c.row), c.expected);
    }
}

}  // namespace

TEST_F(tgs_test, arithmetic_is_strictly_left_to_right) {
    expect_values(
        {
            // clang-format off
            {"1+2*3", 9},           {"2*(3+4)", 14},         {"10-2-3", 5},        {"7/2", 3},
            {"7%3", 1},             {"0-7/2", -3},           {"0-7%3", -1},        {"9!3", 3},
            {"10!3", 1},            {"3!5", 3},              {"35!33", 2},         {"5>3", 1},
            {"0!0", 0},             {"(0-5)!0", -5},
            {"3>5", 0},             {"2<1", 0},              {"2=2", 1},           {"3&0", 0},
            {"3&2", 1},             {"3#0", 1},              {"0#0", 0},           {"(((((1)))))", 1},
            {"(2+3)*(1+1)", 10},    {"((2+3)*(1+1))-1", 9},  {"007+1", 8},         {"2147483647", 2147483647},
            {"0-2147483647-1", -2147483647 - 1},
            // z_hz is 42 on the last draw: z_hz-100*2 is (z_hz-100)*2.
            {"z_hz", 42},           {"z_hz-100*2", -116},    {"z_hz+z_num1", 44},  {"f_num1*10", 50},
            {"test", 3},            {"nosuch+1", -998},
            // clang-format on
            // A blank ends the formula; after a closing bracket anything ends it.
            {"z_hz 123", 42},
            {"5 +x", 5},
            {"(1)2", 1},
            {"(1)abc", 1},
        },
        &value_of);
}

TEST_F(tgs_test, back_references_read_one_indicator_on_an_earlier_draw) {
    expect_values(
        {
            // clang-format off
            {"[-1]z_hz+z_hz", 87},          {"[-2]z_hz", 135},              {"[-1]z_hz+[-2]z_hz", 180},
            {"([-1]z_hz)*2", 90},           {"z_hz-[-1]z_hz", -3},          {"[-100]z_hz", 21},
            {"[0]z_hz", 42},                {"[1]z_hz", 42},                {"[+1]z_hz", 135, 3},
            {"[-1]z_hz+z_hz", 42, 1},       {"[-1]test*100+test", 308, 4},  {"[-1]nosuch", -999},
            // clang-format on
        },
        &value_of);
}

TEST_F(tgs_test, functions) {
    expect_values(
        {
            {"max(1,5,3)", 5},
            {"max(-5,-3)", -1},  // the arguments fail at their first character and count as -1
            {"min(1000000,2000000)", 999999},
            {"min(4,2)", 2},
            {"max(z_hz,100)", 100},
            {"mid(1,2,9)", 2},  // average 4.0; 2 is nearer than 9
            {"mid(2,3)", 2},    // 2.5: the first of the nearest
            {"mid(7)", 7},
            // Twenty values with the average 2.45, which rounds to 2.4 (halves to even): 2 is nearer
            // than the 3 in front of it.
            {"mid(3,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,6,6)", 2},
            {"if(0,5,7)", 7},
            {"if(1,5,7)", 5},
            {"if(2>1,z_hz,0)", 42},
            {"if(5)", 5},    // no condition: the last argument is the value
            {"if(1,5)", 0},  // the value for true comes only from a second argument that is not the last
            {"abs(3-8)", 5},
            {"abs(1,2,0-9)", 9},
            {"ref(z_hz,1)", 45},
            {"ref(z_hz,2)", 135},
            {"ref(z_hz,0-1)", 135, 3},
            {"ref(z_hz,99)", 21},
            {"ref(z_hz,1,2)", 135},
            {"ref(5)", 0},
            {"getzb(z_hz)", 42},
            {"getzb(nosuch)", -999},
            {"getzf(z_hz)", 3},
            {"getzf(z_hz)", 21, 1},
            {"getylz(test)", 2},
            {"getylz(test)", 3, 4},  // no earlier draw has 8: all earlier draws
            {"getylz(test)", 0, 1},
            {"getylzzf(test)", 2, 4},
            {"getylzzf(test)", 0, 1},
            {"getzfylz(z_hz)", 0, 3},
            {"getzfylz(z_hz)", 5},
            // Calls inside expressions.
            {"max(1,5)+1", 6},
            {"2*abs(0-3)", 6},
            {"(max(1,2))*3", 6},
            {"max(1,2) 7", 2},
            {"ref(z_hz,1)-z_hz", 3},
            {"abs(abs(abs(0-4)))", 4},
            // Arguments are split at every comma: max(5 and 9) are arguments of min here.
            {"min(max(5,9),7)", 0},
        },
        &value_of);
}

TEST_F(tgs_test, every_argument_of_if_is_evaluated) {
    EXPECT_THROW(run("if(1,5,1/0)"), division_error);
    EXPECT_THROW(run("if(0,1/0,5)"), division_error);
}

// abs and the get functions ignore the values of their earlier arguments, but still run them;
// only ref keeps its first argument unevaluated (and ignores the ones between).
TEST_F(tgs_test, ignored_arguments_are_still_evaluated) {
    for (const char* text : {"abs(1/0,3)", "getzb(1/0,z_hz)", "getzf(2147483647+1,z_hz)", "getylz(1%0,z_hz)",
                             "getylzzf(1/0,z_hz)", "getzfylz(1/0,z_hz)"})
        EXPECT_THROW(run(text), orvanta_error) << text;
    EXPECT_EQ(value_of("abs(1,2,0-9)"), 9);
    EXPECT_EQ(value_of("ref(z_hz,1/0,1)"), 45);
}

TEST_F(tgs_test, messages_of_malformed_formulas) {
    struct error_case {
        const char* text;
        const char* errmsg;
        std::optional<int32_t> value;  // nullopt: the out value is not written
    };
    const error_case cases[] = {
        {"", "你还未输入公式", std::nullopt},
        {"-5", "公式开头只能是指标或数据或括号", std::nullopt},
        {" 5", "公式开头只能是指标或数据或括号", std::nullopt},
        {"12a", "数值型数据不能是字符，或者指标名开头不能是数字", 0},
        {"1+2_", "数值型数据不能是字符，或者指标名开头不能是数字", 1},
        {"(", "\"(\"后应接数据或指标", 0},
        {"()", "\"(\"后应接数据或指标", 0},
        {"1+(-2)", "\"(\"后应接数据或指标", 0},
        {"1+", "运算符号后只能接指标或数据或括号", 1},
        {"7*2+", "运算符号后只能接指标或数据或括号", 14},
        {"1>=2", "运算符号后只能接指标或数据或括号", 1},
        {"2^3", "数值型数据不能是字符，或者指标名开头不能是数字", 0},
        {"5+(1+", "运算符号后只能接指标或数据或括号", 1},
        {"(1+2)))", "括号不匹配或位置不当", 3},
        {"1)", "括号不匹配或位置不当", 1},
        {"[-1z_hz", "＂[＂没有＂]＂匹配", 0},
        {"[-1", "＂[＂没有＂]＂匹配", 0},
        {"1+[x]z_hz", "＂[＂没有＂]＂匹配", 1},
        {"foo(1)", "foo函数不存在", 0},
        {"Max(1,2)", "Max函数不存在", 0},
        {"z_hz+z_x(1)", "z_x函数不存在", 42},
        {"max(1,2", "函数体不正确,括号不匹配", 0},
        {"max((1,2)", "函数体不正确,括号不匹配", 0},
        {"max(1,2)x", "函数体后只能接运算符或括号", 0},
        // A text that ends inside a bracket is incomplete, not the inner bracket's value.
        {"5+(1+2", "括号不匹配或位置不当", 3},
        {"((1)", "括号不匹配或位置不当", 1},
        {"(1 ", "括号不匹配或位置不当", 1},
        {"(max(1,2)", "括号不匹配或位置不当", 2},
    };
    for (const error_case& c : cases) {
        SCOPED_TRACE(c.text);
        const tgs_outcome o = run(c.text);
        EXPECT_FALSE(o.ok);
        EXPECT_EQ(o.errmsg, c.errmsg);
        EXPECT_EQ(o.value, c.value.value_or(12345));
        EXPECT_EQ(o.row_after, last_row);
    }
}

// A back-reference that ends the text has no name to read on the moved draw. Each text fails the
// same way every time one interpreter calculates it again (the repeat looks names up by position).
TEST_F(tgs_test, a_back_reference_without_a_name_after_it_fails_every_time) {
    struct case_ {
        const char* text;
        int32_t value;
    };
    const case_ cases[] = {{"[1]", 0},     {"[-1]", 0},       {"[0]", 0},
                           {"[+2]", 0},    {"z_hz+[-1]", 42}, {"1+[0]", 1},
                           {"(2*[-1]", 2}, {"7+([-3]", 0},    {"z_hz-[-1]z_hz+[-1]", -3}};
    tgs repeated;
    for (const case_& c : cases) {
        for (int32_t row : {1, 3, last_row}) {
            for (int round = 0; round < 3; ++round) {
                SCOPED_TRACE(std::string(c.text) + " on row " + std::to_string(row) + ", round " +
                             std::to_string(round));
                work_set.set_rec_no(row);
                repeated.errmsg = "old";
                int32_t value = 12345;
                EXPECT_FALSE(repeated.calc(c.text, value));
                EXPECT_EQ(repeated.errmsg, "＂]＂后应接指标");
                if (row == last_row) {
                    EXPECT_EQ(value, c.value);
                }
                EXPECT_EQ(work_set.rec_no(), row);
            }
        }
    }
}

TEST_F(tgs_test, errmsg_is_kept_on_success) {
    tgs& calc = formula_calc();
    int32_t v = 0;
    EXPECT_FALSE(calc.calc("1+", v));
    EXPECT_EQ(calc.errmsg, "运算符号后只能接指标或数据或括号");
    EXPECT_TRUE(calc.calc("[-1]z_hz+z_hz", v));
    EXPECT_EQ(v, 87);
    EXPECT_EQ(calc.errmsg, "运算符号后只能接指标或数据或括号");
}

TEST_F(tgs_test, raised_errors) {
    EXPECT_THROW(run("1/0"), division_error);
    EXPECT_THROW(run("1%0"), division_error);
    EXPECT_THROW(run("z_hz/(3-3)"), division_error);
    // "!" with a right operand 0 below the running value would loop for ever.
    EXPECT_THROW(run("5!0"), division_error);
    EXPECT_THROW(run("5!(0-1)"), overflow_error);
    EXPECT_THROW(run("2147483647+1"), overflow_error);
    EXPECT_THROW(run("(0-2147483647-1)/(0-1)"), overflow_error);
    EXPECT_THROW(run("abs(0-2147483647-1)"), overflow_error);
    EXPECT_THROW(run("2147483648"), conversion_error);
    EXPECT_THROW(run("99999999999999999999"), conversion_error);
    EXPECT_THROW(run("[]z_hz"), conversion_error);
    EXPECT_THROW(run("[1-2]z_hz"), conversion_error);
    EXPECT_THROW(run("[--1]z_hz"), conversion_error);
    EXPECT_THROW(run("((((((1))))))"), range_error);
    EXPECT_THROW(run("mid(1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31)"),
                 range_error);
    EXPECT_EQ(value_of("mid(1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30)"), 15);
}

TEST_F(tgs_test, nesting_of_calls_is_bounded) {
    const auto nested = [](int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i) text += "abs(";
        text += "0-1";
        text.append(static_cast<std::size_t>(depth), ')');
        return text;
    };
    EXPECT_EQ(value_of(nested(100)), 1);
    EXPECT_THROW(run(nested(5000)), range_error);
}

TEST_F(tgs_test, cursor_returns_to_the_starting_draw) {
    struct cursor_case {
        const char* text;
        bool ok;
    };
    const cursor_case cases[] = {
        {"[-1]z_hz", true},       {"[-3]z_hz+ref(z_hz,2)", true}, {"getylz([-1]z_hz)", true}, {"getylzzf(test)", true},
        {"getzfylz(z_hz)", true}, {"[-1]z_hz+", false},           {"[-1]foo(1)", false},      {"[-2]", false},
        {"[-1]max(1,2", false},   {"ref(z_hz,2)+", false},        {"[-1]z_hz+(1", false},     {"[-1]max(1,2)x", false},
    };
    for (int32_t row = 1; row <= last_row; ++row) {
        for (const cursor_case& c : cases) {
            SCOPED_TRACE(std::string(c.text) + " on row " + std::to_string(row));
            const tgs_outcome o = run(c.text, row);
            EXPECT_EQ(o.ok, c.ok) << o.errmsg;
            EXPECT_EQ(o.row_after, row);
            EXPECT_EQ(work_set.state(), t_s_dm::state_browse);
        }
    }
}

TEST_F(tgs_test, back_reference_before_a_call_returns_to_the_starting_draw) {
    // The call runs on the moved draw; what follows it is read on the starting draw again.
    EXPECT_EQ(value_of("[-2]max(z_hz,1)"), 135);
    EXPECT_EQ(value_of("[-1]max(z_hz,1)+z_hz"), 87);
    EXPECT_EQ(value_of("[-1]getzb(z_hz)*0+z_hz"), 42);
    EXPECT_EQ(value_of("[-1]ref(z_hz,1)+z_hz"), 135 + 42);
}

TEST_F(tgs_test, back_reference_returns_to_its_own_row_when_issues_repeat) {
    // Rows 3 and 4 share an issue; the interpreter must come back to row 4, not to its twin.
    work_set.set_rec_no(4);
    work_set.edit();
    work_set.set_field(0, 2020003);
    work_set.post();
    EXPECT_EQ(value_of("[-1]z_hz+z_hz", 4), 21 + 135);
    EXPECT_EQ(value_of("[-1]max(z_hz,0)+z_hz", 4), 21 + 135);
}

TEST_F(tgs_test, a_raised_error_leaves_the_cursor_where_it_happened) {
    work_set.set_rec_no(last_row);
    tgs calc;
    int32_t v = 0;
    EXPECT_THROW(calc.calc("[-1]max(1/0,2)", v), division_error);
    EXPECT_EQ(work_set.rec_no(), last_row - 1);
}

TEST_F(tgs_test, empty_working_set) {
    work_set.clear(false);
    const tgs_outcome o = run("[-1]z_hz+ref(z_hz,1)+getylz(z_hz)+getzf(z_hz)", 0);
    EXPECT_TRUE(o.ok);
    EXPECT_EQ(o.value, 0);
    EXPECT_EQ(o.row_after, 0);
}

TEST_F(tgs_test, omission_operations) {
    struct omission_case {
        int32_t row;
        int32_t omission;
        int32_t change;
        int32_t amplitude_omission;
    };
    // test: 3 5 3 8 5 3; z_hz amplitudes: 21 54 54 114 90 3.
    const omission_case cases[] = {
        {1, 0, 0, 0}, {2, 1, 1, 1}, {3, 1, 0, 0}, {4, 3, 2, 3}, {5, 2, 1, 4}, {6, 2, 0, 5},
    };
    for (const omission_case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row));
        work_set.set_rec_no(c.row);
        EXPECT_EQ(formula_omission("test"), c.omission);
        EXPECT_EQ(formula_omission_change("test"), c.change);
        EXPECT_EQ(formula_amplitude_omission("z_hz"), c.amplitude_omission);
        EXPECT_EQ(work_set.rec_no(), c.row);
    }
}

TEST_F(tgs_test, formula_hook_evaluates_with_a_fresh_interpreter) {
    // Without an interpreter the context is not ready: an error, not a failed formula.
    formula_value_hook = nullptr;
    int32_t v = 7;
    EXPECT_THROW(evaluate_formula_text("z_hz", v), state_error);
    EXPECT_EQ(v, 7);
    prepare_evaluation_context();
    EXPECT_TRUE(evaluate_formula_text("[-1]z_hz+1", v));
    EXPECT_EQ(v, 46);
    EXPECT_FALSE(evaluate_formula_text("7*2+", v));
    EXPECT_EQ(v, 14);
    EXPECT_EQ(work_set.rec_no(), last_row);
}

// One interpreter that calculates a text again keeps the names it looked up by position: over
// every draw, then after another text, it answers as a fresh interpreter does, for fixed, family
// and unknown codes, failures and the cursor included.
TEST_F(tgs_test, a_repeated_text_answers_as_a_fresh_one) {
    const char* const texts[] = {"z_hz-z_num1*2+z_num6", "[-1]z_hz+c_cz_1",
                                 "no_code+z_num2",       "z_hz",
                                 "z_num1+(z_hz",         "max(z_num1,[-2]z_num3)*test"};
    tgs repeated;
    for (int round = 0; round < 2; ++round) {
        for (const char* text : texts) {
            for (int32_t row = 1; row <= last_row; ++row) {
                const tgs_outcome fresh = run(text, row);
                work_set.set_rec_no(row);
                repeated.errmsg = "old";
                int32_t value = 12345;
                const bool ok = repeated.calc(text, value);
                EXPECT_EQ(ok, fresh.ok) << text << " row " << row;
                EXPECT_EQ(value, fresh.value) << text << " row " << row;
                EXPECT_EQ(repeated.errmsg, fresh.errmsg) << text << " row " << row;
                EXPECT_EQ(work_set.rec_no(), fresh.row_after) << text << " row " << row;
            }
        }
    }
}

// On the real 双色球 history: the back-reference reads the previous draw's sum on every draw and
// leaves the cursor on the draw it was called on.
TEST(tgs_real_history, back_reference_over_the_whole_history) {
    const std::vector<parsed_draw> draws = read_history_text("ssq.txt");
    ASSERT_GT(draws.size(), 1000u);
    const int saved_main = work_main_count;
    const int saved_extra = work_extra_count;
    work_main_count = 6;
    work_extra_count = 1;
    prepare_evaluation_context();
    work_set.clear(false);
    for (const parsed_draw& d : draws) {
        work_set.append();
        work_set.set_field(0, d.issue);
        for (std::size_t i = 0; i < d.numbers.size(); ++i) work_set.set_field(static_cast<int>(i) + 1, d.numbers[i]);
    }
    work_set.post();
    const auto main_sum = [&draws](std::size_t i) {
        int32_t s = 0;
        for (int k = 0; k < 6; ++k) s += draws[i].numbers[static_cast<std::size_t>(k)];
        return s;
    };
    for (int32_t row = 1; row <= work_set.record_count(); ++row) {
        work_set.set_rec_no(row);
        int32_t v = 0;
        ASSERT_TRUE(formula_calc().calc("[-1]z_hz+z_hz", v));
        const auto i = static_cast<std::size_t>(row - 1);
        ASSERT_EQ(v, main_sum(i == 0 ? 0 : i - 1) + main_sum(i)) << "row " << row;
        ASSERT_EQ(work_set.rec_no(), row);
    }
    work_set.clear(false);
    work_main_count = saved_main;
    work_extra_count = saved_extra;
}
