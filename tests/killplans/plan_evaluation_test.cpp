// The plan evaluation of the kill and fixed-number tabs: the grid texts on a small hand-checked
// history, the forecast row, the failure message, work_set afterwards, and the same grids on one
// and on eight threads over the real 双色球 history.
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combination/zh_bet_commands.h"
#include "formula/evaluation_context.h"
#include "formula/functions_aggregate.h"
#include "kill_plans_fixture.h"
#include "killplans/plan_evaluation.h"
#include "killplans/random_plan_formula.h"
#include "store/draw_tables.h"
#include "store/evaluation_job.h"
#include "store/tdm_record.h"

namespace {

// Every test starts from the same four draws, sends formulas through evaluate_plan and compares
// the grid cell by cell. The data is small enough to work out each expected cell by hand; only the
// thread test swaps in a long history.
class plan_evaluation_test : public kill_plans_fixture {
protected:
    void SetUp() override {
        kill_plans_fixture::SetUp();
        // Issues 1..4; main numbers, then the extra number.
        use_draws(
            6, 1,
            {{1, 2, 3, 4, 5, 6, 7}, {7, 8, 9, 10, 11, 12, 1}, {13, 14, 15, 16, 17, 18, 2}, {3, 13, 23, 8, 9, 33, 16}});
        prepare_evaluation_context();
        register_aggregate_functions();
    }

