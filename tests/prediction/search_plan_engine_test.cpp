// The search-plan engine over small histories and the real 福彩3D and 双色球 histories: the text
// of the plans and of the summary, where plans end, the forecast row on every path, and the faults
// the engine keeps out (an empty formula, no finished plan, a count above the range).
#include "prediction/search_plan_engine.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "formula/evaluation_context.h"
#include "platform/errors.h"
#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "store/tdm_record.h"
#include "prediction/zhgl_items.h"
#include "support/platform/recording_messages.h"
#include "support/store/work_set_fixture.h"

namespace {

// Runs the engine on one stored plan item and reads its text output. Items, lottery name and bet
// step are globals, so each test starts with cleared items and a fixed name, and the teardown puts
// the saved values back.
class search_plan_engine_test : public work_set_fixture {
protected:
    void SetUp() override {
        work_set_fixture::SetUp();
        saved_items_ = zhgl_ssjh_items();
        saved_name_ = lottery_types[cur_lottery_type].name;
        // The header and the closing line start with this name, so the expected texts need it to
        // be the same whatever type is current.
        lottery_types[cur_lottery_type].name = "福彩3D";
        zhgl_ssjh_items() = tzhgl_ssjh_item{};
    }
    void TearDown() override {
        zhgl_ssjh_items() = saved_items_;
        lottery_types[cur_lottery_type].name = saved_name_;
        // Tests store lambdas here that capture local counters by reference; one left behind would
        // be called after its counter is gone.
        search_plan_bet_step() = nullptr;
        work_set_fixture::TearDown();
    }
    void digits(const std::vector<int32_t>& issues, const std::vector<std::vector<int32_t>>& rows) {
        // This call sets up the play of three digits from 0 to 9 with a placeholder draw;
        // fill_work_set then puts in the issues and rows of the test. The evaluation context is
        // prepared last, when the final rows are in place.
        use_draws(3, 0, {{0, 0, 0}}, 0, 9, 0);
        fill_work_set(issues, rows);
        prepare_evaluation_context();
    }
    // Item 0 of the given type and formula; the controls run it from the first row.
    search_plan_controls item(const std::string& type, const std::string& formula, int hmgs, int zq) {
        tzhgl_ssjh_item_data& d = zhgl_ssjh_items().data[0];
        d.str_ssjh_mm = type;
        d.str_ssjh_item_type = type;
        // The formula is stored in slot 0 and also copied to the edit below. Both are needed: an
        // empty edit stops the run early, while blanks in the stored text are noticed only after
        // the header is written.
        d.a_str_ssjh_gs[0] = formula;
        search_plan_controls c;
        c.item = 0;
        c.hmgs_text = std::to_string(hmgs);
        c.zq_text = std::to_string(zq);
        c.fixed_start = true;
        // Rows count from 1, so the run starts at the oldest issue unless a test changes the
        // start.
        c.fixed_start_text = std::to_string(work_set.row(1).fields[0]);
        c.formula_edit = formula;
        return c;
    }
    // Plan rows contain "期计划 " with its blank. The closing line repeats the header and adds a
    // blank and a reminder, so it matches as well and is dropped by its leading "【".
    static std::vector<std::string> plan_lines(const search_plan_outcome& o) {
        std::vector<std::string> out;
        for (const std::string& l : o.lines)
            if (l.find("期计划 ") != std::string::npos && l.rfind("【", 0) != 0) out.push_back(l);
        return out;
    }
    // The summary is the fourth line from the end. The outcome needs at least four lines, as the
    // subtraction is unsigned.
    static std::string summary(const search_plan_outcome& o) { return o.lines[o.lines.size() - 4]; }

