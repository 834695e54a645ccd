// The combination functions on constants and on a six-draw fixture: worked cases per function,
// lazy group conditions, the walks and where they start and stop, the cursor afterwards, argument
// counts that do not compile, and extreme argument values.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "formula/combine_test_support.h"

namespace {

// The formulas f1..f3 of the fixture: the three numbers of a draw.
const std::string F = "z_num1,z_num2,z_num3";

// The outcome is kept as text so that a number and an error kind fit the same column.
// formula_outcome returns a std::string, so the comparison with expected is by characters, not by
// pointer.
struct row {
    std::string text;
    const char* expected;  // the value, or the error kind, or "nil"
};

// draw is the 1-based record number: 1 has no draw before it, 6 has five to walk back over.
struct row_at {
    int32_t draw;
    std::string text;
    const char* expected;
};

class combine_test : public combine_fixture {
protected:
    // The base setup comes first because it registers the functions that the texts call.
    void SetUp() override {
        combine_fixture::SetUp();
        // The tables depend on these numbers and their order. 2 is in each draw but the fifth, 3
        // comes twice in the third, 4 twice in the fifth, and 0 in none. The cursor is left on the
        // sixth draw, which expect() relies on.
        use_draws(3, 0,
                  {
                      {1, 2, 3},
                      {2, 5, 7},
                      {2, 3, 3},
                      {8, 5, 2},
                      {4, 4, 9},
                      {5, 2, 6},
                  },
                  0, 9);
    }

