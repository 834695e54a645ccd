// The compiler on texts nobody means to write: random strings over the formula alphabet, random
// token soups, and every prefix, suffix and one-character deletion of valid formulas. Each compile
// must end in a tree, nil, or one of its two errors; no node may survive; the cursor stays put.
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "formula/counted_test_nodes.h"
#include "formula/function_registry.h"
#include "formula/evaluation_context.h"
#include "formula/tmycompiler.h"
#include "platform/checked_int.h"
#include "platform/errors.h"

namespace {

// Used both as they stand and as raw material for damage, so each must compile under the functions
// and settings of the fixture.
const std::vector<std::string> valid_formulas = {
    "z_hz>100",
    "(z_hz>80)&(z_hz<120)#z_kd=20",
    "z_num1+z_num2*3-z_num3/2%7!5",
    "fz(z_num1,fz(z_num2,3),-5)>fz2(z_num3,2)",
    "'a'{z_num1+z_num2}*2-'A'",
    "((z_hz%10))^(z_ac<5)",
    "fz2(fz(1,2),(3))=9",
    "'s'{fz(z_num1,z_num2)}+'t'{z_num6-z_num1}>'S'",
    "z_ylhz+z_cmgs-zqs*jgf/100000000",
};

// Holds the global state the compiler reads (number counts and limits, registered functions,
// work_set) and the check that each generated text goes through. The cursor rests on record 4
// between checks.
class compiler_fuzz_test : public ::testing::Test {
protected:
    void SetUp() override {
        // Saved before the overwrites below; TearDown restores by index, so both must keep this
        // order.
        saved_ = {work_main_count, work_extra_count, main_min, main_max};
        work_main_count = 6;
        work_extra_count = 1;
        main_min = 1;
        main_max = 33;
        prepare_evaluation_context();
        register_formula_function("fz", build_function_node<tsum_node>);
        register_formula_function("fz2", build_function_node<tdiff_node>, 2);
        // Each row fills fields 0 to 7: a leading number, the six main numbers, then one extra,
        // matching the counts set above.
        const int32_t draws[5][8] = {
            {2024001, 1, 5, 9, 14, 22, 30, 7},  {2024002, 3, 5, 12, 18, 25, 33, 2}, {2024003, 2, 8, 9, 14, 20, 31, 16},
            {2024004, 4, 6, 10, 19, 27, 32, 9}, {2024005, 1, 6, 11, 14, 20, 33, 9},
        };
        work_set.clear(false);
        for (const auto& d : draws) {
            work_set.append();
            for (int f = 0; f < 8; ++f) work_set.set_field(f, d[f]);
        }
        work_set.post();
        // Record 4 of 5 has neighbours on both sides, so a stray step either way changes rec_no
        // and is noticed.
        work_set.set_rec_no(4);
        live_nodes = 0;
    }
    void TearDown() override {
        // The registry outlives the fixture, so the test names are taken out again.
        unregister_formula_function("fz");
        unregister_formula_function("fz2");
        work_main_count = saved_[0];
        work_extra_count = saved_[1];
        main_min = saved_[2];
        main_max = saved_[3];
        work_set.clear(false);
    }

    // Compiles and, when a tree comes back, evaluates it twice. Returns "" when everything behaved,
    // else what went wrong.
    std::string check(const std::string& text) {
        // Holds one message; a later finding replaces an earlier one.
        std::string fault;
        bool compiled = false;
        try {
            // The tree lives inside this try block, so it is destroyed before live_nodes is read
            // below. Declared further out, each compiled text would look like a leak.
            const tnode_cell tree = formula_compiler.compile(text);
            compiled = static_cast<bool>(tree);
            if (work_set.rec_no() != 4) fault = "compile moved the cursor";
            if (tree) {
                // A formula may compile and still fail on its numbers, such as a division by zero.
                // These errors end the evaluation but not the check, so the cursor is still
                // compared afterwards.
                try {
                    const int32_t first = evaluate_cell(tree);
                    // A different second value would mean that the first evaluation left state
                    // behind in the tree or the context.
                    if (evaluate_cell(tree) != first) fault = "two evaluations differ";
                } catch (const overflow_error&) {
                } catch (const division_error&) {
                } catch (const range_error&) {
                }
                if (work_set.rec_no() != 4) fault = "evaluation moved the cursor";
            }
        } catch (const conversion_error&) {
        } catch (const range_error&) {
        } catch (const std::exception& e) {
            fault = std::string("unexpected error: ") + e.what();
        }
        if (live_nodes != 0) fault = "nodes leaked";
        if (compiled) ++compiled_count;
        // Reset along with the cursor, so a fault in one text is not reported again for the next.
        live_nodes = 0;
        work_set.set_rec_no(4);
        return fault;
    }

