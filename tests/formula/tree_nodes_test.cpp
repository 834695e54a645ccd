// Hand-built formula trees over a small working set: operator semantics and errors, the node base
// as function nodes use it, the cursor rules and the shared trend classifications.
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "store/draw_tables.h"
#include "formula/cursor_rules.h"
#include "formula/operator_nodes.h"
#include "formula/tbtreenode.h"
#include "formula/trend_classes.h"
#include "platform/errors.h"

namespace {

// The two ends of the int32_t range mark where an operator must raise overflow_error instead of
// wrapping, as in int32_max+1 or int32_min/-1.
constexpr int32_t int32_max = std::numeric_limits<int32_t>::max();
constexpr int32_t int32_min = std::numeric_limits<int32_t>::min();

// These readers take no row argument. They ask active_work_set() on each call, so a leaf built
// once follows both a moved cursor and a switch to another table.
int32_t zb_test_first() { return active_work_set().get_field(1); }
int32_t zb_test_second() { return active_work_set().get_field(2); }
int32_t zb_test_third() { return active_work_set().get_field(3); }
int32_t zb_test_sum() {
    const t_s_dm& t = active_work_set();
    return t.get_field(1) + t.get_field(2) + t.get_field(3);
}

// Records the order in which leaves are evaluated.
std::string visit_log;
// The left leaf returns 0 and the right one 1, so no operator raises an error on them: 0/1, 0%1
// and 0!1 are all defined.
int32_t zb_visit_left() {
    visit_log += 'L';
    return 0;
}
int32_t zb_visit_right() {
    visit_log += 'R';
    return 1;
}

tnode_cell num(int32_t v) { return create_constant(v); }
// Both operands are moved into the new node, so a subtree belongs to one parent. A tree that needs
// the same leaf twice builds it twice.
tnode_cell op(char c, tnode_cell l, tnode_cell r) { return make_operator_node(c, std::move(l), std::move(r)); }
// Runs one operator over two constants. No leaf reads a draw, so the tests that use it need no
// filled working set.
int32_t calc(char c, int32_t l, int32_t r) { return evaluate_cell(op(c, num(l), num(r))); }

// A function node as later families build them: the value of argument 0 taken n draws back
// (n = argument 1), with the cursor put back by row number.
class test_ref_node final : public tbtreenode {
public:
    explicit test_ref_node(std::vector<tnode_cell> args) : tbtreenode(function, std::move(args)) {}
    int32_t evaluate() const override {
        // The row is saved before anything moves. The shift is evaluated on the starting draw, the
        // value on the moved one: from row 5 with shift 2, argument 0 is read on row 3. If
        // argument 0 throws, restore_row is skipped and the cursor stays on row 3.
        const int32_t row = current_row();
        move_back(arg_value(1));
        const int32_t v = arg_value(0);
        restore_row(row);
        return v;
    }
};

// The order of the pushes matters, because evaluate() finds its arguments by position: the value
// is argument 0 and the shift argument 1.
tnode_cell ref(tnode_cell x, int32_t n) {
    std::vector<tnode_cell> args;
    args.push_back(std::move(x));
    args.push_back(num(n));
    return create_function<test_ref_node>(std::move(args));
}

// Five draws; fields 1..3 chosen so that their tails repeat across draws.
class tree_nodes_test : public ::testing::Test {
protected:
    // Field 0 holds the issue and fields 1 to 3 the values. The cursor is left on row 5, so a test
    // that sets no row itself works on the last draw, with its four predecessors to walk back
    // over.
    void SetUp() override {
        const int32_t rows[5][4] = {
            {2024001, 1, 2, 3}, {2024002, 11, 12, 13}, {2024003, 4, 4, 1}, {2024004, 5, 6, 7}, {2024005, 4, 9, 1},
        };
        work_set.clear(false);
        for (const auto& r : rows) {
            work_set.append();
            for (int f = 0; f < 4; ++f) work_set.set_field(f, r[f]);
        }
        work_set.post();
        work_set.set_rec_no(5);
    }
    // work_set is shared with the other tests of the program, so the rows are removed again.
    void TearDown() override { work_set.clear(false); }