    // Each text evaluated on its draw; the cursor must be back on that draw afterwards, with the
    // begin and end flags clear.
    void expect_at(const std::vector<row_at>& rows) {
        for (const row_at& r : rows) {
            // Setting the cursor per row keeps the rows independent: one that leaves it elsewhere
            // fails its own check and does not shift the next.
            work_set.set_rec_no(r.draw);
            EXPECT_EQ(formula_outcome(r.text), r.expected) << r.text << " on draw " << r.draw;
            // Holds after an error outcome too, so a function that raises must also put the cursor
            // back.
            EXPECT_EQ(work_set.rec_no(), r.draw) << r.text;
            EXPECT_FALSE(work_set.bof() || work_set.eof()) << r.text;
        }
    }
    // Does not move the cursor, so formulas such as z_num1 read whichever draw is current.
    static void expect(const std::vector<row>& rows) {
        for (const row& r : rows) EXPECT_EQ(formula_outcome(r.text), r.expected) << r.text;
    }
};

// The last argument picks the kind and those before it are the values, so combine(2) is kind 2
// over no values. Kinds run from 0 to 29; 30 and -1 give 0. Kinds 5 and 6 need a previous draw and
// are tested on the draws further down.
TEST_F(combine_test, the_thirty_kinds_of_combine) {
    // Kinds 8 and 9 take the largest and smallest distance between neighbours in argument order:
    // 1,9,4 has 8 and 5, where sorted values would give 5 and 3. With a single value the starting
    // values show through, -1 and 999999. Kinds 15 to 17 count the remainders 0, 1, 2 by 3, kinds
    // 18 to 21 those by 4 and kinds 22 to 26 those by 5. The remainder of -1 by 3 is -1, so kind
    // 17 does not count it as 2.
    expect({
        // clang-format off
        {"combine(5,7,9,0)", "3"},
        {"combine(-3,3,0)", "1"},  // a negative value is never odd
        {"combine(1,4,7,9,1)", "2"},  // 1 counts as prime
        {"combine(2147483647,1)", "1"},
        {"combine(1,2,3,2)", "2"},
        {"combine(1,2,4,2)", "2"},  // 2.333... + 0.5 truncated
        {"combine(-1,-2,2)", "-1"},
        {"combine(2)", "float"},  // average of nothing: 0/0
        {"combine(12,22,35,3)", "2"},
        {"combine(4,-1,3)", "range"},
        {"combine(5,5,7,4)", "2"},
        {"combine(5,2001,4)", "range"},
        {"combine(5,-1,4)", "range"},
        {"combine(4,9,7)", "5"},
        {"combine(-5,-3,7)", "4"},  // the largest starts at -1
        {"combine(7)", "-10000000"},
        {"combine(3,8,8)", "5"},
        {"combine(1,9,4,8)", "8"},
        {"combine(5,8)", "-1"},
        {"combine(1,9,4,9)", "5"},
        {"combine(5,9)", "999999"},
        {"combine(1,3,5,8,10)", "2"},
        {"combine(5,10)", "0"},
        {"combine(5,1,3000,10)", "range"},
        {"combine(15,26,4,11)", "2"},
        {"combine(15,26,4,12)", "1"},
        {"combine(13,24,35,6,13)", "3"},
        {"combine(10,21,-7,5,14)", "3"},  // the remainder -7 is below 3
        {"combine(3,4,5,6,15)", "2"},
        {"combine(3,4,5,6,16)", "1"},
        {"combine(3,4,5,6,-1,17)", "1"},
        {"combine(4,5,6,7,8,18)", "2"},
        {"combine(4,5,6,7,8,19)", "1"},
        {"combine(4,5,6,7,8,20)", "1"},
        {"combine(4,5,6,7,8,21)", "1"},
        {"combine(5,11,12,13,14,10,22)", "2"},
        {"combine(5,11,12,13,14,23)", "1"},
        {"combine(5,11,12,13,14,24)", "1"},
        {"combine(5,11,12,13,14,25)", "1"},
        {"combine(5,11,12,13,14,26)", "1"},
        {"combine(1,2,3,27)", "6"},
        {"combine(9,8,28)", "7"},
        {"combine(19,28,29)", "17"},
        {"combine(1,2,30)", "0"},
        // clang-format on
        {"combine(1,2,-1)", "0"},
    });
}

// The last two arguments bound the number of misses. In combine_cond a miss is a condition equal
// to 0: two zeros with bounds 1 and 2 are two misses, so the value is 1. In combine_filter a 0
// gives 0 at once and a 2 is the counted miss: 2,2 with bounds 0 and 1 exceeds the high bound and
// gives 0.
TEST_F(combine_test, group_conditions_count_and_stop_early) {
    // The 1/0 entries prove what is left unevaluated. A group can stop once its misses exceed the
    // high bound, but after a passing condition the next one must still be read, and the division
    // error comes out.
    expect({
        {"combine_cond(1,0,1,1)", "1"},
        {"combine_cond(1,1,0,0)", "1"},
        {"combine_cond(0,1,0,0)", "0"},
        {"combine_cond(0,0,1,1)", "0"},
        {"combine_cond(0,0,1,2)", "1"},
        {"combine_cond(5,7,0,0)", "1"},  // only 0 fails
        {"combine_cond(0,0)", "1"},
        {"combine_cond(1,0)", "0"},
        {"combine_cond(0,1/0,0,0)", "0"},  // decided before the second condition
        {"combine_cond(1,1/0,0,0)", "division"},
        {"combine_filter(1,1,0,0)", "1"},
        {"combine_filter(1,0,1,0,5)", "0"},  // 0 removes even with low 0
        {"combine_filter(0,1/0,0,9)", "0"},
        {"combine_filter(2,1,0,1)", "1"},
        {"combine_filter(2,2,0,1)", "0"},
        {"combine_filter(2,2,1,2,3)", "1"},
        {"combine_filter(2,1,2,2)", "0"},  // one miss is fewer than low
        {"combine_filter(0,0)", "1"},
        {"combine_filter(1,5)", "0"},
    });
    // The group the combination window builds from its members, on the fixture's last draw 5 2 6.
    expect({
        {"combine_cond(in(z_num1,5),in(z_num2,3),0,0)", "0"},
        {"combine_cond(in(z_num1,5),in(z_num2,3),1,1)", "1"},
        {"combine_cond(in(z_num1,5,6),in(z_num2,1,2),0,0)", "1"},
        {"combine_cond(in(z_num1,1),in(z_num2,3),in(z_num3,6),1,2)", "1"},
        {"combine_cond(in(z_num1+z_num2,7)=0,0,1)", "1"},
        {"combine_count(in(z_num1,5),in(z_num2,3),in(z_num3,7),0,0)", "2"},
    });
}

// combine_count_v splits its list at jgf, formulas on the left and wanted values on the right;
// without jgf it gives 0. combine_hmzh starts with a mode, a once flag and a group size: size 3
// makes the next three arguments the formulas and the rest the values. For 1,2,3 against 2,3,4,
// mode 0 counts two matches and mode 1 sums them to 5.
TEST_F(combine_test, counts_number_groups_and_tail_numbers) {
    // combine_wdxt joins the last digit of each value and keeps the last three digits of the
    // result: 1,2,3,4 gives 1234, then 234. A sign is joined with its digit, so -3 and 5 make -35,
    // while 1 and -2 make text that is no number. The joined number must fit int32_t before it is
    // cut: 2147483647 converts, 2147483648 does not.
    expect({
        {"combine_count(1,5,9,2,6)", "1"},
        {"combine_count(1,5,6,2,6)", "2"},
        {"combine_count(3,4)", "0"},
        {"combine_count_v(1,5,9,jgf,5,9,7)", "2"},
        {"combine_count_v(5,5,jgf,5)", "2"},  // each formula counts once
        {"combine_count_v(1,2)", "0"},
        {"combine_count_v(1,2,jgf)", "0"},
        {"combine_count_v(3000,jgf,1)", "range"},
        {"combine_count_v(1,jgf,3000)", "range"},
        {"combine_count_v(" + F + ",jgf,2,6)", "2"},
        {"combine_hmzh(0,0,3,1,2,3,2,3,4)", "2"},
        {"combine_hmzh(1,0,3,1,2,3,2,3,4)", "5"},
        {"combine_hmzh(0,0,3,2,2,5,2)", "2"},
        {"combine_hmzh(0,1,3,2,2,5,2)", "1"},  // once: the first equal group ends the value
        {"combine_hmzh(2,0,1,5,5)", "0"},
        {"combine_hmzh(0,0,3,1,2,3)", "0"},  // no value to test
        {"combine_hmzh(0,0,3," + F + ",2,6,7)", "2"},
        {"combine_hmzh(0,1,2,2,1/0,2)", "1"},  // the second group is never reached
        {"combine_hmzh(0,0,2,2,1/0,2)", "division"},
        {"combine_wdxt(12,7,30)", "270"},
        {"combine_wdxt(1,2,3,4)", "234"},
        {"combine_wdxt(-13,5)", "-35"},
        {"combine_wdxt(1,-2)", "conversion"},
        {"combine_wdxt(0,0,0,0,0,0,0,0,0,0,0,1,2)", "12"},
        {"combine_wdxt(2,1,4,7,4,8,3,6,4,7)", "647"},
        {"combine_wdxt(2,1,4,7,4,8,3,6,4,8)", "conversion"},
        {"combine_wdxt(-2,1,4,7,4,8,3,6,4,8)", "-648"},
        {"combine_wdxt(1,2,3,4,5,6,7,8,9,0,1)", "conversion"},
    });
}

// The ycz and yl_toall walks begin at the draw before the current one, the num_ylz walks at the
// current draw itself. On draw 6 the number 2 therefore has num_ylz 0, as 5 2 6 holds it.
// combine_yl_toall takes a position instead of a number: position 2 holds 2, which draw 5 lacks
// and draw 4 has, giving 1.
TEST_F(combine_test, runs_and_omissions_walk_back_over_the_draws) {
    // The last argument of combine_num_ylz_last is the number of hits to step over before
    // counting. For 2 on draw 6, stepping over one hit leaves draw 6 behind, counts draw 5 and
    // stops at draw 4, giving 1. If the history ends first, the last count stands.
    expect_at({
        {6, "combine_ycz(" + F + ",2)", "0"},
        {6, "combine_ycz(" + F + ",4)", "1"},
        {5, "combine_ycz(" + F + ",2)", "4"},  // every earlier draw shows a 2
        {1, "combine_ycz(" + F + ",1)", "0"},
        {6, "combine_ycz_hz(" + F + ")", "0"},
        {4, "combine_ycz_hz(" + F + ")", "3"},
        {3, "combine_ycz_hz(" + F + ")", "2"},
        {1, "combine_ycz_hz(" + F + ")", "0"},
        {6, "combine_ycz_hz(7)", "5"},  // a constant runs back to the first draw
        {6, "combine_yl_toall(" + F + ",2)", "1"},
        {6, "combine_yl_toall(" + F + ",3)", "5"},
        {1, "combine_yl_toall(" + F + ",1)", "0"},
        {6, "combine_yl_toall(" + F + ",0)", "range"},
        {6, "combine_yl_toall(" + F + ",4)", "range"},
        {6, "combine_num_ylz(" + F + ",2)", "0"},
        {6, "combine_num_ylz(" + F + ",9)", "1"},
        {6, "combine_num_ylz(" + F + ",7)", "4"},
        {6, "combine_num_ylz(" + F + ",0)", "6"},
        {1, "combine_num_ylz(" + F + ",1)", "0"},
        {1, "combine_num_ylz(" + F + ",5)", "1"},
        {6, "combine_num_ylz_last(" + F + ",9,0)", "1"},
        {6, "combine_num_ylz_last(" + F + ",9,1)", "4"},  // unfinished pass back to the first draw
        {6, "combine_num_ylz_last(" + F + ",9,2)", "4"},
        {6, "combine_num_ylz_last(" + F + ",2,1)", "1"},
        {6, "combine_num_ylz_last(" + F + ",2,2)", "0"},
        {6, "combine_num_ylz_last(" + F + ",2,5)", "0"},
        {6, "combine_num_ylz_last(" + F + ",2,-1)", "0"},
        {6, "combine_num_ylz_last(" + F + ",0,0)", "6"},
        {6, "combine_num_ylz_last(" + F + ",0,3)", "6"},
        {4, "combine_num_ylz_last(" + F + ",0,1)", "4"},
    });
}

// The windows of num_cs, cs and num_cs_hz include the current draw, that of combine_lwr ends just
// before it. Flag 0 counts a draw once, flag 1 each occurrence: 4 4 9 on draw 5 sums to 1+1+1 = 3
// or 2+2+1 = 5. A length of zero or less leaves no draws, so the frequencies are 0 and bounds 0,0
// accept all three formulas.
TEST_F(combine_test, frequencies_over_the_last_draws) {
    // combine_lwr grades the formula at the position in its last argument: 0 up to the low bound,
    // 1 below the high bound, otherwise 2. On draw 6 position 2 holds 2, which came in four of the
    // five earlier draws, so bounds 1,3 give 2, bounds 4,9 give 0 and bounds 2,5 give 1.
    expect_at({
        {6, "combine_num_cs(" + F + ",3,6,0)", "2"},
        {6, "combine_num_cs(" + F + ",3,6,1)", "3"},  // the draw 2 3 3 counts twice
        {6, "combine_num_cs(" + F + ",3,3,0)", "0"},
        {6, "combine_num_cs(" + F + ",3,4,1)", "2"},
        {6, "combine_num_cs(" + F + ",3,0,0)", "0"},
        {6, "combine_num_cs(" + F + ",3,-5,0)", "0"},
        {6, "combine_cs(" + F + ",6,3,5,0)", "2"},  // 5 came 3 times, 2 five times, 6 once
        {6, "combine_cs(" + F + ",6,1,1,0)", "1"},
        {5, "combine_cs(" + F + ",5,1,1,0)", "3"},  // both positions of the 4 count
        {5, "combine_cs(" + F + ",5,2,2,1)", "2"},
        {5, "combine_cs(" + F + ",5,2,2,0)", "0"},
        {5, "combine_cs(" + F + ",0,0,0,0)", "3"},
        {5, "combine_num_cs_hz(" + F + ",5,0)", "3"},
        {5, "combine_num_cs_hz(" + F + ",5,1)", "5"},
        {6, "combine_num_cs_hz(" + F + ",6,0)", "9"},
        {6, "combine_num_cs_hz(" + F + ",-1,0)", "0"},
        {6, "combine_lwr(" + F + ",5,1,3,0,2)", "2"},
        {6, "combine_lwr(" + F + ",5,4,9,0,2)", "0"},
        {6, "combine_lwr(" + F + ",5,2,5,0,2)", "1"},
        {6, "combine_lwr(" + F + ",2,0,3,0,2)", "1"},
        {1, "combine_lwr(" + F + ",5,0,3,0,1)", "0"},
        {6, "combine_lwr(" + F + ",5,1,3,0,4)", "range"},
    });
}

// The window holds the draws before the current one. When neither number came, the value is 0
// instead of a division by zero, as for 6 with 6. combine_relation_hz adds up the formula pairs,
// here 67+0+0, and combine_relation_count counts the pairs with exactly the given percentage: one
// has 67, two have 0.
TEST_F(combine_test, relations_of_two_values_and_of_all_pairs) {
    expect_at({
        {6, "combine_relation(" + F + ",2,5,5,0)", "67"},  // 200 * 2 / (4 + 2) + 0.5
        {6, "combine_relation(" + F + ",2,2,5,0)", "100"},
        {6, "combine_relation(" + F + ",6,6,5,0)", "0"},
        {6, "combine_relation(" + F + ",3,2,5,0)", "67"},
        {6, "combine_relation(" + F + ",3,2,5,1)", "57"},  // 200 * 2 / (3 + 4) + 0.5
        {6, "combine_relation(" + F + ",2,5,2,0)", "100"},
        {1, "combine_relation(" + F + ",1,2,5,0)", "0"},
        {6, "combine_relation(" + F + ",2001,2,5,0)", "range"},
        {6, "combine_relation(" + F + ",2,-1,5,0)", "range"},
        {6, "combine_relation_hz(" + F + ",5,0)", "67"},  // pairs 5-2, 5-6, 2-6
        {6, "combine_relation_hz(z_num1,5,0)", "0"},
        {6, "combine_relation_count(" + F + ",67,5,0)", "1"},
        {6, "combine_relation_count(" + F + ",0,5,0)", "2"},
    });
}

// Kind 5 counts values found anywhere in the previous draw, kind 6 those in the same position.
// Draw 4 (8 5 2) follows 2 3 3, so its 2 counts for kind 5 but not for kind 6. Draw 3 follows 2 5
// 7 with the 2 in first place both times, so both kinds give 1.
TEST_F(combine_test, kinds_five_and_six_compare_with_the_previous_draw) {
    expect_at({
        {6, "combine(" + F + ",5)", "0"},
        {4, "combine(" + F + ",5)", "1"},
        {4, "combine(" + F + ",6)", "0"},
        {3, "combine(" + F + ",5)", "1"},
        {3, "combine(" + F + ",6)", "1"},
        {1, "combine(" + F + ",5)", "3"},  // the first draw is its own previous draw
        {1, "combine(" + F + ",6)", "3"},
    });
}

// An inner walk moves the same cursor as the outer one, so it must restore it before the outer
// walk steps on. In the first row the sums on draws 6, 5 and 4 are 13, 17 and 15, so 15 is found
// after two misses.
TEST_F(combine_test, nested_walks_start_again_from_each_examined_draw) {
    // In the row giving 33, the two formulas read 0/0, 0/1, 0/2, 0/3 and 1/4 on draws 1 to 5. 0
    // occurs on four draws, 1 on two, both on draw 2 alone: 200 * 1 / (4 + 2) + 0.5 truncates to
    // 33.
    expect_at({
        {6, "combine_num_ylz(combine(" + F + ",27),15)", "2"},
        {6, "combine_num_cs(combine_num_ylz(" + F + ",2),0,6,0)", "5"},
        {6, "combine_relation(combine_num_ylz(" + F + ",2),combine_ycz(" + F + ",2),0,1,6,0)", "33"},
        // Tables inside tables: the inner distinct count must not disturb the outer counters.
        {6, "combine_cs(combine(z_num1,z_num2,4),z_num3,6,5,5,0)", "1"},
        {6, "combine(combine(1,1,2,4),combine(3,3,4),5,4)", "3"},
    });
}

TEST_F(combine_test, a_walk_from_the_current_draw_sees_nothing_when_the_begin_flag_is_set) {
    work_set.set_rec_no(1);
    // With the flag clear draw 1 is examined; 1 2 3 lacks 5, which makes one miss.
    EXPECT_EQ(formula_value("combine_num_ylz(" + F + ",5)"), 1);
    work_set.prior();  // at the first draw: sets the begin flag and stays
    ASSERT_TRUE(work_set.bof());
    EXPECT_EQ(formula_value("combine_num_ylz(" + F + ",5)"), 0);
    // Sets the flag again, so the next check does not depend on what the previous walk did to it.
    work_set.prior();
    // Draw 1 holds a 1, so the value would be 1 if the draw were examined.
    EXPECT_EQ(formula_value("combine_num_cs(" + F + ",1,6,0)"), 0);
    EXPECT_EQ(work_set.rec_no(), 1);
}

TEST_F(combine_test, calls_with_too_few_arguments_do_not_compile) {
    // The rows at the end mark the lower limits. combine_cs and combine_relation_count accept
    // their trailing settings with no formula at all and then count nothing, while combine_lwr
    // needs one formula besides its five settings. Names are case-sensitive, hence nil for
    // Combine.
    expect({
        {"combine_filter(1)", "nil"},
        {"combine_cond(1)", "nil"},
        {"combine_hmzh(0,0)", "nil"},
        {"combine_ycz(1)", "nil"},
        {"combine_yl_toall(1)", "nil"},
        {"combine_cs(1,2,3)", "nil"},
        {"combine_lwr(z_num1,1,2,3,4)", "nil"},
        {"combine_count(1)", "nil"},
        {"combine_num_ylz(5)", "nil"},
        {"combine_num_ylz_last(1,2)", "nil"},
        {"combine_num_cs(1,2)", "nil"},
        {"combine_num_cs_hz(1)", "nil"},
        {"combine_relation(1,2,3)", "nil"},
        {"combine_relation_hz(1)", "nil"},
        {"combine_relation_count(1,2)", "nil"},
        {"combine()", "nil"},
        {"combine(,0)", "nil"},  // a trend dialog with no indicator chosen
        {"Combine(1,2,0)", "nil"},
        // The fewest arguments compile.
        {"combine_cs(1,2,3,4)", "0"},
        {"combine_lwr(z_num1,1,2,3,4,1)", "0"},
        {"combine_relation_count(1,2,3)", "0"},
    });
}

// A window longer than the history stops at the first draw, so 2 is found on five draws. Sums and
// differences beyond int32_t must raise overflow and not wrap, and reversed bounds such as
// 2147483647 to -2147483648 accept no count.
TEST_F(combine_test, extreme_argument_values_give_a_value_or_a_typed_error) {
    // Kind 2 of -2147483648 adds 0.5 and truncates toward zero, giving -2147483647. Kind 3 of it
    // meets the last digit -8 and raises range. A combine_hmzh group size beyond the argument list
    // leaves no value to test, so the result is 0.
    expect_at({
        {6, "combine_num_cs(" + F + ",2,2147483647,1)", "5"},
        {6, "combine_num_cs(" + F + ",2,-2147483648,0)", "0"},
        {6, "combine_cs(" + F + ",2147483647,-2147483648,2147483647,-1)", "3"},
        {6, "combine_cs(" + F + ",-2147483648,0,0,2147483647)", "3"},
        {6, "combine_num_cs_hz(" + F + ",2147483647,1)", "9"},
        {6, "combine_lwr(" + F + ",2147483647,-2147483648,2147483647,1,2147483647)", "range"},
        {6, "combine_lwr(" + F + ",5,0,0,0,-2147483648)", "range"},
        {6, "combine_lwr(" + F + ",-2147483648,2147483647,-2147483648,0,1)", "0"},
        {6, "combine_yl_toall(" + F + ",2147483647)", "range"},
        {6, "combine_yl_toall(" + F + ",-2147483648)", "range"},
        {6, "combine_num_ylz_last(" + F + ",2,2147483647)", "0"},
        {6, "combine_num_ylz_last(" + F + ",2,-2147483648)", "0"},
        {6, "combine_num_ylz(" + F + ",2147483647)", "6"},
        {6, "combine_num_ylz(" + F + ",-2147483648)", "6"},
        {6, "combine_ycz(" + F + ",-2147483648)", "0"},
        {6, "combine_ycz_hz(2147483647)", "5"},
        {6, "combine_relation(" + F + ",2147483647,0,5,0)", "range"},
        {6, "combine_relation(" + F + ",2,5,2147483647,2147483647)", "67"},
        {6, "combine_relation_hz(" + F + ",-2147483648,2147483647)", "0"},
        {6, "combine_relation_count(" + F + ",-2147483648,2147483647,1)", "0"},
        {6, "combine(" + F + ",2147483647)", "0"},
        {6, "combine(" + F + ",-2147483648)", "0"},
        {6, "combine(2147483647,-2147483648,9)", "overflow"},
        {6, "combine(-2147483648,2147483647,8)", "overflow"},
        {6, "combine(2147483647,-2147483648,7)", "overflow"},
        {6, "combine(2147483647,2147483647,2)", "overflow"},
        {6, "combine(2147483647,1,27)", "overflow"},
        {6, "combine(-2147483648,2)", "-2147483647"},
        {6, "combine(-2147483648,3)", "range"},
        {6, "combine(-2147483648,0)", "0"},
        {6, "combine(-2147483648,1)", "0"},
        {6, "combine(0,2001,10)", "range"},
        {6, "combine(2147483647,0,10)", "range"},
        {6, "combine_hmzh(0,0,2147483647,1,2)", "0"},
        {6, "combine_hmzh(0,0,-2147483648,1,1)", "0"},
        {6, "combine_hmzh(1,0,1,2147483647,2147483647)", "2147483647"},
        {6, "combine_hmzh(1,0,1,2147483647,2147483647,2147483647)", "overflow"},
        {6, "combine_wdxt(-2147483648)", "-8"},
        {6, "combine_wdxt(2147483647,-2147483648)", "conversion"},
        {6, "combine_count(" + F + ",-2147483648,2147483647)", "3"},
        {6, "combine_count_v(" + F + ",jgf,-2147483648)", "range"},
        {6, "combine_count_v(" + F + ",jgf,2147483647)", "range"},
        {6, "combine_cond(0,0,2147483647,-2147483648)", "0"},
        {6, "combine_cond(0,0,-2147483648,2147483647)", "1"},
        {6, "combine_filter(2,2,-2147483648,2147483647)", "1"},
    });
}

// Having no draws does not make each result 0: combine_cs finds both frequencies to be 0, which
// lies within 0..9, and so counts both formulas.
TEST_F(combine_test, an_empty_working_set_reads_zeros_and_walks_nothing) {
    use_draws(3, 0, {}, 0, 9);
    expect({
        {"combine_num_ylz(0,0,5)", "0"},
        {"combine_ycz(0,0)", "0"},
        {"combine_cs(0,0,5,0,9,0)", "2"},
        {"combine_relation_hz(0,0,5,0)", "0"},
        {"combine(0,0,5)", "2"},
        {"combine_num_ylz_last(0,7,2)", "0"},
    });
}

TEST_F(combine_test, every_combine_name_of_the_language_is_registered) {
    int32_t names = 0;
    for (std::string_view name : formula_function_names) {
        // substr cuts a shorter name at its end without throwing, so no length check is needed.
        if (name.substr(0, 7) != "combine") continue;
        ++names;
        EXPECT_NE(find_formula_function(name), nullptr) << name;
    }
    // Without this count the loop would also pass if no name matched the prefix. It must change
    // when a combine name is added to or removed from the list.
    EXPECT_EQ(names, 19);
}

}  // namespace
