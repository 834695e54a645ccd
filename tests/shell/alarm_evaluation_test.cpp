/*
 * Evaluates the alarm list on the newest draw and checks what reaches the window model and the
 * ring of ten history slots. Alarms whose value is exactly 1 go into the slot after b_cur, which
 * then becomes the current and shown one; when none holds, b_cur stays where it was. Paging in the
 * window moves through the same ring. The last test sends alarms built by the editor down this
 * path and compares them with numbers counted directly from the draws.
 */
#include "shell/alarm_evaluation.h"

#include <gtest/gtest.h>

#include <set>

#include "store/draw_tables.h"
#include "store/evaluation_state.h"
#include "platform/errors.h"
#include "store/tdm_record.h"
#include "shell/alarm_editor.h"
#include "shell/alarm_list_editing.h"
#include "support/platform/recording_messages.h"
#include "shell/alarm_test_fixture.h"

namespace {

class alarm_evaluation_test : public alarm_history_fixture {
protected:
    void SetUp() override {
        alarm_history_fixture::SetUp();
        // Read after the base set-up, from field 0 of the last record, which holds the issue
        // number that the titles show.
        newest_issue_ = at(work_set.record_count(), 0);
    }
    // The parameter stays empty and the addition flag off, since these tests depend on the caption
    // and formula alone.
    static talarminfodata alarm(const std::string& caption, const std::string& formula) {
        return {caption, formula, "", false};
    }
    alarm_window_model window_;
    int32_t newest_issue_ = 0;
    recording_messages messages_;
};

TEST_F(alarm_evaluation_test, the_alarm_that_holds_is_listed_checked_under_the_newest_issue) {
    alarm_list() = {alarm("和值为负", "z_hz<0"), alarm("和值为正", "z_hz>0")};
    // Starting at the first record makes the cursor check at the end meaningful: the evaluation
    // itself has to move to the newest draw.
    work_set.first();
    evaluate_alarms(window_);

    EXPECT_TRUE(window_.has_alarms());
    // The ring starts at b_cur 0, so the first evaluation that finds something fills slot 1.
    EXPECT_EQ(alarm_history().b_cur, 1);
    EXPECT_EQ(window_.shown_slot(), 1);
    ASSERT_EQ(window_.items().size(), 1u);
    EXPECT_EQ(window_.items()[0].caption, "和值为正");
    EXPECT_TRUE(window_.items()[0].checked);
    const std::string period = std::to_string(newest_issue_) + "期";
    EXPECT_EQ(window_.title(), "警报信息（截至" + period + "）");
    EXPECT_EQ(alarm_history().str_qs[1], period);
    ASSERT_EQ(alarm_history().history[1].size(), 1u);
    EXPECT_EQ(alarm_history().history[1][0].str_zb, "z_hz>0");
    EXPECT_EQ(work_set.rec_no(), work_set.record_count()) << "evaluated on the newest draw";
}

TEST_F(alarm_evaluation_test, only_a_value_of_exactly_one_fires_and_bad_formulas_never_do) {
    // 1+1 gives 2, which is not zero and still does not fire. The alarm that holds stands last, so
    // it also proves that a formula that fails does not stop the ones after it.
    alarm_list() = {alarm("二", "1+1"),
                    alarm("不能编译", "z_hz>>0"),
                    alarm("数值转换", "10-3"),
                    alarm("除零", "z_hz/(z_hz-z_hz)"),
                    alarm("未知函数", "nofunc(1)"),
                    alarm("成立", "1=1")};
    evaluate_alarms(window_);
    ASSERT_EQ(window_.items().size(), 1u);
    EXPECT_EQ(window_.items()[0].caption, "成立");
}

TEST_F(alarm_evaluation_test, engines_not_ready_raise_and_leave_the_ring_alone) {
    alarm_list() = {alarm("总成立", "1")};
    discard_evaluation_context();
    // The alarm would hold, so b_cur still being 0 shows that the error comes before the ring is
    // advanced.
    EXPECT_THROW(evaluate_alarms(window_), state_error);
    EXPECT_EQ(alarm_history().b_cur, 0);
    // The context is shared state, so it is built again before the test ends.
    prepare_evaluation_context();
}

TEST_F(alarm_evaluation_test, the_forecast_row_is_the_forecast_period) {
    // Record numbers count from 1, so this is the last row; only its issue field changes, and the
    // title then shows the forecast wording instead of a number.
    work_set.row(work_set.record_count()).fields[0] = forecast_issue;
    alarm_list() = {alarm("总成立", "1")};
    evaluate_alarms(window_);
    EXPECT_EQ(window_.title(), "警报信息（截至预测期）");
}

TEST_F(alarm_evaluation_test, nothing_holding_keeps_the_ring_but_empties_the_slot_it_reached) {
    alarm_list() = {alarm("总成立", "1")};
    evaluate_alarms(window_);  // slot 1
    // Slot 2 is the next one after b_cur 1. An old alarm and an old period text are planted there
    // to tell the two apart: the alarms are cleared and the period text remains.
    alarm_history().history[2] = {alarm("旧", "1")};
    alarm_history().str_qs[2] = "旧期";
    alarm_list() = {alarm("不成立", "0")};
    evaluate_alarms(window_);
    EXPECT_FALSE(window_.has_alarms());
    EXPECT_EQ(alarm_history().b_cur, 1);
    EXPECT_TRUE(alarm_history().history[2].empty());
    EXPECT_EQ(alarm_history().str_qs[2], "旧期");
    EXPECT_TRUE(window_.items().empty());
}

TEST_F(alarm_evaluation_test, eleven_evaluations_overwrite_the_oldest_slot_and_paging_follows_the_ring) {
    // Evaluation e lands in slot e mod 10: the tenth goes to slot 0 and the eleventh to slot 1,
    // over the first.
    for (int e = 1; e <= 11; ++e) {
        alarm_list() = {alarm("第" + std::to_string(e) + "次", "1")};
        evaluate_alarms(window_);
    }
    EXPECT_EQ(alarm_history().b_cur, 1);
    EXPECT_EQ(alarm_history().history[1][0].str_caption, "第11次");
    EXPECT_EQ(alarm_history().history[0][0].str_caption, "第10次");

    window_.top();  // "<<": the slot after the newest, the oldest
    EXPECT_EQ(window_.shown_slot(), 2);
    EXPECT_EQ(window_.items()[0].caption, "第2次");
    window_.bottom();
    EXPECT_EQ(window_.shown_slot(), 1);
    EXPECT_FALSE(window_.next()) << "\">\" on the newest slot does nothing";
    EXPECT_EQ(window_.shown_slot(), 1);
    // From slot 1 the two steps back lead to 0 and then round to 9; the step forward from 9
    // returns to 0.
    window_.prior();
    window_.prior();
    EXPECT_EQ(window_.shown_slot(), 9) << "\"<\" from slot 0 goes on to 9";
    EXPECT_TRUE(window_.next());
    EXPECT_EQ(window_.shown_slot(), 0);
    EXPECT_TRUE(window_.items()[0].checked);
}

TEST_F(alarm_evaluation_test, a_slot_never_filled_shows_an_empty_list_and_bare_title) {
    // With b_cur at 0 this shows slot 0, which has neither alarms nor a period text, so nothing
    // stands after 截至 in the title.
    window_.bottom();
    EXPECT_TRUE(window_.items().empty());
    EXPECT_EQ(window_.title(), "警报信息（截至）");
}

}  // namespace

