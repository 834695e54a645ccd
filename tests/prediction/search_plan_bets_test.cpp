// 预测形成组号 over small and real histories: the condition each item kind builds and the bets
// that pass it, in enumeration order.
#include "prediction/search_plan_bets.h"

#include <gtest/gtest.h>

#include "plan_prediction_fixture.h"

namespace {

class search_plan_bets_test : public plan_prediction_fixture {
protected:
    // Five numbers out of 1..11 give 462 possible bets, few enough to enumerate in a test. The
    // three draws only supply a history.
    void use_five_of_eleven() {
        lottery_types[cur_lottery_type].lotto_style = 1;
        use_draws(5, 0, {{1, 2, 3, 4, 5}, {3, 5, 7, 9, 11}, {2, 4, 6, 8, 10}}, 1, 11, 0);
        prepare_evaluation_context();
    }
};

}  // namespace

TEST_F(search_plan_bets_test, direct_compound_keeps_the_tuples_of_the_predicted_digits_in_order) {
    use_three_digits();
    predict(p.numbers_1, {1, 2});
    predict(p.numbers_2, {3, 4});
    predict(p.numbers_3, {5, 6});
    const auto c = plan_bet_condition("直选复式", 0, 2, p);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->formula, "(in(z_num1,1,2)=1)&(in(z_num2,3,4)=1)&(in(z_num3,5,6)=1)");
    // Two digits in each of three positions give 2 * 2 * 2 = 8 bets, with the last position
    // changing fastest.
    EXPECT_EQ(plan_bets(*c), (std::vector<std::string>{"135", "136", "145", "146", "235", "236", "245", "246"}));
    // 杀码 keeps the other 992 tuples.
    EXPECT_EQ(plan_bets(*plan_bet_condition("直选复式", 1, 2, p)).size(), 992u);
}

TEST_F(search_plan_bets_test, killing_three_numbers_keeps_every_combination_of_the_rest) {
    use_five_of_eleven();
    // All eleven numbers are predicted, but the count of 3 passed below uses only the first three,
    // so the order of this list decides that 1, 2 and 3 are killed.
    predict(p.numbers_1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    const auto c = plan_bet_condition("不定位杀码", 1, 3, p);
    ASSERT_TRUE(c);
    // The leading 0 is the permitted number of hits; the killed numbers follow it.
    EXPECT_EQ(c->formula, "e_hmzh(0,1,2,3)");
    const std::vector<std::string> bets = plan_bets(*c);
    // Eight numbers remain after the kill, and choosing five of them gives 56 bets.
    ASSERT_EQ(bets.size(), 56u);
    EXPECT_EQ(bets.front(), "0405060708");
    EXPECT_EQ(bets.back(), "0708091011");
    // With style 定码 the same kind keeps the bets holding a predicted number: 462 - 56.
    EXPECT_EQ(plan_bets(*plan_bet_condition("不定位杀码", 0, 3, p)).size(), 462u - 56u);
}

TEST_F(search_plan_bets_test, a_kill_prediction_over_the_whole_range_lets_every_candidate_pass) {
    use_three_digits();
    // 百位 z_num1 ranges over 0..9: killing all ten values leaves a condition without values.
    predict(p.numbers_1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    const auto c = plan_bet_condition("百位 z_num1", 1, 10, p);
    ASSERT_TRUE(c);
    // An empty value list means no restriction, so all 1000 tuples pass below. Reading it as
    // "nothing matches" would turn the result into zero bets.
    EXPECT_TRUE(c->values.empty());
    EXPECT_EQ(plan_bets(*c).size(), 1000u);
    // 定码 with three values keeps their hundreds only.
    const auto kept = plan_bet_condition("百位 z_num1", 0, 3, p);
    ASSERT_TRUE(kept);
    // The prediction still holds ten values; the count of 3 cuts it to the first three, each worth
    // 100 tuples.
    EXPECT_EQ(kept->values, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(plan_bets(*kept).size(), 300u);
}

TEST_F(search_plan_bets_test, an_indicator_without_a_blank_or_with_a_faulty_code_gives_no_condition) {
    use_three_digits();
    // Three ways to fail: no blank and so no code after the name, an unknown code, and a bracket
    // left open.
    EXPECT_FALSE(plan_bet_condition("和值", 0, 3, p));
    EXPECT_FALSE(plan_bet_condition("和值 z_nothing_here", 0, 3, p));
    EXPECT_FALSE(plan_bet_condition("和值 (z_hz", 0, 3, p));
}

TEST_F(search_plan_bets_test, the_gate_lets_small_plays_through_only) {
    use_three_digits();
    EXPECT_TRUE(plan_bets_allowed(false));
    use_five_of_eleven();
    // Five of eleven passes only with the flag set, whereas three digits pass without it.
    EXPECT_TRUE(plan_bets_allowed(true));
    EXPECT_FALSE(plan_bets_allowed(false));
    lottery_types[cur_lottery_type].lotto_style = 1;
    // Six of 33 has over a million main combinations, and even the flag does not let it through.
    use_history("ssq.txt", 6, 1, 1, 33, 16);
    EXPECT_FALSE(plan_bets_allowed(true));
}

TEST_F(search_plan_bets_test, pair_kinds_build_their_three_pairs) {
    use_three_digits();
    predict(p.numbers_1, {1, 2});
    // The count of 2 puts both predicted values into each pair test; with a count of 1, as in the
    // next check, only the 1 appears.
    EXPECT_EQ(plan_position_formula(plan_item_kind::pair_chazhi, p, 2),
              "(in(abs(z_num1-z_num2),1,2)=1)#(in(abs(z_num2-z_num3),1,2)=1)#(in(abs(z_num1-z_num3),1,2)=1)");
    EXPECT_EQ(plan_position_formula(plan_item_kind::pair_hecha, p, 1),
              "(in((z_num1+z_num2)%10,1)=1)#(in((z_num2+z_num3)%10,1)=1)#(in((z_num1+z_num3)%10,1)=1)"
              "#(in(abs(z_num1-z_num2),1)=1)#(in(abs(z_num2-z_num3),1)=1)#(in(abs(z_num1-z_num3),1)=1)");
    // A count of 0 leaves the value lists empty but still builds the formula, and the middle
    // position is not tested at all.
    EXPECT_EQ(plan_position_formula(plan_item_kind::baige_fushi, p, 0), "(in(z_num1)=1)&(in(z_num3)=1)");
}
