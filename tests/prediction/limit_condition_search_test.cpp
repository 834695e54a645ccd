// The limit-condition search over small series whose classes are known, and over the real 双色球
// history (the same hits on 1 and 8 workers); the check against one draw, the tidy-up by balance and
// the export to a condition list.
#include "prediction/limit_condition_search.h"

#include <gtest/gtest.h>

#include <vector>

#include "formula/evaluation_context.h"
#include "store/draw_tables.h"
#include "store/history_snapshot.h"
#include "store/indicator_sets.h"
#include "support/store/work_set_fixture.h"

namespace {

// The tests load draws into the shared work_set, pass a snapshot of it to the search and compare
// the hits, which pair a formula with the values still allowed. Those hits then go through the
// check against a draw, the tidy-up by balance and the export, with display lines kept parallel to
// them by index. Draws must be loaded before the search parameters are built, because the row
// range is taken from the record count. Several tests also require the current record of work_set
// to be unchanged afterwards.
class limit_condition_search_test : public work_set_fixture {
protected:
    // Rows whose first number runs through the values (the others follow it).
    void first_numbers(const std::vector<int32_t>& values) {
        std::vector<std::vector<int32_t>> draws;
        // The offsets keep a row ascending and within 1..33 for values up to 13; the series below
        // stay at 9 or less.
        for (const int32_t v : values) draws.push_back({v, v + 10, v + 20});
        use_draws(3, 0, draws, 1, 33, 16);
        prepare_evaluation_context();
    }
    static limit_search_params only(limit_feature f, bool sequence, bool inheritance) {
        limit_search_params p;
        p.features = {};
        p.features[static_cast<std::size_t>(f)] = true;
        p.sequence = sequence;
        p.inheritance = inheritance;
        // The range end is read from the loaded draws, so this must be called again after
        // first_numbers replaces the series.
        p.to_row = work_set.record_count();
        return p;
    }
    // The 双色球 history, every feature and runs from three on.
    limit_search_params every_feature_on_the_real_history() {
        // The row range is left for the caller to set, since one test wants the newest 300 draws
        // and the other a window length.
        use_history("ssq.txt", 6, 1, 1, 33, 16);
        prepare_evaluation_context();
        limit_search_params p;
        p.features.fill(true);
        p.sequence = true;
        p.sequence_from = 3;
        return p;
    }
    static std::vector<int32_t> values_of(const tselfzbnode& h) {
        return {h.values.values().begin(), h.values.values().end()};
    }
};

TEST_F(limit_condition_search_test, input_lines_split_into_caption_and_code) {
    const limit_indicator both = parse_indicator_line("和值的30期遗漏    ylz_limit(z_hz,30)");
    EXPECT_EQ(both.caption, "和值的30期遗漏");
    EXPECT_EQ(both.formula, "ylz_limit(z_hz,30)");
    const limit_indicator bare = parse_indicator_line(" z_hz ");
    EXPECT_EQ(bare.caption, "z_hz");
    EXPECT_EQ(bare.formula, "z_hz");
    // A line of blanks counts as empty, and the kept lines stay in order.
    EXPECT_EQ(non_empty_lines({"z_hz", "  ", "", "z_kd"}), (std::vector<std::string>{"z_hz", "z_kd"}));
}

TEST_F(limit_condition_search_test, a_run_at_its_longest_excludes_its_class) {
    // From the third value on the classes of 奇偶 are odd five times in a row, never before.
    first_numbers({2, 4, 1, 3, 5, 7, 9});
    // The run of odd values 1, 3, 5, 7, 9 is still open at the end of the series, so odd is
    // excluded for the next draw. What remains are the even values between 1 and 9, hence 2, 4, 6,
    // 8.
    const limit_search_outcome o =
        search_limit_conditions(work_set_snapshot(), {"首位    z_num1"}, only(limit_feature::odd_even, true, false), 1);
    ASSERT_TRUE(o.completed);
    ASSERT_EQ(o.hits.size(), 1U);
    EXPECT_EQ(o.hits[0].caption, "首位[奇偶]序列");
    EXPECT_EQ(o.hits[0].formula, "z_num1");
    EXPECT_EQ(values_of(o.hits[0]), (std::vector<int32_t>{2, 4, 6, 8}));
    EXPECT_EQ(limit_hit_line(o.hits[0]), "首位[奇偶]序列    z_num1    2,4,6,8");

    // A run shorter than the range's lower bound excludes nothing.
    limit_search_params p = only(limit_feature::odd_even, true, false);
    // The open run is 5 long, one short of this bound.
    p.sequence_from = 6;
    EXPECT_TRUE(search_limit_conditions(work_set_snapshot(), {"z_num1"}, p, 1).hits.empty());
}

TEST_F(limit_condition_search_test, inheritance_excludes_classes_that_never_followed) {
    // Odd was followed six times (three per class of 奇偶), always by even.
    first_numbers({2, 4, 1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5});
    // The last value is 5, which is odd. The earlier odd values were followed as 1-2, 3-4, 5-6,
    // 7-8, 1-2 and 3-4, so odd after odd never occurred and the even values stay. The final 5 has
    // no follower and is not a case.
    const limit_search_outcome o =
        search_limit_conditions(work_set_snapshot(), {"z_num1"}, only(limit_feature::odd_even, false, true), 1);
    ASSERT_EQ(o.hits.size(), 1U);
    EXPECT_EQ(o.hits[0].caption, "z_num1[奇偶]遗传极限");
    EXPECT_EQ(values_of(o.hits[0]), (std::vector<int32_t>{2, 4, 6, 8}));

    // Five cases are too few to judge.
    first_numbers({2, 4, 1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3});
    // Without the last two values the cases end at the second 1-2, which makes five. The
    // parameters are built anew because the series is now 13 rows long.
    EXPECT_TRUE(search_limit_conditions(work_set_snapshot(), {"z_num1"}, only(limit_feature::odd_even, false, true), 1)
                    .hits.empty());
}

TEST_F(limit_condition_search_test, indicators_that_do_not_compile_or_short_ranges_give_no_hits) {
    first_numbers({2, 4, 1, 3, 5, 7, 9});
    limit_search_params p = only(limit_feature::odd_even, true, false);
    // An unknown name and an unfinished expression are passed over without an exception.
    EXPECT_TRUE(search_limit_conditions(work_set_snapshot(), {"no_such_code", "z_num1+"}, p, 1).hits.empty());
    // Rows 6 and 7 alone remain, too few for a hit although both values are odd.
    p.from_row = 6;
    EXPECT_TRUE(search_limit_conditions(work_set_snapshot(), {"z_num1"}, p, 1).hits.empty());
}

TEST_F(limit_condition_search_test, the_real_history_gives_the_same_hits_on_one_and_eight_workers) {
    limit_search_params p = every_feature_on_the_real_history();
    p.from_row = near_range_start(work_set.record_count(), 300);
    p.to_row = work_set.record_count();
    const std::vector<std::string> lines{"和值    z_hz",       "奇数个数    z_jsgs", "大数个数    z_dsgs",
                                         "质数个数    z_zsgs", "重码个数    z_cmgs", "首位    z_num1",
                                         "末位    z_num6",     "尾数个数    z_wzgs"};
    const int32_t row = work_set.rec_no();
    const limit_search_outcome one = search_limit_conditions(work_set_snapshot(), lines, p, 1);
    const limit_search_outcome eight = search_limit_conditions(work_set_snapshot(), lines, p, 8);
    EXPECT_EQ(work_set.rec_no(), row);
    // Without this, two empty results would agree and prove nothing about the workers.
    ASSERT_FALSE(one.hits.empty());
    ASSERT_EQ(one.hits.size(), eight.hits.size());
    // Comparing by index demands the same order too, so the order in which workers finish must not
    // show in the result.
    for (std::size_t i = 0; i < one.hits.size(); ++i) {
        EXPECT_EQ(limit_hit_line(one.hits[i]), limit_hit_line(eight.hits[i]));
        EXPECT_FALSE(one.hits[i].values.empty());
    }
}

TEST_F(limit_condition_search_test, the_history_check_is_the_search_and_check_of_each_draw_before_the_next) {
    limit_search_params p = every_feature_on_the_real_history();
    // For the history check these two rows give only the length of the window, 40 - 1 + 1 = 40;
    // the window itself moves with the verified draw.
    p.from_row = 1;
    p.to_row = 40;  // forty draws ending at each verified one
    const std::vector<std::string> lines{"和值    z_hz",   "奇数个数    z_jsgs", "首位    z_num1", "末位    z_num6", "",
                                         "坏的    z_num1+"};
    const int32_t rows = work_set.record_count();
    // Rows rows - 6 to rows - 1 each have a following draw, which gives six verified draws.
    const int32_t first = rows - 6;
    for (const std::optional<int32_t> tidy : {std::optional<int32_t>{}, std::optional<int32_t>{20}}) {
        SCOPED_TRACE(tidy ? "tidied" : "as found");
        // The same by hand: the search over the forty draws up to row t, its hits (tidied) checked
        // against row t + 1.
        int32_t right = 0, wrong = 0;
        for (int32_t t = first; t < rows; ++t) {
            limit_search_params at = p;
            // From t - 39 to t is forty rows inclusive, and row t + 1 stays outside the search
            // that is judged by it.
            at.from_row = t - 39;
            at.to_row = t;
            std::vector<tselfzbnode> hits = search_limit_conditions(work_set_snapshot(), lines, at, 1).hits;
            // The texts may be empty because only the totals are used here, but there must be one
            // per hit, as tidying and checking address both lists by the same index.
            std::vector<std::string> hit_lines(hits.size());
            if (tidy) keep_flagged_hits(hits, hit_lines, balanced_hits(hits, *tidy, 1));
            // The draw is named by its issue number, the first field of the row, and not by the
            // row number.
            const limit_check_outcome o = check_limit_hits(hit_lines, hits, work_set.row(t + 1).fields[0]);
            right += o.right;
            wrong += o.wrong;
        }
        // Some conditions must have been judged, or the totals below would match as zeros.
        ASSERT_GT(right + wrong, 0);
        const int32_t row = work_set.rec_no();
        // The newest row has no draw after it and is left out.
        for (const int threads : {1, 8}) {
            const limit_history_outcome o =
                verify_limit_search(work_set_snapshot(), lines, p, first, rows, tidy, threads);
            EXPECT_EQ(o.draws, rows - first);
            EXPECT_EQ(o.right, right);
            EXPECT_EQ(o.wrong, wrong);
        }
        EXPECT_EQ(work_set.rec_no(), row);
    }
    limit_history_outcome o;
    o.draws = 5;
    o.right = 7;
    o.wrong = 2;
    EXPECT_EQ(limit_history_message(o), "共验证5期：一共9个条件,其中错误的条件2个,正确的条件7个");
    // With no input lines nothing is verified, so even the number of draws is 0.
    EXPECT_EQ(verify_limit_search(work_set_snapshot(), {}, p, first, rows, {}, 1).draws, 0);
}

TEST_F(limit_condition_search_test, near_n_above_the_draw_count_starts_at_the_first_row) {
    EXPECT_EQ(near_range_start(30, 50), 1);
    // The last 50 of 100 rows start at 100 - 50 + 1 = 51. For 50 of 30 the same sum gives -19,
    // which is raised to row 1.
    EXPECT_EQ(near_range_start(100, 50), 51);
    EXPECT_EQ(near_range_start(50, 50), 1);
}

TEST_F(limit_condition_search_test, a_second_check_replaces_the_suffixes_of_the_first) {
    first_numbers({2, 4, 1, 3, 5, 7, 9});
    tselfzbnode odd, even;
    odd.caption = "奇";
    odd.formula = "z_num1";
    odd.values = {1, 3, 5, 7, 9};
    // The copy gives both hits the same caption and formula, so their verdicts differ by the
    // allowed values alone.
    even = odd;
    even.values = {2, 4};
    const std::vector<tselfzbnode> hits{odd, even};
    std::vector<std::string> lines{limit_hit_line(odd), limit_hit_line(even)};
    const std::vector<std::string> bare = lines;
    // Row 4 is neither of the checked draws, so a check that forgot to restore the position would
    // be noticed.
    work_set.set_rec_no(4);
    limit_check_outcome o = check_limit_hits(lines, hits, 2);  // z_num1 = 4
    EXPECT_EQ(lines[0], bare[0] + "---错误");
    EXPECT_EQ(lines[1], bare[1] + "---正确");
    // The lines go in with the suffixes of the first check. Comparing with the bare texts shows
    // that the old verdict is removed before the new one is added.
    o = check_limit_hits(lines, hits, 3);  // z_num1 = 1
    EXPECT_EQ(lines[0], bare[0] + "---正确");
    EXPECT_EQ(lines[1], bare[1] + "---错误");
    EXPECT_EQ(limit_check_message(o), "一共2个条件,其中错误的条件1个,正确的条件1个");
    EXPECT_EQ(work_set.rec_no(), 4);
}

TEST_F(limit_condition_search_test, a_hit_that_does_not_compile_ends_the_check_with_the_lines_unchanged) {
    first_numbers({2, 4, 1, 3, 5, 7, 9});
    tselfzbnode good, bad;
    good.formula = "z_num1";
    good.values = {4};
    bad.formula = "z_num1+";
    std::vector<std::string> lines{"a", "b"};
    work_set.set_rec_no(5);
    // The hit that compiles comes first, so its line would already carry a verdict if lines were
    // changed before the whole list had compiled. The position of the bad hit is counted from 1.
    const limit_check_outcome o = check_limit_hits(lines, {good, bad}, 2);
    EXPECT_EQ(o.bad_hit, 2);
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(work_set.rec_no(), 5);
    // The series has seven issues, so issue 99 is not found.
    EXPECT_FALSE(check_limit_hits(lines, {good}, 99).issue_found);
}

TEST_F(limit_condition_search_test, tidying_keeps_balanced_hits_in_order) {
    first_numbers({2, 4, 1, 3, 5, 7, 9});
    std::vector<tselfzbnode> hits;
    std::vector<std::string> lines;
    std::vector<char> keep = balanced_hits(hits, 30, 4);
    keep_flagged_hits(hits, lines, keep);
    EXPECT_TRUE(hits.empty());
    EXPECT_TRUE(lines.empty());

    // The four formulas cover a plain value, one that does not compile, one that reaches 9000, and
    // one with the values 0 and 1.
    for (const char* f : {"z_num1", "z_num1+", "z_num1*1000", "z_num1%2"}) {
        tselfzbnode h;
        h.formula = f;
        hits.push_back(h);
        lines.push_back(f);
    }
    keep = balanced_hits(hits, 100, 4);
    EXPECT_EQ(keep, (std::vector<char>{1, 0, 0, 1}));  // not compiling, values above 2000
    // With d = 0 only an even spread passes: z_num1 % 2 is odd five times in seven.
    EXPECT_EQ(balanced_hits(hits, 0, 1), (std::vector<char>{0, 0, 0, 0}));
    // The flags from the tolerance of 100 are applied, not those of the stricter call above. Hits
    // and lines lose the same positions, so they still match by index.
    keep_flagged_hits(hits, lines, keep);
    EXPECT_EQ(lines, (std::vector<std::string>{"z_num1", "z_num1%2"}));
    ASSERT_EQ(hits.size(), 2U);
    EXPECT_EQ(hits[1].formula, "z_num1%2");
}

TEST_F(limit_condition_search_test, export_appends_with_the_tolerance_flag_or_refuses_a_full_list) {
    tselfzb list;
    tselfzbnode h;
    h.caption = "和值[奇偶]序列";
    h.formula = "z_hz";
    h.values = {2, 4};
    // The same hit is passed twice and stored twice: export does not merge duplicates. The list is
    // indexed from 1, so entry 2 is the last one.
    ASSERT_TRUE(export_limit_hits(list, {h, h}, true));
    ASSERT_EQ(list.count, 2);
    EXPECT_EQ(list[2].caption, "和值[奇偶]序列");
    EXPECT_EQ(list[2].tolerance, 1);
    EXPECT_EQ(list[2].value_count(), 2);
    // One place is free for two hits. The export is all or nothing, so the count must not move
    // even though the first hit would fit.
    list.count = tselfzb::capacity - 1;
    EXPECT_FALSE(export_limit_hits(list, {h, h}, false));
    EXPECT_EQ(list.count, tselfzb::capacity - 1);
}

TEST_F(limit_condition_search_test, two_ticked_own_sets_add_exactly_their_entries) {
    // The sets are global, so they are put back at the end for the tests that follow. The checks
    // here are EXPECT and not ASSERT, which would return before the restore.
    const tzbcollect saved = indicator_sets;
    indicator_sets = tzbcollect{};
    indicator_sets.add_system_set("常用").add("z_hz", "和值");
    indicator_sets.add_own_set("甲").add("z_kd", "跨度");
    tzbcollect_node& b = indicator_sets.add_own_set("乙");
    b.add("z_jsgs", "奇数个数");
    b.add("z_dsgs", "大数个数");
    indicator_sets.add_own_set("丙").add("z_num1", "首位");
    EXPECT_EQ(indicator_set_rows(), (std::vector<std::string>{"常用", "甲", "乙", "丙"}));
    // Positions refer to the rows above, counted from 0 with the system set included. Ticking 2
    // before 1 still lists 甲 first, so the order of the sets decides. Each line puts the caption
    // before the code, the reverse of the order in add.
    EXPECT_EQ(indicator_set_lines({2, 1}),
              (std::vector<std::string>{"跨度    z_kd", "奇数个数    z_jsgs", "大数个数    z_dsgs"}));
    indicator_sets = saved;
}

}  // namespace