    static tnode_cell leaf(indicator_fn f) { return create_indicator(f); }
};

}  // namespace

TEST(operator_nodes, values_of_each_operator) {
    struct row {
        char c;
        int32_t l;
        int32_t r;
        int32_t expected;
    };
    // The products sit just below the limit: 46341*46340 is 2147441940. Division truncates toward
    // zero, so -7/2 is -3 and -7%2 is -1. For '!', 10 goes 7, 4, 1 and gives 1, while 9 stops at 3
    // because 3 is not above 3. A left operand of 0 gives the right operand, and a negative one
    // below the right operand comes back unchanged.
    const row rows[] = {
        // clang-format off
        {'+', 2, 3, 5},      {'+', int32_max, -1, int32_max - 1}, {'-', int32_min, -1, int32_min + 1}, {'-', 2, 5, -3},
        {'*', -4, 6, -24},   {'*', 46341, 46340, 2147441940},
        {'/', 7, 2, 3},      {'/', -7, 2, -3},  {'/', 7, -2, -3},  {'/', 0, 5, 0},
        {'%', 7, 2, 1},      {'%', -7, 2, -1},  {'%', 7, -2, 1},   {'%', int32_min, -1, 0},
        {'&', 6, 3, 2},      {'^', 6, 3, 5},    {'#', 6, 3, 7},    {'&', -1, 12, 12},
        {'>', 2, 1, 1},      {'>', 1, 1, 0},    {'<', 1, 2, 1},    {'<', 2, 2, 0},
        {'=', 4, 4, 1},      {'=', 4, -4, 0},
        {'!', 10, 3, 1},     {'!', 9, 3, 3},    {'!', 3, 3, 3},    {'!', 0, 3, 3},    {'!', 35, 33, 2},
        {'!', -4, 3, -4},    {'!', 2, 5, 2},    {'!', int32_max, 1, 1}, {'!', int32_max, 2, 1},
        {'!', -7, -3, -7},   {'!', -3, -3, -3},
        // clang-format on
        // A right operand 0: the loop does not run for a left operand not above 0 (0!0 is 0).
        {'!', 0, 0, 0},
        {'!', -5, 0, -5},
        {'!', int32_min, 0, int32_min},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(std::to_string(r.l) + ' ' + r.c + ' ' + std::to_string(r.r));
        EXPECT_EQ(calc(r.c, r.l, r.r), r.expected);
    }
}

// Each overflow case is the first step past the range: 46341*46341 is 2147488281, and both
// 0-int32_min and int32_min/-1 would be 2147483648. The remainder int32_min%-1 is not among them;
// it is defined as 0.
TEST(operator_nodes, errors_of_each_operator) {
    EXPECT_THROW(calc('+', int32_max, 1), overflow_error);
    EXPECT_THROW(calc('+', int32_min, -1), overflow_error);
    EXPECT_THROW(calc('-', int32_min, 1), overflow_error);
    EXPECT_THROW(calc('-', 0, int32_min), overflow_error);
    EXPECT_THROW(calc('*', 46341, 46341), overflow_error);
    EXPECT_THROW(calc('*', int32_min, -1), overflow_error);
    EXPECT_THROW(calc('/', 1, 0), division_error);
    EXPECT_THROW(calc('/', 0, 0), division_error);
    EXPECT_THROW(calc('/', int32_min, -1), overflow_error);
    EXPECT_THROW(calc('%', 1, 0), division_error);
    // A right operand 0 below the left one would make the reduction loop forever: refused like a
    // division by zero.
    EXPECT_THROW(calc('!', 5, 0), division_error);
    EXPECT_THROW(calc('!', int32_max, 0), division_error);
    // A negative right operand below the left one grows the value until it overflows.
    EXPECT_THROW(calc('!', 5, -1), overflow_error);
    // Subtracting -3 adds 3, so -2 becomes 1, then 4, and moves further away from the stop
    // condition.
    EXPECT_THROW(calc('!', -2, -3), overflow_error);
    EXPECT_THROW(calc('!', 0, -3), overflow_error);
    // Here the very first subtraction already leaves the range, since 0-int32_min does not fit.
    EXPECT_THROW(calc('!', 0, int32_min), overflow_error);
}

