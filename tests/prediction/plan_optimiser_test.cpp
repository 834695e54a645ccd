// The plan optimiser over the real 双色球 history: the numbering it shares with the bet list, the
// condition file and list line, the first passing parameter on one and eight threads, conditions
// without draws, stops, sizes it refuses, and that the window's rules reproduce its counts.
#include "prediction/plan_optimiser.h"

#include <gtest/gtest.h>

#include "formula/evaluation_context.h"
#include "platform/errors.h"
#include "store/combo_list.h"
#include "store/draw_tables.h"
#include "store/evaluation_job.h"
#include "store/lottery_types.h"
#include "support/store/work_set_fixture.h"

namespace {

TEST(combination_numbering_test, rows_are_those_of_the_enumerated_bet_list) {
    // The enumeration reads the number count from this global, so it is set to 4 before the list
    // is built and put back at the end for the tests that follow.
    const int saved_main = work_main_count;
    work_main_count = 4;
    combo_count = 0;
    enum_main_combinations({}, 0, 12);
    const combination_numbering n(12, 4);
    // Choosing 4 of 12 gives 495 rows; equal totals come first, since the loop uses one row number
    // for both sources.
    ASSERT_EQ(n.count(), combo_count);
    // Rows count from 1. A step of 7 samples the list from row 1 to row 491.
    for (int32_t r = 1; r <= combo_count; r += 7) {
        std::array<uint8_t, 8> a{};
        n.numbers(r, a);
        const tcombo_row& row = combo_list[r];
        std::vector<int32_t> v;
        uint64_t mask = 0;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(a[static_cast<std::size_t>(i)], row.at(i)) << r;
            v.push_back(row.at(i));
            // Bit n stands for number n, so bit 0 stays clear: the row 1, 2, 3, 4 has the mask 2 +
            // 4 + 8 + 16 = 30.
            mask |= uint64_t{1} << row.at(i);
        }
        EXPECT_EQ(n.rank(v), r);
        EXPECT_EQ(n.mask(r), mask);
    }
    // What a search of the list would not find ranks 0.
    for (const std::vector<int32_t>& v :
         std::vector<std::vector<int32_t>>{{2, 1, 3, 4}, {1, 1, 2, 3}, {1, 2, 3, 13}, {0, 1, 2, 3}})
        EXPECT_EQ(n.rank(v), 0);
    clear_combo_list();
    work_main_count = saved_main;
}

TEST(optimiser_conditions_test, a_condition_file_round_trips_byte_exact) {
    tdztj_cond a{2023001, 2023050, 50, 3, 1, 0, 2, 17};
    tdztj_cond b{2024001, 2024005, 5, -1, -1, 1, 0, 0};
    const std::string bytes = encode_optimiser_conditions({a, b});
    // Each condition takes 32 bytes.
    ASSERT_EQ(bytes.size(), 64u);
    // Five 4-byte fields come before at_most, which puts it at byte 20. The three bytes after it
    // must be written as zeros, or equal conditions could give different files.
    EXPECT_EQ(bytes.substr(20, 4), std::string("\0\0\0\0", 4));  // at_most and its zero padding
    // The same flag in the second record: 32 + 20 = 52.
    EXPECT_EQ(bytes[52], '\x01');
    const auto back = decode_optimiser_conditions(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, (std::vector<tdztj_cond>{a, b}));
    EXPECT_EQ(encode_optimiser_conditions(*back), bytes);
    // A partial record or a 21st record is refused whole.
    EXPECT_FALSE(decode_optimiser_conditions(bytes.substr(0, 40)));
    // The encoder writes 21 records without complaint; the limit of 20 is kept by the decoder.
    EXPECT_FALSE(decode_optimiser_conditions(encode_optimiser_conditions(std::vector<tdztj_cond>(21, a))));
    EXPECT_TRUE(decode_optimiser_conditions(encode_optimiser_conditions(std::vector<tdztj_cond>(20, a))));
    EXPECT_TRUE(decode_optimiser_conditions(""));
}

