// "保存结果" of the statistics dialogs: the memo's lines in GBK, each ended by CR LF, empty lines
// (the last one too) kept.
#include "killplans/statistics_result_file.h"

#include <gtest/gtest.h>

#include "platform/text_codec.h"

TEST(statistics_result_file_test, writes_every_memo_line_in_gbk_with_cr_lf) {
    const struct {
        const char* memo;
        const char* file;
    } cases[] = {
        {"", ""},
        {"方案1", "方案1\r\n"},
        {"期号：2026001\n X 共2次：3,\n", "期号：2026001\r\n X 共2次：3,\r\n\r\n"},
        {"\n\n", "\r\n\r\n\r\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(statistics_result_bytes(c.memo), utf8_to_gbk(c.file)) << c.memo;
    EXPECT_EQ(statistics_result_bytes("方案").size(), 4u + 2u);  // two characters of two bytes, not UTF-8
}
