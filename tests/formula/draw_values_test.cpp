// Values of a code or a compiled formula on draw i of a given table: the table's own rows are read,
// its cursor, flags, state and pending key are as before (also after an error), and a series
// collects per-draw errors the way the per-draw door raises them.
#include "formula/draw_values.h"

#include <gtest/gtest.h>

#include <vector>

#include "store/draw_tables.h"
#include "formula/evaluation_context.h"
#include "formula/float_formula_compiler.h"
#include "formula/tmycompiler.h"
#include "platform/errors.h"
#include "support/store/work_set_fixture.h"

namespace {

class draw_values_test : public work_set_fixture {
protected:
    void SetUp() override {
        work_set_fixture::SetUp();
        // work_set: five draws; other: the same draws with the first number raised by 1.
        // clang-format off
        use_draws(6, 1, {{2, 9, 17, 20, 28, 33, 12},
                         {5, 6, 11, 19, 24, 30, 3},
                         {1, 8, 14, 15, 22, 31, 9},
                         {4, 6, 11, 19, 23, 30, 16},
                         {7, 10, 13, 21, 26, 32, 1}});
        // clang-format on
        prepare_evaluation_context();
        work_set.copy_to(other);
        for (int32_t r = 1; r <= other.record_count(); ++r) ++other.row(r).fields[1];
    }

    // A cursor no walk would leave behind: the row before the first asked for (bof set), with a
    // pending key in the set-key state.
    void odd_cursor(t_s_dm& t) {
        t.set_rec_no(2);
        t.prior();
        t.prior();
        t.set_key();
        t.set_field(0, 4);
    }

    static void expect_same_cursor(const t_s_dm::cursor_state& a, const t_s_dm::cursor_state& b) {
        EXPECT_EQ(a.row, b.row);
        EXPECT_EQ(a.eof, b.eof);
        EXPECT_EQ(a.bof, b.bof);
        EXPECT_EQ(a.state, b.state);
        EXPECT_EQ(a.key_field, b.key_field);
        EXPECT_EQ(a.key_value, b.key_value);
    }

    t_s_dm other;
};

TEST_F(draw_values_test, a_draw_of_the_given_table_without_moving_its_cursor) {
    odd_cursor(other);
    work_set.set_rec_no(5);
    const t_s_dm::cursor_state before = other.save_cursor();
    const tnode_cell sum = formula_compiler.compile("z_hz+z_num1*1000");
    ASSERT_TRUE(sum);
    struct code_case {
        const char* code;
        int32_t row;
        int32_t value;
    };
    for (const code_case& c : {code_case{"z_hz", 3, 92}, code_case{"z_num1", 1, 3},
                               // walks back and restores by issue (the key state of the caller stays)
                               code_case{"c_ylz_0_0_1", 4, 4}, code_case{"z_num1zf", 2, 3},
                               // two prediction formulas on the current and the two earlier draws
                               code_case{"c_2zbzh_z_num2|z_num3:10", 4, 4}, code_case{"no_such_code", 2, -999}}) {
        EXPECT_EQ(value_at(c.code, other, c.row), c.value) << c.code;
        expect_same_cursor(other.save_cursor(), before);
    }
    EXPECT_EQ(value_at(sum, other, 3), 92 + 2000);
    expect_same_cursor(other.save_cursor(), before);
    EXPECT_DOUBLE_EQ(value_at(compile_float_formula("z_hz/4"), other, 3), 23.0);
    expect_same_cursor(other.save_cursor(), before);
    // The thread's working set is work_set again, on its own row.
    EXPECT_EQ(&active_work_set(), &work_set);
    EXPECT_EQ(work_set.rec_no(), 5);
    EXPECT_EQ(value_at("z_num1", work_set, 5), 7);
    EXPECT_EQ(work_set.rec_no(), 5);
}

TEST_F(draw_values_test, errors_are_those_of_the_door_and_the_cursor_comes_back) {
    odd_cursor(other);
    const t_s_dm::cursor_state before = other.save_cursor();
    EXPECT_THROW(value_at("c_ys_0_0_0", other, 3), division_error);
    expect_same_cursor(other.save_cursor(), before);
    EXPECT_THROW(value_at("c_fq_0_4_x", other, 3), conversion_error);
    expect_same_cursor(other.save_cursor(), before);
    for (int32_t row : {0, -1, 6}) {
        EXPECT_THROW(value_at("z_hz", other, row), range_error) << row;
        expect_same_cursor(other.save_cursor(), before);
    }
    EXPECT_EQ(&active_work_set(), &work_set);
}

TEST_F(draw_values_test, a_series_is_the_value_of_every_draw_with_its_errors) {
    odd_cursor(other);
    const t_s_dm::cursor_state before = other.save_cursor();
    const value_series<int32_t> sums = series_of("z_hz", other);
    EXPECT_TRUE(sums.complete());
    EXPECT_EQ(sums.values, (std::vector<int32_t>{110, 96, 92, 94, 110}));
    expect_same_cursor(other.save_cursor(), before);

    // First numbers 3 6 2 5 8 in other: an even one divides by zero.
    const tnode_cell odd_only = formula_compiler.compile("100/(z_num1%2)");
    ASSERT_TRUE(odd_only);
    const value_series<int32_t> s = series_of(odd_only, other);
    EXPECT_EQ(s.values, (std::vector<int32_t>{100, 0, 0, 100, 0}));
    std::vector<int32_t> failed;
    for (const draw_error& e : s.errors) {
        failed.push_back(e.row);
        EXPECT_THROW(std::rethrow_exception(e.error), division_error);
    }
    EXPECT_EQ(failed, (std::vector<int32_t>{2, 3, 5}));
    expect_same_cursor(other.save_cursor(), before);

    const value_series<double> quarters = series_of(compile_float_formula("z_hz/4"), other);
    EXPECT_EQ(quarters.values, (std::vector<double>{27.5, 24.0, 23.0, 23.5, 27.5}));
    for (int32_t r = 1; r <= other.record_count(); ++r)
        EXPECT_EQ(sums.values[static_cast<std::size_t>(r - 1)], value_at("z_hz", other, r));
}

}  // namespace