    recording_messages messages;

private:
    tzhgl_ssjh_item saved_items_;
    std::string saved_name_;
};

TEST_F(search_plan_engine_test, plans_end_at_the_first_hit_or_after_the_period) {
    // The formula "1" keeps 0..9 in order, so the plan keeps 0, 1, 2.
    digits({10, 20, 30, 40}, {{0, 5, 5}, {7, 7, 7}, {8, 8, 8}, {2, 9, 9}});
    // The bet step runs once for a completed run, not once for each of its four plan rows.
    int bets = 0;
    search_plan_bet_step() = [&] { ++bets; };
    const search_plan_outcome o = run_search_plan(item("不定位胆码", "1", 3, 2));
    ASSERT_TRUE(o.completed);
    EXPECT_EQ(bets, 1);
    EXPECT_EQ(o.lines[0], "【福彩3D】预测 <不定位胆码> 定3码 2期计划");
    EXPECT_EQ(o.lines[2], "当前使用的公式:1");
    // Draw 10 holds a 0, so the first plan ends at once. Draws 20 and 30 hold only 7s and 8s, so
    // the second uses up its two periods and is lost. Draw 40 holds a 2, and the last plan waits
    // on issue 41, which has no draw yet.
    const std::vector<std::string> expected{
        // A first-draw hit: k = 1, and the plan ends on the issue one row further on.
        "10-20期计划 中 1期中 <不定位胆码> 定3码【0,1,2】 10期奖号:00 05 05",
        "20-30期计划 错       <不定位胆码> 定3码【0,1,2】 30期奖号:08 08 08",
        // A hit on the last draw, with fewer rows after it than the period needs: S + 周期 - 1.
        "40-41期计划 中 1期中 <不定位胆码> 定3码【0,1,2】 40期奖号:02 09 09",
        "41-42期计划 第[1]期  <不定位胆码> 定3码【0,1,2】 计划进行中......     ",
    };
    EXPECT_EQ(plan_lines(o), expected);
    // The running plan is not counted.
    EXPECT_EQ(summary(o), "当前共有3个计划，其中错误1个，正确率:66.7 %");
    // The finished plans went right, wrong, right, so both longest runs are 1 and the current run
    // is one right.
    EXPECT_EQ(o.lines[o.lines.size() - 3], "最大连对1个，当前连对1个，最大连错1个，当前连错0个");
    EXPECT_EQ(o.lines.back(), o.lines[0] + " <善意提醒：小心参考，理性投资>");
}

TEST_F(search_plan_engine_test, a_hit_late_in_its_period_ends_at_the_start_plus_the_period) {
    digits({10, 20, 30}, {{7, 7, 7}, {8, 8, 8}, {1, 9, 9}});
    const search_plan_outcome o = run_search_plan(item("不定位胆码", "1", 3, 5));
    ASSERT_FALSE(plan_lines(o).empty());
    // The end issue is arithmetic, 10 + 5 - 1 = 14, and need not be an issue of the history; the
    // hit itself came in the third period, on issue 30.
    EXPECT_EQ(plan_lines(o)[0], "10-14期计划 中 3期中 <不定位胆码> 定3码【0,1,2】 30期奖号:01 09 09");
}

TEST_F(search_plan_engine_test, every_draw_is_a_plan_of_its_own_with_period_one_on_the_real_history) {
    use_history("fc3d.txt", 3, 0, 0, 9, 0);
    prepare_evaluation_context();
    ASSERT_EQ(work_set.record_count(), 7726);
    const int32_t last_issue = work_set.row(work_set.record_count()).fields[0];
    // The "~" separates two groups of formulas, each of which makes its own prediction.
    search_plan_controls c = item("不定位胆码", "ref(z_hz,1)*7.3~ref(z_num1,1)", 3, 1);
    c.fixed_start = false;
    // With the fixed start off, this number of draws back from the end decides where the plans
    // begin.
    c.qs_text = "100";
    const search_plan_outcome o = run_search_plan(c);
    ASSERT_TRUE(o.completed);
    const std::vector<std::string> plans = plan_lines(o);
    // With a period of one, 100 draws give 100 judged plans, and the row for the coming issue adds
    // one more.
    ASSERT_EQ(plans.size(), 101U);
    // Counts plans that are decided either way; the running plan has neither text and stays out.
    const auto judged = std::count_if(plans.begin(), plans.end(), [](const std::string& l) {
        return l.find("期计划 中 1期中") != std::string::npos || l.find("期计划 错") != std::string::npos;
    });
    EXPECT_EQ(judged, 100);
    // The second group is shown after "-"; the forecast row is the last issue + 1.
    EXPECT_NE(
        plans.back().find(std::to_string(last_issue + 1) + "-" + std::to_string(last_issue + 1) + "期计划 第[1]期"),
        std::string::npos);
    EXPECT_NE(plans.back().find("-"), std::string::npos);
    EXPECT_EQ(work_set.record_count(), 7726);
    // The run leaves the record position on the last real draw, with its temporary forecast row
    // removed.
    EXPECT_EQ(work_set.rec_no(), 7726);
    // The prediction of the latest plan: group 1 of three values, group 2 present, group 3 missing.
    EXPECT_EQ(search_plan_prediction().count, 3);
    EXPECT_NE(search_plan_prediction().numbers_2[0], -1);
    EXPECT_EQ(search_plan_prediction().numbers_3[0], -1);
    // The run writes the controls back into the stored item, here the number of draws and the
    // cleared fixed-start flag.
    EXPECT_EQ(zhgl_ssjh_items().data[0].i_ssjh_qs, 100);
    EXPECT_EQ(zhgl_ssjh_items().data[0].b_ssjh_fix_qsq, 0);
}

TEST_F(search_plan_engine_test, a_forecast_row_present_before_the_run_is_gone_after_it) {
    // The third row is a leftover forecast row, not a draw. The run must not judge it as one.
    digits({10, 20, forecast_issue}, {{1, 2, 3}, {4, 5, 6}, {0, 0, 0}});
    const search_plan_outcome o = run_search_plan(item("不定位胆码", "1", 3, 1));
    ASSERT_TRUE(o.completed);
    // The running plan is numbered from the last real issue, 20 + 1 = 21.
    EXPECT_EQ(plan_lines(o).back().rfind("21-21期计划 第[1]期", 0), 0U);
    EXPECT_EQ(work_set.record_count(), 2);
    EXPECT_EQ(work_set.row(2).fields[0], 20);
}

TEST_F(search_plan_engine_test, the_forecast_row_goes_when_a_rule_raises) {
    use_draws(6, 1, {{1, 2, 3, 4, 5, 6, 7}, {2, 3, 4, 5, 6, 7, 8}}, 1, 33, 16);
    prepare_evaluation_context();
    // Six numbers have thirty pair values, more than the rule records.
    EXPECT_THROW(run_search_plan(item("不定位两码合差", "12", 3, 1)), range_error);
    // The row count is back at two although the exception left the run midway, so the forecast
    // row's removal does not depend on a normal return.
    EXPECT_EQ(work_set.record_count(), 2);
}

TEST_F(search_plan_engine_test, a_missing_start_issue_starts_on_the_forecast_row_and_counts_no_plan) {
    digits({10, 20}, {{1, 2, 3}, {4, 5, 6}});
    search_plan_controls c = item("不定位两码差值", "1", 2, 3);
    // No row has issue 15, which lies between the two draws.
    c.fixed_start_text = "15";
    const search_plan_outcome o = run_search_plan(c);
    ASSERT_TRUE(o.completed);
    EXPECT_EQ(o.lines[0], "【福彩3D】预测 <不定位两码差值> 定2个值 3期计划");
    ASSERT_EQ(plan_lines(o).size(), 1U);
    // With no finished plan the accuracy is 0 rather than the result of a division by zero.
    EXPECT_EQ(summary(o), "当前共有0个计划，其中错误0个，正确率:0 %");
}

TEST_F(search_plan_engine_test, an_empty_edit_stops_with_the_message) {
    digits({10, 20}, {{1, 2, 3}, {4, 5, 6}});
    search_plan_controls c = item("不定位胆码", "", 3, 1);
    const search_plan_outcome o = run_search_plan(c);
    // The empty edit is refused before any output, so neither header nor plan exists.
    EXPECT_FALSE(o.ran);
    EXPECT_TRUE(o.lines.empty());
    EXPECT_EQ(messages.texts(), std::vector<std::string>{plan_formula_empty_text});
    // A stored formula of blanks gives no group at all: the header stays, nothing else.
    c.formula_edit = "x";
    // The edit now holds "x" and passes the first check, so the run gets as far as the stored
    // formula and finds only blanks there.
    zhgl_ssjh_items().data[0].a_str_ssjh_gs[0] = "  ";
    // The same message was already recorded by the first run; clearing it makes the later check
    // prove the second one.
    messages.clear();
    const search_plan_outcome blank = run_search_plan(c);
    EXPECT_EQ(blank.lines.size(), 4U);
    EXPECT_FALSE(blank.completed);
    EXPECT_TRUE(messages.saw(plan_formula_empty_text));
}

TEST_F(search_plan_engine_test, a_formula_that_does_not_compile_is_reported_and_the_summary_follows) {
    digits({10, 20}, {{1, 2, 3}, {4, 5, 6}});
    int bets = 0;
    search_plan_bet_step() = [&] { ++bets; };
    // The first group compiles and the second does not, so one faulty group is enough to stop the
    // plans.
    const search_plan_outcome o = run_search_plan(item("不定位胆码", "12~abc(", 3, 1));
    EXPECT_FALSE(o.completed);
    // An incomplete run must not trigger the bet step, which would otherwise work from a
    // prediction that was never finished.
    EXPECT_EQ(bets, 0);
    EXPECT_TRUE(messages.saw(plan_formula_wrong_text));
    EXPECT_EQ(summary(o), "当前共有0个计划，其中错误0个，正确率:0 %");
    EXPECT_EQ(work_set.record_count(), 2);
}

TEST_F(search_plan_engine_test, a_text_that_is_no_integer_changes_nothing) {
    digits({10, 20}, {{1, 2, 3}, {4, 5, 6}});
    search_plan_controls c = item("不定位胆码", "1", 3, 1);
    // The text fails to convert before any control is stored: style 1, set next, never reaches the
    // item, and the period keeps the 5 of a fresh item.
    c.zq_text = "3x";
    c.style_index = 1;
    EXPECT_THROW(run_search_plan(c), conversion_error);
    EXPECT_EQ(zhgl_ssjh_items().data[0].b_ssjh_style, 0);
    EXPECT_EQ(zhgl_ssjh_items().data[0].i_ssjh_zq, 5);
    EXPECT_EQ(work_set.record_count(), 2);
}

TEST_F(search_plan_engine_test, a_count_above_the_range_takes_the_whole_range) {
    digits({10, 20}, {{1, 2, 3}, {4, 5, 6}});
    // Filling the array with 77 makes values left from an earlier prediction visible if the run
    // took more than it computed.
    search_plan_prediction().numbers_1.fill(77);
    const search_plan_outcome o = run_search_plan(item("尾胆", "1", 15, 1));
    EXPECT_NE(plan_lines(o).back().find("【0,1,2,3,4,5,6,7,8,9】"), std::string::npos);
    // Fifteen values are asked for but 0..9 has ten, so the count is lowered to 10 as well.
    EXPECT_EQ(search_plan_prediction().count, 10);
}

TEST_F(search_plan_engine_test, without_sorting_the_prediction_keeps_the_permuted_order) {
    digits({10, 20}, {{1, 2, 3}, {4, 5, 6}});
    // The digits 123 permute 0..9 in two steps: place 0 swaps with place 1, giving 1,0,2, then
    // place 1 swaps with place 2, giving 1,2,0. Sorting is applied to the three values taken, so
    // both orders show the same set.
    search_plan_controls c = item("不定位胆码", "123", 3, 1);
    c.sort = false;
    EXPECT_NE(plan_lines(run_search_plan(c)).back().find("【1,2,0】"), std::string::npos);
    c.sort = true;
    EXPECT_NE(plan_lines(run_search_plan(c)).back().find("【0,1,2】"), std::string::npos);
}

TEST_F(search_plan_engine_test, lotto_draws_show_two_digits_and_the_extra_number) {
    use_history("ssq.txt", 6, 1, 1, 33, 16);
    prepare_evaluation_context();
    search_plan_controls c = item("不定位胆码", "ref(z_hz,1)*3.7", 3, 5);
    c.fixed_start = false;
    c.qs_text = "30";
    const search_plan_outcome o = run_search_plan(c);
    ASSERT_TRUE(o.completed);
    const std::vector<std::string> plans = plan_lines(o);
    // The check comes before front(), which needs a non-empty list.
    ASSERT_FALSE(plans.empty());
    const std::string& first = plans.front();
    EXPECT_NE(first.find("期奖号:"), std::string::npos);
    EXPECT_NE(first.find("-"), std::string::npos);
    // Numbers of the prediction are padded to the width of 33.
    const std::size_t open = first.find("【");
    // The bracket takes three bytes in UTF-8 and the first number two, so the comma stands five
    // bytes after the start of the bracket.
    EXPECT_EQ(first.substr(open + 3 + 2, 1), ",");
}

TEST_F(search_plan_engine_test, group_codes_and_labels_in_the_prediction_text) {
    // The first draw is 1 0 0 on purpose: its order differs from that of the code 001, so a hit
    // shows that the digits are sorted before comparing.
    digits({10, 20}, {{1, 0, 0}, {4, 5, 6}});
    // Indexes 1, 2, 3 become the codes 000, 001, 002; 1 0 0 sorted is 001.
    search_plan_outcome o = run_search_plan(item("组选大底", "1", 3, 1));
    ASSERT_TRUE(o.completed);
    EXPECT_EQ(plan_lines(o)[0], "10-10期计划 中 1期中 <组选大底> 定3码【000,001,002】 10期奖号:01 00 00");
    // The prediction stores the codes and not their indexes: element 1 is 001, while its index
    // would be 2.
    EXPECT_EQ(search_plan_prediction().numbers_1[1], 1);
    // A labelled family (range 1..4 here) shows the labels of the first group only.
    o = run_search_plan(item("单选奇偶 z_num1%8", "1~1", 2, 1));
    ASSERT_TRUE(o.completed);
    // Both groups hold the values 1 and 2, shown as labels before the "-" and as plain numbers
    // after it.
    EXPECT_NE(plan_lines(o).back().find("【奇奇偶,奇偶奇-1,2】"), std::string::npos) << plan_lines(o).back();
}

TEST(search_plan_texts, accuracy_and_the_cut_of_long_predictions) {
    // The arguments are the finished plans and the wrong ones: (3 - 1) / 3 gives 66.7. A whole
    // result such as 100 has no decimals.
    EXPECT_EQ(search_plan_accuracy_text(3, 1), "66.7");
    EXPECT_EQ(search_plan_accuracy_text(4, 0), "100");
    EXPECT_EQ(search_plan_accuracy_text(0, 0), "0");
    EXPECT_EQ(search_plan_accuracy_text(8, 1), "87.5");
    const std::string exact(31, '1');
    // Exactly 31 bytes still fit; the cut starts with the 32nd.
    EXPECT_EQ(shorten_plan_text(exact), exact);
    EXPECT_EQ(shorten_plan_text(exact + "2"), exact + "...(略)");
    // Shortening twice changes nothing, because the second cut falls where the first suffix begins
    // and puts the same suffix back.
    EXPECT_EQ(shorten_plan_text(shorten_plan_text(exact + "2")), exact + "...(略)");
    // A two-byte character on bytes 31 and 32 is not split.
    EXPECT_EQ(shorten_plan_text(std::string(30, '1') + "奇"), std::string(30, '1') + "...(略)");
}

}  // namespace
