// The plan synthesis: the comparison at one issue and the combination over a run of issues on a
// small hand-checked history, the plan selection, the failures, work_set afterwards, and the same
// grids on one and eight threads over the real 双色球 history.
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "combination/zh_bet_commands.h"
#include "formula/evaluation_context.h"
#include "formula/functions_aggregate.h"
#include "kill_plans_fixture.h"
#include "killplans/kill_plans_model.h"
#include "killplans/plan_synthesis.h"
#include "killplans/scs_file.h"
#include "killplans/plan_synthesis_export.h"
#include "killplans/random_plan_formula.h"
#include "store/draw_tables.h"
#include "store/evaluation_job.h"
#include "support/platform/zip_entries.h"

namespace {

using texts = std::vector<std::string>;

// Runs compare_plans and combine_plans over four hand-made draws, so expected lists and hits can
// be worked out on paper. SetUp fills the plan tables with constants, a test overwrites the slots
// it cares about with set_plan, and settings chooses type, formula count and plan order. Draws,
// evaluation context and registered functions are shared state, so they must be in place before a
// formula is evaluated.
class plan_synthesis_test : public kill_plans_fixture {
protected:
    // The base SetUp comes first because the draws and the context build on it. Slots a test
    // leaves alone keep their plan's number: with three formulas read, a plan 2 given only "4"
    // evaluates to 4, 2, 2.
    void SetUp() override {
        kill_plans_fixture::SetUp();
        // Issues 1..4; main numbers, then the extra number.
        use_draws(
            6, 1,
            {{1, 2, 3, 4, 5, 6, 7}, {7, 8, 9, 10, 11, 12, 1}, {13, 14, 15, 16, 17, 18, 2}, {3, 13, 23, 8, 9, 33, 16}});
        prepare_evaluation_context();
        register_aggregate_functions();
        // Every formula of every plan a constant: plan p's formula j gives p.
        for (plan_table& t : tables_.tables)
            for (int p = 0; p < plans_per_table; ++p)
                for (int j = 0; j < t.slot_count(); ++j) t.at(p, j) = std::to_string(p + 1);
    }
    // The plan argument is one-based like the labels 方案1 to 方案10, while the table index is
    // zero-based. Only the leading slots are overwritten; the later ones keep the constant from
    // SetUp and still count when formula_count reaches them.
    void set_plan(plan_kind kind, int plan, const texts& formulas) {
        for (std::size_t j = 0; j < formulas.size(); ++j)
            tables_.of(kind).at(plan - 1, static_cast<int>(j)) = formulas[j];
    }
    // One thread is the default here, so the hand-checked results do not depend on how work is
    // split; the thread test raises the number itself. The plan order holds one-based plan
    // numbers.
    static synthesis_settings settings(synthesis_type type, int count, std::vector<int> order, int list_order = 0) {
        synthesis_settings s;
        s.type = type;
        s.formula_count = count;
        s.plan_order = std::move(order);
        s.list_order = list_order;
        s.threads = 1;
        return s;
    }
    kill_plan_tables tables_;
};

// Plan 1 gives 7, 13 and 7 at issue 2, so the repeated 7 is listed once and the list is 07 13.
// Plan 2 gives 7, 33 and 40, and 40 drops out. The combination is the union 07 13 33, of which
// only 07 was drawn, hence one hit.
TEST_F(plan_synthesis_test, comparison_lists_counts_and_hits_by_hand) {
    // Issue 2 draws 07 08 09 10 11 12; z_num1 is 7 there and 0 on the forecast row; 40 is outside
    // 1..33 and never counts.
    set_plan(plan_kind::hmsh, 1, {"7", "13", "z_num1"});
    set_plan(plan_kind::hmsh, 2, {"7", "33", "40"});
    // The order 2, 1 is deliberately not ascending: it shows that the rows follow plan_order and
    // that the combination comes after them.
    const synthesis_comparison c =
        compare_plans(history_for_plan_job(), tables_, settings(synthesis_type::hmsh, 3, {2, 1}), 2);
    ASSERT_TRUE(c.complete);
    ASSERT_EQ(c.rows.size(), 3u);
    EXPECT_EQ(c.rows[0].label, "方案2");
    EXPECT_EQ(c.rows[0].list, "07 33 ");
    EXPECT_EQ(c.rows[0].count, 2);
    EXPECT_EQ(c.rows[0].hits, 1);
    EXPECT_EQ(c.rows[1].list, "07 13 ");
    EXPECT_EQ(c.rows[2].label, "方案组合");
    EXPECT_EQ(c.rows[2].list, "07 13 33 ");
    EXPECT_EQ(c.rows[2].count, 3);
    EXPECT_EQ(c.rows[2].hits, 1);
    EXPECT_EQ(c.numbers, "07 08 09 10 11 12 ");

    // An empty issue means the forecast row. z_num1 is 0 there, below 1, so the list is still 07
    // 13. With no drawn numbers to compare against, hits has no value, which differs from a hit
    // count of 0.
    const synthesis_comparison f =
        compare_plans(history_for_plan_job(), tables_, settings(synthesis_type::hmsh, 3, {1}), std::nullopt);
    ASSERT_TRUE(f.complete);
    EXPECT_EQ(f.rows[0].list, "07 13 ");
    EXPECT_FALSE(f.rows[0].hits.has_value());
    EXPECT_EQ(f.numbers, "");

    // A count of 0: empty lists, counts 0.
    const synthesis_comparison none =
        compare_plans(history_for_plan_job(), tables_, settings(synthesis_type::hmsh, 0, {1, 2}), 2);
    ASSERT_TRUE(none.complete);
    for (const auto& row : none.rows) {
        EXPECT_EQ(row.list, "");
        EXPECT_EQ(row.count, 0);
        EXPECT_EQ(row.hits, 0);
    }
}

// With six formulas plan 1 yields 3 three times, 5 twice and 9 once; plan 2 yields 9 once and 2
// five times. Order 0 sorts by value, order 1 puts the rarest first and order 2 the most frequent
// first. The combination counts plans and not formulas: 9 is in both plans and leads under order
// 2, although 2 occurs five times.
TEST_F(plan_synthesis_test, frequency_orders_keep_equal_counts_ascending) {
    set_plan(plan_kind::hmsh, 1, {"5", "3", "5", "9", "3", "3"});
    set_plan(plan_kind::hmsh, 2, {"9", "2"});
    struct case_ {
        int order;
        std::string plan1, plan2, merged;
    };
    for (const case_& c :
         {case_{0, "03 05 09 ", "02 09 ", "02 03 05 09 "}, case_{1, "09 05 03 ", "09 02 ", "02 03 05 09 "},
          case_{2, "03 05 09 ", "02 09 ", "09 02 03 05 "}}) {
        SCOPED_TRACE(c.order);
        // Constant formulas give the same values at any issue, so the choice of issue 4 does not
        // affect the lists.
        const synthesis_comparison r =
            compare_plans(history_for_plan_job(), tables_, settings(synthesis_type::hmsh, 6, {1, 2}, c.order), 4);
        ASSERT_TRUE(r.complete);
        // Plan 2's last four formulas are the constant 2.
        EXPECT_EQ(r.rows[0].list, c.plan1);
        EXPECT_EQ(r.rows[1].list, c.plan2);
        EXPECT_EQ(r.rows[2].list, c.merged);
    }
}

// The kill list 3 5 8 meets the drawn tails 3, 8 and 9 in two digits. Tail 3 was drawn four times
// but adds one hit, so hits is 2 and not 5. The grid still shows the six tails in drawing order,
// repeats included.
TEST_F(plan_synthesis_test, tail_kill_counts_a_digit_once_and_lists_every_tail) {
    // Issue 4: 03 13 23 08 09 33, tails 3 3 3 8 9 3.
    set_plan(plan_kind::hmsw, 1, {"3", "8", "5"});
    const synthesis_comparison c =
        compare_plans(history_for_plan_job(), tables_, settings(synthesis_type::hmsw, 3, {1}), 4);
    ASSERT_TRUE(c.complete);
    EXPECT_EQ(c.rows[0].list, "3 5 8 ");
    EXPECT_EQ(c.rows[0].hits, 2);
    const synthesis_combination g =
        combine_plans(history_for_plan_job(), tables_, settings(synthesis_type::hmsw, 3, {1}), 4);
    // Starting at the last issue leaves three rows: the headers, issue 4 and the prediction row.
    ASSERT_EQ(g.cells.size(), 3u);
    EXPECT_EQ(g.cells[0], (texts{"序号", "期号", "尾号", "方案1", "方案组合"}));
    EXPECT_EQ(g.cells[1], (texts{"1", "4", "3 3 3 8 9 3 ", "3 5 8 ", "3 5 8 "}));
    // synthesis_fields splits a list cell into its entries and marks those found in the numbers
    // cell: 3 and 8 are hits, 5 is not.
    const auto fields = synthesis_fields(g.cells[1][3], g.cells[1][2]);
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_TRUE(fields[0].hit);
    EXPECT_FALSE(fields[1].hit);
    EXPECT_TRUE(fields[2].hit);
}

// The indicator has a single value per issue, so a list either contains it or does not. Plan 1
// gives 3, 3, 100 and contains the 3; plan 2 gives 4, 2, 2 and misses; the combination hits
// through plan 1.
TEST_F(plan_synthesis_test, custom_kill_hits_are_zero_or_one) {
    // z_num1 of issue 4 is 3.
    set_plan(plan_kind::selfsh, 1, {"3", "3", "100"});
    set_plan(plan_kind::selfsh, 2, {"4"});
    synthesis_settings s = settings(synthesis_type::selfsh, 3, {1, 2});
    s.indicator_code = "z_num1";
    const synthesis_comparison c = compare_plans(history_for_plan_job(), tables_, s, 4);
    ASSERT_TRUE(c.complete);
    EXPECT_EQ(c.indicator_value, 3);
    // Custom values are padded with spaces to three places, so 3 takes as much room as 100.
    EXPECT_EQ(c.rows[0].list, "  3 100 ");
    EXPECT_EQ(c.rows[0].hits, 1);
    EXPECT_EQ(c.rows[1].hits, 0);
    EXPECT_EQ(c.rows[2].hits, 1);
    const synthesis_combination g = combine_plans(history_for_plan_job(), tables_, s, 4);
    EXPECT_EQ(g.cells[1][2], "3");
    EXPECT_EQ(g.cells[0][2], "指标");

    // The plan formulas are still good here, so the message must come from the indicator, and both
    // entry points have to report it.
    s.indicator_code = "bad(";
    EXPECT_EQ(compare_plans(history_for_plan_job(), tables_, s, 4).message, "自定义指标有误");
    EXPECT_EQ(combine_plans(history_for_plan_job(), tables_, s, 4).message, "自定义指标有误");
}

// The 14 columns are the sequence number, the issue, the numbers, ten plans and the combination.
// The plans keep their SetUp constants, so plan 1 lists 01 and the combination lists 01 to 10.
TEST_F(plan_synthesis_test, combination_grid_ends_with_the_prediction_row) {
    synthesis_settings s = settings(synthesis_type::hmsh, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    const synthesis_combination g = combine_plans(history_for_plan_job(), tables_, s, 3);
    ASSERT_FALSE(g.message);
    EXPECT_EQ(g.columns(), 14);
    ASSERT_EQ(g.cells.size(), 4u);  // headers, issues 3 and 4, the prediction row
    EXPECT_EQ(g.cells[1][1], "3");
    EXPECT_EQ(g.cells[1][2], "13 14 15 16 17 18 ");
    // The prediction row continues the sequence numbers after issues 3 and 4, and its numbers cell
    // is empty.
    EXPECT_EQ(g.cells[3][0], "3");
    EXPECT_EQ(g.cells[3][1], "预测期");
    EXPECT_EQ(g.cells[3][2], "");
    EXPECT_EQ(g.cells[3][3], "01 ");
    EXPECT_EQ(g.cells[3][13], "01 02 03 04 05 06 07 08 09 10 ");

    // The plan selection: without plans 3 and 7 there are 12 columns, in the dialog's order.
    synthesis_plan_selection sel;
    // Indices are zero-based positions in the current list, not plan numbers. Once plan 3 has
    // left, the list is 1 2 4 5 6 7 8 9 10, so index 5 is now plan 7.
    EXPECT_TRUE(sel.move_to_usable(2));  // 方案3
    EXPECT_TRUE(sel.move_to_usable(5));  // 方案7
    s.plan_order = sel.plan_order();
    EXPECT_EQ(s.plan_order, (std::vector<int>{1, 2, 4, 5, 6, 8, 9, 10}));
    // Eight remaining plans plus the three leading columns and the combination make 12.
    EXPECT_EQ(combine_plans(history_for_plan_job(), tables_, s, 3).columns(), 12);
    EXPECT_TRUE(sel.move_to_using(0));  // 方案3 back, last
    EXPECT_EQ(sel.plan_order(), (std::vector<int>{1, 2, 4, 5, 6, 8, 9, 10, 3}));
    EXPECT_EQ(sel.plan_order().size(), 9u);

    synthesis_plan_selection one;
    while (one.using_items.size() > 1) one.move_to_usable(0);
    // The last plan in use cannot be moved out, so an order taken from the dialog holds at least
    // one plan. Taking index 0 away repeatedly leaves plan 10.
    EXPECT_FALSE(one.move_to_usable(0));
    EXPECT_EQ(one.plan_order(), std::vector<int>{10});

    // A start issue no row has is refused.
    const synthesis_combination missing = combine_plans(history_for_plan_job(), tables_, s, 99);
    EXPECT_EQ(missing.message, "期号99不存在");
    EXPECT_TRUE(missing.cells.empty());
}

// Evaluation may move the cursor of the global work_set, so the test parks it on record 2 and
// checks cursor and record count after each kind of ending: bad formula, value out of range,
// unknown issue, cancellation and success.
TEST_F(plan_synthesis_test, failures_stop_the_build_and_leave_work_set_as_found) {
    work_set.set_rec_no(2);
    const int32_t rows = work_set.record_count();
    const auto unchanged = [&] {
        EXPECT_EQ(work_set.record_count(), rows);
        EXPECT_EQ(work_set.rec_no(), 2);
    };
    // The broken formula sits in the second slot of the second plan, so good formulas come before
    // it.
    set_plan(plan_kind::hmsh, 2, {"1", "bad("});
    const synthesis_settings s = settings(synthesis_type::hmsh, 2, {1, 2});
    const synthesis_comparison c = compare_plans(history_for_plan_job(), tables_, s, 3);
    EXPECT_EQ(c.message, "公式有误");
    EXPECT_FALSE(c.complete);
    // The three rows, two plans and the combination, exist even after a failure, but their lists
    // stay empty: no partial result is shown.
    EXPECT_EQ(c.rows.size(), 3u);
    EXPECT_EQ(c.rows[0].list, "");
    unchanged();
    const synthesis_combination g = combine_plans(history_for_plan_job(), tables_, s, 1);
    EXPECT_EQ(g.message, "公式有误");
    // Only the header row remains after a failure.
    EXPECT_EQ(g.cells.size(), 1u);
    unchanged();

    // 1000 is the first value above the limit. The formula compiles, so this failure belongs to
    // evaluation.
    set_plan(plan_kind::hmsh, 1, {"1000"});
    EXPECT_EQ(combine_plans(history_for_plan_job(), tables_, settings(synthesis_type::hmsh, 1, {1}), 1).message,
              "公式的值超出0..999的范围");
    unchanged();
    // Plan 2 still holds the broken formula, so this also fixes the precedence: an unknown issue
    // is reported before a formula error.
    EXPECT_EQ(compare_plans(history_for_plan_job(), tables_, s, 7).message, "期号7不存在");
    unchanged();

    // The job is cancelled before it starts, which makes the outcome independent of timing. The
    // formulas are repaired first, and the later run without the control shows that nothing but
    // the cancellation stopped the build.
    job_control cancelled;
    cancelled.cancel();
    set_plan(plan_kind::hmsh, 1, {"1"});
    set_plan(plan_kind::hmsh, 2, {"1", "2"});
    EXPECT_TRUE(combine_plans(history_for_plan_job(), tables_, s, 1, &cancelled).cancelled);
    unchanged();
    EXPECT_FALSE(combine_plans(history_for_plan_job(), tables_, s, 1).message);
    unchanged();
}

// Random formulas over a long history give the threads real work, and comparing whole grids
// catches a row or cell that lands in the wrong place. The fixed seed 48 makes a failure
// repeatable.
TEST_F(plan_synthesis_test, one_and_eight_threads_give_the_same_grid_on_the_real_history) {
    use_history("ssq.txt", 6, 1, 1, 33, 16);
    prepare_evaluation_context();
    std::mt19937_64 random{48};
    for (int p = 0; p < plans_per_table; ++p)
        for (int j = 0; j < 20; ++j) tables_.of(plan_kind::hmsh).at(p, j) = random_plan_formula(1, 33, random);
    // List order 2 is used so that the frequency sorting, with its rule for ties, is compared
    // across thread counts too.
    synthesis_settings s = settings(synthesis_type::hmsh, 20, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 2);
    const int32_t start = work_set.row(work_set.record_count() - 300).fields[0];
    const synthesis_combination one = combine_plans(history_for_plan_job(), tables_, s, start);
    s.threads = 8;
    const synthesis_combination eight = combine_plans(history_for_plan_job(), tables_, s, start);
    ASSERT_FALSE(one.message) << *one.message;
    // 303 rows are the headers, the start issue with the 300 issues after it, and the prediction
    // row.
    EXPECT_EQ(one.cells.size(), 303u);
    EXPECT_EQ(one.cells, eight.cells);
    EXPECT_EQ(one.cells.back()[1], "预测期");
}

// Reads the saved workbook back, so the export tests check what reached the disk and not the sheet
// object in memory.
std::vector<texts> written_sheet(const std::string& file) { return read_xlsx_first_sheet(file); }

// The constants make the sheets predictable: plans 2, 5 and 9 list 02, 05 and 09. The combination
// is written twice from one grid, first without the plan columns and then with them.
TEST_F(plan_synthesis_test, exports_write_the_title_the_plans_and_the_chosen_columns) {
    const synthesis_comparison c =
        compare_plans(history_for_plan_job(), tables_, settings(synthesis_type::hmsh, 2, {2, 5, 9}), std::nullopt);
    std::vector<std::pair<std::string, std::string>> rows;
    for (const auto& r : c.rows) rows.emplace_back(r.label, r.list);
    const std::string one = path("comparison.xlsx");
    write_xlsx(one, {comparison_sheet("红码杀号", "预测期", rows)});
    EXPECT_EQ(written_sheet(one), (std::vector<texts>{{"方案", "红码杀号（分析期号：预测期）"},
                                                      {"方案2", "02 "},
                                                      {"方案5", "05 "},
                                                      {"方案9", "09 "},
                                                      {"方案组合", "02 05 09 "}}));

    const synthesis_combination g =
        combine_plans(history_for_plan_job(), tables_, settings(synthesis_type::hmsh, 2, {1, 2, 3}), 3);
    const std::string no = path("four.xlsx");
    // With false the plan columns are left out, and the three leading columns and the combination
    // remain.
    write_xlsx(no, {combination_sheet(g.cells, false)});
    const std::vector<texts> four = written_sheet(no);
    ASSERT_EQ(four.size(), 4u);
    for (const texts& r : four) EXPECT_EQ(r.size(), 4u);  // the prediction row's numbers cell is empty
    EXPECT_EQ(four[0], (texts{"序号", "期号", synthesis_numbers_header(synthesis_type::hmsh), "方案组合"}));
    EXPECT_EQ(four[3], (texts{"3", "预测期", "", "01 02 03 "}));
    const std::string yes = path("all.xlsx");
    write_xlsx(yes, {combination_sheet(g.cells, true)});
    // With true the sheet must equal the grid cell for cell, headers and empty cells included.
    EXPECT_EQ(written_sheet(yes), g.cells);
}

// Before a file is loaded the indicator is empty text. Loading a custom kill file into the model
// makes its code available, and the code is returned, not the caption.
TEST_F(plan_synthesis_test, custom_kill_offers_the_indicator_of_the_loaded_file) {
    kill_plans_model model(tables_);
    EXPECT_EQ(loaded_custom_kill_indicator(model), "");
    scs_plans file;
    file.code = "z_hz";
    file.caption = "和值";
    file.from = 21;
    file.to = 183;
    write_scs_file(path("one.scs"), file);
    ASSERT_TRUE(model.load_selfsh_file(path("one.scs")));
    EXPECT_EQ(loaded_custom_kill_indicator(model), "z_hz");
}

}  // namespace
