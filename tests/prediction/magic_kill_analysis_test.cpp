// The magic-kill analysis over a small history and the real 双色球 history: the grid by hand, the
// summary columns, the empty and one-draw cases, a failing plan, the forecast row and work_set on
// every path, and the same grid on one and eight threads.
#include "prediction/magic_kill_analysis.h"
#include "prediction/magic_kill_schemes.h"

#include <gtest/gtest.h>

#include "combination/zh_bet_commands.h"
#include "formula/codes/digit_codes.h"
#include "formula/evaluation_context.h"
#include "store/draw_tables.h"
#include "store/tdm_record.h"
#include "support/store/work_set_fixture.h"

namespace {

using texts = std::vector<std::string>;

// Runs the magic-kill analysis end to end over four made-up draws and then a real history, and
// compares the returned text grid cell by cell. The helpers build ticked plans and pack them into
// a scheme, and the fixture loads the draws into the shared work_set and sets the global method
// formulas. Each run then takes the history from work_set, so the draws must be loaded and the
// evaluation context prepared first. The tests also check what a run leaves behind in work_set,
// since its cursor and rows are shared state. The last test covers the editor's formula and range
// checks on the same four draws.
tmlszh_fa_data formula_plan(uint8_t kind, const std::string& formula, const std::string& caption = "全码",
                            const std::string& zb = "") {
    tmlszh_fa_data p;
    p.b_kind = kind;
    p.b_method = 1;
    p.str_gs = formula;
    p.str_caption = caption;
    p.str_zb = zb;
    p.i_zb_min = 1;
    p.i_zb_max = 33;
    p.bln_check = true;
    return p;
}

// Plans fill the slots in order, unticked ones included, so a plan's printed number is its slot
// plus one even when an earlier plan is skipped.
tmlszh_fa scheme_of(const std::vector<tmlszh_fa_data>& plans) {
    tmlszh_fa s;
    for (const tmlszh_fa_data& p : plans) s.data[static_cast<std::size_t>(s.i_count++)] = p;
    s.str_fa_name = "测试";
    return s;
}

class magic_kill_analysis_test : public work_set_fixture {
protected:
    void SetUp() override {
        work_set_fixture::SetUp();
        // The method formulas are global, so they are saved here and put back in TearDown;
        // otherwise later tests would predict with these.
        saved_formulas_ = predict_method_formulas;
        predict_method_formulas = {"z_hz", "z_hz", "z_hz", "z_hz"};
        use_draws(
            6, 1,
            {{1, 2, 3, 4, 5, 6, 7}, {7, 8, 9, 10, 11, 12, 1}, {13, 14, 15, 16, 17, 18, 2}, {3, 13, 23, 8, 9, 33, 16}});
        prepare_evaluation_context();
    }
    void TearDown() override {
        predict_method_formulas = saved_formulas_;
        work_set_fixture::TearDown();
    }
    static texts row(const plan_grid& g, int32_t r) {
        texts t;
        for (int32_t c = 0; c < g.cols; ++c) t.push_back(g.text(r, c));
        return t;
    }
    // The history is fetched again on each call, so edits to work_set made just before a run are
    // seen by it. The start is an issue number, not a row index.
    static magic_kill_result run(const tmlszh_fa& s, int32_t start, bool values = false, bool totals = false,
                                 int threads = 1) {
        magic_kill_options o;
        o.start_issue = start;
        o.show_indicator_values = values;
        o.show_totals = totals;
        o.threads = threads;
        return run_magic_kill_analysis(history_for_plan_job(), s, o);
    }
    std::array<std::string, 4> saved_formulas_;
};

TEST_F(magic_kill_analysis_test, kill_and_fix_plans_grid_by_hand) {
    tmlszh_fa_data off = formula_plan(0, "1");
    off.bln_check = false;
    const tmlszh_fa s =
        scheme_of({formula_plan(0, "7"), formula_plan(2, "7"), off, formula_plan(3, "[q]z_num1", "第一位", "z_num1")});
    const magic_kill_result r = run(s, 2, true);
    ASSERT_TRUE(r.ran);
    EXPECT_FALSE(r.message);
    const plan_grid& g = r.grid;
    // Eight rows are the header, issues 2 to 4, the forecast row and three summary rows. Three
    // leading columns are followed by a spacer, a prediction and a status for each ticked plan, so
    // the k-th shown plan (from 0) has its status in column 5 + 3k.
    ASSERT_EQ(g.rows, 3 + 5);
    ASSERT_EQ(g.cols, 3 * 3 + 3);
    EXPECT_EQ(r.plan_numbers, (std::vector<int32_t>{1, 2, 4}));
    EXPECT_EQ(row(g, 0), (texts{"序号", "期号", "开奖号", "", "1：杀全码", "状态", "", "2：定全码", "状态", "",
                                "4：定第一位", "状态"}));
    // A drawn number: the kill is wrong and the fix right.
    EXPECT_EQ(row(g, 1),
              (texts{"1", "2", "07 08 09 10 11 12-01 ", "", "7", "错误", "", "7", "正确", "", "7", "正确 <值: 7>"}));
    EXPECT_EQ(row(g, 2),
              (texts{"2", "3", "13 14 15 16 17 18-02 ", "", "7", "正确", "", "7", "错误", "", "13", "正确 <值: 13>"}));
    // The forecast row: predictions only; z_num1 reads the clean row as 0.
    EXPECT_EQ(row(g, 4), (texts{"", "预测期", "", "", "7", "", "", "7", "", "", "0", ""}));
    // 7 is drawn in issue 2 only, so the kill goes wrong, right, right: 2 of 3 is 66.7%, with a
    // longest right run of 2. The fix of the same number is its mirror, 1 of 3 or 33.3%.
    EXPECT_EQ(row(g, 5), (texts{"", "正确率", "", "", "", "66.7%", "", "", "33.3%", "", "", "100%"}));
    EXPECT_EQ(row(g, 6), (texts{"", "最大连对", "", "", "", "2", "", "", "1", "", "", "3"}));
    EXPECT_EQ(row(g, 7), (texts{"", "最大连错", "", "", "", "1", "", "", "2", "", "", "0"}));
    // One value for each ticked plan in scheme order; the unticked third plan leaves no gap.
    EXPECT_EQ(r.forecast_values, (std::vector<int32_t>{7, 7, 0}));
    EXPECT_EQ(g.widths[3].fixed, 2);
    EXPECT_EQ(g.widths[5].sample, " 正确 <值: 3> ");
}

TEST_F(magic_kill_analysis_test, summary_columns_flag_values_and_keep_out_those_beyond_2000) {
    tmlszh_fa_data digits = formula_plan(0, "13");
    digits.bln_show_ws = true;
    digits.b_show_ws = 3;
    const tmlszh_fa s = scheme_of({formula_plan(0, "7"), formula_plan(2, "7"), digits, formula_plan(0, "2500")});
    const magic_kill_result r = run(s, 2, false, true);
    const plan_grid& g = r.grid;
    // Four plans take columns 3 to 14, so the summary columns are 15 to 17.
    ASSERT_EQ(g.cols, 3 * 4 + 6);
    EXPECT_EQ(row(g, 0)[15], "预测值列表");
    // Issue 2: 7 wrong then right (the last plan decides), 13 right; 2500 shown but not listed.
    EXPECT_EQ(g.text(1, 10), "013");
    EXPECT_EQ(g.text(1, 13), "2500");
    EXPECT_EQ(g.text(1, 15), "7,13");
    EXPECT_EQ(g.text(1, 16), "2");
    // Column 17 counts wrong values, not wrong plans: the kill of 7 failed here, but the later fix
    // of 7 was right and settles that value, leaving 0.
    EXPECT_EQ(g.text(1, 17), "0");
    // Issue 4: 13 drawn, the kill wrong.
    EXPECT_EQ(g.text(3, 15), "7,13");
    // In issue 4 the kill of 7 is right, but the later fix of 7 is wrong, so 7 counts as wrong
    // along with 13.
    EXPECT_EQ(g.text(3, 17), "2");
    EXPECT_EQ(g.text(4, 15), "7,13");
}

TEST_F(magic_kill_analysis_test, no_ticked_plan_gives_the_frame_only) {
    tmlszh_fa_data off = formula_plan(0, "7");
    off.bln_check = false;
    for (bool totals : {false, true}) {
        const magic_kill_result r = run(scheme_of({off}), 3, false, totals);
        ASSERT_TRUE(r.ran);
        ASSERT_EQ(r.grid.cols, totals ? 6 : 3);
        // Starting at issue 3 leaves two draws; the header, the forecast row and three summary
        // rows make up the other five even without a plan.
        ASSERT_EQ(r.grid.rows, 2 + 5);
        EXPECT_EQ(row(r.grid, 1)[1], "3");
        EXPECT_EQ(row(r.grid, 3)[1], "预测期");
        EXPECT_EQ(row(r.grid, 4)[1], "正确率");
        EXPECT_EQ(row(r.grid, 6)[1], "最大连错");
    }
}

TEST_F(magic_kill_analysis_test, one_draw_gives_all_or_nothing_and_an_unknown_issue_starts_at_the_first) {
    const magic_kill_result r = run(scheme_of({formula_plan(0, "33"), formula_plan(2, "33")}), 4);
    ASSERT_EQ(r.walked, 1);
    // Issue 4 contains 33, so the kill fails and the fix holds. With one draw the header, draw and
    // forecast rows come first, which puts the accuracy in row 3.
    EXPECT_EQ(r.grid.text(3, 5), "0%");
    EXPECT_EQ(r.grid.text(3, 8), "100%");
    // Issue 99 does not exist, so all four draws are walked.
    EXPECT_EQ(run(scheme_of({formula_plan(0, "33")}), 99).walked, 4);
}

TEST_F(magic_kill_analysis_test, a_failing_plan_ends_with_its_message_and_work_set_stays) {
    work_set.set_rec_no(2);
    // A stale forecast row of another window goes first.
    work_set.append();
    work_set.edit();
    work_set.set_field(0, forecast_issue);
    work_set.post();
    work_set.set_rec_no(2);
    // The count is taken with the stale row present, so one less is what must remain once the run
    // has removed it.
    const int32_t rows = work_set.record_count() - 1;
    // The second formula divides by z_num1 - 13, which is -12, -6 and then 0 for the first three
    // draws, so it breaks on the third.
    const tmlszh_fa s = scheme_of({formula_plan(0, "7"), formula_plan(0, "[q]10/(z_num1-13)"), formula_plan(0, "x(")});
    const magic_kill_result r = run(s, 1);
    ASSERT_TRUE(r.message);
    // "x(" does not compile: the third plan fails on the first row, before the second fails on the third.
    EXPECT_EQ(*r.message, "第3个公式有误！");
    EXPECT_EQ(r.grid.text(1, 4), "7");
    EXPECT_EQ(r.grid.text(1, 5), "");  // the statuses follow the predictions of all plans
    EXPECT_EQ(r.grid.text(2, 4), "");
    EXPECT_EQ(work_set.record_count(), rows);
    EXPECT_EQ(work_set.field(0), 2);

    const magic_kill_result q = run(scheme_of({formula_plan(0, "7"), formula_plan(0, "[q]10/(z_num1-13)")}), 1);
    ASSERT_TRUE(q.message);
    // A failing "[q]" formula gets a different message from one that does not compile, and both
    // name the plan by its one-based number.
    EXPECT_EQ(*q.message, "第2个简易公式有误！");
    // Issue 1 has 7 only as its seventh number, and the kill still counts as right: these plans
    // are judged on the first six numbers. In issue 2 the 7 is among the six, hence the wrong
    // status below.
    EXPECT_EQ(q.grid.text(1, 5), "正确");
    EXPECT_EQ(q.grid.text(2, 5), "错误");
    // The third row stops halfway: the first plan's prediction is written, the second fails, and
    // no status follows. Rows finished earlier keep their text.
    EXPECT_EQ(q.grid.text(3, 4), "7");
    EXPECT_EQ(q.grid.text(3, 7), "");
    EXPECT_EQ(q.grid.text(7, 5), "");  // no summary
    EXPECT_EQ(work_set.field(0), 2);
}

TEST_F(magic_kill_analysis_test, a_stored_indicator_code_that_no_longer_compiles_names_its_plan) {
    const magic_kill_result r = run(scheme_of({formula_plan(1, "7", "坏", "no_such_code(")}), 1);
    ASSERT_TRUE(r.message);
    EXPECT_EQ(*r.message, "第1个指标有误！");
    // The prediction comes from the plan's own formula and is already in the grid when judging it
    // needs the indicator code, which is where the run fails.
    EXPECT_EQ(r.grid.text(1, 4), "7");
}

TEST_F(magic_kill_analysis_test, history_rows_count_the_plans_not_right) {
    const magic_kill_result r = run(scheme_of({formula_plan(0, "7"), formula_plan(2, "7")}), 2);
    // The rows are rebuilt from the grid's text, given the number of draws walked and of plans
    // shown. In issue 2 one of the two opposite plans must be wrong, hence one error.
    const std::vector<magic_kill_history_row> h = magic_kill_history_rows(r.grid, r.walked, 2);
    ASSERT_EQ(h.size(), 3u);
    EXPECT_EQ(h[0].issue, 2);
    EXPECT_EQ(h[0].numbers, (std::vector<int32_t>{7, 8, 9, 10, 11, 12, 1}));
    EXPECT_EQ(h[0].errors, 1);
    EXPECT_EQ(h[2].numbers.back(), 16);
}

TEST_F(magic_kill_analysis_test, plan_lines_of_the_check_list_and_the_editor) {
    tmlszh_fa_data m;
    m.b_kind = 1;
    m.b_method = 0;
    m.i_mlszh_index = 2;
    m.str_caption = "和值";
    m.str_zb = "z_hz";
    m.i_zb_min = 21;
    m.i_zb_max = 183;
    // The number in front is passed in by the caller and is not stored in the plan. The plan was
    // never ticked, so its long line below reads as disabled.
    EXPECT_EQ(magic_kill_check_line(m, 3), "3：智算杀和值");
    EXPECT_EQ(magic_kill_plan_line(m),
              "类别：指标杀值 指标名：和值（指标代码：z_hz）  方式：魔力算法（智算） 值范围：21-183，状态：禁用");
    tmlszh_fa_data f = formula_plan(2, "[q]7");
    f.bln_show_ws = true;
    f.b_show_ws = 2;
    EXPECT_EQ(magic_kill_check_line(f, 1), "1：公式法定全码");
    EXPECT_EQ(magic_kill_plan_line(f),
              "类别：定全码 方式：公式算法（，公式代码：[q]7） 值范围：1-33，状态：可用 显示2位");
}

TEST_F(magic_kill_analysis_test, prediction_methods_give_the_same_grid_on_one_and_eight_threads_on_the_real_history) {
    use_history("ssq.txt", 6, 1, 1, 33, 16);
    prepare_evaluation_context();
    std::vector<tmlszh_fa_data> plans;
    for (int k = 0; k < 4; ++k) {
        tmlszh_fa_data p = formula_plan(static_cast<uint8_t>(k % 2 == 0 ? 0 : 2), "");
        p.b_method = 0;
        p.i_mlszh_index = k;
        plans.push_back(p);
    }
    tmlszh_fa_data ind = formula_plan(1, "", "和值", "z_hz");
    ind.b_method = 0;
    ind.i_zb_min = 21;
    ind.i_zb_max = 183;
    plans.push_back(ind);
    plans.push_back(formula_plan(0, "[q]z_hz%33+1"));
    plans.push_back(formula_plan(3, "z_num1", "第一位", "z_num1"));
    const tmlszh_fa s = scheme_of(plans);
    // Going back 299 rows from the last record gives 300 draws, both ends included.
    const int32_t start = work_set.row(work_set.record_count() - 299).fields[0];
    const magic_kill_result one = run(s, start, true, true, 1);
    const magic_kill_result eight = run(s, start, true, true, 8);
    ASSERT_TRUE(one.ran);
    // The streamed message is evaluated only when the expectation fails, so an empty optional is
    // not dereferenced on success.
    EXPECT_FALSE(one.message) << *one.message;
    EXPECT_EQ(one.walked, 300);
    EXPECT_EQ(one.grid.texts, eight.grid.texts);
    // Row 302 follows the header, 300 draws and the forecast row, and column 23 is the seventh
    // plan's status. That plan predicts z_num1 with z_num1 itself, so it cannot miss.
    EXPECT_EQ(one.grid.text(302, 5 + 3 * 6), "100%");
    // No forecast row may stay behind in work_set after the runs.
    EXPECT_EQ(forecast_row(), 0);
}

}  // namespace

namespace {

TEST_F(magic_kill_analysis_test, editor_checks_formulas_and_indicator_ranges_over_work_set) {
    // z_num1 over the four draws runs 1..13.
    EXPECT_EQ(check_magic_formula("z_num1", 1, 13), magic_formula_check::fits);
    // The range has to match the lowest and highest values found; 1 to 33 is refused although
    // every value lies inside it.
    EXPECT_EQ(check_magic_formula("z_num1", 1, 33), magic_formula_check::other_range);
    // A "[q]" formula is read from its fourth character, wherever "[q]" stands.
    EXPECT_EQ(check_magic_formula("[q]z_num1", 1, 13), magic_formula_check::fits);
    // Dropping the first three characters leaves "[q]um1", which the interpreter cannot evaluate.
    EXPECT_EQ(check_magic_formula("z_n[q]um1", 1, 13), magic_formula_check::interpreter_failed);
    EXPECT_EQ(check_magic_formula("x(", 1, 13), magic_formula_check::not_compiled);
    EXPECT_EQ(magic_indicator_range("z_num1"), std::make_pair(1, 13));
    EXPECT_FALSE(magic_indicator_range("x("));
}

}  // namespace
