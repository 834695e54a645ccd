// The condition-formula compiler over a small working set: operator split and grouping, numbers
// and their conversion errors, function calls and the argument limit, brace definitions,
// identifiers and their check on the current row, and that no node survives a failed compile.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "store/draw_tables.h"
#include "store/indicators/indicators_position.h"
#include "store/indicators/indicators_sums.h"
#include "store/lottery_types.h"
#include "formula/evaluation_context.h"
#include "formula/counted_test_nodes.h"
#include "formula/function_registry.h"
#include "formula/identifier_table.h"
#include "formula/operator_nodes.h"
#include "formula/operator_priorities.h"
#include "formula/tmycompiler.h"
#include "platform/checked_int.h"
#include "platform/errors.h"
#include "support/store/thread_runs.h"

namespace {

// Rows of a 6 + 1 game; field 10 carries a value for the "test" identifier.
constexpr int32_t draws[4][8] = {
    {2024001, 1, 5, 9, 14, 22, 30, 7},
    {2024002, 3, 5, 12, 18, 25, 33, 2},
    {2024003, 2, 8, 9, 14, 20, 31, 16},  // the current row: z_hz = 84
    {2024004, 4, 6, 10, 19, 27, 32, 9},
};

// Each test starts on the third draw, with main numbers 2 8 9 14 20 31 and extra number 16, so
// expected values such as z_num1 = 2 and z_hz = 84 can be worked out by hand from that row.
class compiler_test : public ::testing::Test {
protected:
    void SetUp() override {
        // The game settings are globals shared with other tests. They are saved before being
        // overwritten, in the order in which TearDown reads them back by index.
        saved_ = {work_main_count, work_extra_count, main_min, main_max};
        work_main_count = 6;
        work_extra_count = 1;
        main_min = 1;
        main_max = 33;
        prepare_evaluation_context();
        register_formula_function("tsum", build_function_node<tsum_node>);
        register_formula_function("targc", build_function_node<targc_node>);
        // The 2 is the smallest argument count. tdiff_node reads arguments 0 and 1 without
        // checking argc(), so tdiff(1) has to be refused while compiling.
        register_formula_function("tdiff", build_function_node<tdiff_node>, 2);
        work_set.clear(false);
        for (const auto& d : draws) {
            work_set.append();
            for (int f = 0; f < 8; ++f) work_set.set_field(f, d[f]);
            // Evaluated left to right: 2024003 % 1000 = 3, times 11 = 33 on the third row, the
            // value expected of "test" below.
            work_set.set_field(10, d[0] % 1000 * 11);
        }
        work_set.post();
        // Record numbers start at 1, so this is draws[2].
        work_set.set_rec_no(3);
        live_nodes = 0;
    }
    // Runs after the test body has destroyed its local trees, so a nonzero live_nodes here means a
    // real leak. The test functions are also taken out of the shared registry.
    void TearDown() override {
        for (const char* name : {"tsum", "targc", "tdiff"}) unregister_formula_function(name);
        work_main_count = saved_[0];
        work_extra_count = saved_[1];
        main_min = saved_[2];
        main_max = saved_[3];
        work_set.clear(false);
        EXPECT_EQ(live_nodes, 0) << "a function node outlived its tree";
    }

    // There are three outcomes: a tree, an empty cell that tests false when the text is no
    // formula, or an exception for a number that does not convert and for too many arguments.
    static tnode_cell compile(const std::string& text) { return formula_compiler.compile(text); }
    // An empty cell is turned into an exception carrying the text, so a failing row names its
    // formula instead of evaluating nothing. The tree is freed on return.
    static int32_t value(const std::string& text) {
        const tnode_cell tree = compile(text);
        if (!tree) throw std::runtime_error("did not compile: " + text);
        return evaluate_cell(tree);
    }

