// The number-group and tail-group dialogs without their widgets: the lists for the type, what
// "确定" refuses, the items of a digit game and the filter assistant's series.
#include "combination/group_choice.h"

#include <string>
#include <vector>

#include "condition_tabs_fixture.h"
#include "store/draw_tables.h"

namespace {

// Drives the dialog's model directly: a test builds it for one kind of group, calls start with the
// entry to show, ticks items and reads the outcome through accept, result or
// filter_assistant_request. Starting fills the item lists from the game in use, so the game has to
// be set up before start. The ticks are replaced at each opening. The filter assistant counts,
// draw by draw, the numbers that are ticked when it is asked.
class group_dialogs : public condition_tabs_fixture {};

TEST_F(group_dialogs, the_number_dialog_lists_the_zone_and_the_hit_counts) {
    group_choice_model d(group_kind::number_group);
    d.tolerance = true;
    d.start({.numbers = {3, 17, 40}, .hit_counts = {1, 9}});
    ASSERT_EQ(d.number_labels().size(), 33u);
    EXPECT_EQ(d.number_labels().front(), "01");
    EXPECT_EQ(d.hit_count_labels(), (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6"}));
    EXPECT_FALSE(d.tolerance);  // every opening unticks it
    const group_choice c = d.result();
    EXPECT_EQ(c.numbers, (std::vector<int32_t>{3, 17}));  // 40 and 9 have no item
    EXPECT_EQ(c.hit_counts, (std::vector<int32_t>{1}));
    EXPECT_EQ(d.caption(), "出号设置");
}

// accept checks the numbers first and the hit counts second, and it stops at the first that is
// missing, so each refusal leaves one message. The texts are compared in that order; the tail
// dialog's text differs from the number dialog's by its exclamation mark.
TEST_F(group_dialogs, ok_needs_a_number_and_a_hit_count) {
    group_choice_model numbers(group_kind::number_group);
    numbers.start({});
    EXPECT_FALSE(numbers.accept());
    numbers.tick_number(2, true);
    EXPECT_FALSE(numbers.accept());
    numbers.tick_hit_count(0, true);
    EXPECT_TRUE(numbers.accept());
    group_choice_model tails(group_kind::tail_group);
    tails.start({});
    EXPECT_FALSE(tails.accept());
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{"未选择号码", "未设置命中个数!", "未选择号码!"}));
}

TEST_F(group_dialogs, the_tail_dialog_keeps_its_boxes_between_openings) {
    group_choice_model d(group_kind::tail_group);
    d.start({.numbers = {1, 3, 12}, .hit_counts = {2}, .tolerance = true, .same_digit_once = true});
    EXPECT_EQ(d.number_labels().size(), 10u);
    EXPECT_EQ(d.result().numbers, (std::vector<int32_t>{1, 3}));
    // An opening that gives neither box keeps both as they were, while the ticked numbers are
    // replaced by the empty list it passes.
    d.start({});
    EXPECT_TRUE(d.tolerance);
    EXPECT_TRUE(d.same_digit_once);
    EXPECT_TRUE(d.result().numbers.empty());
    d.select_all();
    d.tick_number(4, false);
    // With all ten digits ticked and 4 taken out, reversing leaves 4 as the one ticked digit.
    d.reverse();
    EXPECT_EQ(d.result().numbers, (std::vector<int32_t>{4}));
    d.select_none();
    EXPECT_TRUE(d.result().numbers.empty());
}

TEST_F(group_dialogs, a_digit_game_s_items_start_at_its_lowest_number) {
    use_three_digits();
    group_choice_model d(group_kind::number_group);
    d.start({.numbers = {0, 9}});
    EXPECT_EQ(d.number_labels().front(), "00");
    EXPECT_EQ(d.number_labels().size(), 10u);
    EXPECT_TRUE(d.number_ticked(0));
    EXPECT_TRUE(d.number_ticked(9));
    EXPECT_EQ(d.result().numbers, (std::vector<int32_t>{0, 9}));
    EXPECT_EQ(d.hit_count_labels().size(), 4u);
    // The filter assistant counts the digit 0 like any other number: draws 123, 456, 789, 001.
    EXPECT_EQ(*d.filter_assistant_request().values, (std::vector<int32_t>{0, 0, 1, 2}));
}

TEST_F(group_dialogs, the_number_filter_assistant_counts_the_ticked_numbers_per_draw) {
    // The seventh value of a row is not counted: the third draw ends in 3, a ticked number, yet
    // its expected count is 0. The first draw scores 1 for 3, and the second scores 2 for 3 and
    // 17.
    use_draws(6, 1, {{3, 5, 8, 20, 21, 30, 1}, {3, 17, 18, 19, 20, 21, 2}, {1, 2, 4, 5, 6, 7, 3}});
    work_set.set_rec_no(2);
    group_choice_model d(group_kind::number_group);
    d.start({.numbers = {3, 17}});
    const series_analysis_request r = d.filter_assistant_request();
    EXPECT_EQ(*r.values, (std::vector<int32_t>{1, 2, 0}));
    EXPECT_EQ(r.caption, "号码组：03,17, 的出现奖号个数走势图（过滤助手）");
    EXPECT_EQ(r.series_code, r.caption);
    EXPECT_FALSE(r.formula_text);  // the analysis window's formula is cleared
    EXPECT_EQ(r.range->low, 0);
    EXPECT_EQ(r.range->high, 6);
    d.filter_assistant();
    EXPECT_EQ(analysed.size(), 1u);
    EXPECT_EQ(work_set.rec_no(), 2);
}

TEST_F(group_dialogs, the_tail_filter_assistant_counts_digits_once_when_asked) {
    use_draws(6, 1, {{1, 11, 13, 20, 22, 30, 1}, {1, 11, 21, 24, 25, 26, 2}});
    group_choice_model d(group_kind::tail_group);
    d.same_digit_once = true;
    d.start({.numbers = {1, 3}});
    series_analysis_request r = d.filter_assistant_request();
    EXPECT_EQ(*r.values, (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(r.caption, "号码组：1,3, 的出现个数走势图（过滤助手）(相同号仅计算一次)");
    // The box is read when the request is built, so no new start is needed. The first draw has
    // last digits 1, 1 and 3 among its first six numbers: 3 hits by position, 2 when a digit
    // counts once. The second has 1, 11 and 21: 3 or 1.
    d.same_digit_once = false;
    r = d.filter_assistant_request();
    EXPECT_EQ(*r.values, (std::vector<int32_t>{3, 3}));
    EXPECT_EQ(r.caption, "号码组：1,3, 的出现个数走势图（过滤助手）");
}

}  // namespace
