// The class and shape functions on the real histories: rules that tie the families together and
// to the drawn numbers, extreme argument values, long argument lists, and evaluation on several
// threads at once.
#include <array>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "store/indicators/cold_hot.h"
#include "store/indicators/fbd_globals.h"
#include "store/property_tables.h"
#include "formula/class_functions_fixture.h"
#include "formula/eval_scratch.h"
#include "platform/errors.h"

namespace {

using values = std::vector<int32_t>;

// Compiles formulas once, evaluates them draw by draw on a loaded history and compares the results
// with values worked out in plain C++, with other formulas, or with a single-threaded run. The
// formulas also depend on settings shared by the whole process, so SetUp saves four of them and
// TearDown puts them back. A test loads its draws first and then sets the tables or values it
// needs, and only after that calls series, value or evaluate_cell. The scratch_values test needs
// none of this and works on the buffers directly.
class class_functions_history : public class_functions_test {
protected:
    void SetUp() override {
        class_functions_test::SetUp();
        saved_rule_ = lwr_zbtail_set;
        saved_wh_ = property_wh;
        saved_value_ = fbd_cur_value;
        saved_active_ = fbd_sel_active;
        // A fixed tail rule and an inactive selection keep the expected numbers independent of
        // whatever ran before.
        lwr_zbtail_set = lwr_zbtail_default;
        fbd_sel_active = 0;
    }
    void TearDown() override {
        // The settings go back before the base class tears down, the reverse of the order in
        // SetUp.
        lwr_zbtail_set = saved_rule_;
        property_wh = saved_wh_;
        fbd_cur_value = saved_value_;
        fbd_sel_active = saved_active_;
        class_functions_test::TearDown();
    }
    void use_ssq() { use_history("ssq.txt", 6, 1, 1, 33); }

    tlwr_rule saved_rule_{};
    tproperty_table saved_wh_;
    int32_t saved_value_ = 0;
    uint8_t saved_active_ = 0;
};

// "a,a,...,a" with n copies.
std::string repeated(const std::string& a, int n) {
    std::string s;
    // The comma goes in front of every copy but the first, so callers can append ",3,2" without
    // doubling a separator; three copies of 2 give "2,2,2".
    for (int i = 0; i < n; ++i) s += (i ? "," : "") + a;
    return s;
}

}  // namespace

TEST_F(class_functions_history, the_families_agree_on_the_ssq_history) {
    use_ssq();
    // Each pair is two spellings of one rule. The second rebuilds the whole parity pattern from
    // its single positions, weighted 4, 2 and 1: an even value counts 1 and an odd one 0, so odd,
    // even, even gives 0*4+1*2+1 = 3.
    const std::array<std::pair<const char*, const char*>, 14> same{{
        {"e_jo(z_num1,z_num2,z_num3,1,0)", "e_jo(z_num1,z_num2,z_num3,3,2)"},
        {"e_jo(z_num1,z_num2,z_num3,0,0)",
         "e_jo(z_num1,z_num2,z_num3,2,1)*4+e_jo(z_num1,z_num2,z_num3,2,2)*2+e_jo(z_num1,z_num2,z_num3,2,3)"},
        {"sj(z_hz)", "e_sj(z_hz,2,1)"},
        {"spj(z_hz)", "e_spj(z_hz,2,1)"},
        {"lgc(z_num1)", "e_lgc(z_num1,2,1)"},
        {"fgz(z_num1)", "e_fgz(z_num1,2,1)"},
        {"dx(z_hz)", "e_dx(z_hz,2,1)"},
        {"lwr(z_hz)", "e_lwr(z_hz,z_hz,z_hz,2,1,0,8,0,2)"},
        {"e_2zbxt(z_num1,z_num2,16)", "e_sj(z_num1,z_num2,0,0)"},
        {"e_2zbxt(z_num1,z_num2,19)", "e_spj(z_num1,z_num2,1,0)"},
        {"e_2zbxt(z_num1,z_num2,10)", "e_fgz(z_num1,z_num2,0,0)"},
        {"e_3zbxt(z_num4,z_num5,z_num6,13)", "e_lgc(z_num4,z_num5,z_num6,1,0)"},
        {"e_3zbxt(z_num1,z_num2,z_num3,21)", "e_sxp(z_num1,z_num2,z_num3,1,0)"},
        {"e_3zbxt(z_num1,z_num2,z_num3,8)", "e_012l(z_num1,z_num2,z_num3,0,0)"},
    }};
    for (const auto& [a, b] : same) {
        SCOPED_TRACE(std::string(a) + " = " + b);
        // Comparing whole vectors checks every draw and the row count together.
        EXPECT_EQ(series(a), series(b));
    }
}

