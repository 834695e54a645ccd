// The filter's lowered conditions against the formulas themselves, on the real 双色球 history: every
// indicator the filter claims to know (a sum over positions, a span, the AC value, ..) and the
// functions whose history part it computes once (zf, ref, ylz, ylz_limit, sum, count, ma) give
// the value the formula gives on the placeholder draw, candidate by candidate, and raise where it
// raises. A batch of neighbouring candidates, evaluated node by node, gives each candidate what it
// gets alone.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "combination/batch_expression.h"
#include "combination/candidate_expression.h"
#include "combination/candidate_space.h"
#include "combination/condition_lowering.h"
#include "combination/indicator_features.h"
#include "combination_fixture.h"
#include "formula/functions_combine.h"
#include "formula/functions_draw_filter.h"
#include "formula/identifier_table.h"
#include "formula/tmycompiler.h"

namespace {

using bytes = std::array<uint8_t, 8>;

class condition_lowering_test : public combination_fixture {
protected:
    void SetUp() override {
        combination_fixture::SetUp();
        register_combine_functions();
        register_draw_filter_functions();
    }

    struct lowered_formula {
        std::string text;
        tnode_cell tree;
        int32_t root = -1;
    };

    // Compiles the formulas over the history and lowers them into one pool.
    std::vector<lowered_formula> lower_all(const std::vector<std::string>& formulas, int low, int high) {
        master = std::make_unique<candidate_context>(work_set, work_main_count);
        tester_context = std::make_unique<candidate_context>(work_set, work_main_count);
        master->put_newest_draw();
        std::vector<lowered_formula> out;
        for (const std::string& f : formulas) {
            lowered_formula l;
            l.text = f;
            {
                const scoped_work_set use(master->draws());
                master->draws().set_rec_no(master->placeholder_row());
                l.tree = formula_compiler.compile(f);
            }
            EXPECT_TRUE(l.tree) << f;
            out.push_back(std::move(l));
        }
        condition_lowering lowering(pool, *master, low, high);
        for (lowered_formula& l : out)
            if (l.tree) l.root = lowering.lower(*l.tree);
        return out;
    }

    // The formula's value (or that it raised) against the lowered one's, on every `stride`-th
    // candidate of the space. Returns the number of candidates compared.
    int64_t compare(const std::vector<lowered_formula>& formulas, const candidate_space& space, int stride) {
        expression_evaluator eval(pool, *tester_context);
        int64_t i = 0, compared = 0;
        visit_candidates(space, [&](const bytes& c) {
            if (i++ % stride != 0) return true;
            ++compared;
            for (const lowered_formula& l : formulas) {
                if (!l.tree) continue;
                std::optional<int32_t> expected, got;
                try {
                    tester_context->put(c);
                    expected = tester_context->value_of(l.tree);
                } catch (const orvanta_error&) {
                }
                try {
                    eval.start(c);
                    got = eval.eval(l.root);
                } catch (const orvanta_error&) {
                }
                if (expected != got) {
                    ADD_FAILURE() << l.text << " at " << int(c[1]) << " " << int(c[2]) << " " << int(c[3]) << " "
                                  << int(c[4]) << " " << int(c[5]) << " " << int(c[6]) << ": "
                                  << (expected ? std::to_string(*expected) : "error") << " vs "
                                  << (got ? std::to_string(*got) : "error");
                    return false;
                }
            }
            return true;
        });
        return compared;
    }

