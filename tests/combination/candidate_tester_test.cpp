// The candidate tester: conditions compiled once over a run's own copy of the working draws, the
// candidate as the draw after the history, the canonical numbering, the compile messages, and the
// same counts on one thread and on eight.
#include <algorithm>
#include <array>
#include <utility>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "combination/candidate_context.h"
#include "combination/candidate_runs.h"
#include "combination/compiled_conditions.h"
#include "combination/filter_plan.h"
#include "combination/filter_run.h"
#include "combination_fixture.h"

namespace {

using bytes = std::array<uint8_t, 8>;

// Checks that conditions compiled once give the right verdict for a candidate, whether they are
// asked one at a time or counted by worker threads. A test picks a history, fills the global
// condition lists, builds the context from work_set and then compiles against that context, so the
// order matters. From there a candidate is put into the context and evalzh answers by condition
// number: 0 refuses, -1 passes. The later tests use these single verdicts as the reference for the
// threaded counts and the whole filter run.
class candidate_tester : public combination_fixture {
protected:
    // Reads the global lists as they stand at the call, so conditions must be appended first. The
    // context is dereferenced here, so make_context has to come before it.
    compile_result compile(std::vector<advanced_source> advanced = {}) {
        return compile_conditions(regular_indicator_conds, custom_indicator_conds, number_group_conds, tail_group_conds,
                                  advanced, *context);
    }
    // The candidate stays in the context after the call, so a later evalzh or value_of without a
    // new put still judges the same numbers.
    int32_t test(const compiled_conditions& set, int32_t n, const bytes& candidate) {
        context->put(candidate);
        return evalzh(set, n, *context);
    }
    // Takes the history and the count of main numbers as they are now. After a switch to another
    // game it must be called again, before compiling.
    void make_context() { context = std::make_unique<candidate_context>(work_set, work_main_count); }
    // The bets a plain run over the whole space keeps (no box ticked).
    int64_t run_count(const compiled_conditions& set, const candidate_space& space, int threads) {
        // The run is handed work_set itself and not the fixture's context, so its result does not
        // depend on the candidate last put there.
        filter_request request;
        request.space = space;
        request.options.optional_flags.fill(-1);
        request.threads = threads;
        job_control control;
        return run_filter(request, set, work_set, control).count;
    }