TEST_F(class_functions_history, group_functions_follow_the_drawn_numbers) {
    use_ssq();
    // wh: a yearly table whose first group holds one number of that year.
    property_wh.clear();
    // The number changes with the year, so a lookup in the wrong year shows up: 2003 % 33 + 1 is
    // 24, while 2004 gives 25. The remainder keeps it within 1..33.
    for (int32_t year = 2003; year <= 2026; ++year) property_wh.push_back({year, {{year % 33 + 1}, {}}});
    const values wh = series("wh(z_num1)");
    // fw_ljfs: two numbers in each third of 1..33, the groups taking distinct numbers.
    const std::string g1 = "1,2,3,4,5,6,7,8,9,10,11";
    const std::string g2 = "12,13,14,15,16,17,18,19,20,21,22";
    const std::string g3 = "23,24,25,26,27,28,29,30,31,32,33";
    // Each third is listed twice because a group takes one number. The draw 1,2,12,13,23,24 fills
    // all six groups and gives 0; 1,2,3,12,23,24 leaves a middle group unfilled and gives 1.
    const values two_two_two =
        series("fw_ljfs(" + g1 + ",jgf," + g1 + ",jgf," + g2 + ",jgf," + g2 + ",jgf," + g3 + ",jgf," + g3 + ")");
    // Six groups that each accept every number must match any draw. The five repeated copies end
    // in jgf, so the sixth list follows after a comma and closes the call without one.
    const values any_six = series("fw_ljfs(" +
                                  repeated("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,"
                                           "24,25,26,27,28,29,30,31,32,33,jgf",
                                           5) +
                                  ",1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,"
                                  "31,32,33)");
    int32_t balanced = 0;
    for (int32_t r = 1; r <= work_set.record_count(); ++r) {
        // The issue number in field 0 starts with the year, so 2024001 / 1000 is 2024.
        const int32_t year = at(r, 0) / 1000;
        EXPECT_EQ(wh[static_cast<std::size_t>(r - 1)], at(r, 1) == year % 33 + 1 ? 0 : -1) << at(r, 0);
        std::array<int, 3> thirds{};
        // Subtracting 1 first keeps the borders right: 11 falls in third 0, 12 in third 1 and 33
        // in third 2.
        for (int i = 1; i <= 6; ++i) ++thirds[static_cast<std::size_t>((at(r, i) - 1) / 11)];
        const bool even_split = thirds == std::array<int, 3>{2, 2, 2};
        balanced += even_split;
        EXPECT_EQ(two_two_two[static_cast<std::size_t>(r - 1)], even_split ? 0 : 1) << at(r, 0);
        EXPECT_EQ(any_six[static_cast<std::size_t>(r - 1)], 0) << at(r, 0);
    }
    // Without at least one even split the 0 result of two_two_two would never have been tested.
    EXPECT_GT(balanced, 0);
}

