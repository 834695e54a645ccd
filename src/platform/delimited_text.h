#pragma once
// Splitting a delimited text, the rule of the condition, plan and settings files that hold lists in
// one line: blanks and control characters (codes 1..32) before a piece are skipped, a
// piece ends at the delimiter or at any character with a code up to 32, and a piece that starts
// with a double quote is read as a quoted text (a doubled quote inside stands for one). A delimiter
// at the very end adds an empty last piece; an empty text gives no pieces. A NUL ends the text.
//
// Split at '\': "1,13 2,14\3" gives "1,13", "2,14", "3" (the blank splits too); "1, 2" gives "1,"
// and "2". Split at ',': "1,,2" gives "1", "", "2"; "1," gives "1", "".
#include <string>
#include <string_view>
#include <vector>

// The pieces of text, into out (cleared first; it keeps its capacity).
void delimited_split(std::string_view text, char delimiter, std::vector<std::string>& out);
std::vector<std::string> delimited_split(std::string_view text, char delimiter);
