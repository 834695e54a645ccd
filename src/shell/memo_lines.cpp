/*
 * Splits a memo's text into lines and joins lines with "\n" between them, so "a\n" comes back from
 * a round trip as "a".
 */
#include "shell/memo_lines.h"

#include "platform/text_lines.h"

std::vector<std::string> memo_lines(const std::string& text) { return split_lines(text, line_breaks::any); }

std::string memo_text(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text.push_back('\n');
        text += lines[i];
    }
    return text;
}