TEST_F(class_functions_history, three_digit_shapes_of_the_3d_history) {
    use_history("fc3d.txt", 3, 0, 0, 9);
    const values equal = series("e_3zbtz(z_num1,z_num2,z_num3,0)");
    const values size = series("e_3zbtz(z_num1,z_num2,z_num3,4)");
    const values neighbours = series("e_3zbtz(z_num1,z_num2,z_num3,1)");
    const values kept = series("e_3zbxt(z_num1,z_num2,z_num3,38)");
    int32_t triples = 0;
    for (int32_t r = 1; r <= work_set.record_count(); ++r) {
        const int32_t a = at(r, 1), b = at(r, 2), e = at(r, 3);
        const auto i = static_cast<std::size_t>(r - 1);
        // The triple is tested first because it also satisfies each pair test. 7 7 2 gives 3, 2 7
        // 7 gives 1, 7 2 7 gives 2, and three different digits give 5.
        const int32_t expected_equal = a == b && b == e ? 4 : a == b ? 3 : b == e ? 1 : a == e ? 2 : 5;
        triples += expected_equal == 4;
        EXPECT_EQ(equal[i], expected_equal) << at(r, 0);
        // The digits read as one number in 0..999, cut into four blocks of 250: 249 is in block 1,
        // 250 in block 2 and 999 in block 4.
        EXPECT_EQ(size[i], 1 + (100 * a + 10 * b + e) / 250) << at(r, 0);
        EXPECT_GE(neighbours[i], 1);
        EXPECT_LE(neighbours[i], 7);
        int32_t same = 0;
        // Counts positions that repeat the digit of the draw before, so 3 8 5 after 3 1 5 gives 2.
        // The first draw has no predecessor and is compared with itself, which gives 3.
        for (int f = 1; f <= 3; ++f) same += at(r, f) == at(r > 1 ? r - 1 : 1, f);
        EXPECT_EQ(kept[i], same) << at(r, 0);
    }
    EXPECT_GT(triples, 0);
}