TEST(operator_nodes, cyclic_reduction_matches_the_subtraction_loop) {
    // The defining loop, run where it ends quickly.
    const auto by_loop = [](int32_t l, int32_t r) {
        int32_t x = l;
        while (r < x) x -= r;
        // With a positive r the loop subtracts only while x is above r, so it cannot reach 0
        // itself. A 0 here means that l was 0, and 0!3 becomes 3.
        return x == 0 ? r : x;
    };
    // The left operands run from below zero past several multiples of r, which covers unchanged
    // values, exact multiples and ordinary remainders.
    for (int32_t r = 1; r <= 12; ++r) {
        for (int32_t l = -15; l <= 60; ++l) EXPECT_EQ(cyclic_reduce(l, r), by_loop(l, r)) << l << '!' << r;
    }
    // With r at or below 0 the loop ends only if it never starts, so l must not exceed r. Larger
    // values of l would hang by_loop or overflow in it; the error test covers them.
    for (int32_t r = -12; r <= 0; ++r) {
        for (int32_t l = -60; l <= r; ++l) EXPECT_EQ(cyclic_reduce(l, r), by_loop(l, r)) << l << '!' << r;
    }
}

// The nodes treat '&', '#' and '^' as bit operators, and this equals logic only when both sides
// are 0 or 1. The text interpreter differs: there 3&2 is 1, while a node gives 6&3 = 2.
TEST(operator_nodes, comparisons_combine_as_logic_and_bits_stay_bits) {
    // (5>3)&(2<1) = 0, (5>3)#(2<1) = 1, (5>3)^(1<2) = 0, while 2&1 is 0.
    EXPECT_EQ(evaluate_cell(op('&', op('>', num(5), num(3)), op('<', num(2), num(1)))), 0);
    EXPECT_EQ(evaluate_cell(op('#', op('>', num(5), num(3)), op('<', num(2), num(1)))), 1);
    EXPECT_EQ(evaluate_cell(op('^', op('>', num(5), num(3)), op('<', num(1), num(2)))), 0);
    EXPECT_EQ(calc('&', 2, 1), 0);
}

TEST(operator_nodes, trees_follow_their_shape_not_precedence) {
    // 1+2*3 built as (1+2)*3 gives 9; built as 1+(2*3) gives 7; (10-4)-3 differs from 10-(4-3).
    EXPECT_EQ(evaluate_cell(op('*', op('+', num(1), num(2)), num(3))), 9);
    EXPECT_EQ(evaluate_cell(op('+', num(1), op('*', num(2), num(3)))), 7);
    // The same three numbers give 6-3 = 3 here and 10-1 = 9 in the next line, so whoever builds
    // the tree decides the grouping.
    EXPECT_EQ(evaluate_cell(op('-', op('-', num(10), num(4)), num(3))), 3);
    EXPECT_EQ(evaluate_cell(op('-', num(10), op('-', num(4), num(3)))), 9);
}

TEST(operator_nodes, both_operands_evaluated_left_first_without_short_circuit) {
    for (char c : std::string("+-*/%!&^#><=")) {
        // The log is shared by both leaves and must be emptied for each operator, or the visits of
        // the previous one would still be in it.
        visit_log.clear();
        // A left value of 0 is what would let a short-circuiting '&' skip its right side, so an
        // "R" in the log shows that it does not.
        const tnode_cell tree = op(c, create_indicator(zb_visit_left), create_indicator(zb_visit_right));
        ASSERT_TRUE(tree) << c;
        if (c == '!') {
            EXPECT_EQ(evaluate_cell(tree), 1);  // 0!1 = 1
        } else {
            evaluate_cell(tree);
        }
        EXPECT_EQ(visit_log, "LR") << c;
    }
}

