// The number-matrix functions and the two number rankings: worked matrices on small draws, the
// rankings on a four-draw fixture, the range and overflow errors, and the functions over the real
// 双色球 history (against a direct count, and on one thread and eight).
#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/draw_tables.h"
#include "formula/function_registry.h"
#include "formula/functions_matrix.h"
#include "formula/number_rankings.h"
#include "formula/evaluation_context.h"
#include "formula/tmycompiler.h"
#include "platform/errors.h"
#include "support/store/thread_runs.h"
#include "support/store/work_set_fixture.h"

namespace {

class matrix_functions_test : public work_set_fixture {
protected:
    void SetUp() override {
        work_set_fixture::SetUp();
        prepare_evaluation_context();
        register_matrix_functions();
    }

    // work_set := one draw of these main numbers from 1..33.
    void draw(const std::vector<int32_t>& numbers) { use_draws(static_cast<int>(numbers.size()), 0, {numbers}); }

    static int32_t value(const std::string& text) {
        const tnode_cell tree = formula_compiler.compile(text);
        if (!tree) throw std::runtime_error("did not compile: " + text);
        return evaluate_cell(tree);
    }
};

TEST_F(matrix_functions_test, plain_matrices) {
    struct row {
        std::vector<int32_t> numbers;
        const char* text;
        int32_t expected;
    };
    const std::vector<row> rows = {
        // 1 12 23 on 3 rows of 11: every row, only column 0.
        {{1, 12, 23}, "e_hns_khkn(0,11,3)", 0},
        {{1, 12, 23}, "e_hns_khkn(1,11,3)", 10},
        {{1, 12, 23}, "e_hns_khkn(2,11,3)", 10},
        {{1, 12, 23}, "e_hns_khkn(7,11,3)", 10},  // any other mode counts columns
        {{1, 12, 23}, "e_hns_zhxt(0,11,3)", 7},   // "111"
        {{1, 12, 23}, "e_hns_zhxt(1,11,3)", 1},   // "10000000000"
        {{1, 12, 23}, "e_hns_zhxt(2,11,3)", 15},  // "111" + "10000000000"
        {{1, 12, 23}, "e_hns_zhxt(7,11,3)", 7},   // any other mode takes the rows
        // All in row 1 of three: "010".
        {{12, 13, 14}, "e_hns_zhxt(0,11,3)", 2},
        {{12, 13, 14}, "e_hns_khkn(0,11,3)", 2},
        {{12, 13, 14}, "e_hns_zhxt(1,11,3)", 7},  // columns 0, 1, 2
        // Rows 0 and 2 of three: "101".
        {{2, 30}, "e_hns_zhxt(0,11,3)", 5},
        {{2, 30}, "e_hns_khkn(2,11,3)", 1 + 9},
        // A matrix smaller than the range only looks at its own cells.
        {{1, 33}, "e_hns_khkn(2,5,2)", 1 + 4},
        // No columns: no cell, every row empty; no rows: every column empty.
        {{1, 12, 23}, "e_hns_khkn(0,0,5)", 5},
        {{1, 12, 23}, "e_hns_khkn(1,0,5)", 0},
        {{1, 12, 23}, "e_hns_khkn(1,4,0)", 4},
        {{1, 12, 23}, "e_hns_zhxt(2,0,2000000000)", 0},
        // The highest bit that fits: column 30.
        {{31}, "e_hns_zhxt(1,33,1)", 1 << 30},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.text);
        draw(r.numbers);
        EXPECT_EQ(value(r.text), r.expected);
    }
}

TEST_F(matrix_functions_test, range_and_overflow_errors) {
    struct row {
        std::vector<int32_t> numbers;
        const char* text;
        bool overflow;
    };
    const std::vector<row> rows = {
        {{1, 12, 23}, "e_hns_khkn(0,11,10)", false},  // layout numbers up to 110
        {{1, 12, 23}, "e_hns_khkn(0,2000000000,1)", false},
        {{1, 100}, "e_hns_khkn(0,11,3)", false},  // a drawn number above 99
        {{1, -3}, "e_hns_khkn(0,11,3)", false},
        {{1, 12}, "e_hns_khkn_dynamic(0,10,11,0,1,0,5)", false},  // cell 100 of the order
        {{1, 12}, "e_hns_khkn_extend(0,3,1,0,1,2)", false},       // three cells, two given
        {{1, 12}, "e_hns_khkn_extend(0,2,1,0,1,100)", false},     // a cell above 99
        {{33}, "e_hns_zhxt(1,33,1)", true},                       // column 32 is bit 32
        {{1}, "e_hns_zhxt(2,1,31)", true},                        // column 0 after 31 rows
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.text);
        draw(r.numbers);
        if (r.overflow) {
            EXPECT_THROW(value(r.text), overflow_error);
        } else {
            EXPECT_THROW(value(r.text), range_error);
        }
    }
    // Calls shorter than what a function reads do not compile.
    draw({1, 12, 23});
    for (const char* text : {"e_hns_khkn(0,11)", "e_hns_zhxt_dynamic(0,11,3,0,1,0)", "e_hns_khkn_extend(0,1,1)"})
        EXPECT_FALSE(formula_compiler.compile(text)) << text;
}

