/*
 * Runs the number picker's model without a window, from filling the list to taking the choice. The
 * items are texts, and they are checked by position from 0. accept returns the checked texts in
 * list order, or reports a message and returns nothing when none is checked.
 */
#include "shell/number_picker.h"

#include <gtest/gtest.h>

#include "store/lottery_types.h"
#include "support/platform/recording_messages.h"

namespace {

TEST(number_picker_test, fills_checks_and_refuses_an_empty_choice) {
    recording_messages messages;
    number_picker_model model;
    model.fill_numbers(0, 9, false);
    EXPECT_EQ(model.items().front(), "0");
    EXPECT_EQ(model.items().size(), 10u);
    EXPECT_FALSE(model.accept());
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"请选择号码！"});

    model.fill_numbers(1, 12, true);
    EXPECT_EQ(model.items()[6], "07");
    model.set_checked(2, true);
    // One of twelve items is checked, so inverting leaves eleven.
    model.invert();
    EXPECT_EQ(model.accept()->size(), 11u);
    model.uncheck_all();
    // The last item is checked before the first, yet the result lists 01 before 12.
    model.set_checked(11, true);
    model.set_checked(0, true);
    EXPECT_EQ(model.accept(), (std::vector<std::string>{"01", "12"}));
    model.check_all();
    EXPECT_EQ(model.accept()->size(), 12u);
}

TEST(number_picker_test, the_alarm_group_checks_the_numbers_its_text_holds) {
    // start takes the range of this group from the globals main_min and main_max, so they are
    // saved here and restored at the end.
    const int saved_min = main_min, saved_max = main_max;
    main_min = 1;
    main_max = 33;
    number_picker_model model;
    model.start(number_group_request("03,01,33"));
    EXPECT_EQ(model.items().size(), 33u);
    const auto picked = model.accept();
    ASSERT_TRUE(picked);
    EXPECT_EQ(join_number_group(*picked), "01,03,33") << "ascending, whatever the text's order";
    main_min = saved_min;
    main_max = saved_max;
}

}  // namespace