TEST(optimiser_conditions_test, the_list_line_has_an_extra_part_only_with_extra_numbers) {
    const tdztj_cond c{2023001, 2023050, 50, 3, 1, 0, 2, 0};
    EXPECT_EQ(optimiser_condition_line(c, "红球", "蓝球", true),
              "2023001期至2023050期（共50期内），中出红球3个，而且蓝球中出1个，符合条件的>=2注");
    EXPECT_EQ(optimiser_condition_line(c, "红球", "蓝球", false),
              "2023001期至2023050期（共50期内），中出红球3个，符合条件的>=2注");
    tdztj_cond any = c;
    // A hit count of -1 means any number of hits, and its part of the sentence is left out. The
    // at_most flag turns >= into <=.
    any.main_hits = -1;
    any.extra_hits = -1;
    any.at_most = 1;
    EXPECT_EQ(optimiser_condition_line(any, "红球", "蓝球", true), "2023001期至2023050期（共50期内），符合条件的<=2注");
}

class plan_optimiser_test : public work_set_fixture {
protected:
    // The order matters: the extra zone's lower bound is set before the history is loaded, and the
    // recommendation context is taken last, when history and evaluation context are ready. Rows
    // count from 1, so the row count is also the newest draw's row.
    void SetUp() override {
        work_set_fixture::SetUp();
        saved_extra_min_ = type_extra_min;
        type_extra_min = 1;
        use_history("ssq.txt", 6, 1, 1, 33, 16);
        prepare_evaluation_context();
        ctx = current_recommendation_context();
        newest = ctx.rows();
    }
    void TearDown() override {
        type_extra_min = saved_extra_min_;
        work_set_fixture::TearDown();
    }
    int32_t issue(int32_t r) const { return ctx.issues[static_cast<std::size_t>(r)]; }
    // A condition over the rows from .. to (1-based).
    tdztj_cond over(int32_t from, int32_t to, int main_hits, int extra_hits, int limit, bool at_most = false) const {
        // The draw count includes both ends: from newest - 49 to newest is 50 draws.
        return {issue(from), issue(to), to - from + 1, main_hits, extra_hits, static_cast<uint8_t>(at_most), limit, 0};
    }
    // The counts of a parameter recounted with the window's rules.
    std::vector<int32_t> recount(const optimiser_request& q, int32_t param) const {
        // Counts by the plain rules, draw by draw, so that the search's own counts can be checked
        // against a separate calculation. It goes through the whole history for each parameter and
        // is meant for comparison, not for speed.
        std::vector<int32_t> counts(q.conditions.size());
        const tzntj_plan plan{q.lucky_number, param};
        for (int32_t r = 1; r <= ctx.rows(); ++r) {
            std::vector<std::pair<int, int>> results;
            // A compound plan gives one result per draw, while single tickets give one result
            // each, so a draw can add up to tickets_per_draw to a count.
            if (q.compound) {
                const plan_compound_numbers c =
                    plan_compound(ctx, plan, r, q.compound_main_count, q.compound_extra_count);
                results.push_back(plan_hits(ctx, r, c.main, c.extra));
            } else {
                // The ticket array holds the six main numbers first and the extra number at index
                // 6. A draw with too few draws before it gives fewer tickets, and the first gives
                // none.
                for (const auto& t : plan_tickets(ctx, plan, r, q.tickets_per_draw))
                    results.push_back(plan_hits(ctx, r, std::span<const uint8_t>(t.data(), 6),
                                                std::span<const uint8_t>(t.data() + 6, 1)));
            }
            // Conditions may overlap, so one result can count for several of them.
            for (std::size_t i = 0; i < q.conditions.size(); ++i) {
                const tdztj_cond& c = q.conditions[i];
                // The range is tested by issue number, not by row, so issues outside the history
                // simply match no draw.
                if (issue(r) < c.from_issue || issue(r) > c.to_issue) continue;
                for (const auto& [hm, he] : results)
                    if ((c.main_hits == -1 || c.main_hits == hm) && (c.extra_hits == -1 || c.extra_hits == he))
                        ++counts[i];
            }
        }
        return counts;
    }

