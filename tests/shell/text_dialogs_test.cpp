// The texts of the small dialogs: memo lines of the hint and list editor, the numbers of the
// cold/hot dialog, and the wait box's size and state.
#include <gtest/gtest.h>

#include "platform/errors.h"
#include "shell/cold_hot_dialog.h"
#include "shell/memo_lines.h"
#include "shell/text_numbers.h"
#include "shell/wait_box.h"

namespace {

TEST(memo_lines, a_line_break_ends_a_line) {
    const struct {
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {
        // clang-format off
        {"", {}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\n\nb\n", {"a", "", "b"}},
        {"\n", {""}},
        {"a\rb", {"a", "b"}},
        // clang-format on
    };
    for (const auto& c : cases) EXPECT_EQ(memo_lines(c.text), c.lines) << c.text;
    EXPECT_EQ(memo_text({"a", "", "b"}), "a\n\nb");
    EXPECT_EQ(memo_lines(memo_text({"x", "", "y"})), (std::vector<std::string>{"x", "", "y"}));
}

TEST(cold_hot_numbers, are_read_trimmed_in_order_and_a_bad_text_stops_the_whole_rule) {
    const tlwr_rule r = read_cold_hot(" 30 ", "2", "8\t");
    EXPECT_EQ(r.window, 30);
    EXPECT_EQ(r.cold_limit, 2);
    EXPECT_EQ(r.hot_limit, 8);
    EXPECT_THROW(read_cold_hot("30", "二", "8"), conversion_error);
    EXPECT_THROW(read_cold_hot("30", "2", ""), conversion_error);
}

TEST(text_numbers, whole_numbers_with_a_sign_and_nothing_else) {
    EXPECT_EQ(text_to_int("+12"), 12);
    EXPECT_EQ(text_to_int("-7"), -7);
    for (const char* bad : {"", " 1", "1 ", "1.5", "2147483648", "+"})
        EXPECT_THROW(text_to_int(bad), conversion_error) << bad;
    EXPECT_EQ(trimmed(" \t x y \r\n"), "x y");
    // The dialogs' form: blanks around the number allowed, anything else none.
    EXPECT_EQ(optional_whole_number(" \t+12\r\n"), 12);
    for (const char* bad : {"", " ", "1.5", "2147483648", "1 2"})
        EXPECT_EQ(optional_whole_number(bad), std::nullopt) << bad;
}

TEST(wait_box_model, an_empty_text_hides_and_a_text_shows_sized_to_it) {
    wait_box_model m;
    m.apply("", 0);
    EXPECT_FALSE(m.shown());
    EXPECT_FALSE(m.just_shown());
    m.apply("正在载入中，请稍候...", 120);
    EXPECT_TRUE(m.shown());
    EXPECT_TRUE(m.just_shown());
    EXPECT_TRUE(m.animating());
    EXPECT_EQ(m.label_width(), 150);
    EXPECT_EQ(m.box_width(), 32 + 150 + 10);
    m.apply("请稍候", 40);
    EXPECT_FALSE(m.just_shown());  // already showing: only resized
    EXPECT_EQ(m.box_width(), 32 + 70 + 10);
    m.apply("", 0);
    EXPECT_FALSE(m.shown());
    EXPECT_FALSE(m.animating());
}

}  // namespace