TEST(operator_nodes, only_the_twelve_characters_make_operator_nodes) {
    // An unknown character gives an empty cell and no exception, so a caller has to test the
    // result before using it.
    for (char c : std::string("()a,.{ $|~")) EXPECT_FALSE(make_operator_node(c, num(1), num(2))) << c;
    // An empty operand, in contrast, is refused while the node is being built, not later when it
    // is evaluated.
    EXPECT_THROW(make_operator_node('+', num(1), tnode_cell{}), std::invalid_argument);
}

TEST(tbtreenode_base, leaves_and_argument_cells) {
    // The base class evaluates to -1 when no derived class overrides evaluate().
    EXPECT_EQ(tbtreenode().evaluate(), -1);
    EXPECT_EQ(evaluate_cell(num(-12345)), -12345);
    EXPECT_THROW(evaluate_cell(tnode_cell{}), range_error);

    std::vector<tnode_cell> args;
    args.push_back(num(4));
    args.push_back(num(0));
    const tnode_cell call = create_function<test_ref_node>(std::move(args));
    EXPECT_EQ(call->argc(), 2);
    EXPECT_EQ(call->arg(0)->evaluate(), 4);
    // Reading past argc() but below max_args gives an empty cell. Only an index outside 0 to
    // max_args-1 throws, so an absent argument has to be detected by testing the cell.
    EXPECT_FALSE(call->arg(2));
    EXPECT_FALSE(call->arg(tbtreenode::max_args - 1));
    EXPECT_THROW(call->arg(tbtreenode::max_args), range_error);
    EXPECT_THROW(call->arg(-1), range_error);
    EXPECT_FALSE(call->left());
    EXPECT_FALSE(call->right());
}

TEST(tbtreenode_base, a_call_holds_at_most_2005_arguments) {
    std::vector<tnode_cell> args;
    for (int32_t i = 0; i < 2005; ++i) args.push_back(num(i));
    // 2005 arguments are the last accepted count, with indexes 0 to 2004. One more is refused at
    // creation, before any evaluation.
    const tnode_cell full = create_function<test_ref_node>(std::move(args));
    EXPECT_EQ(full->argc(), 2005);
    EXPECT_EQ(full->arg(2004)->evaluate(), 2004);

    std::vector<tnode_cell> too_many;
    for (int32_t i = 0; i < 2006; ++i) too_many.push_back(num(i));
    EXPECT_THROW(create_function<test_ref_node>(std::move(too_many)), range_error);
}

TEST(tbtreenode_base, a_missing_argument_is_a_range_error) {
    std::vector<tnode_cell> args;
    args.push_back(num(4));  // the shift is missing
    // Creation does not check how many arguments test_ref_node needs. The gap shows only in
    // evaluate(), where arg_value(1) throws before move_back runs.
    const tnode_cell call = create_function<test_ref_node>(std::move(args));
    EXPECT_THROW(evaluate_cell(call), range_error);
}

TEST_F(tree_nodes_test, indicator_leaves_read_the_current_row) {
    const tnode_cell sum = create_indicator(zb_test_sum);
    EXPECT_EQ(evaluate_cell(sum), 14);
    work_set.set_rec_no(2);
    EXPECT_EQ(evaluate_cell(sum), 36);
    // Evaluations follow the table this thread evaluates on.
    t_s_dm other;
    other.append();
    other.set_field(1, 100);
    other.post();
    // The scope is declared after the table it points to, so it ends first and the active table
    // does not outlive its use.
    scoped_work_set scope(other);
    EXPECT_EQ(evaluate_cell(sum), 100);
}

