// 预测转至过滤: the one condition each item kind builds from a prediction, its display line, the
// tolerance answer and the list it lands in.
#include "prediction/search_plan_conditions.h"

#include <gtest/gtest.h>

#include "combination/tolerance_question.h"
#include "combination/zh_model.h"
#include "plan_prediction_fixture.h"
#include "prediction/search_plan_bets.h"
#include "support/platform/recording_messages.h"

namespace {

// Adding a condition changes the global number groups and the shared window model, so the fixture
// copies the touched parts before each test and puts them back afterwards. Without that, a
// condition added here would still be present in later tests.
class search_plan_conditions_test : public plan_prediction_fixture {
protected:
    void SetUp() override {
        // The base fixture is set up first and torn down last, so the copies are taken and
        // restored while its state is in place.
        plan_prediction_fixture::SetUp();
        saved_groups_ = number_group_conds;
        saved_lines_ = zh_window_model().lines(zh_list::number_groups);
        saved_subtab_ = zh_window_model().active_subtab();
    }
    void TearDown() override {
        number_group_conds = saved_groups_;
        zh_window_model().lines(zh_list::number_groups) = saved_lines_;
        zh_window_model().note_shown_subtab(saved_subtab_);
        plan_prediction_fixture::TearDown();
    }
    static std::vector<int32_t> values_of(const value_list& v) { return {v.values().begin(), v.values().end()}; }

    // Answers pushed here are given to the questions asked by the code under test, and the texts
    // shown can be searched afterwards.
    recording_messages messages;

private:
    tnumber_group_list saved_groups_;
    std::vector<std::string> saved_lines_;
    std::string saved_subtab_;
};

}  // namespace

TEST_F(search_plan_conditions_test, number_groups_take_the_prediction_and_every_hit_count_of_the_play) {
    lottery_types[cur_lottery_type].lotto_style = 1;
    use_history("ssq.txt", 6, 1, 1, 33, 16);
    prepare_evaluation_context();
    predict(p.numbers_1, {3, 8, 15});
    const auto t = plan_condition_for("不定位胆码", 0, 3, p);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->list, zh_list::number_groups);
    EXPECT_EQ(t->group.number_count, 3);
    // The counts run to 6, the main numbers of a draw, although the group holds only three
    // numbers: the upper end follows the play, not the prediction.
    EXPECT_EQ(values_of(t->group.hit_counts), (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
    // Numbers are padded to two digits because the range goes up to 33.
    EXPECT_EQ(t->line(false), "号码组: 03 08 15 ;命中个数:1 2 3 4 5 6 ");
    EXPECT_EQ(t->line(true), "号码组: 03 08 15 ;命中个数:1 2 3 4 5 6 容错");
    // The kill kind counts 0 whatever the style box shows.
    for (const int style : {0, 1})
        EXPECT_EQ(values_of(plan_condition_for("不定位杀码", style, 3, p)->group.hit_counts), std::vector<int32_t>{0});
}

TEST_F(search_plan_conditions_test, group_compound_counts_all_three_or_fewer_in_the_tail_list) {
    use_three_digits();
    predict(p.numbers_1, {1, 4, 7});
    const auto kept = plan_condition_for("组选复式", 0, 3, p);
    const auto killed = plan_condition_for("组选复式", 1, 3, p);
    // Both results are checked before the dereferences below, which need a value.
    ASSERT_TRUE(kept && killed);
    EXPECT_EQ(values_of(kept->group.hit_counts), std::vector<int32_t>{3});
    // Killing is the complement of keeping: of the possible counts 0 to 3, only 3 is left out.
    EXPECT_EQ(values_of(killed->group.hit_counts), (std::vector<int32_t>{0, 1, 2}));
    for (const auto* t : {&*kept, &*killed}) {
        EXPECT_EQ(t->list, zh_list::tail_groups);
        // One-digit numbers stay unpadded here, and the label before the counts differs from the
        // one used for "不定位胆码".
        EXPECT_TRUE(t->line(false).starts_with("号码组: 1 4 7 ;出现个数:"));
        EXPECT_NE(t->report.find("尾号设置列表"), std::string::npos);
    }
}

TEST_F(search_plan_conditions_test, a_kill_indicator_takes_the_rest_of_its_range_ascending) {
    use_three_digits();
    // All ten digits are predicted in a mixed order, but with a count of 3 only 1, 4 and 7 are
    // killed.
    predict(p.numbers_1, {1, 4, 7, 9, 8, 6, 5, 3, 2, 0});
    const auto t = plan_condition_for("百位 z_num1", 1, 3, p);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->list, zh_list::custom);
    EXPECT_EQ(t->indicator.formula, "z_num1");
    // The values are what is left of 0..9 after removing 1, 4 and 7, in ascending order and not in
    // the order of the prediction.
    EXPECT_EQ(values_of(t->indicator.values), (std::vector<int32_t>{0, 2, 3, 5, 6, 8, 9}));
    EXPECT_EQ(t->line(false), "百位 取值: 0 2 3 5 6 8 9 ");
    EXPECT_EQ(t->report,
              "已将百位预测数据转换成过滤条件，可在vava中的自定义指标列表中查看。点击过滤即可得到投注结果。");
    // Without a blank the name carries no indicator code, so there is no formula to build a
    // condition from.
    EXPECT_FALSE(plan_condition_for("百位", 1, 3, p));
}

