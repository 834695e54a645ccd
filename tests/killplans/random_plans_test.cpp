// Random plan formulas: their shape and their range over the real 双色球 history, and a seeded
// engine that repeats them.
#include <random>
#include <regex>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "formula/evaluation_context.h"
#include "formula/functions_aggregate.h"
#include "formula/tbtreenode.h"
#include "formula/tmycompiler.h"
#include "kill_plans_fixture.h"
#include "killplans/random_plan_formula.h"

namespace {

// Checks random_plan_formula both as text and by running the compiled formulas over the history.
// The engine is a member with a fixed seed, and the fixture is built anew for each test, so a
// failing formula turns up again on the next run.
class random_plans_test : public kill_plans_fixture {
protected:
    std::mt19937_64 random{38};
};

// A formula is a weighted sum taken modulo the size of the range plus its lower end. For 1..33 it
// ends in %33+1: the remainder is 0 to 32 and the result 1 to 33. The early rows matter too,
// because ref looks back up to six rows and has few or none behind it there.
TEST_F(random_plans_test, every_formula_has_the_shape_and_stays_in_its_range_over_the_real_history) {
    use_history("ssq.txt", 6, 1, 1, 33, 16);
    prepare_evaluation_context();
    register_aggregate_functions();  // ref
    const std::regex shape(
        R"(\(\((\d{1,2})\*ref\(z_hw,1\)\)\+\((\d{1,2})\*ref\(z_hw,2\)\)\+\((\d{1,2})\*ref\(z_hw,3\)\)\+)"
        R"(\((\d{1,2})\*ref\(z_hw,4\)\)\+\((\d{1,2})\*ref\(z_hw,5\)\)\+\((\d{1,2})\*ref\(z_hw,6\)\)\+)"
        R"((\d{1,2})\)%(\d+)\+(\d+))");
    // The pair 5, 5 is the edge case of a range with one value: the formula ends in %1+5 and must
    // always give 5.
    const struct { int lo, hi; } ranges[] = {{0, 7}, {1, 33}, {0, 26}, {0, 9}, {1, 16}, {5, 5}};
    std::set<std::string> seen;
    for (const auto& r : ranges) {
        for (int n = 0; n < 8; ++n) {
            const std::string text = random_plan_formula(r.lo, r.hi, random);
            seen.insert(text);
            std::smatch m;
            ASSERT_TRUE(std::regex_match(text, m, shape)) << text;
            // Groups 1 to 7 are the factors; a lone 0 is allowed, but something like 07 is not.
            for (int g = 1; g <= 7; ++g)
                EXPECT_TRUE(m[g].str() == "0" || m[g].str()[0] != '0') << text;  // no leading zeros
            EXPECT_EQ(m[8].str(), std::to_string(r.hi - r.lo + 1));
            EXPECT_EQ(m[9].str(), std::to_string(r.lo));
            // Compiled once and then evaluated on each row. ref must have been registered before
            // this point.
            const tnode_cell tree = formula_compiler.compile(text);
            ASSERT_FALSE(tree.is_nil()) << text;
            for (int32_t row = 1; row <= work_set.record_count(); ++row) {
                // evaluate_cell takes no row, so the cursor of work_set decides which row the
                // formula reads.
                work_set.set_rec_no(row);
                const int32_t v = evaluate_cell(tree);
                ASSERT_GE(v, r.lo) << text << " row " << row;
                ASSERT_LE(v, r.hi) << text << " row " << row;
            }
        }
    }
    // Six ranges with eight formulas each make 48. The set drops duplicates, so one repetition
    // would lower the size.
    EXPECT_EQ(seen.size(), 48u);  // a tight loop gives new formulas, not one formula again
}

// Two engines with equal seeds must yield equal text, so the formula may depend only on its range
// and the engine passed in. The last check draws a further formula from the first engine: the
// factors may change, but the ending follows from the range, 26 - 0 + 1 = 27.
TEST_F(random_plans_test, a_seeded_engine_repeats_its_formulas) {
    std::mt19937_64 a(5), b(5);
    EXPECT_EQ(random_plan_formula(0, 26, a), random_plan_formula(0, 26, b));
    EXPECT_TRUE(random_plan_formula(0, 26, a).ends_with(")%27+0"));
}

}  // namespace
