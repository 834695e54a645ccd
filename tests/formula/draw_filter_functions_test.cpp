// The draw filter functions: worked cases on a five-draw working set and on small draws, their
// errors, the calls that do not compile, extreme arguments, and the walking functions over the
// real 双色球 and 3D histories against plain loops over the draws.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/lottery_types.h"
#include "formula/function_family_fixture.h"

namespace {

// A case is a formula, a row number from 1 and the expected value. Most use row 5, whose numbers
// are 3 9 11 15 22 30.
class draw_filter_functions_test : public function_family_fixture {
protected:
    void SetUp() override {
        // The base fixture is set up first, since use_draws then fills its working set with a game
        // of six main numbers and no extra one.
        function_family_fixture::SetUp();
        use_draws(6, 0,
                  {{1, 3, 11, 21, 23, 33},
                   {5, 10, 13, 20, 25, 31},
                   {3, 4, 5, 14, 15, 30},
                   {2, 9, 15, 22, 28, 33},
                   {3, 9, 11, 15, 22, 30}});
    }
};

// In e_fq, e_selffq and e_ys the first argument 0 counts the matching numbers and 1 adds them up.
// Zone 2 of 3 holds 15 and 22, so e_fq(1,3,2) = 37. Remainder 0 modulo 3 fits 3, 9, 15 and 30, so
// e_ys gives 4 or 57.
TEST_F(draw_filter_functions_test, zones_groups_and_classes_of_the_current_draw) {
    // Omissions count the draws since a number last came. At row 5, number 5 was last in row 3 and
    // 1 in row 1, so the omissions are 2 and 4, with sum 6 and average 3. Number 7 did not come at
    // all and counts all 5 rows. Averages are rounded: (2+4+5)/3 gives 4. In e_zbfq, jgf separates
    // the groups, and a value in none of them gives 1. A bound of e_zbfq_custom belongs to the
    // zone below it, so 10 with bounds 10,20,30 gives 1.
    expect_cases({
        // Three zones of 1..33: 1-11, 12-22, 23-33; five zones: 1-6, 7-12, 13-19, 20-26, 27-33.
        // clang-format off
        {"e_fq(0,3,1)", 5, 3}, {"e_fq(1,3,3)", 5, 30}, {"e_fq(1,3,2)", 5, 37}, {"e_fq(0,5,2)", 5, 2},
        {"e_fq(0,5,3)", 5, 1}, {"e_fq(0,5,5)", 5, 1}, {"e_fq(0,3,4)", 5, 0},
        {"e_selffq(0,10,22)", 5, 3}, {"e_selffq(1,10,22)", 5, 48}, {"e_selffq(0,22,10)", 5, 0},
        {"e_selffq(0,9,22)", 5, 4}, {"e_selffq(1,3,3)", 5, 3},
        {"e_ys(0,3,0)", 5, 4}, {"e_ys(1,3,0)", 5, 57}, {"e_ys(0,5,0)", 5, 2}, {"e_ys(0,-3,0)", 5, 4},
        {"e_ys(0,1,0)", 5, 6},
        // Number groups: a number listed twice counts twice; modes 2 and 3 sum and average omissions.
        {"e_hmzh(0,5,5)", 3, 2}, {"e_hmzh(0,5,5)", 5, 0}, {"e_hmzh(0,3,9,40)", 5, 2}, {"e_hmzh(1,3,9,40)", 5, 12},
        {"e_hmzh(0,z_num1,9)", 5, 2}, {"e_hmzh(0,3,9,70)", 5, 2}, {"e_hmzh(1,3,-9,9,9)", 5, 21}, {"e_hmzh(2,3,9,11)", 5, 0}, {"e_hmzh(2,5)", 5, 2}, {"e_hmzh(2,5,1)", 5, 6},
        {"e_hmzh(3,5,1)", 5, 3}, {"e_hmzh(2,7)", 5, 5}, {"e_hmzh(3,5,1,7)", 5, 4}, {"e_hmzh(4,5)", 5, 0},
        {"e_hmzh(-1,3)", 5, 0},
        // Tail groups; the first draw has tails 1 3 1 1 3 3.
        {"e_whzh(0,1,3)", 5, 1}, {"e_whzh(0,0,3)", 5, 1}, {"e_whzh(0,0,3)", 1, 3}, {"e_whzh(0,1,3)", 1, 1},
        {"e_whzh(0,1,3,3)", 1, 2}, {"e_whzh(1,0,3)", 1, 9}, {"e_whzh(1,1,3,1)", 1, 4}, {"e_whzh(0,0,1)", 1, 3},
        {"e_whzh(0,0,10)", 5, 0}, {"e_whzh(2,1,3)", 5, 0}, {"e_whzh(2,1,4)", 5, 2}, {"e_whzh(2,1,7)", 5, 5},
        {"e_whzh(3,1,4,7)", 5, 4}, {"e_whzh(5,1,3)", 5, 0}, {"e_whzh(0,1,z_num1)", 5, 1},
        // Digit pairs among the tails 3 9 1 5 2 0 of the current draw.
        {"e_zx2m(11)", 1, 1}, {"e_zx2m(11)", 5, 0}, {"e_zx2m(5)", 5, 1}, {"e_zx2m(39)", 5, 1},
        {"e_zx2m(34)", 5, 0}, {"e_zx2m(5,39,34,11)", 5, 2}, {"e_zx2m(-5)", 5, 0}, {"e_zx2m(123)", 5, 1},
        // The group (or zone) a value falls in.
        {"e_zbfq(3,0,1,2,jgf,3,4)", 5, 2}, {"e_zbfq(9,0,1,2,jgf,3,4)", 5, 1}, {"e_zbfq(13,1,1,2,jgf,3,4)", 5, 2},
        {"e_zbfq(4,0,1,jgf,2,jgf,4)", 5, 3}, {"e_zbfq(z_num1,0,1,2,jgf,z_num1)", 5, 2},
        {"e_zbfq_auto(12,3,1,33)", 5, 2}, {"e_zbfq_auto(11,3,1,33)", 5, 1}, {"e_zbfq_auto(0,3,1,33)", 5, 1},
        {"e_zbfq_auto(23,3,1,33)", 5, 3}, {"e_zbfq_auto(34,3,1,33)", 5, 3}, {"e_zbfq_auto(5,1,1,33)", 5, 1},
        {"e_zbfq_custom(15,10,20,30)", 5, 2}, {"e_zbfq_custom(35,10,20,30)", 5, 4},
        {"e_zbfq_custom(10,10,20,30)", 5, 1}, {"e_zbfq_custom(-5,10)", 5, 1}, {"e_zbfq_custom(z_hz,50,90,z_hz)", 5, 2},
        // clang-format on
    });
}

// e_same takes a window and the least number of shared numbers: with 3, 3, 0 and 2 shared,
// e_same(4,2) = 3. Its window leaves out the current draw, while that of e_cs includes it. In
// e_cs(3,2,2) the numbers 3, 9, 22 and 30 each came twice in rows 3 to 5, which gives 4.
TEST_F(draw_filter_functions_test, pairs_repeats_and_omissions) {
    // e_xw_hz(24) finds 9+15, 15+9 and 22+2, hence 3. e_gqch(0,0,1) joins the two draws before: 9,
    // 15 and 22 from row 4, then 3 and 30 from row 3, hence 5. e_zblwr gives 0, 1 or 2 by
    // comparing the count with its last two arguments: one sighting lies between 0 and 2 and gives
    // 1, but with bounds 0 and 1 it gives 2. A middle argument of e_zbcs has no effect; the last
    // one is the window.
    expect_cases({
        // Against the previous draw 2 9 15 22 28 33; the first draw is its own previous draw.
        {"e_xw_cz(0)", 5, 3},
        {"e_xw_cz(1)", 5, 1},
        {"e_xw_cz(2)", 5, 2},
        {"e_xw_cz(0)", 1, 6},
        {"e_xw_hz(24)", 5, 3},
        // Omissions from the previous draw: 3:1 9:0 11:3 15:0 22:0 30:1.
        // clang-format off
        {"e_ylz(0,0,0)", 5, 3}, {"e_ylz(1,0,0)", 5, 46}, {"e_ylz(0,1,3)", 5, 3}, {"e_ylz(1,3,3)", 5, 11},
        {"e_ylz(0,0,100)", 1, 6}, {"e_ylz(0,1,1)", 2, 6},
        // Shared numbers with the draws before: 3, 3, 0, 2.
        {"e_same(1,3)", 5, 1}, {"e_same(4,2)", 5, 3}, {"e_same(4,3)", 5, 2}, {"e_same(100,1)", 5, 3},
        {"e_same(1,1)", 1, 0}, {"e_same(0,0)", 5, 0}, {"e_same(4,0)", 5, 4}, {"e_same(-5,0)", 5, 0},
        // Occurrences in the window of the last k draws, the current one included.
        {"e_cs(3,2,2)", 5, 4}, {"e_cs(3,3,3)", 5, 1}, {"e_cs(3,1,1)", 5, 1}, {"e_cs(1,1,1)", 5, 6},
        {"e_cs(0,0,0)", 5, 6}, {"e_cs(100,1,1)", 5, 0}, {"e_cs(100,2,2)", 5, 4},
        // Repeats from the draws from+1 .. to+1 back; a clamped first move looks at nothing.
        {"e_gqch(0,0,0)", 5, 3}, {"e_gqch(1,0,0)", 5, 46}, {"e_gqch(0,1,1)", 5, 3}, {"e_gqch(0,0,1)", 5, 5},
        {"e_gqch(0,0,100)", 5, 6}, {"e_gqch(0,4,5)", 5, 0}, {"e_gqch(0,3,5)", 5, 2}, {"e_gqch(0,0,0)", 1, 0},
        {"e_gqch(0,-1,-1)", 5, 6}, {"e_gqch(0,1,0)", 5, 0},
        // Same-position classes against the draw k+1 back.
        {"e_twyc(0,0,0)", 5, 3}, {"e_twyc(1,0,0)", 5, 42}, {"e_twyc(0,1,0)", 5, 5}, {"e_twyc(0,2,0)", 5, 3},
        {"e_twyc(0,3,0)", 5, 3}, {"e_twyc(0,4,0)", 5, 1}, {"e_twyc(0,5,0)", 5, 0}, {"e_twyc(0,0,100)", 5, 4},
        {"e_twyc(0,0,-1)", 5, 6},
        // z_num1 runs 1 5 3 2 3: the current 3 was seen once in the four draws before.
        {"e_zblwr(z_num1,4,0,2)", 5, 1}, {"e_zblwr(z_num1,1,0,2)", 5, 0}, {"e_zblwr(z_num1,4,0,1)", 5, 2},
        {"e_zbcs(z_num1,5)", 5, 2}, {"e_zbcs(z_num1,2)", 5, 1}, {"e_zbcs(z_num1,1/0,5)", 5, 2},
        {"e_zbcs(z_num1,0)", 5, 0}, {"e_zbcs(z_num1,100)", 5, 2},
        // clang-format on
    });
}

TEST_F(draw_filter_functions_test, pairs_within_small_draws) {
    use_draws(3, 0, {{3, 4, 5}});
    // Difference 1 fits 3-4 and 4-5, difference 2 only 3-5, and the sum 9 only 4+5. Each pair is
    // counted once.
    expect_cases({{"e_cz(1)", 1, 2}, {"e_cz(2)", 1, 1}, {"e_cz(0)", 1, 0}, {"e_hz(9)", 1, 1}});
    use_draws(4, 0, {{3, 4, 5, 6}});
    // 3+6 and 4+5 both make 9. The arguments 98 and 49 are the largest that e_hz and e_cz accept;
    // one more is a range error in the error cases below.
    expect_cases({{"e_hz(9)", 1, 2}, {"e_hz(98)", 1, 0}, {"e_cz(49)", 1, 0}});
    // A difference or sum beyond the per-value table is a range error.
    use_draws(2, 0, {{1, 99}}, 1, 99);
    // The argument 1 is in range; it is the draw that fails, with a difference of 98. The sum on
    // the next line is 100.
    EXPECT_THROW(value_at("e_cz(1)", 1), range_error);
    EXPECT_THROW(value_at("e_hz(1)", 1), range_error);
}

// With 5 7 7 before 5 5 7, e_same pairs one 5 and one 7, so it finds 2 shared numbers and not 3.
// e_gqch and e_xw_cz do not use up matches: both fives and the 7 count, which gives 3.
TEST_F(draw_filter_functions_test, repeated_digits_and_numbers_beyond_63) {
    // A digit game repeats digits: each number of the earlier draw is matched once.
    use_draws(3, 0, {{5, 7, 7}, {5, 5, 7}}, 0, 9);
    // clang-format off
    expect_cases({{"e_same(1,2)", 2, 1}, {"e_same(1,3)", 2, 0}, {"e_gqch(0,0,0)", 2, 3}, {"e_gqch(1,0,0)", 2, 17},
                  {"e_xw_cz(0)", 2, 3}, {"e_hmzh(0,5)", 2, 2}, {"e_cs(2,3,3)", 2, 3}});
    // A 64-bit set with one bit per number has no room for 70, so these draws show that larger
    // numbers are still told apart.
    use_draws(3, 0, {{70, 2, 3}, {1, 5, 9}, {5, 70, 2}}, 1, 100);
    // For row 3, the draw before holds only 5, and the one before that holds 70 and 2. So e_gqch
    // gives 1 for the nearer draw, 2 for the farther one and 3 for both.
    expect_cases({{"e_gqch(0,0,1)", 3, 3}, {"e_gqch(0,0,0)", 3, 1}, {"e_gqch(0,1,1)", 3, 2}, {"e_same(2,1)", 3, 2},
                  {"e_same(2,2)", 3, 1}, {"e_ylz(0,1,1)", 3, 2}});
    // clang-format on
}

TEST_F(draw_filter_functions_test, errors_reach_the_caller) {
    struct error_case {
        const char* formula;
        const char* kind;
    };
    // Two rows expect no error: huge numbers that are not in the draw add nothing to the sum, and
    // a divisor of -1 is valid. In the overflow row e_selffq itself gives 90, and the addition
    // after it overflows.
    const error_case cases[] = {
        // clang-format off
        {"e_fq(0,3,50)", "range"}, {"e_fq(0,3,0)", "range"}, {"e_fq(0,50,1)", "range"}, {"e_fq(0,-1,1)", "range"},
        {"e_fq(0,0,1)", "division"}, {"e_ys(0,0,1)", "division"}, {"e_whzh(0,1,10)", "range"},
        {"e_whzh(0,1,-1)", "range"}, {"e_cz(50)", "range"}, {"e_cz(-1)", "range"}, {"e_hz(99)", "range"},
        {"e_zbfq_auto(5,50,1,33)", "range"}, {"e_zbfq_auto(5,0,1,33)", "division"},
        {"e_zbfq_auto(5,-1,1,33)", "range"}, {"e_zblwr(z_num1+3000,4,0,2)", "range"},
        {"e_zblwr(z_num1-10,4,0,2)", "range"}, {"e_selffq(1,0,99)+2147483647", "overflow"},
        {"e_hmzh(1,2147483647,2147483647)", "none"}, {"e_ys(0,-1,0)", "none"},
        // clang-format on
    };
    for (const error_case& c : cases) EXPECT_EQ(error_kind(c.formula, 5), c.kind) << c.formula;
    // Builds a call with the value 99 and the bounds 1 to 51. Since 99 lies above them all, it
    // falls in the zone after the last bound, number 52. One more bound is refused when the call
    // is evaluated, not when it is compiled.
    std::string bounds = "e_zbfq_custom(99";
    for (int i = 1; i <= 51; ++i) bounds += "," + std::to_string(i);
    EXPECT_EQ(value_at(bounds + ")", 5), 52);
    EXPECT_THROW(value_at(bounds + ",52)", 5), range_error);

    // Functions that hold the main numbers in a table of seven refuse eight; numbers kept as
    // bytes refuse 256.
    use_draws(8, 0, {{1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 6, 7, 8}});
    for (const char* text : {"e_xw_cz(1)", "e_xw_hz(3)", "e_same(1,1)", "e_gqch(0,0,0)", "e_twyc(0,0,0)"})
        EXPECT_THROW(value_at(text, 2), range_error) << text;
    // e_cz has no such limit on the draw size: 1 to 8 holds seven neighbouring pairs.
    EXPECT_EQ(value_at("e_cz(1)", 2), 7);
    use_draws(2, 0, {{256, 3}, {4, 300}}, 1, 300);
    EXPECT_THROW(value_at("e_xw_cz(1)", 2), range_error);
    EXPECT_THROW(value_at("e_twyc(0,0,0)", 2), range_error);
    EXPECT_THROW(value_at("e_cs(1,1,1)", 2), range_error);  // frequencies cover the numbers 0..49
}

// Each text except the last gives fewer arguments than its function reads. That is settled while
// compiling, so it shows as an empty cell and not as an evaluation error. The last one fails on
// the case of its name.
TEST_F(draw_filter_functions_test, calls_without_the_arguments_a_function_reads_do_not_compile) {
    // clang-format off
    for (const char* text : {"e_fq(0,3)", "e_selffq(0,1)", "e_ys(0,3)", "e_hmzh(0)", "e_whzh(0,1)", "e_zbfq(3,0)",
                             "e_zx2m()", "e_zbfq_auto(1,2,3)", "e_zbfq_custom(5)", "e_cz()", "e_hz()", "e_xw_cz()",
                             "e_xw_hz()", "e_ylz(0,1)", "e_same(1)", "e_cs(1,2)", "e_zblwr(z_hz,1,2)", "e_zbcs(z_hz)",
                             "e_gqch(0,1)", "e_twyc(0,1)", "E_fq(0,3,1)"})
        // clang-format on
        EXPECT_FALSE(compile(text)) << text;
}

TEST_F(draw_filter_functions_test, extreme_arguments_give_a_value_or_an_error) {
    // Rows 1, 3 and 5 are the first, a middle and the last, so walks back are tried with no
    // earlier draw, with some and with all of them.
    feed_extreme_arguments({"e_fq",          "e_selffq", "e_hmzh",  "e_whzh", "e_zbfq",  "e_zx2m",  "e_zbfq_auto",
                            "e_zbfq_custom", "e_ys",     "e_cz",    "e_hz",   "e_xw_cz", "e_xw_hz", "e_ylz",
                            "e_same",        "e_cs",     "e_zblwr", "e_zbcs", "e_gqch",  "e_twyc"},
                           {1, 3, 5});
}

TEST_F(draw_filter_functions_test, deep_nesting_fits_a_worker_stack) {
    // Lists the same functions as the extreme-argument test; a new draw filter function belongs in
    // both lists.
    expect_deep_nesting_fits_a_worker_stack({"e_fq",   "e_selffq",    "e_hmzh",        "e_whzh", "e_zbfq",
                                             "e_zx2m", "e_zbfq_auto", "e_zbfq_custom", "e_ys",   "e_cz",
                                             "e_hz",   "e_xw_cz",     "e_xw_hz",       "e_ylz",  "e_same",
                                             "e_cs",   "e_zblwr",     "e_zbcs",        "e_gqch", "e_twyc"});
}

// The walking functions over real histories, each against a plain loop over the draws.
class draw_filter_history_test : public function_family_fixture {
protected:
    // Field 0 is skipped, so the result holds only the main numbers of row r. The expected values
    // are built from these, independently of the functions under test.
    std::vector<int32_t> numbers(int32_t r) const {
        std::vector<int32_t> v;
        for (int i = 1; i <= work_main_count; ++i) v.push_back(at(r, i));
        return v;
    }
    static bool holds(const std::vector<int32_t>& v, int32_t n) { return std::find(v.begin(), v.end(), n) != v.end(); }
};

TEST_F(draw_filter_history_test, ssq_history_matches_plain_loops) {
    use_history("ssq.txt", 6, 1, 1, 33);
    const int32_t n = work_set.record_count();
    // Without this check an empty or cut-off history would pass, since the loop below would
    // compare little or nothing.
    ASSERT_GT(n, 3000);
    // One value for each row, so row r is found at index r - 1.
    const std::vector<int32_t> gaps = values_over_history("e_ylz(1,0,4)");
    const std::vector<int32_t> frequent = values_over_history("e_cs(10,2,3)");
    const std::vector<int32_t> same = values_over_history("e_same(10,2)");
    const std::vector<int32_t> repeats = values_over_history("e_gqch(0,1,3)");
    const std::vector<int32_t> zone2 = values_over_history("e_fq(0,3,2)");
    const std::vector<int32_t> group = values_over_history("e_hmzh(2,1,7,16,33)");
    const std::vector<int32_t> neighbours = values_over_history("e_xw_cz(1)");
    for (int32_t r = 1; r <= n; ++r) {
        SCOPED_TRACE("row " + std::to_string(r));
        const std::size_t i = static_cast<std::size_t>(r - 1);
        const std::vector<int32_t> now = numbers(r);
        int32_t sum_of_short_gaps = 0, often = 0, repeated = 0, in_zone = 0, near = 0;
        for (const int32_t x : now) {
            int32_t gap = 0;
            // Counts the draws between row r and the last earlier one that holds x. A number not
            // seen before gets r - 1, so on the first row each gap is 0.
            for (int32_t k = r - 1; k >= 1 && !holds(numbers(k), x); --k) ++gap;
            if (gap <= 4) sum_of_short_gaps += x;
            int32_t seen = 0;
            // Ten rows with the current one included: r down to r - 9, or fewer near the start.
            for (int32_t k = r; k >= 1 && k > r - 10; --k) {
                const std::vector<int32_t> window_draw = numbers(k);
                seen += static_cast<int32_t>(std::count(window_draw.begin(), window_draw.end(), x));
            }
            if (seen >= 2 && seen <= 3) ++often;
            bool back = false;
            // The arguments 1 and 3 mean two to four draws back, hence r - 2 down to r - 4.
            for (int32_t k = r - 2; k >= 1 && k >= r - 4; --k) back = back || holds(numbers(k), x);
            if (back) ++repeated;
            // The second of three zones over 1..33.
            if (x >= 12 && x <= 22) ++in_zone;
            // The first row is compared with itself, as the function does.
            const std::vector<int32_t> previous = numbers(std::max(1, r - 1));
            // A number with both neighbours in the previous draw counts once: 9 after a draw with
            // 8 and 10 adds 1.
            if (holds(previous, x - 1) || holds(previous, x + 1)) ++near;
        }
        EXPECT_EQ(gaps[i], sum_of_short_gaps);
        EXPECT_EQ(frequent[i], often);
        EXPECT_EQ(repeats[i], repeated);
        EXPECT_EQ(zone2[i], in_zone);
        EXPECT_EQ(neighbours[i], near);
        int32_t sharing = 0;
        // Ten rows again, but starting before the current one, unlike the frequency window above.
        for (int32_t k = r - 1; k >= 1 && k >= r - 10; --k) {
            int32_t shared = 0;
            // Numbers do not repeat within a draw of this game, so a plain membership test is
            // enough. The digit game below needs matching one by one.
            for (const int32_t x : numbers(k)) shared += holds(now, x) ? 1 : 0;
            if (shared >= 2) ++sharing;
        }
        EXPECT_EQ(same[i], sharing);
        int32_t omissions = 0;
        for (const int32_t x : {1, 7, 16, 33}) {
            int32_t k = r;
            while (k >= 1 && !holds(numbers(k), x)) --k;
            // Unlike the gaps above, this walk starts at row r itself, so a number in the current
            // draw adds 0. One that has not come yet leaves k at 0 and adds r.
            omissions += r - std::max(k, 0);
        }
        EXPECT_EQ(group[i], omissions);
    }
}

TEST_F(draw_filter_history_test, fc3d_history_matches_plain_loops) {
    // Three digits from 0 to 9 and no extra number.
    use_history("fc3d.txt", 3, 0, 0, 9);
    const int32_t n = work_set.record_count();
    ASSERT_GT(n, 7000);
    // Digit games repeat digits within a draw: every occurrence counts where the function says so.
    const std::vector<int32_t> pairs = values_over_history("e_zx2m(11,12,90)");
    const std::vector<int32_t> tails = values_over_history("e_whzh(0,0,5,5)");
    const std::vector<int32_t> residues = values_over_history("e_ys(1,3,1)");
    const std::vector<int32_t> same = values_over_history("e_same(5,3)");
    const std::vector<int32_t> heat = values_over_history("e_zblwr(z_num1,10,0,2)");
    const std::vector<int32_t> seen = values_over_history("e_zbcs(z_hz,30)");
    for (int32_t r = 1; r <= n; ++r) {
        SCOPED_TRACE("row " + std::to_string(r));
        const std::size_t i = static_cast<std::size_t>(r - 1);
        std::vector<int32_t> now = numbers(r);
        const auto times = [&](int32_t d) { return std::count(now.begin(), now.end(), d); };
        // The pair 11 needs two ones, while 12 and 90 need each digit at least once, in any order.
        // Each comparison adds 0 or 1, so the draw 1 1 2 gives 2.
        EXPECT_EQ(pairs[i], (times(1) >= 2) + (times(1) >= 1 && times(2) >= 1) + (times(9) >= 1 && times(0) >= 1));
        // The group lists 5 twice and each occurrence in the draw counts, so the draw 5 5 7 gives
        // 4.
        EXPECT_EQ(tails[i], 2 * times(5));
        int32_t residue_sum = 0;
        // Only the digits 1, 4 and 7 leave remainder 1, and each occurrence is added.
        for (const int32_t d : now) residue_sum += d % 3 == 1 ? d : 0;
        EXPECT_EQ(residues[i], residue_sum);
        int32_t sharing = 0;
        for (int32_t k = r - 1; k >= 1 && k >= r - 5; --k) {
            // A copy that may be changed, because matched digits are struck out below.
            std::vector<int32_t> earlier = numbers(k);
            int32_t shared = 0;
            for (const int32_t d : now) {
                // Each earlier digit can be matched once. It is overwritten with -1, which is no
                // digit, so 5 5 7 against 5 7 7 shares 2.
                const auto it = std::find(earlier.begin(), earlier.end(), d);
                if (it != earlier.end()) {
                    *it = -1;
                    ++shared;
                }
            }
            if (shared >= 3) ++sharing;
        }
        EXPECT_EQ(same[i], sharing);
        int32_t k1 = 0;
        // The ten rows before the current one; the current row would match itself and raise each
        // count by 1.
        for (int32_t k = r - 1; k >= 1 && k >= r - 10; --k) k1 += at(k, 1) == at(r, 1) ? 1 : 0;
        // With bounds 0 and 2, no earlier match gives 0, one gives 1, and two or more give 2.
        EXPECT_EQ(heat[i], k1 <= 0 ? 0 : (k1 < 2 ? 1 : 2));
        const auto total = [&](int32_t k) { return at(k, 1) + at(k, 2) + at(k, 3); };
        int32_t equal = 0;
        // The current row is included here, so the count is at least 1.
        for (int32_t k = r; k >= 1 && k > r - 30; --k) equal += total(k) == total(r) ? 1 : 0;
        EXPECT_EQ(seen[i], equal);
    }
}

TEST_F(draw_filter_history_test, huge_windows_walk_what_exists) {
    use_history("ssq.txt", 6, 1, 1, 33);
    const int32_t n = work_set.record_count();
    // Only the functions that look at other draws are fed here, at the start, the middle and the
    // end of the history.
    feed_extreme_arguments(
        {"e_hmzh", "e_whzh", "e_xw_cz", "e_ylz", "e_same", "e_cs", "e_zblwr", "e_zbcs", "e_gqch", "e_twyc"},
        {1, n / 2, n});
    // The constant 1 equals itself on each row, so the result is the number of rows walked: all n,
    // however large the window.
    EXPECT_EQ(value_at("e_zbcs(1,2147483647)", n), n);
    // A minimum of 0 shared numbers lets each earlier draw count, and the current one is left out,
    // hence n - 1.
    EXPECT_EQ(value_at("e_same(2147483647,0)", n), n - 1);
}

TEST_F(draw_filter_history_test, one_thread_and_eight_threads_agree) {
    use_history("ssq.txt", 6, 1, 1, 33);
    // Multiplying by 100 keeps the two parts of the first formula apart: both counts are at most
    // 6, so an error in one cannot be hidden by the other.
    const std::vector<std::string> formulas = {"e_ylz(0,0,3)*100+e_cs(10,2,3)", "e_hmzh(3,1,2,3,4,5,6,7)+e_same(20,2)",
                                               "e_zblwr(z_hz%10,30,2,5)*10+e_gqch(1,0,2)"};
    // Each formula has to give the same values when eight threads work on it as when one does,
    // although its functions walk through earlier draws.
    expect_threads_agree(formulas);
}

}  // namespace
