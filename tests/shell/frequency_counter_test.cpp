// The frequency counter and the draw-video addresses.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/errors.h"
#include "shell/frequency_counter.h"
#include "shell/video_page.h"

namespace {

using lines = std::vector<std::string>;

// count_frequencies turns separators in the groups into blanks, counts each number of the range,
// and returns a heading followed by one line for each count from 0 up to the highest.
TEST(frequency_counter, counts_the_groups_over_the_range_lowest_count_first) {
    // The items are 1, 2, 3, 2, 3 and 4: six over a range of four numbers, and 6 / 4 is cut down
    // to an average of 1. 2 and 3 come up twice, 1 and 4 once.
    lines groups{"01 02 03", "02,03;04"};
    EXPECT_EQ(count_frequencies(groups, "1", "4", true),
              (lines{"======一共6次，平均1次=====", "共0次:", "共1次:01,04,", "共2次:02,03,"}));
    EXPECT_EQ(groups, (lines{"01 02 03", "02 03 04"}));
}

TEST(frequency_counter, digit_types_write_plain_numbers_and_every_count_between_gets_a_line) {
    // The x becomes a blank of its own, so two blanks stand before the 8. They are not merged and
    // add no item: the total is 4.
    lines groups{"7 7 7 x8"};
    EXPECT_EQ(count_frequencies(groups, "7", "9", false),
              (lines{"======一共4次，平均1次=====", "共0次:9,", "共1次:8,", "共2次:", "共3次:7,"}));
    EXPECT_EQ(groups, lines{"7 7 7  8"});
}

TEST(frequency_counter, bad_input_raises_the_conversion_range_and_division_errors) {
    // Takes the groups by value, since the call rewrites its argument.
    const auto count = [](lines groups, const char* from, const char* to) {
        count_frequencies(groups, from, to, true);
    };
    EXPECT_THROW(count({"1"}, "a", "4"), conversion_error);
    EXPECT_THROW(count({"1"}, "1", ""), conversion_error);
    // Items and range fields may go from 0 to 1000: 1001 fails, while 1000 and 0 pass below.
    EXPECT_THROW(count({"1001"}, "1", "4"), range_error);
    // Digits too many for a 32-bit number count as out of range, not as a failed conversion.
    EXPECT_THROW(count({"99999999999999"}, "1", "4"), range_error);
    EXPECT_THROW(count({"1"}, "1", "1001"), range_error);
    // From 5 to 4 is a range of 4 - 5 + 1 = 0 numbers, and the average divides by that.
    EXPECT_THROW(count({"1"}, "5", "4"), division_error);
    EXPECT_NO_THROW(count({"1000 0"}, " 0 ", "1000"));
    // A failing item leaves the groups cleaned; a failing range field leaves them as typed.
    lines groups{"1,2000"};
    EXPECT_THROW(count_frequencies(groups, "1", "4", true), range_error);
    EXPECT_EQ(groups, lines{"1 2000"});
    groups = {"1,2"};
    EXPECT_THROW(count_frequencies(groups, "x", "4", true), conversion_error);
    EXPECT_EQ(groups, lines{"1,2"});
}

TEST(video_page, addresses_by_type_name_and_a_blank_page_otherwise) {
    const std::string site = "http://site.test";
    EXPECT_EQ(video_address("重庆时时彩", site), "http://site.test/Assist/BonusVideo.aspx?lt=4");
    EXPECT_EQ(video_address("江西时时彩", site), "http://site.test/Assist/BonusVideo.aspx?lt=5");
    EXPECT_EQ(video_address("黑龙江时时彩", site), "http://site.test/Assist/BonusVideo.aspx?lt=21");
    EXPECT_EQ(video_address("天津时时彩", site), "http://site.test/Assist/BonusVideo.aspx?lt=27");
    EXPECT_EQ(video_address("新疆时时彩", site), "http://site.test/Assist/BonusVideo.aspx?lt=17");
    EXPECT_EQ(video_address("双色球", site), "about:blank");
    // Without a site there is nothing to build on, so even a known type gets the blank page.
    EXPECT_EQ(video_address("重庆时时彩", ""), "about:blank");
}

}  // namespace