TEST_F(class_functions_history, extreme_argument_values_give_a_value_or_a_typed_error) {
    // The lowest int32_t is written as a subtraction because 2147483648 alone does not fit an int.
    // The two rows swap the extremes, so the step from one draw to the next is as large as it can
    // be.
    use_draws(3, 0, {{2147483647, -2147483647 - 1, 0}, {-2147483647 - 1, 2147483647, 1}});
    enum outcome { value_of, range, overflow };
    struct row {
        const char* formula;
        outcome kind;
        // Read only for value_of; the throwing rows carry a 0 that is not compared.
        int32_t expected;
    };
    // The e_012l row shows that remainders keep their sign: -2147483648 % 3 is -2 and 2147483647 %
    // 3 is 1, so the base-3 code is -2*9 + 1*3 + 0 = -15. Names such as z_num1 take their values
    // from the second draw.
    const row rows[] = {
        {"e_jo(2147483647,-2147483648,0,0,0)", value_of, 3},
        {"e_jo(1,2,3,3,-2147483648)", value_of, 0},
        {"e_jo(1,2,3,2,2147483647)", value_of, 0},
        {"e_jo(1,2,3,-2147483648,1)", value_of, 0},
        {"e_dzx(2147483647,-2147483648,0,1,0)", value_of, 5},
        {"e_012l(-2147483648,2147483647,0,0,0)", value_of, -15},
        {"e_sj(z_num1,z_num2,z_num3,0,0)", value_of, 4},
        {"e_spj(z_num1,z_num2,z_num3,0,0)", value_of, 18},
        {"e_lgc(z_num1,z_num2,z_num3,0,0)", value_of, 24},
        {"e_fgz(z_num1,z_num2,z_num3,0,0)", value_of, 2},
        {"e_sxp(z_num1,z_num2,z_num3,0,0)", value_of, 9},
        {"e_sxp(2147483647,2147483647,2147483647,0,0)", value_of, 26},
        {"e_lwr(z_num1,z_num2,z_num3,0,0,0,8,0,2)", range, 0},  // a negative tail
        {"e_lwr(1,2,3,0,0,0,2147483647,-2147483648,2147483647)", value_of, 13},
        {"e_lwr(1,2,3,0,0,0,-2147483648,0,2)", value_of, 0},
        {"lwr(-2147483648)", range, 0},
        {"wh(2147483647)+sx(-2147483648)", value_of, -2},
        {"fbd_lwr(1,2,3,0,2147483647,-2147483648,2147483647)", value_of, 1},
        {"fbd_sxp(2147483647,2147483647,-2147483648)", value_of, 1},
        {"fbd_lgc(z_num1,z_num2,z_num3)", value_of, 1},
        {"fbd_fgz(z_num1,z_num2,z_num3)", value_of, 2},
        {"e_2zbxt(2147483647,2147483647,20)", value_of, 8},
        {"e_2zbxt(-2147483648,-2147483648,20)", value_of, 4},
        {"e_2zbxt(2147483647,-2147483648,2147483647)", value_of, 0},
        {"e_3zbxt(2147483647,-2147483648,0,20)", value_of, 5},
        {"e_3zbxt(2147483647,1,1,23)", overflow, 0},
        {"e_3zbxt(2147483647,-2147483648,0,27)", overflow, 0},
        {"e_3zbxt(z_num1,z_num2,z_num3,25)", value_of, 2},
        {"e_3zbtz(-2147483648,2147483647,0,0)", value_of, 5},
        {"e_3zbtz(-2147483648,2147483647,0,1)", value_of, 7},
        {"e_3zbtz(-2147483648,2147483647,0,2)", value_of, 1},
        {"e_3zbtz(-2147483648,2147483647,0,3)", value_of, 4},
        {"e_3zbtz(-2147483648,2147483647,0,4)", value_of, 1},
        {"e_3zbtz(2147483647,2147483647,2147483647,4)", value_of, 4},
        {"fw_ljfs(2147483647,jgf,-2147483648,jgf,0)", value_of, 1},
    };
    fbd_cur_value = 5;
    for (const row& r : rows) {
        SCOPED_TRACE(r.formula);
        // Compiled outside the EXPECT_THROW checks, so that only an error raised by the evaluation
        // itself can satisfy them.
        const tnode_cell tree = compile(r.formula);
        // Set again for each formula, since the one before may have ended in an exception; row 2
        // also has a draw before it to compare with.
        work_set.set_rec_no(2);
        switch (r.kind) {
        case value_of: EXPECT_EQ(evaluate_cell(tree), r.expected); break;
        case range: EXPECT_THROW(evaluate_cell(tree), range_error); break;
        case overflow: EXPECT_THROW(evaluate_cell(tree), overflow_error); break;
        }
    }
}

TEST_F(class_functions_history, long_and_nested_argument_lists_keep_their_values) {
    use_draws(3, 0, {{1, 2, 3}, {4, 5, 6}});
    // 2003 values, style and which: the most a call holds.
    EXPECT_EQ(value("e_jo(" + repeated("2", 2003) + ",3,2)"), 2003);
    // Now 2 (2002 times) and 5, before -1 (2002 times) and 2: every 2 is repeated.
    EXPECT_EQ(value("e_lgc(" + repeated("z_num1-2", 2002) + ",z_num2,3,3)"), 2002);
    // Seven nested calls of 2003 values each hold more than one block of room at once.
    std::string nested = "e_fgz(" + repeated("7", 2003) + ",3,1)";
    // Each level feeds its result in as the first of 2003 values. The outer count reaches 2003
    // only if that result and all 2002 sevens survive the inner calls.
    for (int level = 0; level < 6; ++level) nested = "e_fgz(" + nested + "," + repeated("7", 2002) + ",3,1)";
    EXPECT_EQ(value(nested), 2003);
}

TEST(scratch_values, nested_rooms_keep_their_values_across_blocks) {
    scratch_values a(10000);
    // Every element gets a different value, so an overwrite anywhere in the buffer is noticed at
    // the end.
    for (std::size_t i = 0; i < a.size(); ++i) a[i] = static_cast<int32_t>(i);
    {
        scratch_values b(10000);  // does not fit beside a
        for (std::size_t i = 0; i < b.size(); ++i) b[i] = -1;
        scratch_values c(40000);  // larger than a block
        for (std::size_t i = 0; i < c.size(); ++i) c[i] = -2;
        EXPECT_EQ(b[9999], -1);
    }
    // Taken after b and c are gone, while a is still held: reusing their room must not touch a.
    scratch_values d(3);
    d[0] = 5;
    for (std::size_t i = 0; i < a.size(); ++i) ASSERT_EQ(a[i], static_cast<int32_t>(i));
    EXPECT_EQ(d[0], 5);
}

