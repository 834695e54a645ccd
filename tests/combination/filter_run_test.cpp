// The filtering run behind 常规过滤, 继续过滤 and 过滤后机选 on the real 双色球 history: counts that
// combinatorics predicts, the tolerance and its total range, the optional and fixed numbers, the
// three boxes, 继续过滤 over the bet list, the random pick, the same bets on one worker and on
// eight, the same bets as the formulas give candidate by candidate, and a cancelled or failing run
// that leaves the bets as they were.
#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "combination/draw_shapes.h"
#include "combination/filter_run.h"
#include "shell/desktop.h"
#include "combination/zh_filter.h"
#include "combination/zh_model.h"
#include "combination_fixture.h"
#include "store/draw_tables.h"
#include "formula/functions_combine.h"
#include "formula/functions_draw_filter.h"
#include "support/store/scoped_registration.h"

namespace {

using run_step = std::function<filter_outcome(const filter_request&)>;

// The tests press the model's buttons or call run_filter directly. Either way the conditions come
// from process-wide lists and the draws from work_set, and the button runs leave their bets in
// combo_list and combo_count.
class filter_run_test : public combination_fixture {
protected:
    void SetUp() override {
        combination_fixture::SetUp();
        use_ssq();
        model.FormCreate();
        model.FormShow();
        // Drops whatever opening the form may have reported, so that a test which compares all
        // messages sees only its own.
        messages.clear();
    }

    // The listed conditions compiled over the working draws, as a run takes them.
    compile_result compile_listed() {
        // This context serves the compilation and ends with the function. The run gets work_set
        // itself, and a test that evaluates formulas makes a context of its own.
        candidate_context at(work_set, 6);
        return compile_conditions(regular_indicator_conds, custom_indicator_conds, number_group_conds, tail_group_conds,
                                  {}, at);
    }

    // 常规过滤 (or 继续过滤): the bets it leaves.
    int32_t filter(zh_filter_start start = zh_filter_start::all_candidates) {
        if (start == zh_filter_start::all_candidates)
            model.b_filterClick();
        else
            model.b_contfilterClick();
        // A run that is refused, fails or is cancelled does not touch combo_count, so the number
        // returned is then that of the earlier bets.
        return combo_count;
    }
    // A copy, because the next run replaces the list; the rows count from 1.
    std::vector<std::array<uint8_t, 8>> bets() const {
        std::vector<std::array<uint8_t, 8>> out;
        for (int32_t r = 1; r <= combo_count; ++r) out.push_back(combo_list[r].bytes);
        return out;
    }
    // Ticks the range box and leaves it ticked for the later runs of the same test. The bounds are
    // texts, as a user would type them.
    void tolerate(int32_t from, int32_t to) {
        model.controls().cb_rcnumlimit = true;
        model.controls().combo_rcnum_from = std::to_string(from);
        model.controls().combo_rcnum_to = std::to_string(to);
    }

