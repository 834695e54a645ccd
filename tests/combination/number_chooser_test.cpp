// The number chooser: choosing by click and by conditions over the caller's range, the
// preselection, and what its buttons do.
#include "combination/number_chooser.h"

#include <string>
#include <vector>

#include "combination_fixture.h"
#include "platform/errors.h"

namespace {

class chooser : public combination_fixture {
protected:
    // Starts the same model again with a new request. Several tests call it more than once and
    // rely on start clearing the ticks of the round before: the prime numbers include odd ones
    // right after a round that chose even numbers.
    void open(int32_t low, int32_t high, std::vector<int32_t> preselected = {}, int32_t mode = preselect_optional) {
        number_choice_request r;
        r.low = low;
        r.high = high;
        r.preselect_mode = mode;
        r.preselected = std::move(preselected);
        m.start(r);
    }
    std::vector<int32_t> chosen() const { return m.result().chosen; }
    // Both ends are included when the step reaches them: span(2, 32, 2) runs from 2 to 32.
    static std::vector<int32_t> span(int32_t from, int32_t to, int32_t step = 1) {
        std::vector<int32_t> out;
        for (int32_t v = from; v <= to; v += step) out.push_back(v);
        return out;
    }

    number_chooser_model m;
};

TEST_F(chooser, chooses_by_the_ticked_conditions) {
    open(1, 33);
    m.conditions().classes.set_odd_even(true);
    // Ticking the box selects "奇数" first, so even numbers need this second step.
    m.conditions().classes.odd = false;  // "偶数"
    ASSERT_TRUE(m.select_by_conditions());
    EXPECT_EQ(chosen(), span(2, 32, 2));

    open(1, 10);
    m.conditions().classes.set_prime_composite(true);  // "质数" (1 counts as prime)
    m.select_by_conditions();
    EXPECT_EQ(chosen(), (std::vector<int32_t>{1, 2, 3, 5, 7}));

    open(1, 33);
    // Remainders of one divisor are alternatives, while the range must hold as well. From 10 to 20
    // the numbers 10, 13, 16 and 19 leave 1 and drop out. The blank in " 20" does no harm.
    m.conditions().classes.set_remainder(3, true);
    m.conditions().set_remainder_value(3, 0, true);
    m.conditions().set_remainder_value(3, 2, true);
    m.conditions().set_range(true);
    m.conditions().range_from = "10";
    m.conditions().range_to = " 20";
    m.select_by_conditions();
    EXPECT_EQ(chosen(), (std::vector<int32_t>{11, 12, 14, 15, 17, 18, 20}));

    open(1, 33);
    m.conditions().classes.set_remainder(4, true);  // a divisor without a remainder lets nothing pass
    m.select_by_conditions();
    EXPECT_TRUE(chosen().empty());

    open(1, 33);  // nothing ticked: everything
    // The hand-picked 5 shows that choosing by conditions sets the whole choice anew; added to or
    // flipped, the result would differ.
    m.toggle(5);
    m.select_by_conditions();
    EXPECT_EQ(chosen(), span(1, 33));
}

TEST_F(chooser, an_empty_range_bound_says_so_and_chooses_nothing) {
    open(1, 33, {1, 2, 3});
    m.conditions().set_range(true);
    m.conditions().range_from = "5";
    // Only the upper bound is missing. The preselected 1, 2 and 3 are gone as well, so a failed
    // call does not leave the old choice standing.
    EXPECT_FALSE(m.select_by_conditions());
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{"取值范围未输入数据"}));
    EXPECT_TRUE(chosen().empty());
}

TEST_F(chooser, the_boxes_reset_their_sub_controls_as_their_clicks_do) {
    open(1, 33);
    chooser_conditions& c = m.conditions();
    c.classes.set_odd_even(true);
    c.classes.odd = false;
    c.classes.set_odd_even(false);
    EXPECT_TRUE(c.classes.odd);         // "奇数" selected again
    c.set_remainder_value(5, 2, true);  // disabled while "除5余数" is not ticked
    // The first index is the divisor, with 5 at index 2; the second is the remainder.
    EXPECT_FALSE(c.classes.remainders[2][2]);
    c.classes.set_remainder(5, true);
    c.set_remainder_value(5, 2, true);
    EXPECT_TRUE(c.classes.remainders[2][2]);
    c.classes.set_remainder(5, false);
    // Unticking the divisor clears its remainders, so ticking it again does not bring back an old
    // choice.
    EXPECT_FALSE(c.classes.remainders[2][2]);
    c.set_range(true);
    c.range_from = "3";
    c.set_range(false);
    EXPECT_TRUE(c.range_from.empty());
}

TEST_F(chooser, starts_from_the_preselected_numbers_and_reads_the_range_only) {
    open(1, 16, {1, 5, 16, 20});
    // The preselected 20 lies outside 1 to 16 and is dropped without a message.
    EXPECT_EQ(chosen(), (std::vector<int32_t>{1, 5, 16}));
    EXPECT_EQ(m.color(5), chooser_chosen_color);
    EXPECT_EQ(m.color(6), chooser_free_color);
    m.toggle(5);
    m.toggle(6);
    EXPECT_EQ(chosen(), (std::vector<int32_t>{1, 6, 16}));
    m.reverse();
    // Three of the sixteen were chosen, so reversing leaves 16 - 3 = 13.
    EXPECT_EQ(chosen().size(), 13u);
    m.choose_all();
    EXPECT_EQ(chosen(), span(1, 16));
    m.reset();
    EXPECT_TRUE(chosen().empty());

    open(0, 9, {0, 9}, preselect_fixed);  // a digit game's 0 is a button too
    EXPECT_EQ(chosen(), (std::vector<int32_t>{0, 9}));
    // The buttons are indexed by their number, so 0 has its own and 10 is hidden for a range that
    // ends at 9.
    EXPECT_TRUE(m.layout().button_visible[0]);
    EXPECT_FALSE(m.layout().button_visible[10]);
    open(1, 33, {4}, 0);  // no preselection mode: nothing chosen
    EXPECT_TRUE(chosen().empty());
    // 20 to a row: 33 fits in two rows and the condition box sits below the second.
    open(1, 33);
    // Button 21 is the first of the second row, at 35. The box follows 40 below the top of that
    // last row, at 75.
    EXPECT_EQ(m.layout().button_top[21], 35);
    EXPECT_EQ(m.layout().groupbox_top, 35 + 40);
}

}  // namespace
