#pragma once
// "保存结果" of the statistics dialogs: the memo's lines as a text file, GBK with CR LF after every
// line, an empty line at the end included (the reports end on one).
#include <string>

// The memo's text (lines joined by "\n") as the file's bytes; an empty memo gives an empty file.
std::string statistics_result_bytes(const std::string& memo_text);