    recommendation_context ctx;
    int32_t newest = 0;

private:
    int saved_extra_min_ = 0;
};

TEST_F(plan_optimiser_test, without_conditions_the_start_value_passes_at_once) {
    // Choosing 6 of 33 numbers gives 1107568 combinations, which is also the highest parameter.
    EXPECT_EQ(ctx.main.count(), 1107568);
    EXPECT_EQ(ctx.extra.count(), 16);
    optimiser_request q;
    // Starting at the last row shows that the start value itself is tried before the search moves
    // on or wraps.
    q.start_param = 1107568;
    const optimiser_outcome o = search_plan_param(ctx, q);
    EXPECT_EQ(o.end, optimiser_end::found);
    EXPECT_EQ(o.param, 1107568);
}

TEST_F(plan_optimiser_test, the_first_passing_parameter_is_the_same_on_one_and_eight_threads) {
    optimiser_request q;
    q.lucky_number = 8;
    q.tickets_per_draw = 100;
    q.start_param = 1107000;  // the search wraps past the last row
    // In words: at least 2 tickets with four main hits in the last 50 draws, at least 8 with the
    // extra number in the last 10, and none with five main hits in the last 5.
    q.conditions = {over(newest - 49, newest, 4, -1, 2), over(newest - 9, newest, -1, 1, 8),
                    over(newest - 4, newest, 5, -1, 0, true)};
    q.threads = 1;
    const optimiser_outcome one = search_plan_param(ctx, q);
    // With several threads a later candidate may be finished before an earlier one; the answer
    // must still be the first in search order, with its own counts.
    q.threads = 8;
    const optimiser_outcome eight = search_plan_param(ctx, q);
    ASSERT_EQ(one.end, optimiser_end::found);
    EXPECT_EQ(eight.end, optimiser_end::found);
    EXPECT_EQ(one.param, eight.param);
    EXPECT_EQ(one.match_counts, eight.match_counts);
    // The window's rules give the same counts, and every earlier candidate fails.
    EXPECT_EQ(recount(q, one.param), one.match_counts);
    EXPECT_GE(one.match_counts[0], 2);
    EXPECT_LE(one.match_counts[2], 0);
    const int32_t c = ctx.main.count();
    // Follows the search order up to the winner: the step p % c + 1 goes from 1107568 to 1, so the
    // parameter stays within 1..c.
    for (int32_t p = q.start_param; p != one.param; p = p % c + 1) {
        const std::vector<int32_t> counts = recount(q, p);
        EXPECT_FALSE(counts[0] >= 2 && counts[1] >= 8 && counts[2] <= 0) << p;
    }
}

TEST_F(plan_optimiser_test, compound_counts_match_the_window_rules) {
    optimiser_request q;
    q.compound = true;
    q.lucky_number = 3;
    q.compound_main_count = 12;
    q.compound_extra_count = 3;
    q.start_param = 5;
    // Each draw gives one compound result, so these limits mean 6 and 12 of the last 50 draws.
    q.conditions = {over(newest - 49, newest, 4, -1, 6), over(newest - 49, newest, -1, 1, 12)};
    q.threads = 4;
    const optimiser_outcome o = search_plan_param(ctx, q);
    ASSERT_EQ(o.end, optimiser_end::found);
    EXPECT_EQ(recount(q, o.param), o.match_counts);
    // The row after the newest is the draw still to come; its numbers depend on history alone and
    // must fill the sizes asked for.
    const plan_compound_numbers n = plan_compound(ctx, {3, o.param}, newest + 1, 12, 3);
    EXPECT_EQ(n.main.size(), 12u);
    EXPECT_EQ(n.extra.size(), 3u);
}

