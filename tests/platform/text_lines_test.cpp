// The one reader of text lines: its two break rules, and lines that stay apart whatever byte ends
// them.
#include "platform/text_lines.h"

#include <gtest/gtest.h>

#include "platform/text_codec.h"

namespace {

using lines = std::vector<std::string>;

TEST(text_lines, each_break_rule_cuts_as_its_formats_read) {
    struct split_case {
        const char* text;
        lines any;
        lines lf;
    };
    const split_case cases[] = {
        {"", {}, {}},
        {"a", {"a"}, {"a"}},
        {"a\r\nb\nc", {"a", "b", "c"}, {"a", "b", "c"}},
        {"a\rb\r\n", {"a", "b"}, {"a\rb"}},  // a lone CR ends a line only under any
        {"a\n", {"a"}, {"a"}},               // the last break adds no line
        {"a\n\n", {"a", ""}, {"a", ""}},
        {"\r\n\r\n", {"", ""}, {"", ""}},
        {"a\r", {"a"}, {"a"}},
    };
    for (const split_case& c : cases) {
        EXPECT_EQ(split_lines(c.text, line_breaks::any), c.any) << c.text;
        EXPECT_EQ(split_lines(c.text, line_breaks::lf), c.lf) << c.text;
    }
}

TEST(text_lines, a_lead_byte_before_a_break_never_joins_two_lines) {
    for (const line_breaks breaks : {line_breaks::any, line_breaks::lf}) {
        EXPECT_EQ(gbk_lines("\x81\n\n", breaks), (lines{"?", ""}));
        EXPECT_EQ(gbk_lines("a\xC9\r\nb\xFE", breaks), (lines{"a?", "b?"}));
        EXPECT_EQ(gbk_lines(utf8_to_gbk("红球\r\n蓝球\n"), breaks), (lines{"红球", "蓝球"}));
    }
}

}  // namespace
