// The aggregate and history functions: worked cases on a five-draw working set, their errors,
// the calls that do not compile, extreme arguments, and the history functions over the real
// 双色球 and 3D histories against plain loops over the draws.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "formula/function_family_fixture.h"

namespace {

class aggregate_functions_test : public function_family_fixture {
protected:
    void SetUp() override {
        function_family_fixture::SetUp();
        // z_num1 runs 1, 3, 2, 4, 1; z_hz 81, 96, 84, 98, 87.
        use_draws(6, 1,
                  {{1, 5, 9, 14, 22, 30, 7},
                   {3, 5, 12, 18, 25, 33, 2},
                   {2, 8, 9, 14, 20, 31, 16},
                   {4, 6, 10, 19, 27, 32, 9},
                   {1, 8, 12, 14, 22, 30, 5}});
    }
};

TEST_F(aggregate_functions_test, worked_cases_on_the_current_draw) {
    expect_cases({
        // max and min start their search from -999999999 and 999999999.
        {"max(3,9,-2)", 5, 9},
        {"min(3,9,-2)", 5, -2},
        {"max(z_num1,z_num2)", 5, 8},
        {"max(-1000000000)", 5, -999999999},
        {"min(1000000000)", 5, 999999999},
        // mid: the value nearest to the average, the first of equally near ones.
        {"mid(1,2,3,4)", 5, 2},
        {"mid(4,3,2,1)", 5, 3},
        {"mid(5)", 5, 5},
        {"mid(1,2,100)", 5, 2},
        {"mid(z_num1,z_num2,z_num3)", 5, 8},
        // Every value lies 2e9 from the average 0: the first is still the nearest.
        {"mid(2000000000,-2000000000)", 5, 2000000000},
        {"abs(-5)", 5, 5},
        {"abs(0)", 5, 0},
        {"abs(-2147483647)", 5, 2147483647},
        {"abs(-3,1/0)", 5, 3},  // arguments a function does not read are not evaluated
        // aver: truncate(sum / k + 0.5).
        {"aver(1,2)", 5, 2},
        {"aver(1,1,2)", 5, 1},
        {"aver(-3,-2)", 5, -2},
        {"aver(7)", 5, 7},
        {"aver(z_num1,z_num2)", 4, 5},
        // clang-format off
        {"in(z_hz)", 5, 1}, {"index(z_hz)", 5, 0}, {"in(5,1,5,9)", 5, 1}, {"in(4,1,5,9)", 5, 0},
        {"index(9,1,5,9,9)", 5, 3}, {"index(4,1,5,9)", 5, 0},
        {"in(z_num1,z_num2,1)", 5, 1}, {"index(z_num1,z_num2,3,1)", 5, 3}, {"index(z_num1,z_num2,3,1)", 4, 0},
        {"range(5,1,5)", 5, 1}, {"range(1,1,5)", 5, 1}, {"range(6,1,5)", 5, 0}, {"range(3,5,1)", 5, 0},
        {"round(7,2)", 5, 4}, {"round(5,3)", 5, 2}, {"round(-7,2)", 5, -3}, {"round(-5,2)", 5, -2},
        {"rc(5,0)", 5, 5}, {"rc(5,3)", 5, 7}, {"rc(5,-1)", 5, 7},
        // clang-format on
        // if evaluates only the branch it chooses.
        {"if(0,1/0,5)", 5, 5},
        {"if(1,5,1/0)", 5, 5},
        {"if(z_num1=1,10,20)", 5, 10},
        {"if(z_num1=1,10,20)", 4, 20},
    });
}

TEST_F(aggregate_functions_test, worked_cases_over_earlier_draws) {
    expect_cases({
        // Windows of n draws ending at the current one; 0 or more than exist covers every draw.
        // clang-format off
        {"sum(z_num1,3)", 5, 7}, {"sum(z_num1,1)", 5, 1}, {"sum(z_num1,0)", 5, 11}, {"sum(z_num1,100)", 3, 6},
        {"sum(z_num1,3)", 1, 1}, {"sum(z_num1,2147483647)", 5, 11},
        {"count(z_num1>1,0)", 5, 3}, {"count(z_num1>1,2)", 5, 1}, {"count(z_num1,0)", 3, 3},
        // clang-format on
        // ma divides by n even where fewer draws exist.
        {"ma(z_num1,5)", 2, 1},
        {"ma(z_num1,2)", 5, 3},
        {"ma(z_hz,3)", 3, 87},
        // Omission of the current value, 0 on the first draw, all earlier draws when never seen.
        // clang-format off
        {"ylz(z_num1)", 5, 3}, {"ylz(z_num1)", 1, 0}, {"ylz(z_num1)", 4, 3}, {"ylz(z_num2)", 2, 0},
        {"ylz_limit(z_num1,2)", 5, 2}, {"ylz_limit(z_num1,10)", 5, 3}, {"ylz_limit(z_num1,0)", 5, 0},
        // clang-format on
        {"ylz_limit(z_num1,-5)", 5, 0},
        {"zf(z_num1)", 5, 3},
        {"zf(z_num1)", 1, 0},
        {"zf(z_hz)", 2, 15},
        // ref clamps at both ends; nested moves add up.
        // clang-format off
        {"ref(z_num1,1)", 5, 4}, {"ref(z_num1,1)", 1, 1}, {"ref(z_num1,10)", 5, 1}, {"ref(z_num1,-1)", 3, 4},
        {"ref(z_num1,-10)", 3, 1}, {"ref(ref(z_hz,1),1)", 5, 84}, {"ref(z_num1,z_num1)", 4, 1},
        {"ref(z_num1,-2147483648)", 2, 1}, {"ref(z_num1,2147483647)", 4, 1},
        {"sum(zf(z_num1),2)", 5, 5}, {"ylz(ref(z_num1,1))", 5, 4}, {"ref(zqs,2)", 5, 3},
        // clang-format on
    });
}

TEST_F(aggregate_functions_test, errors_reach_the_caller) {
    struct error_case {
        const char* formula;
        const char* kind;
    };
    const error_case cases[] = {
        {"abs(-2147483648)", "overflow"},
        {"aver(2147483647,1)", "overflow"},
        {"sum(z_hz*10000000,0)", "overflow"},
        {"ma(z_hz*10000000,0)", "overflow"},
        {"rc(2147483647,1)", "overflow"},
        {"zf(if(zqs=4,2147483647,-2147483647))", "overflow"},
        // clang-format off
        {"round(1,0)", "float"}, {"round(0,0)", "float"}, {"ma(z_num1,0)", "float"},
        {"round(-2147483648,-1)", "range"}, {"round(-2147483648,1)", "none"},
        {"if(1,1/0,5)", "division"}, {"in(1,2,1/0)", "division"},  // every listed value is evaluated
        // clang-format on
        // A negative window has no draws to walk.
        {"sum(z_num1,-1)", "range"},
        {"count(z_num1,-1)", "range"},
        {"ma(z_num1,-2147483648)", "range"},
    };
    for (const error_case& c : cases) EXPECT_EQ(error_kind(c.formula, 5), c.kind) << c.formula;

    std::string mid = "mid(1";
    for (int i = 2; i <= 101; ++i) mid += "," + std::to_string(i);
    EXPECT_EQ(value_at(mid + ")", 5), 51);
    EXPECT_THROW(value_at(mid + ",102)", 5), range_error);

    // An error inside a walk leaves the cursor where it happened; the caller puts it back.
    work_set.set_rec_no(5);
    const tnode_cell tree = compile("sum(100/(zqs-2),0)");
    ASSERT_TRUE(tree);
    EXPECT_THROW(tree->evaluate(), division_error);
    EXPECT_EQ(work_set.rec_no(), 2);
}

TEST_F(aggregate_functions_test, calls_without_the_arguments_a_function_reads_do_not_compile) {
    for (const char* text :
         {"max()",      "min()",           "mid()", "abs()",     "aver()",    "in()",        "index()",
          "range(1,2)", "round(1)",        "rc(1)", "if(1,2)",   "sum(z_hz)", "count(z_hz)", "ma(z_hz)",
          "ylz()",      "ylz_limit(z_hz)", "zf()",  "ref(z_hz)", "Max(1,2)",  "max(1,)",     "sum(z_hz,3"})
        EXPECT_FALSE(compile(text)) << text;
    for (const char* text : {"max(1)", "range(1,2,3)", "if(1,2,3)", "ref(z_hz,1)", "ylz(z_hz)", "in(z_hz)"})
        EXPECT_TRUE(compile(text)) << text;
}

TEST_F(aggregate_functions_test, extreme_arguments_give_a_value_or_an_error) {
    feed_extreme_arguments({"max", "min", "mid", "abs", "aver", "in", "index", "range", "round", "rc", "if", "sum",
                            "count", "ma", "ylz", "ylz_limit", "zf", "ref"},
                           {1, 3, 5});
}

TEST_F(aggregate_functions_test, deep_nesting_fits_a_worker_stack) {
    // zf reads its argument twice, so nesting it doubles the work with every level.
    expect_deep_nesting_fits_a_worker_stack({"max", "min", "mid", "abs", "aver", "in", "index", "range", "round", "rc",
                                             "if", "sum", "count", "ma", "ylz", "ylz_limit", "ref"});
    // mid keeps the values of every level: 101 of them at each of 100 levels. Each level's average
    // is 51.5, and 51 comes first of the two values nearest to it.
    std::string text = "1";
    for (int level = 0; level < 100; ++level) {
        text = "mid(" + text;
        for (int i = 2; i <= 101; ++i) text += "," + std::to_string(i);
        text += ")";
    }
    EXPECT_EQ(value_at(text, 5), 51);
    EXPECT_EQ(value_at("mid(mid(1,2,3),5,9)", 5), 5);
}

// The history functions over real histories, each against a plain loop over the draws.
class aggregate_history_test : public function_family_fixture {
protected:
    // Field f of the draw at row r (1-based).
    int32_t field(int32_t r, int f) const { return at(r, f); }
    int32_t rows() const { return work_set.record_count(); }
    int32_t total(int32_t r) const {
        int32_t s = 0;
        for (int i = 1; i <= work_main_count; ++i) s += field(r, i);
        return s;
    }
};

TEST_F(aggregate_history_test, ssq_history_matches_plain_loops) {
    use_history("ssq.txt", 6, 1, 1, 33);
    const int32_t n = rows();
    ASSERT_GT(n, 3000);
    const std::vector<int32_t> sums = values_over_history("sum(z_hz,10)");
    const std::vector<int32_t> running = values_over_history("sum(z_num6,0)");
    int32_t running_total = 0;
    const std::vector<int32_t> mas = values_over_history("ma(z_hz,5)");
    const std::vector<int32_t> counts = values_over_history("count(z_num1>5,20)");
    const std::vector<int32_t> omissions = values_over_history("ylz(z_hz%10)");
    const std::vector<int32_t> limited = values_over_history("ylz_limit(z_num1,6)");
    const std::vector<int32_t> changes = values_over_history("zf(z_num6)");
    const std::vector<int32_t> refs = values_over_history("ref(z_num2,3)");
    const std::vector<int32_t> mids = values_over_history("mid(z_num1,z_num2,z_num3,z_num4,z_num5,z_num6)");
    const std::vector<int32_t> avers = values_over_history("aver(z_num1,z_num2,z_num3,z_num4,z_num5,z_num6)");
    for (int32_t r = 1; r <= n; ++r) {
        SCOPED_TRACE("row " + std::to_string(r));
        const std::size_t i = static_cast<std::size_t>(r - 1);
        int32_t s = 0;
        for (int32_t k = std::max(1, r - 9); k <= r; ++k) s += total(k);
        EXPECT_EQ(sums[i], s);
        running_total += field(r, 6);
        EXPECT_EQ(running[i], running_total);
        int32_t s5 = 0;
        for (int32_t k = std::max(1, r - 4); k <= r; ++k) s5 += total(k);
        EXPECT_EQ(mas[i], static_cast<int32_t>(std::trunc(s5 / 5.0 + 0.5)));
        int32_t c = 0;
        for (int32_t k = std::max(1, r - 19); k <= r; ++k) c += field(k, 1) > 5 ? 1 : 0;
        EXPECT_EQ(counts[i], c);
        int32_t gap = 0;
        for (int32_t k = r - 1; k >= 1 && total(k) % 10 != total(r) % 10; --k) ++gap;
        EXPECT_EQ(omissions[i], gap);
        int32_t gap6 = 0;
        for (int32_t k = r - 1; k >= 1 && gap6 < 6 && field(k, 1) != field(r, 1); --k) ++gap6;
        EXPECT_EQ(limited[i], gap6);
        EXPECT_EQ(changes[i], std::abs(field(r, 6) - field(std::max(1, r - 1), 6)));
        EXPECT_EQ(refs[i], field(std::max(1, r - 3), 2));
        EXPECT_EQ(avers[i], static_cast<int32_t>(std::trunc(total(r) / 6.0 + 0.5)));
        const double average = static_cast<double>(static_cast<float>(total(r)) / 6.0f);
        int32_t nearest = field(r, 1);
        for (int f = 2; f <= 6; ++f)
            if (std::fabs(field(r, f) - average) < std::fabs(nearest - average)) nearest = field(r, f);
        EXPECT_EQ(mids[i], nearest);
    }
    // The first draw, 10 11 12 13 26 28, is its own previous draw and window.
    EXPECT_EQ(value_at("sum(z_hz,3)", 1), 100);
    EXPECT_EQ(value_at("zf(z_hz)", 1), 0);
    EXPECT_EQ(value_at("ylz(z_hz)", 1), 0);
}

TEST_F(aggregate_history_test, fc3d_history_matches_plain_loops) {
    use_history("fc3d.txt", 3, 0, 0, 9);
    const int32_t n = rows();
    ASSERT_GT(n, 7000);
    const std::vector<int32_t> omissions = values_over_history("ylz(z_num1)");
    const std::vector<int32_t> members = values_over_history("in(z_hz,0,1,2,3,24,25,26,27)");
    const std::vector<int32_t> positions = values_over_history("index(z_num2,z_num1,z_num3,5)");
    const std::vector<int32_t> repeats = values_over_history("count(z_num1=z_num2#z_num2=z_num3#z_num1=z_num3,100)");
    const auto has_double = [&](int32_t k) {
        const int32_t a = field(k, 1), b = field(k, 2), c = field(k, 3);
        return a == b || b == c || a == c;
    };
    for (int32_t r = 1; r <= n; ++r) {
        SCOPED_TRACE("row " + std::to_string(r));
        const std::size_t i = static_cast<std::size_t>(r - 1);
        int32_t gap = 0;
        for (int32_t k = r - 1; k >= 1 && field(k, 1) != field(r, 1); --k) ++gap;
        EXPECT_EQ(omissions[i], gap);
        const int32_t s = total(r);
        EXPECT_EQ(members[i], (s <= 3 || s >= 24) ? 1 : 0);
        const int32_t d2 = field(r, 2);
        EXPECT_EQ(positions[i], d2 == field(r, 1) ? 1 : d2 == field(r, 3) ? 2 : d2 == 5 ? 3 : 0);
        int32_t doubles = 0;
        for (int32_t k = std::max(1, r - 99); k <= r; ++k) doubles += has_double(k) ? 1 : 0;
        EXPECT_EQ(repeats[i], doubles);
    }
}

TEST_F(aggregate_history_test, huge_windows_walk_what_exists) {
    use_history("ssq.txt", 6, 1, 1, 33);
    const int32_t n = work_set.record_count();
    feed_extreme_arguments({"sum", "count", "ma", "ylz", "ylz_limit", "zf", "ref"}, {1, n / 2, n});
    EXPECT_EQ(value_at("count(1,2147483647)", n), n);
    EXPECT_EQ(value_at("count(1,2147483647)", 7), 7);
}

TEST_F(aggregate_history_test, one_thread_and_eight_threads_agree) {
    use_history("ssq.txt", 6, 1, 1, 33);
    const std::vector<std::string> formulas = {"sum(z_hz,10)+ylz(z_num1)*1000", "ma(z_hz,7)-zf(z_num3)",
                                               "if(ref(z_hz,2)>100,mid(z_num1,z_num2,z_num3),count(z_num6>30,15))"};
    expect_threads_agree(formulas);
}

}  // namespace