TEST_F(matrix_functions_test, extended_layouts_and_tails) {
    draw({11, 21, 33});
    // Cells 1 and 2: with tails, 11 and 21 both flag 1, 33 flags 3.
    EXPECT_EQ(value("e_hns_zhxt_extend(1,2,1,1,1,2)"), 1);
    EXPECT_EQ(value("e_hns_khkn_extend(1,2,1,1,1,2)"), 1);
    EXPECT_EQ(value("e_hns_zhxt_extend(1,2,1,0,1,2)"), 0);  // without tails nothing is 1 or 2
    // 2 x 3 cells given in any order; the cells may be formulas.
    EXPECT_EQ(value("e_hns_zhxt_extend(2,3,2,0,5,11,7,33,2,z_num2)"), 0b111'11);  // rows "11", columns "111"
    EXPECT_EQ(value("e_hns_zhxt_extend(2,3,2,0,5,11,7,33,2,4)"), 0b011'11);       // columns "110"
    EXPECT_EQ(value("e_hns_khkn_extend(2,3,2,0,5,11,7,33,2,4)"), 0 + 1);
    // Arguments past the cells are not read.
    EXPECT_EQ(value("e_hns_khkn_extend(0,1,1,0,11,1/0)"), 0);
}

// Four draws of 3 from 1..6; the last is current.
const std::vector<std::vector<int32_t>> small_history = {{1, 2, 3}, {2, 3, 4}, {3, 4, 5}, {1, 3, 6}};

std::vector<int32_t> ranked(bool frequency, bool descending, int32_t n, bool tail) {
    number_order order{};
    if (frequency)
        rank_by_frequency(order, number_order_size - 1, descending, n, tail);
    else
        rank_by_omission(order, number_order_size - 1, descending, tail);
    EXPECT_TRUE(std::all_of(order.begin() + (tail ? 10 : 6), order.end(), [](int32_t v) { return v == 99; }));
    return {order.begin(), order.begin() + (tail ? 10 : 6)};
}

TEST_F(matrix_functions_test, rankings) {
    use_draws(3, 0, small_history, 1, 6);
    using v = std::vector<int32_t>;
    // Counts over the three earlier draws: 1:1 2:2 3:3 4:2 5:1 6:0; ties keep the order of the values.
    EXPECT_EQ(ranked(true, false, 3, false), (v{6, 1, 5, 2, 4, 3}));
    EXPECT_EQ(ranked(true, true, 3, false), (v{3, 2, 4, 1, 5, 6}));
    EXPECT_EQ(ranked(true, false, 99, false), (v{6, 1, 5, 2, 4, 3}));  // the walk stops at the first draw
    EXPECT_EQ(ranked(true, false, 1, false), (v{1, 2, 6, 3, 4, 5}));   // the previous draw only
    EXPECT_EQ(ranked(true, false, 0, false), (v{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(ranked(true, false, -5, false), (v{1, 2, 3, 4, 5, 6}));
    // Omissions: 3 4 5 in the previous draw (0), 2 one draw before (1), 1 two before (2), 6 never (-1).
    EXPECT_EQ(ranked(false, false, 0, false), (v{6, 3, 4, 5, 2, 1}));
    EXPECT_EQ(ranked(false, true, 0, false), (v{1, 2, 3, 4, 5, 6}));
    // Tails 0..9 of the same draws.
    EXPECT_EQ(ranked(false, false, 0, true), (v{0, 6, 7, 8, 9, 3, 4, 5, 2, 1}));
    EXPECT_EQ(work_set.rec_no(), 4);

    // On the first draw nothing was drawn before: every omission is -1, every count 0.
    work_set.set_rec_no(1);
    work_set.prior();
    EXPECT_EQ(ranked(false, false, 0, false), (v{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(ranked(true, true, 10, false), (v{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(work_set.rec_no(), 1);
    EXPECT_FALSE(work_set.bof());  // put back by row number

    // The values must fit the list up to high.
    number_order order{};
    EXPECT_THROW(rank_by_omission(order, 4, false, false), range_error);
    EXPECT_THROW(rank_by_omission(order, 100, false, false), range_error);
    EXPECT_NO_THROW(rank_by_omission(std::span<int32_t>(order).first(6), 5, false, false));
}

TEST_F(matrix_functions_test, dynamic_matrices_follow_the_rankings) {
    use_draws(3, 0, small_history, 1, 6);  // current draw 1 3 6
    // By omission, ascending: 6 3 4 / 5 2 1; both rows and every column hit.
    EXPECT_EQ(value("e_hns_zhxt_dynamic(0,3,2,0,0,0,0)"), 0b11);
    EXPECT_EQ(value("e_hns_zhxt_dynamic(1,3,2,0,0,0,0)"), 0b111);
    // By the previous draw's counts, ascending: 1 2 6 / 3 4 5; column 1 (2 and 4) is empty.
    EXPECT_EQ(value("e_hns_zhxt_dynamic(1,3,2,0,1,0,1)"), 0b101);
    EXPECT_EQ(value("e_hns_khkn_dynamic(2,3,2,0,1,0,1)"), 1);
    // Descending by three draws' counts: 3 2 4 / 1 5 6; arguments after n are read but not used.
    EXPECT_EQ(value("e_hns_zhxt_dynamic(1,3,2,0,1,1,3,77)"), 0b101);
    EXPECT_THROW(value("e_hns_zhxt_dynamic(1,3,2,0,1,1,3,1/0)"), division_error);
    // Cells past the ranked values hold 99, which no draw holds.
    EXPECT_EQ(value("e_hns_khkn_dynamic(1,8,1,0,0,0,0)"), 5);
    // Tails: 1 3 6 flag tails 1 3 6; by omission 0 6 7 8 9 / 3 4 5 2 1: rows "11", columns "11001".
    EXPECT_EQ(value("e_hns_zhxt_dynamic(2,5,2,1,0,0,0)"), 0b11 | 0b10011 << 2);
    EXPECT_EQ(work_set.rec_no(), 4);
}

// The hit rows of a draw on rows of `cols` numbers from 1, counted directly.
int32_t empty_rows(const std::vector<int32_t>& numbers, int32_t cols, int32_t rows) {
    std::set<int32_t> hit;
    for (int32_t n : numbers) hit.insert((n - 1) / cols);
    return rows - static_cast<int32_t>(hit.size());
}

class matrix_history_test : public matrix_functions_test {
protected:
    void SetUp() override {
        matrix_functions_test::SetUp();
        use_history("ssq.txt", 6, 1, 1, 33);
    }
};

TEST_F(matrix_history_test, plain_matrix_against_a_direct_count) {
    const tnode_cell rows_empty = formula_compiler.compile("e_hns_khkn(0,11,3)");
    const tnode_cell cols_empty = formula_compiler.compile("e_hns_khkn(0,3,11)");  // columns of 11
    ASSERT_TRUE(rows_empty && cols_empty);
    for (int32_t r = 1; r <= work_set.record_count(); ++r) {
        work_set.set_rec_no(r);
        const std::vector<int32_t> numbers(work_set.row(r).fields.begin() + 1, work_set.row(r).fields.begin() + 7);
        ASSERT_EQ(evaluate_cell(rows_empty), empty_rows(numbers, 11, 3)) << "row " << r;
        ASSERT_EQ(evaluate_cell(cols_empty), empty_rows(numbers, 3, 11)) << "row " << r;
    }
}

TEST_F(matrix_history_test, omission_order_is_sorted_by_the_omissions) {
    for (int32_t r : {1, 2, 40, 1000, work_set.record_count()}) {
        work_set.set_rec_no(r);
        number_order order{};
        rank_by_omission(order, 99, false, false);
        EXPECT_EQ(std::set<int32_t>(order.begin(), order.begin() + 33).size(), 33u);
        // The omission of each number, found by looking back draw by draw.
        const auto omission = [&](int32_t number) {
            for (int32_t back = r - 1; back >= 1; --back) {
                const auto& f = work_set.row(back).fields;
                if (std::find(f.begin() + 1, f.begin() + 7, number) != f.begin() + 7) return r - 1 - back;
            }
            return -1;
        };
        for (int32_t i = 1; i < 33; ++i) {
            const int32_t a = omission(order[static_cast<std::size_t>(i - 1)]);
            const int32_t b = omission(order[static_cast<std::size_t>(i)]);
            ASSERT_TRUE(a < b ||
                        (a == b && order[static_cast<std::size_t>(i - 1)] < order[static_cast<std::size_t>(i)]))
                << "row " << r << " position " << i;
        }
        EXPECT_EQ(work_set.rec_no(), r);
    }
}

TEST_F(matrix_history_test, one_thread_and_eight_give_the_same_values) {
    const tnode_cell tree = formula_compiler.compile(
        "e_hns_khkn_dynamic(2,11,3,0,1,1,30)+e_hns_zhxt_dynamic(0,3,11,0,0,0,0)*100+e_hns_zhxt(2,11,3)*10000+"
        "e_hns_khkn_extend(2,5,2,1,0,1,2,3,4,5,6,7,8,9)");
    ASSERT_TRUE(tree);
    const auto value_of = [&] { return static_cast<double>(tree->evaluate()); };
    const std::vector<double> one = values_on_threads(1, value_of);
    const std::vector<double> eight = values_on_threads(8, value_of);
    ASSERT_EQ(one.size(), 3493u);
    EXPECT_EQ(one, eight);
    EXPECT_GT(std::set<double>(one.begin(), one.end()).size(), 100u);  // the values do vary
}

}  // namespace