// The sum leaf is built twice because each comparison owns its operands. Only a sum strictly
// between 10 and 20 sets both sides to 1.
TEST_F(tree_nodes_test, range_window_over_the_sum) {
    // (sum>10)&(sum<20) per draw.
    const tnode_cell tree = op('&', op('>', leaf(zb_test_sum), num(10)), op('<', leaf(zb_test_sum), num(20)));
    std::vector<int32_t> hits;
    for (int32_t r = 1; r <= 5; ++r) {
        work_set.set_rec_no(r);
        hits.push_back(evaluate_cell(tree));
        EXPECT_EQ(work_set.rec_no(), r);
    }
    EXPECT_EQ(hits, (std::vector<int32_t>{0, 0, 0, 1, 1}));  // sums 6, 36, 9, 18, 14
}

TEST_F(tree_nodes_test, moves_nest_clamp_at_the_first_draw_and_restore_the_row) {
    const tnode_cell once = ref(leaf(zb_test_first), 1);
    // The outer node moves from row 5 to 4, and the inner one saves 4, reads row 3 and returns to
    // 4 before the outer one restores 5. Each level restores only its own move.
    const tnode_cell twice = ref(ref(leaf(zb_test_first), 1), 1);
    // A shift of 99 stops at draw 1 and reads 1 there, without an error.
    const tnode_cell far = ref(leaf(zb_test_first), 99);
    const tnode_cell mixed = op('-', leaf(zb_test_first), ref(leaf(zb_test_first), 2));

    EXPECT_EQ(evaluate_cell(once), 5);
    EXPECT_EQ(evaluate_cell(twice), 4);
    EXPECT_EQ(evaluate_cell(far), 1);
    EXPECT_EQ(evaluate_cell(mixed), 0);  // 4 - 4
    EXPECT_EQ(work_set.rec_no(), 5);
    EXPECT_FALSE(work_set.bof());

    work_set.set_rec_no(1);
    EXPECT_EQ(evaluate_cell(once), 1);  // the first draw is its own previous draw
    EXPECT_EQ(evaluate_cell(twice), 1);
    EXPECT_EQ(work_set.rec_no(), 1);
    EXPECT_FALSE(work_set.bof());  // restoring by row number clears the begin flag
}

TEST_F(tree_nodes_test, moves_in_an_empty_table_stay_on_no_row) {
    work_set.clear(false);
    const tnode_cell tree = ref(leaf(zb_test_sum), 1);
    // With no rows, the fields read as 0 and the shift has nowhere to go.
    EXPECT_EQ(evaluate_cell(tree), 0);
    EXPECT_EQ(work_set.rec_no(), 0);
    // Current and previous value are both 0 here, which counts as flat, class 1.
    EXPECT_EQ(rise_flat_fall(tree), 1);
    EXPECT_EQ(work_set.rec_no(), 0);
}

TEST_F(tree_nodes_test, an_error_leaves_the_cursor_where_it_happened) {
    // The shift of 2 has already moved the cursor from row 5 to 3 when the division fails. Code
    // that catches such an error and goes on must set the row itself.
    const tnode_cell failing = ref(op('/', leaf(zb_test_first), num(0)), 2);
    EXPECT_THROW(evaluate_cell(failing), division_error);
    EXPECT_EQ(work_set.rec_no(), 3);
}

TEST_F(tree_nodes_test, rise_classes_compare_with_the_previous_draw) {
    const tnode_cell first = leaf(zb_test_first);
    // In both results 0 means a rise. rise_or_not gives 1 for everything else, while
    // rise_flat_fall separates flat (1) from fall (2). Draw 1 is compared with itself and so
    // counts as flat.
    struct row {
        int32_t draw;
        int32_t rise;       // rise_or_not
        int32_t direction;  // rise_flat_fall
    };
    // field 1 over the draws: 1, 11, 4, 5, 4
    const row rows[] = {{1, 1, 1}, {2, 0, 0}, {3, 1, 2}, {4, 0, 0}, {5, 1, 2}};
    for (const row& r : rows) {
        work_set.set_rec_no(r.draw);
        EXPECT_EQ(rise_or_not(first), r.rise) << r.draw;
        EXPECT_EQ(rise_flat_fall(first), r.direction) << r.draw;
        EXPECT_EQ(work_set.rec_no(), r.draw);
    }
}