TEST_F(search_plan_conditions_test, position_kinds_name_their_digits_in_the_caption) {
    use_three_digits();
    predict(p.numbers_1, {1, 2});
    predict(p.numbers_2, {3, 4});
    predict(p.numbers_3, {5, 6});
    const auto t = plan_condition_for("直选复式", 1, 2, p);
    ASSERT_TRUE(t);
    // Each group contributes its first two digits, joined by "-". The caption also explains the
    // values: 1 keeps and 0 kills.
    EXPECT_EQ(t->indicator.caption, "直选复式12-34-56(1:定码;0:杀码)");
    // Style 1 leaves the formula's meaning alone and asks for the value 0. For indicators the
    // tolerance mark stands before the values, while number groups carry it at the end of the
    // line.
    EXPECT_EQ(t->line(true), "直选复式12-34-56(1:定码;0:杀码) 容错 取值: 0 ");
    EXPECT_EQ(t->subtab, "ts_zh_selfzb");
}

TEST_F(search_plan_conditions_test, a_second_zone_formula_with_two_picks_goes_to_the_extra_list_without_a_tab) {
    lottery_types[cur_lottery_type].lotto_style = 1;
    // Five main numbers up to 35 and two extra numbers up to 12, so the second zone has more than
    // one pick.
    use_draws(5, 2, {{1, 2, 3, 4, 5, 1, 2}, {3, 5, 7, 9, 11, 3, 4}, {2, 4, 6, 8, 10, 5, 6}}, 1, 35, 12);
    prepare_evaluation_context();
    predict(p.numbers_1, {1, 2});
    const auto t = plan_condition_for("后区 f_num1", 0, 2, p);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->list, zh_list::extra);
    // An empty subtab means this condition names no tab to switch to.
    EXPECT_TRUE(t->subtab.empty());
    EXPECT_NE(t->report.find("副区过滤选项卡中的自定义指标列表"), std::string::npos);
}

TEST_F(search_plan_conditions_test, adding_asks_nothing_itself_keeps_the_answer_and_refuses_a_full_list) {
    use_three_digits();
    predict(p.numbers_1, {1, 4, 7});
    const auto t = plan_condition_for("不定位胆码", 0, 3, p);
    ASSERT_TRUE(t);
    // The answer has to be queued before ask_tolerance runs, as the question takes it from there.
    messages.answers.push_back(answer::no);
    const bool tolerant = ask_tolerance();
    EXPECT_FALSE(tolerant);
    EXPECT_TRUE(messages.saw(tolerance_question_text));
    const int32_t before = number_group_conds.count;
    ASSERT_TRUE(add_plan_condition(*t, tolerant));
    EXPECT_EQ(number_group_conds.count, before + 1);
    // The list counts from 1, so the new entry sits at the old count plus one.
    EXPECT_EQ(number_group_conds[before + 1].tolerance, 0);
    EXPECT_EQ(zh_window_model().lines(zh_list::number_groups).back().find("容错"), std::string::npos);
    // A successful add also switches the active subtab to the one holding the list.
    EXPECT_EQ(zh_window_model().active_subtab(), "ts_zh_selfcond");
    EXPECT_TRUE(messages.saw_containing("出号设置列表"));
    // Setting the count alone makes the list look full without filling it. The refused add must
    // leave the count as it is, and the teardown restores the real one.
    number_group_conds.count = tnumber_group_list::capacity;
    EXPECT_FALSE(add_plan_condition(*t, true));
    EXPECT_EQ(number_group_conds.count, tnumber_group_list::capacity);
}
