#include "platform/text_codec.h"

#include <gtest/gtest.h>

TEST(text_codec, round_trips_chinese_through_gbk) {
    const std::string text = "双色球 2003001 红号";
    const std::string gbk = utf8_to_gbk(text);
    EXPECT_EQ(gbk.size(), 3u * 2 + 1 + 7 + 1 + 2 * 2);  // 3 + 2 Chinese characters of 2 bytes each
    EXPECT_EQ(gbk_to_utf8(gbk), text);
    EXPECT_EQ(gbk_byte_length(text), gbk.size());
}

TEST(text_codec, cut_never_splits_a_character) {
    const std::string text = "a双色球";  // 1 + 2 + 2 + 2 bytes in GBK
    EXPECT_EQ(gbk_cut(text, 0), "");
    EXPECT_EQ(gbk_cut(text, 2), "a");
    EXPECT_EQ(gbk_cut(text, 3), "a双");
    EXPECT_EQ(gbk_cut(text, 4), "a双");
    EXPECT_EQ(gbk_cut(text, 7), text);
    EXPECT_EQ(gbk_cut(text, 40), text);
}

TEST(text_codec, characters_without_gbk_form_become_question_marks) {
    bool lossy = false;
    EXPECT_EQ(utf8_to_gbk("a\xF0\x9F\x98\x80"
                          "b",
                          &lossy),
              "a?b");  // an emoji
    EXPECT_TRUE(lossy);
    utf8_to_gbk("abc", &lossy);
    EXPECT_FALSE(lossy);
}

TEST(text_codec, dangling_lead_byte_is_replaced_on_read) {
    const std::string gbk = utf8_to_gbk("双") + "\xC9";
    EXPECT_EQ(gbk_to_utf8(gbk), "双?");
}

TEST(text_codec, trail_bytes_in_the_ascii_range_and_bad_bytes_amid_long_ascii_text) {
    // "丂" is 0x81 0x40 in GBK: its trail byte is "@" and must not be read as ASCII.
    const std::string ascii(5000, 'x');
    const std::string gbk = ascii + "\x81\x40" + ascii + "\x81\x20" + "y" + utf8_to_gbk("红") + "\xC9";
    EXPECT_EQ(gbk_to_utf8(gbk), ascii + "丂" + ascii + "? y红?");
    bool lossy = false;
    EXPECT_EQ(utf8_to_gbk(ascii + "红\xF0\x9F\x98\x80" + "球" + ascii, &lossy),
              ascii + utf8_to_gbk("红") + "?" + utf8_to_gbk("球") + ascii);
    EXPECT_TRUE(lossy);
}

// A lead byte (0x81..0xFE) takes the next byte along only when that byte can trail it (0x40..0x7E,
// 0x80..0xFE); otherwise the lead byte is a bad character of its own and the next byte stays, so a
// line break after it still ends the line.
TEST(text_codec, lead_byte_takes_along_only_a_trail_byte) {
    struct read_case {
        const char* what;
        std::string gbk;
        std::string utf8;
    };
    const read_case cases[] = {
        {"before LF", "z\x81\nz", "z?\nz"},
        {"before CR LF", "z\x81\r\nz", "z?\r\nz"},
        {"before a lone CR", "\xC9\r", "?\r"},
        {"before a blank and a digit",
         "\xC9 \xFE"
         "1",
         "? ?1"},
        {"before DEL", "\x81\x7F", "?\x7F"},
        {"at the end", "ab\xFE", "ab?"},
        {"two leads before LF", "\xC9\xC9\n", "缮\n"},  // a pair: the second lead trails the first
        {"lowest and highest trail of the ASCII range", "\x81\x40\x81\x7E", "丂亊"},
        {"trail 0x80", "\x81\x80", "亐"},
        {"common characters", utf8_to_gbk("红球 01"), "红球 01"},
    };
    for (const read_case& c : cases) EXPECT_EQ(gbk_to_utf8(c.gbk), c.utf8) << c.what;
}