TEST_F(tree_nodes_test, tail_heat_class_counts_tails_walking_back) {
    const tnode_cell a = leaf(zb_test_first);
    const tnode_cell b = leaf(zb_test_second);
    const tnode_cell c = leaf(zb_test_third);
    // which picks the cell whose tail on the current draw is looked for; the tails of all three
    // cells are then counted on up to n earlier draws. Mode 1 counts each occurrence and mode 0 at
    // most one per draw, so the two 4s of draw 3 count as 2 or 1. Unlike the rise classes, draw 1
    // is not taken as its own predecessor.
    struct row {
        int32_t draw;
        int32_t which;
        uint8_t mode;
        int32_t n;
        int32_t expected;  // with cold 0 and hot 2
    };
    // Tails by draw: 1 2 3 | 1 2 3 | 4 4 1 | 5 6 7 | 4 9 1 (current).
    const row rows[] = {
        {5, 1, 1, 3, 2},   // tail 4: twice on draw 3
        {5, 1, 0, 3, 1},   // distinct tails: once
        {5, 2, 1, 3, 0},   // tail 9: never
        {5, 3, 1, 2, 1},   // tail 1 on draws 4 and 3: once
        {5, 3, 1, 99, 2},  // tail 1 on draws 3, 2, 1; the walk stops at the first draw
        {5, 3, 1, 0, 0},   // no draws looked at
        {1, 1, 1, 5, 0},   // nothing before the first draw
        {2, 1, 1, 5, 1},   // only draw 1: tail 1 once
    };
    for (const row& r : rows) {
        work_set.set_rec_no(r.draw);
        // The message casts mode to int because a uint8_t would be streamed as a character.
        EXPECT_EQ(tail_heat_class(a, b, c, r.which, r.mode, r.n, 0, 2), r.expected)
            << "draw " << r.draw << " which " << r.which << " mode " << int(r.mode) << " n " << r.n;
        EXPECT_EQ(work_set.rec_no(), r.draw);
    }
    // Bounds: a count not above cold is cold, below hot is warm, else hot (tail 1 counted 3 times).
    work_set.set_rec_no(5);
    // The count is 3 in all three calls, and only the bounds move: 3 is not above cold 3, lies
    // between 2 and 4, and is not below hot 3.
    EXPECT_EQ(tail_heat_class(a, b, c, 3, 1, 99, 3, 4), 0);
    EXPECT_EQ(tail_heat_class(a, b, c, 3, 1, 99, 2, 4), 1);
    EXPECT_EQ(tail_heat_class(a, b, c, 3, 1, 99, 2, 3), 2);
}

TEST_F(tree_nodes_test, tail_heat_class_errors) {
    const tnode_cell a = leaf(zb_test_first);
    const tnode_cell negative = num(-13);
    // which numbers the cells from 1, so 0 and 4 lie just outside the accepted range.
    EXPECT_THROW(tail_heat_class(a, a, a, 0, 1, 3, 0, 2), range_error);
    EXPECT_THROW(tail_heat_class(a, a, a, 4, 1, 3, 0, 2), range_error);
    // The negative value is in the third cell while which selects the first, so cells that are
    // only counted are checked too.
    EXPECT_THROW(tail_heat_class(a, a, negative, 1, 1, 3, 0, 2), range_error);
    // With n = 0 no earlier draw is visited, so the refusal comes from the selected cell's value
    // on the current draw.
    EXPECT_THROW(tail_heat_class(a, a, negative, 3, 1, 0, 0, 2), range_error);
}