    // The batch evaluator (columns down to max_depth) against the evaluator of one candidate, over
    // batches of 64 neighbours: the same value for every candidate the mask names, the others'
    // slots untouched, and a raise where any named candidate raises alone.
    void compare_batches(const std::vector<lowered_formula>& formulas, const candidate_space& space, int32_t max_depth,
                         int64_t limit) {
        expression_evaluator alone(pool, *tester_context);
        batch_evaluator batch(pool, *tester_context, max_depth);
        std::vector<bytes> run;
        const auto check = [&] {
            const uint64_t all = run.size() == 64 ? ~uint64_t{0} : (uint64_t{1} << run.size()) - 1;
            const uint64_t active = all & ~uint64_t{0x8421'0842'1084'2108};  // a few left out
            for (const lowered_formula& l : formulas) {
                if (!l.tree) continue;
                std::array<int32_t, 64> got;
                got.fill(-77);
                bool raised = false;
                batch.start(run.data(), static_cast<int>(run.size()));  // alone used the placeholder too
                try {
                    batch.eval(l.root, active, got.data());
                } catch (const orvanta_error&) {
                    raised = true;
                }
                bool any_raises = false;
                for (std::size_t i = 0; i < run.size(); ++i) {
                    const bool on = ((active >> i) & 1u) != 0;
                    std::optional<int32_t> expected;
                    try {
                        alone.start(run[i]);
                        expected = alone.eval(l.root);
                    } catch (const orvanta_error&) {
                        any_raises = any_raises || on;
                    }
                    if (raised || !on) {
                        if (!raised) {
                            ASSERT_EQ(got[i], -77) << l.text;
                        }
                        continue;
                    }
                    ASSERT_EQ(got[i], expected.value_or(-78))
                        << l.text << " at " << int(run[i][1]) << " .. " << int(run[i][6]);
                }
                ASSERT_EQ(raised, any_raises) << l.text;
            }
            run.clear();
        };
        int64_t seen = 0;
        visit_candidates(space, [&](const bytes& c) {
            run.push_back(c);
            if (run.size() == 64) check();
            return ++seen < limit && !HasFatalFailure();
        });
        if (!run.empty() && !HasFatalFailure()) check();
    }

    static std::vector<std::string> mixed_formulas() {
        return {
            "zf(z_hz)",
            "ylz(z_hz%10)",
            "ylz(z_kd)",
            "ylz_limit(z_kd,20)",
            "ylz_limit(z_ac,0)",
            "ref(z_hz,1)+z_kd",
            "abs(z_hz-ref(z_hz,2))",
            "ref(z_hz,0)",
            "sum(z_hz,10)",
            "count(z_hz>100,20)",
            "ma(z_hz,5)",
            "sum(z_jsgs,0)",
            "combine_cond(in(z_hz%10,1,3,5),in(z_kd,20,21,22,23),in(z_num1,1,2,3),in(z_ac,7,8),in(z_ylhz,20,30,40),1,"
            "3)",
            "if(z_hz>100,z_kd,z_ac)",
            "max(z_num1,z_num2)-3>z_kd%10",
            "min(z_num6,30)+aver(z_num1,z_num2)",
            "range(z_hz,90,110)",
            "e_fq(0,3,1)",
            "e_fq(0,3,3)",
            "e_ys(1,3,0)",
            "e_selffq(0,5,15)",
            "e_hmzh(0,1,2,3,4,5)",
            "z_hz/(z_num1-1)",            // divides by zero when 1 comes first
            "z_hz*100000000",             // overflows
            "mid(z_num1,z_num2,z_num3)",  // left to the formula
            "z_hw+z_cmgs*10+z_ylhz",
            "in(z_hz,100,101,102)#in(z_jsgs,3)",
            "zqs-3000",
        };
    }

    // Every identifier the filter claims to know.
    static std::vector<std::string> claimed_identifiers() {
        std::vector<std::string> out;
        for (const formula_identifier& id : formula_identifiers())
            if (feature_of(id.fn) != candidate_feature::none) out.emplace_back(id.name);
        return out;
    }

    expression_pool pool;
    std::unique_ptr<candidate_context> master;
    std::unique_ptr<candidate_context> tester_context;
};

TEST_F(condition_lowering_test, every_claimed_indicator_is_the_indicator_on_every_seventh_6_of_33_candidate) {
    use_ssq();
    const std::vector<std::string> ids = claimed_identifiers();
    ASSERT_GT(ids.size(), 60u);
    const auto formulas = lower_all(ids, 1, 33);
    for (const lowered_formula& l : formulas) {
        const cexpr_kind kind = pool.nodes[static_cast<std::size_t>(l.root)].kind;
        EXPECT_NE(kind, cexpr_kind::general) << l.text;
        EXPECT_NE(kind, cexpr_kind::indicator) << l.text;  // learnt, not called
    }
    EXPECT_EQ(compare(formulas, candidate_space{true, 6, 1, 33}, 7), 158'224);
}

TEST_F(condition_lowering_test, claimed_indicators_hold_for_a_digit_game_too) {
    use_three_digits();
    const auto formulas = lower_all(claimed_identifiers(), 0, 9);
    EXPECT_EQ(compare(formulas, candidate_space{false, 3, 0, 9}, 1), 1'000);
}

TEST_F(condition_lowering_test, history_parts_are_looked_up_and_the_rest_is_the_formula) {
    use_ssq();
    const std::vector<std::string> formulas = mixed_formulas();
    const auto lowered = lower_all(formulas, 1, 33);
    EXPECT_GT(compare(lowered, candidate_space{true, 6, 1, 33}, 97), 11'000);
    // Only what the filter does not know stays the formula.
    for (const lowered_formula& l : lowered) {
        const bool general = pool.nodes[static_cast<std::size_t>(l.root)].kind == cexpr_kind::general;
        EXPECT_EQ(general, l.text.starts_with("mid(")) << l.text;
    }
}

TEST_F(condition_lowering_test, a_batch_gives_each_candidate_what_it_gets_alone) {
    use_ssq();
    std::vector<std::string> formulas = mixed_formulas();
    for (const char* f : {"z_hz", "z_jsgs*2+z_kd", "if(z_ac>6,if(z_kd>25,max(z_hz,120),aver(z_num1,z_num6)),z_num3)"})
        formulas.emplace_back(f);
    const auto lowered = lower_all(formulas, 1, 33);
    pool.make_lanes(6);  // the sums side by side, as a run puts them
    ASSERT_GT(pool.lanes.count, 0);
    // Columns deep enough for every formula, and so shallow that most of it goes one by one.
    for (int32_t depth : {64, 2}) {
        SCOPED_TRACE(depth);
        compare_batches(lowered, candidate_space{true, 6, 1, 33}, depth, 6'000);
        compare_batches(lowered, candidate_space{true, 6, 20, 33}, depth, 4'000);  // several positions change
    }
}

TEST_F(condition_lowering_test, an_indicator_left_to_the_draw_gives_each_candidate_its_own_value_once_read) {
    use_ssq();
    // z_maxlh stays an indicator on the placeholder; each candidate's value of it is kept and read
    // again by every node and condition on it, so a value kept for the wrong candidate shows here.
    const std::vector<std::string> formulas = {
        "z_maxlh",
        "zf(z_maxlh)",
        "z_maxlh*10+z_maxlh",
        "if(z_maxlh>1,z_maxlh,z_hz)",
        "combine_cond(in(z_maxlh,1),in(z_maxlh,2,3),in(z_kd,20,21,22),0,1)",
        "ylz(z_maxlh)+z_maxlh",
        "mid(z_num1,z_maxlh,z_num3)",
    };
    const auto lowered = lower_all(formulas, 1, 33);
    pool.make_lanes(6);
    const indicator_slots slots(pool);
    ASSERT_EQ(slots.count, 1);  // one indicator, however many nodes call it
    // Every formula in turn on one candidate, the candidate started once.
    expression_evaluator alone(pool, *tester_context);
    int64_t seen = 0, compared = 0;
    visit_candidates(candidate_space{true, 6, 1, 33}, [&](const bytes& c) {
        if (seen++ % 11 != 0) return true;
        ++compared;
        alone.start(c);
        for (const lowered_formula& l : lowered) {
            tester_context->put(c);
            const int32_t expected = tester_context->value_of(l.tree);
            EXPECT_EQ(alone.eval(l.root), expected) << l.text << " at " << int(c[1]) << " .. " << int(c[6]);
        }
        return !HasFailure();
    });
    EXPECT_EQ(compared, 100'688);
    for (int32_t depth : {64, 2}) {
        SCOPED_TRACE(depth);
        compare_batches(lowered, candidate_space{true, 6, 1, 33}, depth, 3'000);
        compare_batches(lowered, candidate_space{true, 6, 20, 33}, depth, 3'000);
    }
}

}  // namespace