TEST_F(class_functions_history, eight_threads_give_the_values_of_one) {
    use_ssq();
    property_wh.clear();
    for (int32_t year = 2003; year <= 2026; ++year) property_wh.push_back({year, {{year % 33 + 1}, {year % 7 + 1}}});
    fbd_cur_value = 7;
    const char* const texts[] = {
        "dx(z_hz)+dzx(z_hz)*2+jo(z_hz)*8+zh(z_hz)*16+yy(z_hz)*32",
        "sj(z_hz)+spj(z_num1)*2+lgc(z_num2)*8+fgz(z_num3)*32+lwr(z_hz)*128",
        "wh(z_num1)+wh(z_num2)*3",
        "fw_ljfs(1,2,3,4,5,6,7,8,9,10,11,jgf,12,13,14,15,16,17,18,19,20,21,22,jgf,z_num3)",
        "e_jo(z_num1,z_num2,z_num3,0,0)+e_lgc(z_num1,z_num2,z_num3,z_num4,z_num5,z_num6,1,0)*8",
        "e_fgz(z_num1,z_num2,z_num3,0,0)+e_sxp(z_num4,z_num5,z_num6,0,0)*27",
        "e_lwr(z_num1,z_num2,z_num3,0,0,1,10,1,3)",
        "fbd_lgc(z_num1,z_num2,z_num3)+fbd_fgz(z_num4,z_num5,z_num6)*3+fbd_lwr(z_num1,z_num2,z_num3,0,8,0,2)*9",
        "e_2zbxt(z_num1,z_num6,10)+e_3zbxt(z_num1,z_num2,z_num3,25)*9+e_3zbxt(z_num4,z_num5,z_num6,34)*40",
        "e_3zbtz(z_num1%10,z_num2%10,z_num3%10,1)+e_3zbtz(z_num4%10,z_num5%10,z_num6%10,3)*8",
    };
    std::vector<tnode_cell> trees;
    // Compiled once, before any thread starts; all threads then evaluate the same trees.
    for (const char* t : texts) trees.push_back(compile(t));
    const int32_t rows = work_set.record_count();
    // Evaluates every formula on every row of the given table, which is the working set for that
    // time. Each thread moves the cursor of its own table only.
    auto evaluate_all = [&](t_s_dm& table, std::vector<int32_t>& out) {
        scoped_work_set use(table);
        for (const tnode_cell& tree : trees) {
            for (int32_t r = 1; r <= rows; ++r) {
                table.set_rec_no(r);
                out.push_back(evaluate_cell(tree));
            }
        }
    };
    std::vector<int32_t> one;
    // The reference run on the calling thread, finished before the others start.
    evaluate_all(work_set, one);

    constexpr int thread_count = 8;
    std::array<t_s_dm, thread_count> copies;
    std::array<std::vector<int32_t>, thread_count> results;
    // The copies are complete before the first thread starts, and like the result vectors they
    // outlive the join below.
    for (t_s_dm& copy : copies) work_set.copy_to(copy);
    std::vector<std::thread> threads;
    // The index is captured by value because the loop goes on changing it. Each thread gets its
    // own table and result vector, so no lock is needed.
    for (int i = 0; i < thread_count; ++i)
        threads.emplace_back(
            [&, i] { evaluate_all(copies[static_cast<std::size_t>(i)], results[static_cast<std::size_t>(i)]); });
    // The results may be read only after every thread has ended.
    for (std::thread& t : threads) t.join();
    for (const auto& r : results) EXPECT_EQ(r, one);
}
