// Delimited-text splitting: blanks, quotes and delimiters as the list files hold them.
#include "platform/delimited_text.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using pieces = std::vector<std::string>;

TEST(delimited_split, pieces_end_at_the_delimiter_and_at_blanks) {
    struct row {
        const char* text;
        char delimiter;
        pieces expected;
    };
    const row rows[] = {
        {"", ',', {}},
        {"   ", ',', {}},
        {"1,13,25", ',', {"1", "13", "25"}},
        {"1,,2", ',', {"1", "", "2"}},
        {"1,", ',', {"1", ""}},
        {",1", ',', {"", "1"}},
        {"1, ", ',', {"1"}},  // blanks after the last delimiter add nothing
        {"  1 ,  2", ',', {"1", "2"}},
        {"1,13 2,14", ',', {"1", "13", "2", "14"}},
        {"1,13,25 2,14,26\\3", '\\', {"1,13,25", "2,14,26", "3"}},
        {"1, 13, 25", '\\', {"1,", "13,", "25"}},
        {"a\tb\x01"
         "c",
         ';',
         {"a", "b", "c"}},  // every code up to 32 ends a piece
        {"\"a b\",c", ',', {"a b", "c"}},
        {"\"say \"\"hi\"\"\",x", ',', {"say \"hi\"", "x"}},
        {"\"\"", ',', {""}},
        {"\"open", ',', {"open"}},
        {"五行,金", ',', {"五行", "金"}},  // bytes of multi-byte characters are no blanks
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(delimited_split(r.text, r.delimiter), r.expected);
    }
    // A NUL inside the text ends it.
    EXPECT_EQ(delimited_split(std::string_view("1,2\0,3", 6), ','), (pieces{"1", "2"}));
}
