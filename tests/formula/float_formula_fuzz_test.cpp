// The float formula engine on texts nobody means to write. Each compile must end in a tree, nil, or
// one of its two errors; a tree evaluates to the same finite value twice or raises one of the
// engine's errors; the cursor stays put.
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/draw_tables.h"
#include "formula/float_formula_compiler.h"
#include "formula/fuzz_texts.h"
#include "formula/evaluation_context.h"
#include "platform/errors.h"
#include "support/store/work_set_fixture.h"

namespace {

// Every entry must compile as it stands and is also the seed text for the damaging test. Between
// them they use the three functions, ref inside ref, a 'a'{...} binding read back as 'A', and
// negative numbers in brackets.
const std::vector<std::string> valid_float_formulas = {
    "roundto(z_hz/7,-2)>12.5",
    "(z_hz>80)&(z_hz<120)#z_kd=20",
    "abs(z_num1-ref(z_num1,1))/2.5+z_num3%7",
    "'a'{z_num1+z_num2}*0.5-'A'",
    "roundto(abs(ref(z_hz,2)-ref(z_hz,-1)),1)^(z_ac<5)",
    "((z_hz%10))/(z_num6-z_num1+1)",
    "ref(ref(z_hz,1),zqs%3)-(-7.25)",
};

class float_formula_fuzz_test : public work_set_fixture {
protected:
    void SetUp() override {
        work_set_fixture::SetUp();
        prepare_evaluation_context();
        // Row 4 has three draws before it and one after, so ref can move either way and a cursor
        // that is not put back shows up as a row other than 4.
        use_draws(6, 1,
                  {{1, 5, 9, 14, 22, 30, 7},
                   {3, 5, 12, 18, 25, 33, 2},
                   {2, 8, 9, 14, 20, 31, 16},
                   {4, 6, 10, 19, 27, 32, 9},
                   {1, 6, 11, 14, 20, 33, 9}});
        work_set.set_rec_no(4);
    }

    // "" when everything behaved, else what went wrong.
    std::string check(const std::string& text) {
        std::string fault;
        try {
            const tnode_cell_float tree = compile_float_formula(text);
            if (work_set.rec_no() != 4) fault = "compile moved the cursor";
            if (tree) {
                // Counts trees, including those whose evaluation then raises, so the tests can
                // demand that enough texts got past the compiler.
                ++compiled_count;
                // Cleared only after both evaluations return, so any of the four accepted errors
                // leaves it true and the cursor check below can excuse a moved row.
                bool raised = true;
                try {
                    const double first = evaluate_cell(tree);
                    if (!std::isfinite(first)) fault = "a value that is no number";
                    // Exact comparison is intended: the same tree on the same row has to repeat
                    // its value without any tolerance.
                    if (evaluate_cell(tree) != first) fault = "two evaluations differ";
                    raised = false;
                } catch (const float_error&) {
                } catch (const division_error&) {
                } catch (const range_error&) {
                } catch (const overflow_error&) {
                }
                // Only an error inside ref may leave the cursor on the draw where it happened.
                if (work_set.rec_no() != 4 && (!raised || text.find("ref") == std::string::npos))
                    fault = "evaluation moved the cursor";
            }
        } catch (const conversion_error&) {
        } catch (const range_error&) {
        } catch (const std::exception& e) {
            // Reached by any other standard exception, from compiling or evaluating, since the
            // accepted kinds are caught before it.
            fault = std::string("unexpected error: ") + e.what();
        }
        // A failing ref may have left another row current; without this reset the next text would
        // be blamed for moving the cursor while compiling.
        work_set.set_rec_no(4);
        return fault;
    }

    int compiled_count = 0;
};

TEST_F(float_formula_fuzz_test, valid_formulas_compile) {
    for (const std::string& f : valid_float_formulas) EXPECT_TRUE(compile_float_formula(f)) << f;
}

TEST_F(float_formula_fuzz_test, truncated_and_damaged_formulas) {
    // ASSERT_EQ returns from the lambda only, so the remaining damaged texts are still tried after
    // a failure.
    const int cases = for_each_damaged(valid_float_formulas,
                                       [&](const std::string& t) { ASSERT_EQ(check(t), "") << '"' << t << '"'; });
    // These lower bounds keep the test from passing on too few texts, or on texts that nearly all
    // fail to compile.
    EXPECT_GT(cases, 500);
    EXPECT_GT(compiled_count, 50);
}

TEST_F(float_formula_fuzz_test, random_strings_and_bytes) {
    // The fixed seed makes a failing text come up again on the next run.
    std::mt19937 rng(20260301);
    for (int i = 0; i < 20000; ++i) {
        // The alphabet can spell z_hz, z_num1, abs, ref and roundto, so some strings come close to
        // real formulas.
        const std::string t = random_text(rng, "z_hnum123456789 0.+-*/%!&#^<>=(),{}'absrefoundtZH", 48);
        ASSERT_EQ(check(t), "") << '"' << t << '"';
    }
    for (int i = 0; i < 5000; ++i) {
        const std::string t = random_bytes(rng, 48);
        ASSERT_EQ(check(t), "") << '"' << t << '"';
    }
}

TEST_F(float_formula_fuzz_test, random_token_soups) {
    // Whole tokens get past the compiler more often than single characters. Some are there to be
    // refused, such as max( and 1.2.3, while 2147483648 is one above the 32-bit maximum and the
    // twenty nines exceed 64 bits.
    const std::vector<std::string> tokens = {
        // clang-format off
        "z_hz", "z_num1", "z_kd", "zqs",  "jgf",      "Z_HZ", "abs(", "ref(",  "roundto(", "max(", "(",     ")",
        ",",    "+",      "-",    "*",    "/",        "%",    "!",    "&",     "#",        "^",    ">",     "<",
        "=",    "0",      "7",    "-5",   "100",      "1.5",  ".",    "-.25",  "1.2.3",    "'a'",  "'a'{",  "}",
        "{",    "'",      " ",    "2147483648",       "99999999999999999999", "--",       "和值", "\t",   "37",
        // clang-format on
    };
    std::mt19937 rng(29);
    for (int i = 0; i < 20000; ++i) {
        const std::string t = token_soup(rng, tokens, 14);
        ASSERT_EQ(check(t), "") << '"' << t << '"';
    }
    EXPECT_GT(compiled_count, 200);
}

}  // namespace