    std::array<int, 4> saved_{};
};

template <class Node>
bool is(const tnode_cell& cell) {
    // The empty cell is tested first, so node() is reached only with a tree. Tests can therefore
    // assert is<...>(tree) and then use tree-> on the following lines.
    return cell && dynamic_cast<const Node*>(cell.node()) != nullptr;
}

TEST(operator_table, holds_the_twelve_operators_in_order) {
    // This test has no fixture, so it fills the table itself.
    fill_operator_priorities();
    fill_operator_priorities();  // a second fill must not add pairs
    ASSERT_EQ(operator_priorities().count(), 12);
    const std::string ops = "&#^><=+-*/%!";
    // prio[i] belongs to ops[i]. A lower number binds more weakly and is split first: "&" has 0
    // and ">" has 1, so a&b>c means a&(b>c). No operator has priority 2.
    const int32_t prio[] = {0, 0, 0, 1, 1, 1, 3, 3, 4, 4, 4, 4};
    for (std::size_t i = 0; i < ops.size(); ++i) {
        // Starting from -1, which is no valid priority, exposes a lookup that returns true without
        // writing p.
        int32_t p = -1;
        EXPECT_TRUE(operator_priority(ops[i], p)) << ops[i];
        EXPECT_EQ(p, prio[i]) << ops[i];
    }
    int32_t p = 0;
    for (char c : std::string("(),{}'._ a0|~?")) EXPECT_FALSE(operator_priority(c, p)) << c;
}

TEST_F(compiler_test, comparison_over_an_identifier_builds_the_expected_tree) {
    const tnode_cell tree = compile("z_hz>100");
    ASSERT_TRUE(is<tbtreenode_bigger>(tree));
    ASSERT_TRUE(is<tbtreenode_zb>(tree->left()));
    // An identifier leaf is bound to the function that computes it, so comparing the pointer
    // proves which identifier was found.
    EXPECT_EQ(tree->left()->fn(), &zb_z_hz);
    ASSERT_TRUE(is<tbtreenode_constant>(tree->right()));
    EXPECT_EQ(tree->right()->value(), 100);
    EXPECT_EQ(evaluate_cell(tree), 0);
    EXPECT_EQ(value("z_hz>80"), 1);
    // Blanks are never skipped.
    EXPECT_FALSE(compile("z_hz > 100"));
    EXPECT_FALSE(compile(" z_hz"));
}

// A text is split at the last of its weakest operators outside brackets, which makes equal
// priorities group from the left. For example, 10%4-1 splits at "-" and gives (10%4)-1 = 2-1 = 1.
TEST_F(compiler_test, precedence_and_grouping) {
    struct row {
        const char* text;
        int32_t expected;
    };
    const row rows[] = {
        {"1+2*3", 7},
        {"(1+2)*3", 9},
        {"10%4-1", 1},
        {"7/2*2", 6},                  // left to right: (7/2)*2, not 7/(2*2) = 1
        {"z_num6-z_num2-z_num1", 21},  // (31-8)-2, not 31-(8-2) = 25
        {"6&5>3", 0},                  // 6&(5>3) = 6&1; (6&5)>3 would be 1
        {"2^3>1", 3},                  // 2^(3>1)
        {"5>3#2<1", 1},
        {"1=1&2=2", 1},
        {"z_hz=84&z_num1<3", 1},
        {"10!3", 1},
        {"2+10!3", 3},  // "!" binds like "*": 2+(10!3)
        {"((z_hz))", 84},
        {"(z_hz)+(z_num1)", 86},
        {"((1+2)*(3+4))", 21},
        {"z_hz+10-3", 91},  // split at the last "-": (z_hz+10)-3
        {"(6&3)+(6^3)+(6#3)", 14},
    };
    for (const row& r : rows) EXPECT_EQ(value(r.text), r.expected) << r.text;

    // "&" is weaker than ">", so it becomes the root although it stands first in the text.
    const tnode_cell tree = compile("z_num1&z_num2>z_num3");
    ASSERT_TRUE(is<tbtreenode_and>(tree));
    EXPECT_TRUE(is<tbtreenode_zb>(tree->left()));
    EXPECT_TRUE(is<tbtreenode_bigger>(tree->right()));
}

// The number test comes before the operator split. "-5" is therefore one constant, and "10-3" is a
// malformed number instead of 7, while a letter or another operator, as in z_hz-3 or 10%4-1, sends
// the text to the split.
TEST_F(compiler_test, numbers_and_their_conversion_errors) {
    const tnode_cell minus_five = compile("-5");
    ASSERT_TRUE(is<tbtreenode_constant>(minus_five));
    EXPECT_EQ(minus_five->value(), -5);
    EXPECT_EQ(value("007"), 7);
    EXPECT_EQ(value("2147483647"), 2147483647);
    // The smallest int32_t is written as a subtraction because C++ applies the minus after reading
    // 2147483648, which does not fit an int.
    EXPECT_EQ(value("-2147483648"), -2147483647 - 1);
    EXPECT_EQ(value("(-5)"), -5);
    ASSERT_TRUE(is<tbtreenode_sub>(compile("z_hz-3")));

    // Made of digits, "." and "-" only, yet no integer: the error leaves the compile.
    for (const char* text : {"10-3", "1.5", "5-", "-", "2--1", "2147483648", "-2147483649", ".", "z_hz>10-3"})
        EXPECT_THROW(compile(text), conversion_error) << text;
    // No unary minus before an identifier or after an operator.
    for (const char* text : {"-z_hz", "5*-3", "z_hz*-z_num1"}) EXPECT_FALSE(compile(text)) << text;
}

// These give an empty cell and no exception. In "z_hz>=0" both signs have priority 1, so the split
// falls at "=" and leaves "z_hz>" with nothing on its right.
TEST_F(compiler_test, empty_and_bracket_only_texts_do_not_compile) {
    for (const char* text : {"", " ", "\t\r\n", "()", "(( ))", "(", ")", ")(", "((z_hz)", "z_hz)", "+", "1+", "+1", ">",
                             "z_hz>=0", "z_hz>", "a,b", "1,2"})
        EXPECT_FALSE(compile(text)) << '"' << text << '"';
}

TEST_F(compiler_test, function_calls) {
    EXPECT_EQ(value("tsum(z_num1,z_num2)"), 10);
    EXPECT_EQ(value("tsum(tsum(z_num1,z_num2),3)"), 13);  // only the depth-0 comma splits
    EXPECT_EQ(value("targc(tsum(1,2),tdiff(5,3))"), 2);
    EXPECT_EQ(value("tsum(1)+1"), 2);  // split at "+" first, then the call
    EXPECT_EQ(value("(tsum(1,2))*2"), 6);
    // An argument may be a whole expression or a bracketed one: 3*3 - 4 = 5.
    EXPECT_EQ(value("tdiff(tsum(1,2)*3,(4))"), 5);
    EXPECT_EQ(value("targc((1),(2),(3))"), 3);

    // In "tsum((1,2))" the inner brackets hide the comma from the argument split, leaving "1,2" as
    // a single argument, which is no expression. "tdiff(1)" is well formed but falls short of the
    // registered minimum.
    for (const char* text :
         {"tsum()", "tsum(z_hz,)", "tsum(,1)", "foo(1)", "Tsum(1)", "tsum (1)", "tsum(1)(2)", "tsum(1", "1tsum(1)",
          "tdiff(1)", "zzz(1,2)", "tsum(Z_HZ)", "(tsum)(1)", "tsum((1,2))", "tsum(1)+()"})
        EXPECT_FALSE(compile(text)) << text;
}

TEST_F(compiler_test, argument_limit) {
    // Builds name(1,1,...,1) with the given number of ones, so both the argument count and the sum
    // equal args.
    auto call = [](const char* name, int args) {
        std::string text = std::string(name) + "(";
        for (int i = 0; i < args; ++i) text += i == 0 ? "1" : ",1";
        return text + ")";
    };
    EXPECT_EQ(value(call("targc", 2005)), 2005);
    EXPECT_EQ(value(call("tsum", 2005)), 2005);
    // One argument too many raises an error out of compile, unlike too few, which give an empty
    // cell.
    EXPECT_THROW(compile(call("targc", 2006)), range_error);
    // The limit is that of the call, whatever the name.
    EXPECT_THROW(compile(call("nosuchfunction", 2006)), range_error);
}

TEST_F(compiler_test, brace_definitions) {
    std::string text = "'a'{z_num1+z_num2}*2-'A'";
    ASSERT_TRUE(formula_compiler.expand_braces(text));
    // The expansion rewrites text in place. The definition and each use become the bracketed body,
    // so "*2" applies to the whole sum, and 'A' matches 'a' although function names are
    // case-sensitive.
    EXPECT_EQ(text, "(z_num1+z_num2)*2-(z_num1+z_num2)");

    struct row {
        const char* text;
        int32_t expected;
    };
    const row rows[] = {
        {"'a'{z_num1+z_num2}*2-'A'", 10},    {"'a'*2+'a'{1+2}", 9},  // a definition may follow its uses
        {"'x'{z_num1}+'y'{z_num2}*'x'", 18},                         // 2 + 8*2
        {"'sum'{z_hz}>80&'SUM'<90", 1},      {"tsum('n'{1},'n','n')", 3},
    };
    // Worked values: (2+8)*2-(2+8) = 10, and 3*2+3 = 9 where the use comes before its definition.
    for (const row& r : rows) EXPECT_EQ(value(r.text), r.expected) << r.text;

    // Texts with a "{" that is no definition do not compile.
    for (const char* text : {"{1}", "'a'{1", "'a'}{1}", "ab{1}", "a{1}", "'a'{1}}", "'a'{1}+{", "'a'{1 }"})
        EXPECT_FALSE(compile(text)) << text;
}

TEST_F(compiler_test, brace_definitions_that_explode_are_refused) {
    // Each name is used eight times in the next body: 8^10 copies of the first one.
    std::string text = "'a0'{1}";
    for (int i = 1; i <= 10; ++i) {
        const std::string prev = "'a" + std::to_string(i - 1) + "'";
        // The first use is written here and the loop adds seven more, which makes eight.
        text += "+'a" + std::to_string(i) + "'{" + prev;
        for (int k = 1; k < 8; ++k) text += "+" + prev;
        text += "}";
    }
    // Full expansion would need over a billion copies, so the expander has to stop early, and
    // compile reports that with an empty cell.
    EXPECT_FALSE(compile(text));
}

TEST_F(compiler_test, identifiers_are_case_sensitive_and_listed) {
    // The exact size is pinned, so adding or removing an identifier means changing this number
    // too.
    EXPECT_EQ(formula_identifiers().size(), 122u);
    for (const formula_identifier& id : formula_identifiers()) {
        EXPECT_TRUE(formula_compiler.is_identifier(id.name)) << id.name;
        // A name listed twice with different functions would fail here, since a lookup can return
        // only one of them.
        EXPECT_EQ(find_formula_identifier(id.name), id.fn) << id.name;
    }
    EXPECT_EQ(value("z_hz"), 84);
    EXPECT_EQ(value("zqs"), 3);  // the 1-based row number
    EXPECT_EQ(value("jgf"), 2000000000);
    EXPECT_EQ(value("test"), 33);  // field 10
    EXPECT_EQ(value("f_num1"), 16);
    EXPECT_EQ(value("z_kd"), 29);
    // Most of these are spelled like valid identifiers, so it is the lookup that refuses them.
    for (const char* text : {"Z_HZ", "z_Hz", "z_hz_", "zhz", "a", "z_num8", "xh21", "z_hz1", "_z_hz", "z_hz.1"})
        EXPECT_FALSE(compile(text)) << text;
}

TEST_F(compiler_test, identifier_without_value_on_the_current_row_is_refused) {
    // Compiling also tries each identifier on the current row, so a listed name can still be
    // refused.
    work_main_count = 0;  // no main numbers: the largest number has no value
    EXPECT_FALSE(compile("z_zds"));
    EXPECT_FALSE(compile("z_zds>0"));
    // A sum over no numbers is 0, which is a value, so z_hz stays usable.
    EXPECT_TRUE(compile("z_hz=0"));
    work_main_count = 6;
    EXPECT_EQ(value("z_zds"), 31);
}

TEST_F(compiler_test, identifier_check_leaves_the_cursor_and_table_state_alone) {
    const char* formula = "z_ylhz+z_cmgs+z_num1yl_toall+z_num1wsyl_toall+f_num1yl_toall+z_twycgs>zqs";
    // The first, a middle and the last row. At the two ends a step beyond the table would set the
    // begin or end flag.
    for (int32_t row : {1, 2, 4}) {
        work_set.set_rec_no(row);
        ASSERT_TRUE(compile(formula)) << row;
        EXPECT_EQ(work_set.rec_no(), row);
        EXPECT_EQ(work_set.state(), t_s_dm::state_browse);
        EXPECT_FALSE(work_set.bof());
        EXPECT_FALSE(work_set.eof());
    }
    work_set.set_rec_no(2);
    // A caller may compile while a row is being changed, so the edit state has to survive as well.
    work_set.edit();
    ASSERT_TRUE(compile(formula));
    EXPECT_EQ(work_set.rec_no(), 2);
    EXPECT_EQ(work_set.state(), t_s_dm::state_edit);
    // A begin flag the caller left set stays set.
    work_set.first();
    // Stepping back from the first row sets the begin flag and leaves the record number at 1.
    work_set.prior();
    ASSERT_TRUE(work_set.bof());
    ASSERT_TRUE(compile(formula));
    EXPECT_TRUE(work_set.bof());
    EXPECT_EQ(work_set.rec_no(), 1);
}

TEST_F(compiler_test, compile_on_an_empty_working_set_does_not_crash) {
    work_set.clear(false);
    const tnode_cell tree = compile("z_hz+z_ylhz+zqs");
    // With no rows the identifiers still compile, so an empty table does not count as a missing
    // value.
    ASSERT_TRUE(tree);
    EXPECT_NO_THROW(evaluate_cell(tree));
    EXPECT_EQ(work_set.rec_no(), 0);
}

TEST_F(compiler_test, no_node_survives_a_failed_compile) {
    // Trees fail after function nodes were built on the left side.
    for (const char* text : {"tsum(1)+tsum(2)>Z_HZ", "tsum(tsum(1),tsum(2),)", "tsum(tsum(1,2))+foo(tsum(3))",
                             "tsum(1)*-1", "tsum(tsum(1),1)>tdiff(1)"}) {
        // In "tsum(1)+tsum(2)>Z_HZ" the left side has built two counted nodes before the right
        // side fails. Checking after each text shows which one leaked.
        EXPECT_FALSE(compile(text)) << text;
        EXPECT_EQ(live_nodes, 0) << text;
    }
    // Errors raised while function nodes already exist.
    for (const char* text : {"tsum(1)+tsum(2)>10-3", "tsum(tsum(1),2.5)", "tsum(tsum(1,2))+tsum(9999999999)"}) {
        EXPECT_THROW(compile(text), conversion_error) << text;
        EXPECT_EQ(live_nodes, 0) << text;
    }
    {
        const tnode_cell tree = compile("tsum(tsum(1),tsum(2,3))");
        // One outer and two inner calls. Constants are not counted nodes.
        EXPECT_EQ(live_nodes, 3);
    }
    EXPECT_EQ(live_nodes, 0);
}

TEST_F(compiler_test, nesting_is_bounded_within_a_worker_stack) {
    const int limit = tmycompiler::max_nesting;
    // A long operator chain nests as deep as it has operators.
    const auto chain = [](int operators) {
        // The text has one more 1 than operators, so the chain evaluates to operators + 1.
        // Splitting at the last "+" makes the tree lean left, one level for each operator.
        std::string text = "1";
        for (int i = 0; i < operators; ++i) text += "+1";
        return text;
    };
    const auto nested = [](int levels) {
        std::string text;
        for (int i = 0; i < levels; ++i) text += "tsum(";
        text += "1";
        for (int i = 0; i < levels; ++i) text += ")";
        return text;
    };
    // Compiling, evaluating and freeing the deepest trees fits the stack of a worker thread.
    run_on_stack(worker_stack_bytes, [&] {
        tnode_cell deepest_chain = compile(chain(limit));
        // Inside a lambda a failed ASSERT only leaves the lambda, so the node count after it is
        // still checked.
        ASSERT_TRUE(deepest_chain);
        EXPECT_EQ(evaluate_cell(deepest_chain), limit + 1);
        // Freeing a tree recurses as deep as building it. Resetting here keeps that recursion on
        // the small stack and ends it before the next tree is built.
        deepest_chain.reset();
        tnode_cell deepest_calls = compile(nested(limit));
        ASSERT_TRUE(deepest_calls);
        EXPECT_EQ(evaluate_cell(deepest_calls), 1);
        deepest_calls.reset();
        // One level deeper does not compile, and leaves no node behind.
        EXPECT_FALSE(compile(chain(limit + 1)));
        EXPECT_FALSE(compile(nested(limit + 1)));
        // Far past the limit, the refusal has to come during the descent, before the recursion
        // uses up the stack.
        EXPECT_FALSE(compile(nested(4000)));
        // Plain brackets are stripped without nesting.
        EXPECT_EQ(value(std::string(5000, '(') + "z_hz" + std::string(5000, ')')), 84);
    });
    EXPECT_EQ(live_nodes, 0);
}

TEST(compiler_steps, text_tests) {
    const tmycompiler& c = formula_compiler;
    // is_number looks only at the characters, so "--" and "." pass here and fail later in the
    // conversion.
    for (const char* t : {"0", "-5", "1.5", "--", "10-3", "."}) EXPECT_TRUE(c.is_number(t)) << t;
    for (const char* t : {"", "+5", "1e3", " 1", "1a"}) EXPECT_FALSE(c.is_number(t)) << t;
    for (const char* t : {"a", "Z", "z_hz", "a1_", "A_b_9"}) EXPECT_TRUE(c.is_identifier(t)) << t;
    for (const char* t : {"", "_a", "1a", "a-b", "a b", "a.b", "中文"}) EXPECT_FALSE(c.is_identifier(t)) << t;

    struct strip_row {
        const char* in;
        const char* out;
    };
    // A pair is removed only when the first bracket closes at the very end. "(a)+(b)" also starts
    // and ends with brackets, but they belong to different groups.
    for (const strip_row& r :
         {strip_row{"((a+b))", "a+b"}, strip_row{"(a)+(b)", "(a)+(b)"}, strip_row{"((a)+(b))", "(a)+(b)"},
          strip_row{"(())", ""}, strip_row{"()", ""}, strip_row{"(a))(", "(a))("}, strip_row{"f(a)", "f(a)"}}) {
        std::string s = r.in;
        c.strip_brackets(s);
        EXPECT_EQ(s, r.out) << r.in;
    }

    EXPECT_EQ(tmycompiler::count_groups("(a)+(b)"), 2);
    EXPECT_EQ(tmycompiler::count_groups("f(g(a),b)"), 1);
    EXPECT_EQ(tmycompiler::count_groups("a+b"), 0);
    // split_position depends on the priority table, which has to be filled before the calls below.
    fill_operator_priorities();
    EXPECT_EQ(tmycompiler::split_position("a-b-c"), 3u);
    EXPECT_EQ(tmycompiler::split_position("a&b>c"), 1u);
    EXPECT_EQ(tmycompiler::split_position("(a&b)>c"), 5u);
    EXPECT_EQ(tmycompiler::split_position("f(a+b)"), 3u);  // inside brackets, but the only operator
    // A comma is no operator, so there is no split.
    EXPECT_EQ(tmycompiler::split_position("f(a,b)"), std::string::npos);
}

TEST(function_registry, names_and_bindings) {
    EXPECT_EQ(formula_function_names.size(), 102u);
    EXPECT_THROW(register_formula_function("1bad", build_function_node<tsum_node>), std::invalid_argument);
    EXPECT_THROW(register_formula_function("ok", nullptr), std::invalid_argument);
    // A call holds at most 2005 arguments, so a minimum of 2006 could not be met by any call.
    EXPECT_THROW(register_formula_function("ok", build_function_node<tsum_node>, 2006), std::invalid_argument);

    register_formula_function("treg", build_function_node<tsum_node>);
    ASSERT_NE(find_formula_function("treg"), nullptr);
    EXPECT_EQ(find_formula_function("TREG"), nullptr);
    register_formula_function("treg", build_function_node<targc_node>, 3);  // a later binding replaces
    EXPECT_EQ(find_formula_function("treg")->min_args, 3);
    // The registry outlives the test, so the binding is removed by hand.
    unregister_formula_function("treg");
    EXPECT_EQ(find_formula_function("treg"), nullptr);
}

}  // namespace