    // Starts at 0 in each test, since gtest builds a new fixture object for each.
    int compiled_count = 0;
    std::array<int, 4> saved_{};
};

TEST_F(compiler_fuzz_test, valid_formulas_compile) {
    for (const std::string& f : valid_formulas) {
        EXPECT_TRUE(formula_compiler.compile(f)) << f;
        // The temporary tree is gone once the statement above ends, so no node may remain.
        EXPECT_EQ(live_nodes, 0);
    }
}

TEST_F(compiler_fuzz_test, truncated_and_damaged_formulas) {
    int cases = 0;
    for (const std::string& f : valid_formulas) {
        // n runs up to and including the length, so the empty text and the whole formula are both
        // tried. For z_hz>100, n = 4 gives z_hz, >100 and z_hz100. At the last n there is no
        // character to delete, and std::min keeps substr from throwing.
        for (std::size_t n = 0; n <= f.size(); ++n) {
            for (const std::string& t :
                 {f.substr(0, n), f.substr(n), f.substr(0, n) + f.substr(std::min(n + 1, f.size()))}) {
                const std::string fault = check(t);
                ++cases;
                ASSERT_EQ(fault, "") << '"' << t << '"';
            }
        }
    }
    EXPECT_GT(cases, 500);
    EXPECT_GT(compiled_count, 50);  // many damaged texts still mean something
}

TEST_F(compiler_fuzz_test, random_strings_over_the_formula_alphabet) {
    const std::string alphabet = "z_hnum123456789 0+-*/%!&#^<>=(),{}'.fzkdaZH";
    // The fixed seed repeats the same texts on each run with one standard library; the
    // distributions may map the numbers differently in another.
    std::mt19937 rng(20261217);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 48);
    for (int i = 0; i < 20000; ++i) {
        std::string t;
        for (int n = length(rng); n > 0; --n) t += alphabet[pick(rng)];
        const std::string fault = check(t);
        ASSERT_EQ(fault, "") << '"' << t << '"';
    }
    // Any bytes at all: control characters, NUL, broken UTF-8.
    std::uniform_int_distribution<int> byte(0, 255);
    for (int i = 0; i < 5000; ++i) {
        std::string t;
        // Drawn as int because the standard distributions do not accept char; the cast then yields
        // any byte value.
        for (int n = length(rng); n > 0; --n) t += static_cast<char>(byte(rng));
        const std::string fault = check(t);
        ASSERT_EQ(fault, "") << '"' << t << '"';
    }
}

TEST_F(compiler_fuzz_test, random_token_soups) {
    // Whole tokens reach deeper into the grammar than single characters. Some are left open, such
    // as fz( and 'a'{, and 99999999999 does not fit int32_t.
    const std::vector<std::string> tokens = {
        "z_hz", "z_num1", "z_kd", "zqs", "jgf", "Z_HZ",       "fz(",         "fz2(", "max(", "(",
        ")",    ",",      "+",    "-",   "*",   "/",          "%",           "!",    "&",    "#",
        "^",    ">",      "<",    "=",   "0",   "7",          "-5",          "100",  "1.5",  "'a'",
        "'a'{", "}",      "{",    "'",   " ",   "2147483647", "99999999999", "--",   "和值", "\t",
    };
    std::mt19937 rng(17);
    std::uniform_int_distribution<std::size_t> pick(0, tokens.size() - 1);
    std::uniform_int_distribution<int> length(1, 14);
    for (int i = 0; i < 20000; ++i) {
        std::string t;
        for (int n = length(rng); n > 0; --n) t += tokens[pick(rng)];
        const std::string fault = check(t);
        ASSERT_EQ(fault, "") << '"' << t << '"';
    }
    // Shows that the soups also reach evaluation: if each text were refused, the loop above would
    // still pass.
    EXPECT_GT(compiled_count, 200);
}

}  // namespace
