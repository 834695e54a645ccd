// The float formula engine: its values and refusals beside the integer compiler, its three
// functions, the evaluation order and errors of its operators, the nesting bound on a worker's
// stack, and the same values on one thread and on eight over the real 双色球 history.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/draw_tables.h"
#include "formula/float_formula_compiler.h"
#include "formula/evaluation_context.h"
#include "formula/tmycompiler.h"
#include "platform/errors.h"
#include "support/store/thread_runs.h"
#include "support/store/work_set_fixture.h"

namespace {

// Four draws of a 6 + 1 game; the third is current (z_hz 84, z_num1 2).
const std::vector<std::vector<int32_t>> float_draws = {
    {1, 5, 9, 14, 22, 30, 7},
    {3, 5, 12, 18, 25, 33, 2},  // z_hz 96
    {2, 8, 9, 14, 20, 31, 16},  // z_hz 84
    {4, 6, 10, 19, 27, 32, 9},
};

class float_formula_test : public work_set_fixture {
protected:
    void SetUp() override {
        work_set_fixture::SetUp();
        prepare_evaluation_context();
        use_draws(6, 1, float_draws);
        work_set.set_rec_no(3);
    }

    static double value(const std::string& text) {
        const tnode_cell_float tree = compile_float_formula(text);
        if (!tree) throw std::runtime_error("did not compile: " + text);
        return evaluate_cell(tree);
    }
};

TEST_F(float_formula_test, values) {
    struct row {
        const char* text;
        double expected;
    };
    const row rows[] = {
        {"7/2", 3.5},
        {"7%2", 1},
        {"-7", -7},
        {"(-7)%2", -1},
        {"7%(-2)", 1},
        {"1.5+2.25", 3.75},
        {".5*4", 2},
        {"5.+1", 6},
        {"1+2*3", 7},
        {"(1+2)*3", 9},
        {"8/2*4", 16},  // equal priorities associate to the left
        {"10/4/5", 0.5},
        {"z_hz-1-z_num1", 81},
        {"1>2#3", 3},  // (1>2)#3
        {"6&3", 2},
        {"6^3", 5},
        {"6#3", 7},
        {"2.9&3.9", 2},   // bitwise on the truncations
        {"(-1.5)&7", 7},  // trunc(-1.5) = -1
        {"(1<2)&(3>2)", 1},
        {"0.1+0.2=0.3", 0},  // double precision, not decimal
        {"0.5+0.25=0.75", 1},
        {"z_hz/z_num1", 42},
        {"abs(-5)", 5},
        {"abs(z_num1-z_hz)", 82},
        {"abs(1,2)", 1},  // further arguments are not read
        {"roundto(2.5,0)", 2},
        {"roundto(3.5,0)", 4},
        {"roundto(-2.5,0)", -2},
        {"roundto(1.2345,-2)", 1.23},
        {"roundto(1250,2)", 1200},
        {"roundto(1350,2)", 1400},
        {"roundto(z_hz/7,-2)", 12},
        {"roundto(2/3,-3)", 0.667},
        {"ref(z_hz,1)", 96},
        {"ref(z_hz,-1)", 98},
        {"ref(z_hz,99)", 81},   // clamped at the first draw
        {"ref(z_hz,1.9)", 96},  // the distance is truncated
        {"ref(ref(z_hz,1),1)", 81},
        {"z_hz-ref(z_hz,1)", -12},
        {"'a'{z_num1+z_num2}/2-'A'", -5},
        {"((z_hz))", 84},
        {"(z_hz)+(z_num1)", 86},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_DOUBLE_EQ(value(r.text), r.expected);
        EXPECT_EQ(work_set.rec_no(), 3);
    }
}

TEST_F(float_formula_test, texts_outside_the_language_give_nil) {
    for (const char* text : {
             "3!2",  // "!" is in the operator table but has no float meaning
             "z_hz!2",
             "-7%2",  // the split at the leading "-" leaves an empty left side
             "-z_hz",        "5*-3",
             "1 + 2",  // blanks are never skipped
             " z_hz",
             "max(z_hz,1)",  // only abs, ref and roundto
             "Abs(1)",
             "abs()",  // an empty argument does not compile
             "roundto(1,)",
             "ref(z_hz)",  // fewer arguments than the function reads
             "roundto(2.5)", "Z_HZ", "foo", "", "()", "1e5", "z_hz>", "(z_hz",
             "'a'{1",  // a brace without its end
             "{1}",
         }) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(compile_float_formula(text));
    }
    // The integer compiler accepts some of them.
    EXPECT_TRUE(formula_compiler.compile("3!2"));
}