    std::unique_ptr<candidate_context> context;
};

TEST_F(candidate_tester, the_candidate_is_the_draw_after_the_history) {
    use_ssq();
    custom_indicator_conds.append(indicator("z_hz", {21}));
    custom_indicator_conds.append(indicator("zf(z_hz)", {}));
    custom_indicator_conds.append(indicator("f_num1", {0}));
    make_context();
    const compile_result r = compile();
    ASSERT_TRUE(r.set) << r.error;
    // The first byte is the count of numbers and the numbers follow: 1+2+3+4+5+6 = 21 passes,
    // while the next candidate sums to 22 and is refused.
    EXPECT_EQ(test(*r.set, 1, {6, 1, 2, 3, 4, 5, 6}), -1);
    EXPECT_EQ(test(*r.set, 1, {6, 1, 2, 3, 4, 5, 7}), 0);
    // zf looks one draw back: from the candidate to the newest real draw.
    const tdm_record& newest = work_set.row(work_set.record_count());
    int32_t newest_sum = 0;
    for (int p = 1; p <= 6; ++p) newest_sum += newest.fields[static_cast<std::size_t>(p)];
    context->put({6, 1, 2, 3, 4, 5, 6});
    // indicator() counts from 0 while evalzh counts from 1, so indicator(1) and condition 2 are
    // the same formula.
    EXPECT_EQ(context->value_of(r.set->indicator(1).tree), std::abs(21 - newest_sum));
    EXPECT_EQ(evalzh(*r.set, 2, *context), -1);  // no values: every candidate passes
    // The placeholder holds nothing beyond the candidate's numbers.
    EXPECT_EQ(evalzh(*r.set, 3, *context), -1);
    // Putting a candidate fills in the numbers but leaves the placeholder's own issue in field 0.
    EXPECT_EQ(context->draws().row(context->placeholder_row()).fields[0], 2111111110);
    // Compiling and testing read the history in place: the context still shares its snapshot.
    EXPECT_TRUE(context->draws().reads_snapshot());
}

TEST_F(candidate_tester, numbers_the_conditions_through_every_list_in_order) {
    use_ssq();
    regular_indicator_conds.append(indicator("z_num1", {1}));
    custom_indicator_conds.append(indicator("z_num6", {6}));
    number_group_conds.append(group({7}, {1}));
    tail_group_conds.append(group({3}, {2}));
    make_context();
    // One condition sits in each list, so the numbers show the order: regular 1, custom 2, number
    // group 3, tail group 4, advanced 5.
    const compile_result r = compile({{4, "定位匹配", "z_num2=2", "第二位是2", 0}});
    ASSERT_TRUE(r.set) << r.error;
    EXPECT_EQ(r.set->counts().total(), 5);
    const bytes ones{6, 1, 2, 3, 4, 5, 6};        // passes 1, 2, 5; no 7; one tail 3
    // The 7 is hit once, as condition 3 asks, and 13 and 23 give the two tails of 3 that condition
    // 4 asks. The first, second and last numbers are 2, 7 and 31, so conditions 1, 5 and 2 refuse.
    const bytes others{6, 2, 7, 13, 23, 30, 31};  // passes 3 and 4 only
    // The pairs hold the verdicts for ones and others. Numbers 6 and 0 lie outside 1..5 and refuse
    // nothing.
    const std::vector<std::pair<int32_t, std::array<int32_t, 2>>> expected = {
        {1, {-1, 0}}, {2, {-1, 0}}, {3, {0, -1}}, {4, {0, -1}}, {5, {-1, 0}}, {6, {-1, -1}}, {0, {-1, -1}}};
    for (const auto& [n, verdicts] : expected) {
        EXPECT_EQ(test(*r.set, n, ones), verdicts[0]) << "condition " << n;
        EXPECT_EQ(test(*r.set, n, others), verdicts[1]) << "condition " << n;
    }
}

TEST_F(candidate_tester, a_formula_that_does_not_compile_names_its_condition) {
    use_ssq();
    make_context();
    // set_up fills the global lists, while advanced rows go straight to compile, so a case can
    // fail through either path.
    struct failing {
        const char* what;
        std::function<void()> set_up;
        std::vector<advanced_source> advanced;
        const char* message;
    };
    const std::vector<failing> cases = {
        {"regular",
         [] { regular_indicator_conds.append(indicator("z_hz>", {})); },
         {},
         "选中的第1条指标你无权限使用，或者指标有误,请修正好"},
        {"custom",
         [] {
             // The valid first formula shows that the message counts positions within the custom
             // list: the second entry is the one named.
             custom_indicator_conds.append(indicator("z_hz", {}));
             custom_indicator_conds.append(indicator("no_such_code", {}));
             // clang-format off
         }, {}, "第2条自定义指标有误,请修正好"},
        {"a number no 32-bit integer holds", [] { custom_indicator_conds.append(indicator("z_hz>99999999999", {})); },
         {}, "第1条自定义指标有误,请修正好"},
        {"empty advanced row", [] {}, {{0, "和值", "z_hz>100", "", 0}, {2, "定位匹配", "", "", 0}},
         // clang-format on
         "第3个高级条件<定位匹配>条件设置有误或者条件为空,请修正好再过滤！"},
    };
    for (const failing& c : cases) {
        SCOPED_TRACE(c.what);
        // Conditions from the case before would otherwise stay in the global lists, and a broken
        // one among them could be reported in place of the one under test.
        empty_lists();
        c.set_up();
        const compile_result r = compile(c.advanced);
        EXPECT_FALSE(r.set);
        // In the advanced case the broken row carries index 2 and is named as the third, although
        // it is the second row passed: the message uses the row's index plus one.
        EXPECT_EQ(r.error, c.message);
    }
}

TEST_F(candidate_tester, testing_leaves_work_set_as_it_was) {
    use_ssq();
    work_set.append();  // the forecast row stays where it is; the candidate comes after it
    work_set.set_field(0, forecast_issue);
    // Gives the forecast row the main numbers 1..6 and the extra number 7, so its main sum is 21,
    // equal to that of the candidate tested below.
    for (int p = 1; p <= 7; ++p) work_set.set_field(p, p);
    work_set.post();
    // Parks the cursor away from both ends, so that a run which moved it would show in the rec_no
    // check.
    work_set.set_rec_no(100);
    const int32_t rows = work_set.record_count();
    custom_indicator_conds.append(indicator("zf(z_hz)", {0, 1, 2}));
    custom_indicator_conds.append(indicator("z_ylhz", {}));  // walks back over the history
    make_context();
    const compile_result r = compile();
    ASSERT_TRUE(r.set) << r.error;
    EXPECT_EQ(context->placeholder_row(), rows + 1);
    context->put({6, 1, 2, 3, 4, 5, 6});
    EXPECT_EQ(context->value_of(r.set->indicator(0).tree), 0);  // 1..6 after the forecast row 1..6
    const candidate_space ssq{true, 6, 1, 33};
    // The count itself is of no interest, so any result from 0 up will do. The call is there to
    // let four threads walk the history before work_set is examined.
    EXPECT_GT(count_refused(*r.set, 2, ssq, work_set, 4), -1);
    EXPECT_EQ(work_set.record_count(), rows);
    EXPECT_EQ(work_set.rec_no(), 100);
    EXPECT_EQ(work_set.row(rows).fields[0], forecast_issue);
    // Compares addresses, because a copy left active would hold the same rows and pass a
    // comparison of contents.
    EXPECT_EQ(&active_work_set(), &work_set);
}

TEST_F(candidate_tester, enumerates_every_candidate_of_the_type) {
    use_three_digits();
    number_group_conds.append(group({1}, {}));  // no hit counts: refuses every candidate
    make_context();
    compile_result r = compile();
    ASSERT_TRUE(r.set);
    // In a digit game order counts and digits may repeat, so three places over 0..9 give 10 * 10 *
    // 10 = 1000 candidates.
    EXPECT_EQ(count_refused(*r.set, 1, candidate_space{false, 3, 0, 9}, work_set, 1), 1000);

    use_ssq();
    empty_lists();
    number_group_conds.append(group({1}, {}));
    custom_indicator_conds.append(indicator("z_hz", {21}));  // only 01 02 03 04 05 06 sums to 21
    // The old context was built over the three-digit history, so the new game needs its own before
    // anything is compiled against it.
    make_context();
    r = compile();
    ASSERT_TRUE(r.set);
    const candidate_space ssq{true, 6, 1, 33};
    // Custom indicators are numbered before number groups, so the group that refuses everything is
    // condition 2. Choosing 6 of 33 without order gives 1,107,568 candidates.
    EXPECT_EQ(count_refused(*r.set, 2, ssq, work_set, 8), 1'107'568);
    // One candidate fewer than the whole space, since a single one has the sum 21.
    EXPECT_EQ(count_refused(*r.set, 1, ssq, work_set, 8), 1'107'567);
}

TEST_F(candidate_tester, one_thread_and_eight_give_the_same_counts_as_testing_one_by_one) {
    use_ssq();
    custom_indicator_conds.append(indicator("zf(z_hz)", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    custom_indicator_conds.append(indicator("z_ylhz%7", {2, 5}));
    tail_group_conds.append(group({1, 2}, {0, 3}));
    make_context();
    const compile_result r = compile();
    ASSERT_TRUE(r.set) << r.error;
    // Choosing 5 of 18 gives 8568 candidates, few enough to test singly for each of the three
    // conditions.
    const candidate_space space{true, 5, 1, 18};
    for (int32_t n = 1; n <= 3; ++n) {
        int64_t by_hand = 0;
        visit_candidates(space, [&](const bytes& c) {
            by_hand += test(*r.set, n, c) == 0 ? 1 : 0;
            return true;
        });
        // Without a refusal the comparisons below would be between zeros and would prove nothing.
        EXPECT_GT(by_hand, 0) << n;
        EXPECT_EQ(count_refused(*r.set, n, space, work_set, 1), by_hand) << n;
        EXPECT_EQ(count_refused(*r.set, n, space, work_set, 8), by_hand) << n;
    }
}

// 滤除详单 counts a batch of neighbours per condition; counted candidate by candidate, condition by
// condition, each count must be the same. A random mix of 30: sums and shapes, formulas on the
// placeholder draw, history look-ups, number and tail groups.
void counts_of_a_random_mix_match_one_by_one(const candidate_space& space, int high_number, unsigned seed) {
    // The standard fixes this engine's sequence for a given seed, so a failing mix comes back
    // unchanged on the next run.
    std::mt19937 random(seed);
    // Gives 0..below-1 straight from the engine. A standard distribution could turn the same
    // sequence into other numbers on another library.
    const auto pick = [&](int below) { return static_cast<int>(random() % static_cast<unsigned>(below)); };
    const std::vector<std::string> formulas = {"z_hz",
                                               "z_kd",
                                               "z_jsgs",
                                               "z_dsgs",
                                               "z_num1",
                                               "z_hz%7",
                                               "zf(z_hz)",
                                               "ylz(z_hz%10)",
                                               "wh(z_num1)",
                                               "dx(z_hz)",
                                               "z_ac",
                                               "abs(z_num1-z_num2)",
                                               "max(z_num1,z_num2)",
                                               "if(z_hz>15,z_kd,z_jsgs)",
                                               "ref(z_hz,1)+z_kd",
                                               "count(z_hz>12,5)",
                                               "z_ylhz%9",
                                               "combine_cond(in(z_hz%10,0,1,2,3),in(z_kd,5,6,7,8,9),z_num1<4,0,1)"};
    for (int c = 0; c < 30; ++c) {
        // Kinds 0 to 6 make indicator conditions, 7 and 8 number groups and 9 a tail group,
        // roughly seven, two and one in ten.
        const int kind = pick(10);
        if (kind < 7) {
            std::vector<int32_t> values;
            const int from = pick(30);
            // The bound is drawn anew at each step but is at least from + 1, so the list is never
            // empty and holds at most 25 consecutive values.
            for (int v = from; v < from + 1 + pick(25); ++v) values.push_back(v);
            custom_indicator_conds.append(
                indicator(formulas[static_cast<std::size_t>(pick(static_cast<int>(formulas.size())))], values));
        } else {
            std::vector<uint8_t> numbers;
            // Numbers may repeat, and 0 can turn up even where the game starts at 1, so the groups
            // also cover members that no candidate can hit.
            for (int i = 0; i < 1 + pick(6); ++i) numbers.push_back(static_cast<uint8_t>(pick(high_number + 1)));
            std::vector<int32_t> hits = {pick(3), pick(4)};
            if (kind == 9)
                tail_group_conds.append(group(numbers, hits, pick(2) == 0));
            else
                number_group_conds.append(group(numbers, hits));
        }
    }
    candidate_context context(work_set, space.k);
    const compile_result r = compile_conditions(regular_indicator_conds, custom_indicator_conds, number_group_conds,
                                                tail_group_conds, {}, context);
    ASSERT_TRUE(r.set) << r.error;
    // The mix splits differently between the lists, but numbering runs through them without a gap,
    // so 1..30 covers all the conditions.
    std::vector<int32_t> all(30);
    std::iota(all.begin(), all.end(), 1);
    std::vector<int64_t> one_by_one(30, 0);
    candidate_context master(work_set, space.k, drawn_rows(work_set));
    const filter_plan plan(*r.set, master, space.low, space.high, space.combination_game);
    t_s_dm own;
    master.draws().copy_rows_to(own);
    // The context borrows own instead of taking it over, so own has to be declared first and
    // outlive it.
    candidate_context at(own, space.k, candidate_context::borrow);
    filter_plan::tester test(plan, at);
    visit_candidates(space, [&](const bytes& c) {
        // The candidate must be taken before holds is asked, since holds receives nothing but the
        // condition number.
        test.take(c, true);
        for (int32_t n = 1; n <= 30; ++n) one_by_one[static_cast<std::size_t>(n - 1)] += test.holds(n) ? 0 : 1;
        return true;
    });
    EXPECT_EQ(count_refused_each(*r.set, all, space, work_set, 1), one_by_one);
    EXPECT_EQ(count_refused_each(*r.set, all, space, work_set, 8), one_by_one);
}

TEST_F(candidate_tester, batched_removal_counts_of_a_random_mix_match_one_by_one) {
    // The last formula of the mix calls combine_cond, which this registers. Without it the formula
    // would have no function to compile to.
    ready_advanced_functions();
    use_ssq();
    counts_of_a_random_mix_match_one_by_one(candidate_space{true, 6, 1, 33}, 33, 7);
    // The helper appends 30 conditions and checks numbers 1..30, so leftovers from the first game
    // would push some of the new ones out of reach.
    empty_lists();
    use_history("pls.txt", 5, 0, 0, 9);
    set_type("排列五", false, "", "");
    counts_of_a_random_mix_match_one_by_one(candidate_space{false, 5, 0, 9}, 9, 8);
}

// Conditions on one indicator that the filter evaluates on the placeholder draw read its value
// once per candidate; each still judges by its own values, in the counts and in the run.
TEST_F(candidate_tester, conditions_sharing_an_evaluated_indicator_each_judge_by_their_values) {
    use_ssq();
    // Three conditions share z_aver and two share z_maxlh, with overlapping lists. A candidate
    // passes them all when z_aver is 8 or 9 and z_maxlh is 2, so judging by a neighbour's list
    // would change the counts.
    const std::pair<const char*, std::vector<int32_t>> conditions[] = {
        {"z_aver", {5, 6, 7, 8, 9, 10}},
        {"z_maxlh", {1, 2}},
        {"z_aver", {8, 9, 10, 11, 12, 13, 14}},
        {"z_kd", {}},  // every value: refuses nothing
        {"z_maxlh", {2, 3}},
        {"z_aver", {3, 4, 5, 6, 8, 9, 12, 13}},
    };
    for (const auto& [formula, values] : conditions) custom_indicator_conds.append(indicator(formula, values));
    make_context();
    const compile_result r = compile();
    ASSERT_TRUE(r.set) << r.error;
    const candidate_space space{true, 6, 1, 20};
    const filter_plan plan(*r.set, *context, space.low, space.high, space.combination_game);
    // If the plan lowered more of these indicators, the counts could agree without the shared
    // reading on the placeholder draw being exercised.
    ASSERT_LE(plan.lowered_count(), 1) << "the test needs indicators evaluated on the placeholder draw";

    std::vector<int64_t> one_by_one(std::size(conditions), 0);
    int64_t passing = 0;
    visit_candidates(space, [&](const bytes& c) {
        bool all = true;
        for (int32_t n = 1; n <= static_cast<int32_t>(std::size(conditions)); ++n) {
            const bool holds = test(*r.set, n, c) != 0;
            one_by_one[static_cast<std::size_t>(n - 1)] += holds ? 0 : 1;
            all = all && holds;
        }
        passing += all ? 1 : 0;
        return true;
    });
    EXPECT_GT(passing, 0);
    // Looks at the first three counts and leaves out the last three, among them the z_kd
    // condition, whose count is zero by design.
    EXPECT_GT(*std::min_element(one_by_one.begin(), one_by_one.end() - 3), 0);
    std::vector<int32_t> numbers(std::size(conditions));
    std::iota(numbers.begin(), numbers.end(), 1);
    for (const int threads : {1, 8}) {
        SCOPED_TRACE(threads);
        // The counts come back in the order of the numbers asked for, so the two vectors can be
        // compared as a whole.
        EXPECT_EQ(count_refused_each(*r.set, numbers, space, work_set, threads), one_by_one);
        EXPECT_EQ(run_count(*r.set, space, threads), passing);
    }
}

TEST_F(candidate_tester, an_error_on_a_worker_reaches_the_caller) {
    use_ssq();
    custom_indicator_conds.append(indicator("z_hz/(z_num1-1)", {}));  // divides by zero when 1 is drawn first
    make_context();
    const compile_result r = compile();
    ASSERT_TRUE(r.set) << r.error;
    EXPECT_THROW(count_refused(*r.set, 1, candidate_space{true, 6, 1, 33}, work_set, 8), division_error);
    // The error must not leave a worker's draws active on the calling thread, or later formulas
    // there would read the wrong history.
    EXPECT_EQ(&active_work_set(), &work_set);
}

}  // namespace

namespace {

// A formula that raises only for candidates an earlier condition refuses: testing one by one never
// reaches it for them, and neither may the run, which tests its candidates in batches.
TEST_F(candidate_tester, a_formula_raising_only_behind_a_refusing_condition_raises_nothing) {
    use_ssq();
    // The list becomes 2..33, so the first condition refuses exactly the candidates that start
    // with 1.
    std::vector<int32_t> second_or_later(32);
    std::iota(second_or_later.begin(), second_or_later.end(), 2);
    // Covers 0..399. The largest quotient here comes from 2, 12, 13, 14, 15, 16, which gives 72 /
    // 1, so the upper end cuts nothing off.
    std::vector<int32_t> any_quotient(400);
    std::iota(any_quotient.begin(), any_quotient.end(), 0);
    // This one must be appended first: its lower number is what puts it ahead of the division.
    custom_indicator_conds.append(indicator("z_num1", second_or_later));
    custom_indicator_conds.append(indicator("z_hz/(z_num1-1)", any_quotient));  // divides by zero when 1 leads
    make_context();
    const compile_result r = compile();
    ASSERT_TRUE(r.set) << r.error;
    const candidate_space space{true, 6, 1, 16};
    int64_t passing = 0;
    visit_candidates(space, [&](const bytes& c) {
        // The && stops at a refusal by condition 1, so the division is not evaluated for a
        // candidate that starts with 1.
        passing += test(*r.set, 1, c) != 0 && test(*r.set, 2, c) != 0 ? 1 : 0;
        return true;
    });
    ASSERT_GT(passing, 0);
    for (const int threads : {1, 8}) {
        SCOPED_TRACE(threads);
        // A division error from the batch would escape run_count and fail the test before any
        // comparison.
        EXPECT_EQ(run_count(*r.set, space, threads), passing);
    }
}

}  // namespace