    zh_model model;
    // While the fixture lives, the filtering step of the model is run_filter_step, so a button
    // press goes through the real run.
    scoped_slot<run_step> step{zh_model::steps().filter_run, run_filter_step};
};

// C(33,6), the number of ways to choose 6 of 33.
constexpr int32_t all_6_of_33 = 1'107'568;

// Both ends are included.
std::vector<int32_t> values_from(int32_t from, int32_t to) {
    std::vector<int32_t> v;
    for (int32_t i = from; i <= to; ++i) v.push_back(i);
    return v;
}

// Every candidate of the space by the formulas, condition by condition in canonical order, the
// tolerance counted as the run counts it: the bets a run must leave.
std::vector<std::array<uint8_t, 8>> bets_by_formulas(const compiled_conditions& set, candidate_context& at,
                                                     const candidate_space& space, const filter_options& o) {
    const compiled_conditions::sizes& s = set.counts();
    // Holds the tolerance of condition n at index n - 1, in the order in which evalzh numbers
    // them, so the lists need not be searched for each candidate.
    std::vector<bool> tolerated;
    for (int32_t n = 1; n <= s.total(); ++n) {
        int32_t i = 0;
        // kind_of gives the kind of condition n and, in i, its place within that kind. Custom
        // indicators sit behind the regular ones and tail groups behind the number groups, hence
        // the offsets.
        switch (set.kind_of(n, i)) {
        case compiled_conditions::kind::regular: tolerated.push_back(set.indicator(i).tolerance != 0); break;
        case compiled_conditions::kind::custom: tolerated.push_back(set.indicator(s.regular + i).tolerance != 0); break;
        case compiled_conditions::kind::number_group: tolerated.push_back(set.group(i).tolerance() != 0); break;
        case compiled_conditions::kind::tail_group:
            tolerated.push_back(set.group(s.groups + i).tolerance() != 0);
            break;
        // Other kinds carry no tolerance here, so one failure of theirs refuses the candidate.
        default: tolerated.push_back(false);
        }
    }
    std::vector<std::array<uint8_t, 8>> out;
    visit_candidates(space, [&](const std::array<uint8_t, 8>& c) {
        // The formulas read their numbers from the context, so the candidate has to be put there
        // before any evalzh.
        at.put(c);
        int32_t failures = 0;
        bool pass = true;
        for (int32_t n = 1; n <= s.total() && pass; ++n) {
            if (evalzh(set, n, at) != 0) continue;
            // The order of the terms matters: only a tolerated failure under a ticked range is
            // counted, and the loop ends as soon as the count passes the upper bound. With an
            // upper bound of 1 the first failure is let through and the second refuses.
            pass = tolerated[static_cast<std::size_t>(n - 1)] && o.tolerance_range && ++failures <= o.tolerance_to;
        }
        // The lower bound can be judged only when all conditions have been tried. With a range of
        // 1 to 2, a candidate without any failure is refused here.
        if (pass && (!o.tolerance_range || failures >= o.tolerance_from)) {
            std::array<uint8_t, 8> row{};
            // A candidate has its numbers at 1 to k, a bet row at 0 to k - 1. The rest of the row
            // stays zero, so whole rows can be compared.
            std::copy_n(c.begin() + 1, space.k, row.begin());
            out.push_back(row);
        }
        return true;
    });
    return out;
}

TEST_F(filter_run_test, a_number_group_leaves_what_combinatorics_predicts) {
    // Two of 1..7 and four of the 26 others: C(7,2) x C(26,4).
    number_group_conds.append(group({1, 2, 3, 4, 5, 6, 7}, {2}));
    // C(7,2) = 21 and C(26,4) = 14950, together 313950.
    EXPECT_EQ(filter(), 21 * 14'950);
    EXPECT_EQ(model.controls().l_zhgl_tzresult, "投注结果：共313950注");
    // In keeping with pages of 10000 bets: 31 full ones and a last one with 3950.
    EXPECT_EQ(model.controls().l_zh_pageinfo, "第1页/ 32页");
    EXPECT_TRUE(model.controls().b_contfilter_enabled);
    EXPECT_EQ(model.compiled(), nullptr);  // the formulas are freed
    const auto list = bets();
    EXPECT_TRUE(std::is_sorted(list.begin(), list.end()));  // ascending, numbers ascending in each
    // The two smallest numbers of the group followed by the four smallest outside it; the two
    // spare bytes are zero.
    EXPECT_EQ(list.front(), (std::array<uint8_t, 8>{1, 2, 8, 9, 10, 11, 0, 0}));

    // Nothing ticked and nothing listed: every candidate.
    number_group_conds.count = 0;
    EXPECT_EQ(filter(), all_6_of_33);
}

TEST_F(filter_run_test, each_tolerated_failure_counts_and_the_total_range_decides) {
    // A: holds a number of 1..7; B: holds a number of 8..14 (both groups want no hit).
    const int32_t neither = 27'132;       // C(19,6)
    // C(26,6) = 230230 candidates avoid one given group, so this is 1107568 - 460460 + 27132. The
    // counts of none, exactly one and both add up to all candidates.
    const int32_t both = 674'240;         // all - 2 x C(26,6) + C(19,6)
    const int32_t exactly_one = 406'196;  // 2 x (all - C(26,6)) - 2 x both
    number_group_conds.append(group({1, 2, 3, 4, 5, 6, 7}, {0}));
    number_group_conds.append(group({8, 9, 10, 11, 12, 13, 14}, {0}));
    EXPECT_EQ(filter(), neither);

    number_group_conds[1].tolerance = 1;
    number_group_conds[2].tolerance = 1;
    EXPECT_EQ(filter(), neither);  // without the range box a tolerated failure still refuses
    tolerate(0, 1);
    // At most one failure: the 27132 without any plus the 406196 with exactly one, which is the
    // same as all minus both.
    EXPECT_EQ(filter(), all_6_of_33 - both);
    tolerate(1, 1);
    // The lower bound of 1 also refuses the candidates that meet both conditions.
    EXPECT_EQ(filter(), exactly_one);
    // There are only two conditions to fail, so an upper bound of 3 refuses nobody.
    tolerate(0, 3);
    EXPECT_EQ(filter(), all_6_of_33);
    number_group_conds[2].tolerance = 0;  // B refuses on its own again
    tolerate(0, 1);
    // The failure of A is tolerated and within the range, so only B decides.
    EXPECT_EQ(filter(), 230'230);  // C(26,6): no number of 8..14

    tolerate(0, 1);
    model.controls().combo_rcnum_to = "x";
    // A count that no run of this test could leave, to show that the refused start did not write
    // to it.
    combo_count = 5;
    filter();
    EXPECT_EQ(combo_count, 5);  // a range that is no number starts nothing
    EXPECT_TRUE(messages.saw("“x”不是有效的整数"));
}

TEST_F(filter_run_test, optional_and_fixed_numbers_and_the_three_boxes) {
    // Clearing the flags of 11 to 33 leaves ten optional numbers.
    for (int n = 11; n <= 33; ++n) model.main_optional_flags()[static_cast<std::size_t>(n)] = 0;
    EXPECT_EQ(filter(), 210);  // C(10,6)
    model.main_fixed_flags()[1] = -1;
    model.main_fixed_flags()[2] = -1;
    // Two places are taken by the fixed 1 and 2, and the other four are chosen from the eight
    // optional numbers left.
    EXPECT_EQ(filter(), 70);  // C(8,4)

    // Brings back all 33 numbers and drops the fixed ones, without which the counts below would
    // not hold.
    model.resetallcond();
    model.controls().cb_notequaldist = true;  // 93 progressions of six in 1..33
    // A progression of six with step d can start at 33 - 5d places: 28 + 23 + 18 + 13 + 8 + 3 = 93
    // for the steps 1 to 6.
    EXPECT_EQ(filter(), all_6_of_33 - 93);
    model.controls().cb_notequaldist = false;

    // A set of sorted draws, because a combination drawn twice takes only one candidate away and
    // the order of drawing must not make it look like two.
    std::set<std::array<int32_t, 6>> drawn;
    for (int32_t r = 1; r <= work_set.record_count(); ++r) {
        std::array<int32_t, 6> d{};
        for (int p = 1; p <= 6; ++p) d[static_cast<std::size_t>(p - 1)] = at(r, p);
        std::sort(d.begin(), d.end());
        drawn.insert(d);
    }
    model.controls().cb_nothistory = true;
    EXPECT_EQ(filter(), all_6_of_33 - static_cast<int32_t>(drawn.size()));
    model.controls().cb_nothistory = false;

    model.controls().cb_specnext = true;
    const int32_t without_runs = filter();
    // There is no simple count to compare with here. The result is bounded on both sides, and then
    // each bet left is put to special_consecutive, which takes its numbers from index 1.
    EXPECT_LT(without_runs, all_6_of_33);
    EXPECT_GT(without_runs, all_6_of_33 / 2);
    for (const auto& b : bets()) {
        std::array<uint8_t, 8> d{};  // d[1..6]
        std::copy_n(b.begin(), 6, d.begin() + 1);
        ASSERT_FALSE(special_consecutive(d.data(), 6));
    }
}

TEST_F(filter_run_test, continued_filtering_keeps_only_the_passing_bets_in_their_order) {
    const std::vector<tcombo_row> list = {
        {{30, 31, 32, 33, 1, 2, 0, 0}},  // order kept as loaded
        {{1, 2, 3, 4, 5, 6, 0, 0}},
        {{8, 9, 10, 11, 12, 13, 0, 0}},
        {{2, 9, 20, 21, 22, 23, 0, 0}},
    };
    ASSERT_TRUE(model.hand_over_bets(list, true));
    // The third bet holds neither 1 nor 2 and drops out. The others keep their places and the
    // order of their numbers.
    number_group_conds.append(group({1, 2}, {1, 2}));
    EXPECT_EQ(filter(zh_filter_start::current_bets), 3);
    EXPECT_EQ(bets()[0], list[0].bytes);
    EXPECT_EQ(bets()[1], list[1].bytes);
    EXPECT_EQ(bets()[2], list[3].bytes);
    // A condition without values restricts nothing; it is listed to show that it does not disturb
    // the next one.
    custom_indicator_conds.append(indicator("z_hz", {}, "和值"));
    // The first number is the one in the first place of the bet, not the smallest. Only the bet
    // loaded as 30, 31, 32, 33, 1, 2 begins with 30.
    custom_indicator_conds.append(indicator("z_num1", {30}));
    EXPECT_EQ(filter(zh_filter_start::current_bets), 1);

    // An empty list: nothing to filter.
    model.n_zq_clearzhClick();
    messages.clear();
    EXPECT_EQ(filter(zh_filter_start::current_bets), 0);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{no_candidates_text});
}

TEST_F(filter_run_test, one_worker_and_eight_leave_the_same_bets) {
    custom_indicator_conds.append(indicator("z_hz", {90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 104}));
    custom_indicator_conds.append(indicator("ylz(z_kd)", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    custom_indicator_conds.append(indicator("mid(z_num1,z_num2,z_num6)", {}));  // left to the formula
    // The values are filled in after the condition was appended without any; entry 3 is the
    // formula just listed, as the lists count from 1.
    custom_indicator_conds[3].values.assign(std::vector<int32_t>{5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    tail_group_conds.append(group({3, 7}, {0, 1}));
    candidate_context at(work_set, 6);
    const compile_result r = compile_conditions(regular_indicator_conds, custom_indicator_conds, number_group_conds,
                                                tail_group_conds, {}, at);
    ASSERT_TRUE(r.set) << r.error;
    filter_request request;
    request.space = candidate_space::current();
    // All numbers are marked optional, since -1 means chosen; no fixed number is set.
    request.options.optional_flags.fill(-1);
    std::vector<std::vector<std::array<uint8_t, 8>>> results;
    for (int threads : {1, 8}) {
        request.threads = threads;
        job_control control;
        filter_outcome out = run_filter(request, *r.set, work_set, control);
        ASSERT_TRUE(out.completed);
        // The progress has to reach the full number of candidates, with one worker as with eight.
        EXPECT_EQ(control.done(), all_6_of_33);
        std::vector<std::array<uint8_t, 8>> rows;
        for (int32_t i = 1; i <= out.count; ++i) rows.push_back(out.rows[i].bytes);
        results.push_back(std::move(rows));
    }
    // Two empty results would be equal as well, so a fair number of bets is required first.
    EXPECT_GT(results[0].size(), 1000u);
    EXPECT_EQ(results[0], results[1]);
    // The same as testing each candidate with the formulas one by one.
    int64_t by_hand = 0;
    visit_candidates(request.space, [&](const std::array<uint8_t, 8>& c) {
        at.put(c);
        bool pass = true;
        // Four conditions in all: the three formulas and the tail group. None is tolerated, so the
        // first failure ends the candidate.
        for (int32_t n = 1; n <= 4 && pass; ++n) pass = evalzh(*r.set, n, at) != 0;
        by_hand += pass ? 1 : 0;
        return true;
    });
    EXPECT_EQ(static_cast<int64_t>(results[0].size()), by_hand);
}

TEST_F(filter_run_test, bets_listed_when_taken_are_those_listed_at_once) {
    // A sum in the middle passes most candidates of some shares and none of others, so the run keeps
    // both bits and rows; the list taken over first holds other bets.
    custom_indicator_conds.append(indicator("z_hz", values_from(60, 110)));
    const compile_result r = compile_listed();
    ASSERT_TRUE(r.set) << r.error;
    tcombo_list bet_list;
    // The list starts with three rows and a count of 3, standing for bets of an earlier run that
    // the new ones have to replace completely.
    bet_list.ensure_rows(3);
    // Eight cases: candidates or bets as the source, with or without a random pick, on one worker
    // or eight.
    for (const bool over_bets : {false, true})
        for (const std::optional<int32_t> pick : {std::optional<int32_t>{}, std::optional<int32_t>{777}})
            for (int threads : {1, 8}) {
                SCOPED_TRACE(testing::Message() << over_bets << " " << pick.value_or(-1) << " " << threads);
                filter_request request;
                request.space = candidate_space::current();
                request.options.optional_flags.fill(-1);
                request.threads = threads;
                request.random_pick = pick;
                // Both runs of a case get the same seed; without that their random picks could not
                // be compared.
                request.seed = 7;
                // Declared outside the block that fills it, because request keeps only a pointer
                // and both runs below still read the list.
                tcombo_list source;
                if (over_bets) {  // every third candidate
                    int32_t n = 0;
                    visit_candidates(request.space, [&](const std::array<uint8_t, 8>& c) {
                        if (n++ % 3 == 0) {
                            // The row has to exist before it is written. data() counts from 0, so
                            // the old bet_count is the index of the new row.
                            source.ensure_rows(request.bet_count + 1);
                            std::copy_n(c.begin() + 1, 6, source.data()[request.bet_count++].bytes.begin());
                        }
                        return true;
                    });
                    request.bets = &source;
                }
                job_control control;
                filter_outcome at_once = run_filter(request, *r.set, work_set, control);
                // The second run gets the same request and differs only in when the rows are
                // written out.
                request.list_when_taken = true;
                filter_outcome later = run_filter(request, *r.set, work_set, control);
                ASSERT_TRUE(at_once.completed && later.completed);
                // A run that lists later reports no rows of its own; the count appears only when
                // the outcome is taken.
                EXPECT_EQ(later.count, 0);
                int32_t count = 3;
                take_filter_outcome(std::move(later), bet_list, count);
                ASSERT_EQ(count, at_once.count);
                // A pick has to bring its 777 bets; without one there must be enough of them to
                // fill many shares.
                EXPECT_GT(count, pick ? 776 : 10'000);
                // The number of rows in the list has to agree as well, not only the count of bets.
                EXPECT_EQ(bet_list.rows(), at_once.rows.rows());
                EXPECT_TRUE(std::equal(bet_list.data(), bet_list.data() + count, at_once.rows.data(),
                                       [](const tcombo_row& a, const tcombo_row& b) { return a.bytes == b.bytes; }));
            }
}

TEST_F(filter_run_test, bets_kept_as_bits_list_as_those_kept_as_rows) {
    // Shares where many pass keep rows while the run's allowance lasts and bits after it: none, part
    // or all of them as rows, listed at once or when taken, on one worker or eight, list the same bets.
    custom_indicator_conds.append(indicator("z_hz", values_from(60, 110)));
    const compile_result r = compile_listed();
    ASSERT_TRUE(r.set) << r.error;
    filter_request request;
    request.space = candidate_space::current();
    request.options.optional_flags.fill(-1);
    job_control control;
    // Made with the default allowance and listed at once; each combination below is compared with
    // this one result.
    const filter_outcome expected = run_filter(request, *r.set, work_set, control);
    ASSERT_GT(expected.count, 10'000);
    // The list of values is built once, before the first pass. The third one is therefore still
    // the default allowance, although the loop body overwrites that field.
    for (const int64_t kept : {int64_t{0}, int64_t{20'000}, request.dense_rows_kept})
        for (const bool when_taken : {false, true})
            for (const int threads : {1, 8}) {
                SCOPED_TRACE(testing::Message() << kept << " " << when_taken << " " << threads);
                request.dense_rows_kept = kept;
                request.list_when_taken = when_taken;
                request.threads = threads;
                filter_outcome out = run_filter(request, *r.set, work_set, control);
                ASSERT_TRUE(out.completed);
                // With no row allowed and nothing listed yet, some pieces have to be in the bit
                // form, which a share of 0 or more marks. Otherwise the comparison would never
                // touch that form.
                if (when_taken && kept == 0) {
                    EXPECT_TRUE(std::any_of(out.pieces.begin(), out.pieces.end(),
                                            [](const filter_piece& p) { return p.share >= 0; }));
                }
                tcombo_list list;
                // A run that listed at once already has its count; for the other kind
                // take_filter_outcome overwrites this value.
                int32_t count = out.count;
                if (when_taken) {
                    take_filter_outcome(std::move(out), list, count);
                } else {
                    list = std::move(out.rows);
                }
                ASSERT_EQ(count, expected.count);
                ASSERT_EQ(list.rows(), expected.rows.rows());
                EXPECT_TRUE(std::equal(list.data(), list.data() + count, expected.rows.data(),
                                       [](const tcombo_row& a, const tcombo_row& b) { return a.bytes == b.bytes; }));
            }
}

TEST_F(filter_run_test, a_cancelled_run_keeps_the_previous_bets) {
    const std::vector<tcombo_row> list = {{{1, 2, 3, 4, 5, 6, 0, 0}}, {{7, 8, 9, 10, 11, 12, 0, 0}}};
    ASSERT_TRUE(model.hand_over_bets(list, true));
    // A text set by hand, which a run that handed over its result would replace.
    model.controls().l_zhgl_tzresult = "投注结果：共2注";
    int runs = 0;
    // Takes the place of the desktop's long job: it cancels the control before the work starts and
    // reports the job as not completed, so the outcome does not depend on timing.
    scoped_slot<desktop_slots::long_job> cancel(
        desktop().run_long_job,
        [&](const std::string& text, const std::function<void(job_control&)>& work, bool& completed) {
            ++runs;
            EXPECT_EQ(text, filter_wait_text);
            job_control control;
            control.cancel();  // the user pressed 取消 at once
            // The work is still called after the cancel. It has to return by itself and must not
            // hand over any bets.
            work(control);
            completed = false;
        });
    number_group_conds.append(group({1}, {0, 1}));
    filter();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(bets(), (std::vector<std::array<uint8_t, 8>>{list[0].bytes, list[1].bytes}));
    EXPECT_EQ(model.controls().l_zhgl_tzresult, "投注结果：共2注");
    // The compiled formulas are released after a cancelled run just as after a finished one.
    EXPECT_EQ(model.compiled(), nullptr);
}

TEST_F(filter_run_test, a_formula_error_during_the_run_keeps_the_bets_and_says_why) {
    const std::vector<tcombo_row> list = {{{1, 2, 3, 4, 5, 6, 0, 0}}};
    ASSERT_TRUE(model.hand_over_bets(list, true));
    // For a candidate such as 1, 2, 3, 4, 5, 6 the divisor z_num1 - 1 is 0. The error therefore
    // arises while the candidates are tested, not when the formula is compiled.
    custom_indicator_conds.append(indicator("z_hz/(z_num1-1)", {}));  // 1 drawn first divides by zero
    filter();
    EXPECT_EQ(combo_count, 1);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"除数为零"});
}

TEST_F(filter_run_test, the_random_pick_keeps_that_many_of_the_passing_bets_in_order) {
    number_group_conds.append(group({1, 2, 3}, {3}));  // C(30,3) = 4060 candidates
    ASSERT_EQ(filter(), 4'060);
    // Kept from the run without a pick, as the set the picked bets have to come from.
    const auto all = bets();
    model.select_pick_kind(zh_pick_kind::random);
    // Choosing the random pick fills in 10 as the number of bets.
    EXPECT_EQ(model.controls().me_jxzh_text, "10");
    // A constant seed makes the pick repeatable. The earlier source is kept, because it is
    // process-wide and has to be put back at the end.
    std::function<uint64_t()> previous = std::exchange(filter_seed_source(), [] { return uint64_t{42}; });
    EXPECT_EQ(filter(), 10);
    const auto picked = bets();
    EXPECT_TRUE(std::is_sorted(picked.begin(), picked.end()));
    // Turned into a set, ten bets stay ten, so none was picked twice.
    EXPECT_EQ(std::set(picked.begin(), picked.end()).size(), 10u);
    // binary_search needs an ascending list, which a run over all candidates delivers.
    for (const auto& b : picked) EXPECT_TRUE(std::binary_search(all.begin(), all.end(), b));
    EXPECT_EQ(filter(), 10);
    EXPECT_EQ(bets(), picked);  // the same seed, the same pick
    model.controls().me_jxzh_text = "5000";
    EXPECT_EQ(filter(), 4'060);  // more than pass: all of them
    filter_seed_source() = previous;
}

TEST_F(filter_run_test, the_run_leaves_the_bets_the_formulas_leave_one_by_one) {
    // Each kind of condition the run knows a faster way for, two of them tolerated, a tail group
    // counting each digit once and a formula left as it is; once with every sum side by side and
    // once behind 66 others, so that no room is left for them.
    const auto conditions = [](int fillers) {
        // This is called once for each number of fillers, so the conditions of the pass before
        // have to go first.
        empty_lists();
        // Six different numbers of 1..33 add up to at least 21 and at most 183, so a filler never
        // refuses a candidate. It only takes up a place ahead of the real conditions.
        for (int i = 0; i < fillers; ++i) custom_indicator_conds.append(indicator("z_hz", values_from(21, 183)));
        custom_indicator_conds.append(indicator("z_hz", values_from(70, 120)));
        custom_indicator_conds.append(indicator("z_jsgs", {2, 3, 4}));
        custom_indicator_conds.append(indicator("z_ac", values_from(6, 9)));
        custom_indicator_conds.append(indicator("z_kd", values_from(14, 20)));
        custom_indicator_conds.append(indicator("z_ylhz", values_from(0, 70)));
        custom_indicator_conds.append(indicator("e_fq(0,3,1)", {1, 2, 3}));
        custom_indicator_conds.append(indicator(
            "combine_cond(in(z_hz%10,0,1,2,3,4,5),in(z_kd,15,16,17),in(z_num1,1,2,3),in(z_ac,7,8),1,2)", {0}));
        custom_indicator_conds.append(indicator("ylz(z_hz%10)", values_from(0, 15)));
        custom_indicator_conds.append(indicator("zf(z_hz)+sum(z_kd,10)", values_from(0, 250)));
        custom_indicator_conds.append(
            indicator("if(z_ac>7,max(z_num1,z_num2),aver(z_num5,z_num6))", values_from(2, 20)));
        custom_indicator_conds.append(indicator("mid(z_num1,z_num3,z_num6)", values_from(5, 15)));
        // Counted from 1 behind the fillers: the second condition is z_jsgs, and the fourth, in
        // the next line, is z_kd.
        custom_indicator_conds[fillers + 2].tolerance = 1;
        custom_indicator_conds[fillers + 4].tolerance = 1;
        number_group_conds.append(group({1, 2, 3, 4, 5}, {0, 1, 2}));
        number_group_conds.append(group({10, 11, 12, 13, 14, 15}, {1, 2}));
        number_group_conds[2].tolerance = 1;
        tail_group_conds.append(group({1, 2, 3}, {1, 2}, true));
        tail_group_conds.append(group({0, 5}, {0, 1, 2}));
    };
    // The formulas call functions that have to be registered before they are compiled.
    register_combine_functions();
    register_draw_filter_functions();
    // Six of 22 give 74613 candidates instead of more than a million, few enough to evaluate each
    // condition one by one for each range.
    const candidate_space space{true, 6, 1, 22};
    for (int fillers : {0, 66}) {
        SCOPED_TRACE(fillers);
        conditions(fillers);
        candidate_context at(work_set, 6);
        const compile_result r = compile_conditions(regular_indicator_conds, custom_indicator_conds, number_group_conds,
                                                    tail_group_conds, {}, at);
        ASSERT_TRUE(r.set) << r.error;
        filter_request request;
        request.space = space;
        request.options.optional_flags.fill(-1);
        request.threads = 8;
        // No failure allowed, up to one, and at least one but no more than two. The last range
        // also refuses candidates that meet every condition.
        for (const auto& [from, to] : std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {0, 1}, {1, 2}}) {
            request.options.tolerance_range = true;
            request.options.tolerance_from = from;
            request.options.tolerance_to = to;
            job_control control;
            const filter_outcome out = run_filter(request, *r.set, work_set, control);
            ASSERT_TRUE(out.completed);
            std::vector<std::array<uint8_t, 8>> rows;
            for (int32_t i = 1; i <= out.count; ++i) rows.push_back(out.rows[i].bytes);
            // The reference uses the same compiled set and the same options, so a difference can
            // only come from the way the run tests its candidates.
            const auto expected = bets_by_formulas(*r.set, at, space, request.options);
            // Keeps the comparison from passing on two empty or nearly empty lists.
            EXPECT_GT(expected.size(), 50u) << from << ".." << to;
            EXPECT_EQ(rows, expected) << from << ".." << to;
        }
    }
}

TEST_F(filter_run_test, continued_filtering_of_many_bets_tests_each_as_the_tester_takes_one) {
    // The bets go to the tester in batches; those with a number beyond the space (as a file may
    // hold) break a batch and are tested by the formulas. Sums, a shape, a formula, a group and a
    // tolerated condition; the bets in an order of their own.
    custom_indicator_conds.append(indicator("z_hz", values_from(70, 130)));
    custom_indicator_conds.append(indicator("z_ac", values_from(5, 9)));
    custom_indicator_conds.append(indicator("zf(z_hz)", values_from(0, 60)));
    // The sum is the tolerated condition, so a bet may miss it once and still pass under the range
    // set below.
    custom_indicator_conds[1].tolerance = 1;
    number_group_conds.append(group({1, 2, 3, 4, 5, 6}, {0, 1, 2}));
    candidate_context at(work_set, 6);
    const compile_result r = compile_conditions(regular_indicator_conds, custom_indicator_conds, number_group_conds,
                                                tail_group_conds, {}, at);
    ASSERT_TRUE(r.set) << r.error;
    filter_request request;
    request.space = candidate_space::current();
    request.options.optional_flags.fill(-1);
    request.options.tolerance_range = true;
    request.options.tolerance_to = 1;
    tcombo_list bets;
    int64_t index = 0;
    visit_candidates(request.space, [&](const std::array<uint8_t, 8>& c) {
        // Keeps every seventh candidate. The step happens in the test itself, so further down
        // index is already one ahead.
        if (index++ % 7 != 0) return true;
        bets.ensure_rows(request.bet_count + 1);
        tcombo_row& row = bets.data()[request.bet_count++];
        std::copy_n(c.begin() + 1, 6, row.bytes.begin());
        // A kept bet has index = 7m + 1, and the remainder is 1 only when m is a multiple of 101.
        // So the first bet and each 101st after it get a last number of 40 and break up the
        // batches.
        if (index % 101 == 1) row.bytes[5] = 40;  // beyond 1..33
        return true;
    });
    // Turns the list round so that it is no longer ascending; a run that sorted its bets would
    // then be noticed.
    std::reverse(bets.data(), bets.data() + request.bet_count);
    request.bets = &bets;

    // The reference takes the bets one at a time through a tester made here, while the run is free
    // to hand them over in batches.
    const filter_plan plan(*r.set, at, request.space.low, request.space.high, true, request.options);
    filter_plan::tester one(plan, at);
    std::vector<std::array<uint8_t, 8>> expected;
    for (int32_t i = 0; i < request.bet_count; ++i) {
        // The tester expects the count, 6, in byte 0 and the numbers from byte 1. The rows of the
        // outcome are brought into the same layout below, so that both lists can be compared.
        std::array<uint8_t, 8> c{6};
        std::copy_n(bets.data()[i].bytes.begin(), 6, c.begin() + 1);
        if (one.passes(c)) expected.push_back(c);
    }
    ASSERT_GT(expected.size(), 1'000u);
    for (const int threads : {1, 8}) {
        request.threads = threads;
        job_control control;
        const filter_outcome out = run_filter(request, *r.set, work_set, control);
        ASSERT_TRUE(out.completed);
        std::vector<std::array<uint8_t, 8>> rows;
        for (int32_t i = 1; i <= out.count; ++i) {
            std::array<uint8_t, 8> c{6};
            std::copy_n(out.rows[i].bytes.begin(), 6, c.begin() + 1);
            // The rows are collected in the order of the outcome, so the comparison also proves
            // that eight workers put their parts together in list order.
            rows.push_back(c);
        }
        EXPECT_EQ(rows, expected) << threads;
    }
}

TEST_F(filter_run_test, a_digit_game_run_leaves_the_bets_the_formulas_leave) {
    use_three_digits();
    custom_indicator_conds.append(indicator("z_hz", values_from(5, 20)));
    custom_indicator_conds.append(indicator("z_kd", values_from(2, 8)));
    custom_indicator_conds.append(indicator("ylz(z_hz%10)", values_from(0, 2)));
    // Entry 3 is the omission of the last digit of the sum; with the range up to 1 a bet may miss
    // this one condition and pass.
    custom_indicator_conds[3].tolerance = 1;
    number_group_conds.append(group({1, 2, 7}, {0, 1}));  // a repeated number scores at each position
    tail_group_conds.append(group({3, 4}, {0, 1}, true));
    candidate_context at(work_set, 3);
    const compile_result r = compile_conditions(regular_indicator_conds, custom_indicator_conds, number_group_conds,
                                                tail_group_conds, {}, at);
    ASSERT_TRUE(r.set) << r.error;
    filter_request request;
    // Three places with the numbers 0 to 9, in which a number may come again; the other tests use
    // a space with the first member true.
    request.space = candidate_space{false, 3, 0, 9};
    request.options.optional_flags.fill(-1);
    request.options.tolerance_range = true;
    request.options.tolerance_to = 1;
    job_control control;
    const filter_outcome out = run_filter(request, *r.set, work_set, control);
    std::vector<std::array<uint8_t, 8>> rows;
    for (int32_t i = 1; i <= out.count; ++i) rows.push_back(out.rows[i].bytes);
    // Goes through the space with evalzh alone, so repeated digits are counted by the formulas and
    // not by the faster ways of the run.
    const auto expected = bets_by_formulas(*r.set, at, request.space, request.options);
    EXPECT_GT(expected.size(), 50u);
    EXPECT_EQ(rows, expected);
}

}  // namespace