TEST_F(float_formula_test, compile_errors) {
    for (const char* text : {"1.2.3", "10-3", "0-7", "(0-7)%2", "-", "--5", "5-", "abs(1.2.3)"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(compile_float_formula(text), conversion_error);
    }
    // Numbers beyond the double range do not convert; ones too small read as 0.
    EXPECT_THROW(compile_float_formula("1" + std::string(400, '0')), conversion_error);
    EXPECT_DOUBLE_EQ(value("0." + std::string(400, '0') + "1"), 0.0);

    std::string call = "abs(0";
    for (int i = 1; i < 2005; ++i) call += ",0";
    EXPECT_TRUE(compile_float_formula(call + ")"));
    EXPECT_THROW(compile_float_formula(call + ",0)"), range_error);
}

TEST_F(float_formula_test, evaluation_errors) {
    const std::string big_text = "1" + std::string(300, '0');
    struct row {
        std::string text;
        const char* kind;
    };
    const std::vector<row> rows = {
        {"1/0", "float"},
        {"0/0", "float"},
        {"z_hz/(z_num1-2)", "float"},
        {big_text + "*" + big_text, "float"},  // overflow
        {"1%0", "division"},
        {"1%0.5", "division"},                // the truncation is 0
        {"99999999999999999999%2", "float"},  // beyond 64 bits
        {"99999999999999999999&1", "float"},
        {"roundto(1,38)", "range"},
        {"roundto(1,-38)", "range"},
        {"roundto(" + big_text + ",-37)", "float"},  // the quotient leaves 64 bits
        {"roundto(1,-19)", "float"},                 // 1e19 does too
        {"ref(z_hz,2147483649)", "overflow"},        // -n leaves 32 bits
        {"ref(z_hz,-2147483648)", "overflow"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.text);
        const tnode_cell_float tree = compile_float_formula(r.text);
        ASSERT_TRUE(tree);
        const std::string kind = r.kind;
        if (kind == "float") {
            EXPECT_THROW(evaluate_cell(tree), float_error);
        } else if (kind == "division") {
            EXPECT_THROW(evaluate_cell(tree), division_error);
        } else if (kind == "range") {
            EXPECT_THROW(evaluate_cell(tree), range_error);
        } else {
            EXPECT_THROW(evaluate_cell(tree), overflow_error);
        }
    }
    // The largest distances that still move: 2^31 back and 2^31 - 1 forward.
    EXPECT_DOUBLE_EQ(value("ref(z_hz,2147483648)"), 81);
    EXPECT_DOUBLE_EQ(value("ref(z_hz,-2147483647)"), 98);
    EXPECT_DOUBLE_EQ(value("roundto(1,37)"), 0);
    EXPECT_DOUBLE_EQ(value("roundto(0,-37)"), 0);
    EXPECT_DOUBLE_EQ(value("roundto(1,-18)"), 1);
}

TEST_F(float_formula_test, operands_are_evaluated_left_first_except_for_the_remainder) {
    // Each side raises its own kind of error; the one evaluated first decides.
    EXPECT_THROW(value("(1/0)+(1%0)"), float_error);
    EXPECT_THROW(value("(1/0)>(1%0)"), float_error);
    EXPECT_THROW(value("(1/0)&(1%0)"), float_error);
    EXPECT_THROW(value("(1/0)%(1%0)"), division_error);  // the right operand first
    EXPECT_THROW(value("(1%0)%(1/0)"), float_error);
}

TEST_F(float_formula_test, ref_clamps_at_the_first_draw_and_puts_the_cursor_back) {
    const tnode_cell_float tree = compile_float_formula("z_hz-ref(z_hz,1)");
    ASSERT_TRUE(tree);
    work_set.set_rec_no(1);
    work_set.prior();                          // the begin flag set by the caller
    EXPECT_DOUBLE_EQ(evaluate_cell(tree), 0);  // the first draw is its own previous draw
    EXPECT_EQ(work_set.rec_no(), 1);
    EXPECT_FALSE(work_set.bof());

    // An error inside the moved-to draw leaves the cursor there.
    const tnode_cell_float failing = compile_float_formula("ref(z_hz/(z_num1-3),1)");
    ASSERT_TRUE(failing);
    work_set.set_rec_no(3);
    EXPECT_THROW(evaluate_cell(failing), float_error);
    EXPECT_EQ(work_set.rec_no(), 2);
}

TEST_F(float_formula_test, shares_the_grammar_of_the_integer_compiler) {
    // Without "/" and "!" both languages mean the same on whole numbers.
    for (const char* text : {"z_hz>80&z_num1<3", "z_hz%10*3-z_num1", "(z_hz>80)#(z_kd=20)^1", "z_num6-z_num1=z_kd",
                             "'s'{z_num1+z_num6}*2-'S'>30", "((z_hz-z_num1))*(z_num2)", "z_ylhz+zqs*7%5"}) {
        const tnode_cell ints = formula_compiler.compile(text);
        const tnode_cell_float floats = compile_float_formula(text);
        ASSERT_TRUE(ints) << text;
        ASSERT_TRUE(floats) << text;
        for (int32_t r = 1; r <= 4; ++r) {
            work_set.set_rec_no(r);
            EXPECT_DOUBLE_EQ(evaluate_cell(floats), evaluate_cell(ints)) << text << " on row " << r;
        }
    }
}

TEST_F(float_formula_test, an_identifier_without_a_value_on_the_current_row_is_refused) {
    work_main_count = 0;  // no main numbers: the largest-number indicators have no value
    EXPECT_FALSE(compile_float_formula("z_zds"));
    EXPECT_FALSE(formula_compiler.compile("z_zds"));
}

// Builds name(name(...(1)...)) with the given depth.
std::string nested_calls(const std::string& name, int levels, const std::string& tail) {
    std::string text;
    for (int i = 0; i < levels; ++i) text += name + "(";
    text += "1";
    for (int i = 0; i < levels; ++i) text += tail + ")";
    return text;
}

TEST_F(float_formula_test, nesting_is_bounded_within_a_worker_stack) {
    const int limit = float_formula_max_nesting;
    std::string chain = "1";
    for (int i = 0; i < limit; ++i) chain += "+1";
    const std::vector<std::string> deepest = {chain, nested_calls("abs", limit, ""), nested_calls("ref", limit, ",0"),
                                              nested_calls("roundto", limit, ",0")};
    // Compiling, evaluating and freeing the deepest trees fits a worker's stack.
    run_on_stack(worker_stack_bytes, [&] {
        for (const std::string& text : deepest) {
            tnode_cell_float tree = compile_float_formula(text);
            ASSERT_TRUE(tree) << text.substr(0, 20);
            EXPECT_DOUBLE_EQ(evaluate_cell(tree), text == chain ? limit + 1 : 1);
            tree.reset();
        }
        // One level deeper does not compile; long texts of brackets are no nesting.
        EXPECT_FALSE(compile_float_formula(chain + "+1"));
        EXPECT_FALSE(compile_float_formula(nested_calls("abs", limit + 1, "")));
        EXPECT_FALSE(compile_float_formula(nested_calls("ref", 2000, ",0")));
        std::string brackets(5000, '(');
        brackets.append("z_hz").append(5000, ')');
        EXPECT_DOUBLE_EQ(value(brackets), 84);
    });
}

class float_formula_history_test : public work_set_fixture {};

TEST_F(float_formula_history_test, one_thread_and_eight_give_the_same_values) {
    use_history("ssq.txt", 6, 1, 1, 33);
    prepare_evaluation_context();
    const tnode_cell_float tree =
        compile_float_formula("roundto(abs(z_hz-ref(z_hz,1))/(ref(z_hz,2)+1)*100,-2)+z_num1%3+(z_kd>20)/7");
    ASSERT_TRUE(tree);
    const auto value_of = [&] { return tree->evaluate(); };
    const std::vector<double> one = values_on_threads(1, value_of);
    const std::vector<double> eight = values_on_threads(8, value_of);
    ASSERT_EQ(one.size(), 3493u);
    EXPECT_EQ(one, eight);
    // The first draw, 10 11 12 13 26 28: ref is clamped there, so the difference is 0; 10 % 3 = 1.
    EXPECT_DOUBLE_EQ(one[0], 1.0);
}

}  // namespace