namespace {

// The editor's alarms evaluated on the real history: "任意码" omission of 5 draws fires for exactly
// the numbers absent from the last five draws.
TEST_F(alarm_evaluation_test, any_number_omission_alarms_fire_for_the_numbers_absent_from_the_last_draws) {
    alarm_editor_fields fields;  // 任意码, 遗漏, 5 draws
    const alarm_build built = build_alarm_texts(fields);
    ASSERT_TRUE(built.texts);
    clear_alarms();
    // The built texts hold 33 alarms joined together; adding them makes separate list entries that
    // can fire one by one.
    add_alarms(*built.texts);
    evaluate_alarms(window_);

    std::set<int> recent;
    const int32_t n = work_set.record_count();
    // Records n-4 to n are the last five draws, and fields 1 to 6 their main numbers. This matches
    // the formula's >4: a number seen in any of the five must not fire.
    for (int32_t r = n - 4; r <= n; ++r)
        for (int i = 1; i <= 6; ++i) recent.insert(at(r, i));
    std::vector<std::string> expected;
    for (int v = 1; v <= 33; ++v)
        if (!recent.count(v)) expected.push_back("单码" + format_ball_number(v) + "遗漏5期以上");
    std::vector<std::string> fired;
    // The comparison includes the order: alarms fire in list order, which is ascending by number
    // like the expected captions.
    for (const auto& item : window_.items()) fired.push_back(item.caption);
    EXPECT_EQ(fired, expected);
    // Five draws of six numbers cover at most 30 of the 33, so at least three alarms have to fire.
    EXPECT_FALSE(expected.empty());
}

}  // namespace