TEST_F(plan_optimiser_test, a_condition_without_walked_draws_counts_zero) {
    optimiser_request q;
    q.start_param = 77;
    tdztj_cond none = over(1, 1, 3, -1, 0);
    // Both ends are moved past the newest issue, so no draw falls into the range and the count
    // stays 0.
    none.from_issue = none.to_issue = issue(newest) + 1000;  // beyond the history
    q.conditions = {none};
    // At least 0 is met by a count of 0, so the start value passes.
    EXPECT_EQ(search_plan_param(ctx, q).param, 77);
    // At least 1 can never be met now, so every parameter fails and the search must end with
    // not_found instead of wrapping forever.
    q.conditions[0].ticket_limit = 1;
    q.threads = 8;
    const optimiser_outcome o = search_plan_param(ctx, q);
    EXPECT_EQ(o.end, optimiser_end::not_found);
    EXPECT_EQ(o.param, -1);
}

TEST_F(plan_optimiser_test, a_stop_ends_the_search_without_a_result) {
    optimiser_request q;
    q.conditions = {over(newest - 9, newest, 6, 1, 5)};  // nothing reaches this
    q.threads = 2;
    job_control control;
    // The stop is set before the search begins, so the test does not depend on timing.
    control.cancel();
    const optimiser_outcome o = search_plan_param(ctx, q, &control);
    EXPECT_EQ(o.end, optimiser_end::stopped);
    EXPECT_EQ(o.param, -1);
}

TEST_F(plan_optimiser_test, sizes_beyond_the_zones_are_refused) {
    optimiser_request q;
    q.compound = true;
    // One more than the 33 main numbers there are; the next call asks for 17 of 16 extra numbers,
    // with a valid main count.
    q.compound_main_count = 34;
    EXPECT_THROW(search_plan_param(ctx, q), range_error);
    EXPECT_THROW(plan_compound(ctx, {}, newest + 1, 12, 17), range_error);
    q.compound = false;
    // One condition more than the 20 allowed, the same limit the condition file has.
    q.conditions.assign(21, over(1, 2, 1, -1, 0));
    EXPECT_THROW(search_plan_param(ctx, q), range_error);
}

TEST_F(plan_optimiser_test, tickets_come_from_the_draws_before_the_target) {
    const tzntj_plan plan{8, 12345};
    EXPECT_TRUE(plan_tickets(ctx, plan, 1, 100).empty());
    // Each earlier draw yields one ticket, so row 3 gets two although 100 were asked for.
    EXPECT_EQ(plan_tickets(ctx, plan, 3, 100).size(), 2u);
    const auto next = plan_tickets(ctx, plan, newest + 1, 1000);
    ASSERT_EQ(next.size(), 1000u);
    for (const auto& t : next) {
        for (int i = 0; i < 6; ++i)
            EXPECT_TRUE(t[static_cast<std::size_t>(i)] >= 1 && t[static_cast<std::size_t>(i)] <= 33);
        EXPECT_TRUE(t[6] >= 1 && t[6] <= 16);
    }
    // Ticket 1 of the next draw by hand: B and c are the newest draw's rank.
    const int32_t b = ctx.main_rank[static_cast<std::size_t>(newest)];
    std::array<uint8_t, 8> expected{};
    // The rank is b + lucky number × c + parameter, brought back into 1..1107568. Taking 1 off
    // before the remainder and adding it after keeps the last row from becoming 0. For b = 1000:
    // 1000 + 8000 + 12345 - 1 = 21344, so row 21345.
    ctx.main.numbers(static_cast<int32_t>((b + 8LL * b + 12345 - 1) % 1107568) + 1, expected);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(next[0][static_cast<std::size_t>(i)], expected[static_cast<std::size_t>(i)]);
}

}  // namespace
