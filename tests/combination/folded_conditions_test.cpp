// Conditions folded onto one value of the candidate's numbers (a table sum or a shape) against the
// formulas themselves: on random candidates of 6 of 33 and of a five-digit game, and on every
// candidate of small spaces, every condition the run tests as a lookup refuses exactly the
// candidates its formula refuses, alone and in a batch of 64; what reads two values, raises on a
// value the sum or shape can take, or stays the formula's is not folded and still counts the same.
#include <array>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "combination/candidate_runs.h"
#include "combination/compiled_conditions.h"
#include "combination/filter_plan.h"
#include "combination_fixture.h"

namespace {

using bytes = std::array<uint8_t, 8>;

struct folding_case {
    const char* formula;
    bool folds;
    bool on_digits = true;  // tried on the digit game too
};

// Every kind of value a condition folds onto, the nodes above it, combine_cond, and what stays.
const folding_case indicator_cases[] = {
    {"z_hz", true},
    {"z_ylhz", true},
    {"z_zds", true},
    {"z_zxs", true},
    {"z_kd", true},
    {"z_lmzs", true},
    {"z_ac", true},
    {"z_wzgs", true},
    {"z_hw", true},
    {"zf(z_hz)", true},
    {"ylz(z_hz%10)", true},
    {"ylz_limit(z_kd,20)", true},
    {"sum(z_jsgs,10)", true},
    {"count(z_hz>20,20)", true},
    {"ma(z_hz,5)", true},
    {"abs(z_hz-ref(z_hz,2))", true},
    {"if(z_ac>3,z_ac*2,50-z_ac)", true},
    {"max(z_num1,5)+min(z_num1,3)", true},
    {"aver(z_kd,z_kd,3)", true},
    {"range(z_ylhz,20,60)", true},
    {"in(z_wzgs,3,5)", true},
    {"z_num2#z_num2*3", true},  // one sum learnt twice shares its lane
    {"combine_cond(in(z_hz%10,0,1,2,3),in(z_kd,5,6,7,8,9,20,21,22),z_num1<4,z_ac>3,ylz(z_zxs)<3,1,2)", true},
    {"combine_cond(z_hz>20,z_hz<30,z_hz%2=0,0,1)", true},
    {"100/(z_zds-1)", false, false},  // 1 is no largest number of six: raises only where no candidate goes
    {"z_hz+z_kd", false},
    {"mid(z_num1,z_num2,z_num3)", false},
    {"combine_cond(z_hz>20,z_kd>z_ac,0,1)", false},
    {"combine_cond(z_hz>20,z_kd>3,0,z_ac)", false},
};

const folding_case advanced_cases[] = {
    {"zf(z_hz)>5", true},
    {"combine_cond(z_kd>4,z_num1<3,z_wzgs>2,1,1)", true},
    {"z_hz>z_kd*3", false},
};

class folded_conditions_test : public combination_fixture {
protected:
    // The cases as custom indicators (values: every value from -20 to 400 but those of 3n+1) and
    // advanced rows, then a number group, a tail group and a tail group counting each digit once.
    // On random candidates of the space (exhaustive: on every candidate, in batches of neighbours,
    // so the extremes of every sum and shape are met).
    void check(const candidate_space& space, bool digits, unsigned seed, bool exhaustive = false) {
        std::vector<int32_t> values;
        for (int32_t v = -20; v <= 400; ++v)
            if (((v % 3) + 3) % 3 != 1) values.push_back(v);
        std::vector<bool> folds;
        for (const folding_case& c : indicator_cases) {
            if (digits && !c.on_digits) continue;
            custom_indicator_conds.append(indicator(c.formula, values));
            folds.push_back(c.folds);
        }
        std::vector<advanced_source> advanced;
        for (const folding_case& c : advanced_cases) {
            advanced.push_back({static_cast<int32_t>(advanced.size()), "条件", c.formula, c.formula, 0});
            folds.push_back(c.folds);
        }
        number_group_conds.append(group({1, 5, 9}, {0, 1}));
        tail_group_conds.append(group({1, 2}, {1, 2}));
        tail_group_conds.append(group({3, 4}, {1}, true));
        for (const bool f : {true, true, false}) folds.push_back(f);

        candidate_context context(work_set, space.k);
        const compile_result r = compile_conditions(regular_indicator_conds, custom_indicator_conds, number_group_conds,
                                                    tail_group_conds, advanced, context);
        ASSERT_TRUE(r.set) << r.error;
        const auto total = static_cast<int32_t>(folds.size());
        ASSERT_EQ(r.set->counts().total(), total);
        // Canonical order: custom indicators, groups, tails, advanced rows.
        const int32_t indicators = r.set->counts().custom;
        std::vector<bool> expected_folds(folds.begin(), folds.begin() + indicators);
        expected_folds.insert(expected_folds.end(), folds.end() - 3, folds.end());
        expected_folds.insert(expected_folds.end(), folds.begin() + indicators, folds.end() - 3);

        candidate_context master(work_set, space.k, drawn_rows(work_set));
        const filter_plan plan(*r.set, master, space.low, space.high, space.combination_game);
        for (int32_t n = 1; n <= total; ++n)
            EXPECT_EQ(plan.folded(n), expected_folds[static_cast<std::size_t>(n - 1)]) << "condition " << n;
        t_s_dm own;
        master.draws().copy_rows_to(own);
        candidate_context at(own, space.k, candidate_context::borrow);
        filter_plan::tester test(plan, at);
        candidate_context interpreted(work_set, space.k);

        std::vector<int32_t> all(static_cast<std::size_t>(total));
        std::iota(all.begin(), all.end(), 1);
        std::mt19937_64 random(seed);
        std::uniform_int_distribution<int64_t> any(0, space.count() - 1);
        std::array<bytes, filter_plan::max_batch> batch{};
        const int64_t rounds = exhaustive ? (space.count() + filter_plan::max_batch - 1) / filter_plan::max_batch : 40;
        int64_t next = 0;
        for (int64_t round = 0; round < rounds; ++round) {
            std::vector<int64_t> expected(all.size(), 0);
            int filled = 0;
            for (bytes& c : batch) {
                if (exhaustive && next == space.count()) break;
                c = candidate_at(space, exhaustive ? next++ : any(random));
                ++filled;
                std::vector<int64_t> alone(all.size(), 0);
                test.count_refused(&c, 1, all, alone.data());
                interpreted.put(c);
                for (int32_t n = 1; n <= total; ++n) {
                    const int64_t refused = evalzh(*r.set, n, interpreted) == 0 ? 1 : 0;
                    expected[static_cast<std::size_t>(n - 1)] += refused;
                    ASSERT_EQ(alone[static_cast<std::size_t>(n - 1)], refused)
                        << "condition " << n << " at " << int(c[1]) << " " << int(c[2]) << " " << int(c[3]) << " "
                        << int(c[4]) << " " << int(c[5]) << " " << int(c[6]);
                }
            }
            std::vector<int64_t> together(all.size(), 0);
            test.count_refused(batch.data(), filled, all, together.data());
            ASSERT_EQ(together, expected) << "round " << round;
        }
    }
};

TEST_F(folded_conditions_test, a_folded_condition_refuses_what_its_formula_refuses) {
    ready_advanced_functions();
    use_ssq();
    check(candidate_space{true, 6, 1, 33}, false, 11);
    empty_lists();
    use_history("pls.txt", 5, 0, 0, 9);
    set_type("排列五", false, "", "");
    check(candidate_space{false, 5, 0, 9}, true, 12);
}

// The lookups take every value a sum or shape can reach as lying in the range worked out for it:
// every candidate of small spaces, the extremes included, is judged as its formula judges it.
TEST_F(folded_conditions_test, every_candidate_of_a_small_space_is_judged_as_its_formula_judges_it) {
    ready_advanced_functions();
    use_ssq();
    check(candidate_space{true, 6, 1, 11}, false, 13, true);
    empty_lists();
    use_history("pls.txt", 5, 0, 0, 9);
    set_type("排列五", false, "", "");
    check(candidate_space{false, 5, 0, 4}, true, 14, true);
}

}  // namespace