    // Shortcut for the kinds that need just formulas and a start issue. The indicator fields
    // (selfsh_code, xtjs) stay at their defaults, so tests of kinds that judge an indicator fill a
    // plan_evaluation_input themselves.
    static plan_evaluation_result run(plan_kind kind, std::vector<std::string> formulas, int32_t start, int order = 0,
                                      int threads = 1) {
        plan_evaluation_input in;
        in.kind = kind;
        in.formulas = std::move(formulas);
        in.start_issue = start;
        in.list_order = order;
        in.threads = threads;
        return evaluate_plan(history_for_plan_job(), in);
    }
    // Collects all cells of one grid row, empty ones included, so one comparison covers the
    // columns that must stay blank as well as the filled ones.
    static std::vector<std::string> row(const plan_grid& g, int32_t r) {
        std::vector<std::string> texts;
        for (int32_t c = 0; c < g.cols; ++c) texts.push_back(g.text(r, c));
        return texts;
    }
};

using texts = std::vector<std::string>;

TEST_F(plan_evaluation_test, kill_numbers_grid_by_hand) {
    // 7 is drawn in issue 2 only, 13 in issues 3 and 4; z_num1 is always drawn; "99x" does not
    // compile and counts as 1, which is never drawn from issue 2 on.
    const plan_evaluation_result r = run(plan_kind::hmsh, {"7", "13", "z_num1", "99x"}, 2);
    ASSERT_TRUE(r.ran);
    const plan_grid& g = r.grid;
    // Three draws (issues 2 to 4) plus four fixed rows: row 0 holds the headers, rows 1 to 3 the
    // draws, row 4 the forecast, row 5 the headers again and row 6 the accuracies.
    ASSERT_EQ(g.rows, 3 + 4);
    // Three columns stand before the formulas and five after them, so the number list sits at
    // formula count + 3.
    ASSERT_EQ(g.cols, 4 + 8);
    const texts header{"序号",  "期号",     "开奖号",         "公式1",          "公式2",          "公式3",
                       "公式4", "杀号列表", "杀错的公式个数", "杀错的公式序号", "杀错的号码个数", "杀错的号码"};
    EXPECT_EQ(row(g, 0), header);
    EXPECT_EQ(row(g, 5), header);
    // Issue 2 draws 7 to 12, so formulas 1 and 3 (z_num1 = 7) are wrong: two formulas, but one
    // number, because both name 07. The extra number 1 of this issue does not count against the
    // fourth formula, since this kind is judged on the main numbers.
    EXPECT_EQ(row(g, 1), (texts{"1", "2", "07 08 09 10 11 12 ", "07", "13    正确", "07", "01    正确", " 01 07 13",
                                "2", "1,3,", "1", "07,"}));
    // Issue 4 contains 13 and z_num1 = 3, so here the two wrong formulas name two different
    // numbers.
    EXPECT_EQ(row(g, 3), (texts{"3", "4", "03 13 23 08 09 33 ", "07    正确", "13", "03", "01    正确", " 01 03 07 13",
                                "2", "2,3,", "2", "03,13,"}));
    // The forecast row: predictions and the list only; z_num1 reads the clean row as 0.
    EXPECT_EQ(row(g, 4), (texts{"", "预测期", "", "07", "13", "00", "01", " 01 07 13", "", "", "", ""}));
    // The forecast has no draw to be judged against, so its cells carry a mark of their own
    // instead of right or wrong.
    EXPECT_EQ(g.mark(4, 3), plan_cell_mark::prediction);
    EXPECT_EQ(g.mark(1, 3), plan_cell_mark::wrong);
    EXPECT_EQ(g.mark(1, 4), plan_cell_mark::right);
    // Share of right kills over the three judged draws: 2/3 gives 66.7 and 1/3 gives 33.3, while 0
    // and 100 print without a decimal. The forecast row is not counted.
    EXPECT_EQ(row(g, 6), (texts{"", "正确率(%)", "", "66.7", "33.3", "0", "100", "", "", "", "", ""}));
    // Formula 1 is right in issues 3 and 4, formula 2 in issue 2, z_num1 in none, and the fourth
    // in all three.
    EXPECT_EQ(r.right_count, (std::vector<int32_t>{2, 1, 0, 3}));
    EXPECT_EQ(r.issues, (std::vector<int32_t>{2, 3, 4}));
    ASSERT_TRUE(r.message.has_value());
    // Formulas are numbered from 1 in the message. Nothing follows the colon here, unlike for the
    // [q] formulas tested below.
    EXPECT_EQ(*r.message, "第4条公式有误：");
}

TEST_F(plan_evaluation_test, frequency_orders_of_the_list) {
    struct list_case {
        int order;
        const char* text;
    };
    // The predictions are 7, 13, 7 and 1, so 07 occurs twice and is still listed once. Order 0
    // sorts by number, order 1 puts the rarest first and order 2 the most frequent first; equal
    // counts stay ascending. The frequency orders end in a space where order 0 begins with one.
    for (const list_case& c : {list_case{0, " 01 07 13"}, list_case{1, "01 13 07 "}, list_case{2, "07 01 13 "}}) {
        const plan_evaluation_result r = run(plan_kind::hmsh, {"7", "13", "7", "1"}, 2, c.order);
        EXPECT_EQ(r.grid.text(1, 4 + 3), c.text) << c.order;
    }
}

TEST_F(plan_evaluation_test, values_outside_the_zone_are_right_kills_and_listed_only_where_they_fit) {
    // The hit is a text search: 100 and -5 never occur in a drawn text of two-digit numbers.
    const plan_evaluation_result r = run(plan_kind::hmsh, {"100", "-5", "8"}, 2);
    // Only 8 is in the draw, so it is the one wrong kill. The ascending list leaves out both 100
    // and -5, although their own columns show them as right.
    EXPECT_EQ(row(r.grid, 1),
              (texts{"1", "2", "07 08 09 10 11 12 ", "100    正确", "-5    正确", "08", " 08", "1", "3,", "1", "08,"}));
    // The rarest-first list does take 100 but still drops -5, so the two list styles differ on
    // values above the zone.
    EXPECT_EQ(run(plan_kind::hmsh, {"100", "-5", "8"}, 2, 1).grid.text(1, 3 + 3), "08 100 ");
}

TEST_F(plan_evaluation_test, start_at_the_newest_draw_gives_four_rows) {
    const plan_evaluation_result r = run(plan_kind::hmsh, {"3", "4"}, 4);
    // Rows 1 (the draw), 2 (the forecast), 3 (the headers again) and 4 (the accuracies) below the
    // header row.
    ASSERT_EQ(r.grid.rows, 5);
    // Row 1 is the draw of the start issue itself: the start is included in the judged range.
    EXPECT_EQ(r.grid.text(1, 1), "4");
    EXPECT_EQ(r.grid.text(2, 1), "预测期");
    EXPECT_EQ(r.grid.text(3, 0), "序号");
    // 3 is drawn in issue 4 and 4 is not, so a single judged draw yields 0 and 100.
    EXPECT_EQ(r.grid.text(4, 3), "0");
    EXPECT_EQ(r.grid.text(4, 4), "100");
    // With every formula compiled the message stays unset, not an empty string.
    EXPECT_FALSE(r.message.has_value());
    // All right: nothing wrong to list.
    const plan_evaluation_result all = run(plan_kind::hmsh, {"4", "5"}, 4);
    EXPECT_EQ(row(all.grid, 1),
              (texts{"1", "4", "03 13 23 08 09 33 ", "04    正确", "05    正确", " 04 05", "0", "", "0", ""}));
}

TEST_F(plan_evaluation_test, interpreter_formulas_lose_their_prefix_and_report_their_message) {
    const plan_evaluation_result r = run(plan_kind::hmsh, {"[q]z_num2", "[q]z_num2+", "5"}, 3);
    EXPECT_EQ(r.grid.text(1, 3), "14");  // issue 3: z_num2 = 14, drawn
    EXPECT_EQ(r.grid.text(2, 3), "13");  // issue 4
    // The broken second formula falls back to 1 just as a broken formula without the prefix does,
    // and 1 is not among issue 3's main numbers.
    EXPECT_EQ(r.grid.text(1, 4), "01    正确");
    ASSERT_TRUE(r.message.has_value());
    EXPECT_TRUE(r.message->starts_with("第2条公式有误：")) << *r.message;
    // The interpreter's own text must follow the numbered beginning, hence the length check on top
    // of the prefix check.
    EXPECT_GT(r.message->size(), std::string("第2条公式有误：").size());
}

TEST_F(plan_evaluation_test, work_set_keeps_its_rows_and_issue_and_loses_a_forecast_row) {
    work_set.append();
    work_set.edit();
    work_set.set_field(0, forecast_issue);
    work_set.post();
    // Puts the cursor on issue 2 after the forecast row is posted; the later checks of field 0
    // prove that the evaluation returns to this record.
    work_set.set_rec_no(2);
    ASSERT_TRUE(forecast_row_present());
    const plan_evaluation_result r = run(plan_kind::hmsh, {"7", "bad("}, 1);
    EXPECT_TRUE(r.ran);
    // The evaluation removes a forecast row that was already there and does not put it back, so
    // callers that still need it must add it again afterwards.
    EXPECT_FALSE(forecast_row_present());
    EXPECT_EQ(work_set.record_count(), 4);
    EXPECT_EQ(work_set.field(0), 2);

    job_control control;
    // Cancelled before the start, so the job has to notice it by itself. The result says cancelled
    // and not ran, and work_set must come back just as after a full run.
    control.cancel();
    plan_evaluation_input in;
    in.formulas = {"7"};
    in.start_issue = 1;
    const plan_evaluation_result cancelled = evaluate_plan(history_for_plan_job(), in, &control);
    EXPECT_TRUE(cancelled.cancelled);
    EXPECT_FALSE(cancelled.ran);
    EXPECT_EQ(work_set.record_count(), 4);
    EXPECT_EQ(work_set.field(0), 2);

    in.start_issue = 99;  // no such issue: nothing runs
    EXPECT_FALSE(evaluate_plan(history_for_plan_job(), in).ran);
}

TEST_F(plan_evaluation_test, tail_kill_counts_a_digit_once) {
    // Issue 4: tails 3 3 3 8 9 3.
    const plan_evaluation_result r = run(plan_kind::hmsw, {"3", "13", "5"}, 4);
    EXPECT_EQ(row(r.grid, 1),
              (texts{"1", "4", "3 3 3 8 9 3 ", "3", "13    正确", "5    正确", " 3 5", "1", "1 ", "1", "3 "}));
    EXPECT_EQ(r.grid.text(0, 2), "主区尾号");
}

TEST_F(plan_evaluation_test, extra_zone_kill_has_no_number_columns) {
    // The number 3 is among issue 4's main numbers but still a right kill, because this kind
    // compares with the extra number 16 alone.
    const plan_evaluation_result r = run(plan_kind::lmsh, {"3", "4"}, 4);
    // Just three columns follow the formulas here: the list, the count of wrong formulas and their
    // numbers.
    ASSERT_EQ(r.grid.cols, 2 + 6);
    EXPECT_EQ(row(r.grid, 1), (texts{"1", "4", "16 ", "03    正确", "04    正确", " 03 04", "0", ""}));
    EXPECT_EQ(r.grid.text(0, 2), "副区号码");
}

TEST_F(plan_evaluation_test, fixed_numbers_count_the_formulas_that_hit) {
    // 副区定胆 on issue 2 (extra 1): formulas 1 and 3 hit.
    const plan_evaluation_result fq = run(plan_kind::fqtd, {"1", "2", "1"}, 2);
    EXPECT_EQ(row(fq.grid, 1),
              (texts{"1", "2", "01 ", "01    正确", "02", "01    正确", " 01 02", "2", "01 03 ", "1", "01 "}));
    EXPECT_EQ(fq.grid.text(0, 3 + 3), "定胆列表");
    // The repeated header in row 5 names the list column differently from row 0, so the two header
    // rows cannot be compared as equal.
    EXPECT_EQ(fq.grid.text(5, 3 + 3), "提胆列表");
    EXPECT_EQ(fq.grid.text(fq.grid.rows - 1, 1), "正确率");
    // 不定位定胆 with no hit.
    const plan_evaluation_result td = run(plan_kind::hmtd, {"40", "41"}, 4);
    EXPECT_EQ(row(td.grid, 1), (texts{"1", "4", "03 13 23 08 09 33 ", "40", "41", " 40 41", "0", "", "0", ""}));
    const plan_evaluation_result td2 = run(plan_kind::hmtd, {"13", "13", "9", "bad("}, 4);
    // Two formulas hit with 13 and one with 9, which makes three formulas but two numbers. The
    // formula that does not compile shows 01, is not drawn, and still enters the list.
    EXPECT_EQ(row(td2.grid, 1), (texts{"1", "4", "03 13 23 08 09 33 ", "13    正确", "13    正确", "09    正确", "01",
                                       " 01 09 13", "3", "1,2,3,", "2", "09,13,"}));
    // This kind ends its message with an ASCII colon, where the kill kinds use the full-width one.
    EXPECT_EQ(*td2.message, "第4条公式有误:");
}

// An empty slot of a plan is no formula, on every tab: the grid is the one of the plan without it,
// with an empty column in its place (never "正确", no accuracy), and no message names it. A plan of
// empty slots only shows the draws, judges nothing and says once that it holds no formula.
TEST_F(plan_evaluation_test, an_empty_slot_is_no_formula_and_an_empty_plan_says_so) {
    // The last three kinds in the table have one more column before the formulas, so the first
    // formula column is part of each case.
    struct kind_case {
        plan_kind kind;
        int32_t first_formula_col;
    };
    const std::vector<kind_case> kinds{{plan_kind::hmsh, 3}, {plan_kind::lmsh, 3},  {plan_kind::hmtd, 3},
                                       {plan_kind::fqtd, 3}, {plan_kind::hmsw, 3},  {plan_kind::ddtj, 4},
                                       {plan_kind::xtjs, 4}, {plan_kind::selfsh, 4}};
    const auto run_on = [](plan_kind kind, std::vector<std::string> formulas) {
        plan_evaluation_input in;
        in.kind = kind;
        in.formulas = std::move(formulas);
        in.start_issue = 2;
        in.selfsh_code = "z_num1";
        in.xtjs.caption = "首号";
        in.xtjs.formula = "z_num1";
        in.xtjs.lo = 1;
        in.xtjs.hi = 33;
        return evaluate_plan(history_for_plan_job(), in);
    };
    for (const kind_case& c : kinds) {
        const std::string kind(kind_name(c.kind));
        const plan_evaluation_result one = run_on(c.kind, {"z_num1+6"});
        // One slot is empty and one holds blanks only; both must be treated as no formula.
        const plan_evaluation_result with_empty = run_on(c.kind, {"z_num1+6", "", "  "});
        const plan_grid& g = with_empty.grid;
        ASSERT_EQ(g.rows, one.grid.rows) << kind;
        ASSERT_EQ(g.cols, one.grid.cols + 2) << kind;
        const int32_t empty_from = c.first_formula_col + 1, empty_to = c.first_formula_col + 2;
        for (int32_t r = 0; r < g.rows; ++r) {
            // Both header rows are skipped for the two empty columns, because the titles there are
            // not required to be blank.
            const bool titles = r == 0 || r == g.rows - 2;
            for (int32_t col = 0; col < g.cols; ++col) {
                if (col < empty_from) {
                    EXPECT_EQ(g.text(r, col), one.grid.text(r, col)) << kind << " " << r << "," << col;
                } else if (col > empty_to) {
                    // Columns behind the empty pair must equal those of the one-formula plan two
                    // places to the left, which covers the list and the counts too.
                    EXPECT_EQ(g.text(r, col), one.grid.text(r, col - 2)) << kind << " " << r << "," << col;
                } else if (!titles) {
                    EXPECT_EQ(g.text(r, col), "") << kind << " " << r << "," << col;
                    EXPECT_EQ(g.mark(r, col), plan_cell_mark::plain) << kind << " " << r << "," << col;
                }
            }
        }
        // right_count keeps an entry for each empty slot, so its indexes still follow the formula
        // positions.
        EXPECT_EQ(with_empty.right_count[1] + with_empty.right_count[2], 0) << kind;
        EXPECT_EQ(with_empty.message, one.message) << kind;

        const plan_evaluation_result empty = run_on(c.kind, {"", " "});
        ASSERT_TRUE(empty.ran) << kind;
        EXPECT_EQ(empty.message, std::string(empty_plan_text)) << kind;
        EXPECT_EQ(empty.grid.rows, 3 + 4) << kind;
        EXPECT_EQ(empty.grid.text(1, 1), "2") << kind;
        EXPECT_EQ(empty.grid.text(4, 1), "预测期") << kind;
        // Checks everything right of the leading columns, the list and count columns included; row
        // 0 and the repeated header are left out.
        for (int32_t r = 1; r < empty.grid.rows; ++r)
            for (int32_t col = c.first_formula_col; col < empty.grid.cols && r != empty.grid.rows - 2; ++col)
                EXPECT_EQ(empty.grid.text(r, col), "") << kind << " " << r << "," << col;
    }
    // 自定义杀 before an indicator was loaded: that is what it says.
    plan_evaluation_input none;
    // selfsh_code is left unset and the plan is empty as well, so this also fixes which message
    // wins: the missing indicator is reported before the empty plan.
    none.kind = plan_kind::selfsh;
    none.formulas = {"", ""};
    none.start_issue = 2;
    EXPECT_EQ(evaluate_plan(history_for_plan_job(), none).message, std::string(no_selfsh_file_text));
}

TEST_F(plan_evaluation_test, one_and_eight_threads_give_the_same_grids_on_the_real_history) {
    use_history("ssq.txt", 6, 1, 1, 33, 16);
    // Repeated after use_history because SetUp prepared the context for the four small draws.
    prepare_evaluation_context();
    // A fixed seed repeats the generator's sequence from run to run, so a difference between the
    // grids can be reproduced.
    std::mt19937_64 random{39};
    std::vector<std::string> formulas;
    for (int i = 0; i < 40; ++i) formulas.push_back(random_plan_formula(1, 33, random));
    formulas.push_back("[q][-1]z_num1+[-2]z_num6");
    formulas.push_back("[q]z_hz%33+1");
    formulas.push_back("10-3");  // raises in the compiler: counts as 1
    const int32_t first_issue = work_set.row(1).fields[0];
    for (plan_kind kind : {plan_kind::hmsh, plan_kind::fqtd}) {
        const plan_evaluation_result one = run(kind, formulas, first_issue, 2, 1);
        const plan_evaluation_result eight = run(kind, formulas, first_issue, 2, 8);
        ASSERT_TRUE(one.ran);
        // One row per draw plus the four fixed rows shows that the run really started at the
        // oldest draw.
        EXPECT_EQ(one.grid.rows, work_set.record_count() + 4);
        EXPECT_EQ(one.grid.texts, eight.grid.texts);
        // The raw values are compared as well as the texts, since two different values can lead to
        // the same cell text. The message must not depend on which thread finishes first.
        EXPECT_EQ(one.matrix.values, eight.matrix.values);
        EXPECT_EQ(one.message, eight.message);
        // Compiled once on the oldest draw, every formula but "10-3" compiles there.
        EXPECT_EQ(std::count(one.matrix.not_compiled.begin(), one.matrix.not_compiled.end(), 1), 1);
    }
}

}  // namespace
