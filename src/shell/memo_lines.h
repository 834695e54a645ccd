#pragma once
// A memo's text as its lines, as a file's are read (platform/text_lines.h, line_breaks::any): a
// line break ends a line ("\r\n", "\n" or "\r"), so a text ending in a line break has no empty
// last line, and an empty text has no line.
#include <string>
#include <vector>

std::vector<std::string> memo_lines(const std::string& text);
// The lines joined by "\n", as a memo shows them.
std::string memo_text(const std::vector<std::string>& lines);
