#include "killplans/plan_lines.h"

#include "platform/text_codec.h"
#include "platform/text_lines.h"

std::string plan_line(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    // UTF-8 and GBK keep every byte of a multi-byte character at 0x40 or above, so a byte below
    // 0x20 is always a control character of its own.
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) line.push_back(c);
    return line;
}

std::vector<std::string> plan_text_lines(std::string_view gbk_bytes) {
    std::vector<std::string> lines = gbk_lines(gbk_bytes, line_breaks::any);
    for (std::string& line : lines) line = plan_line(line);
    return lines;
}

std::string plan_text_bytes(std::span<const std::string> lines) {
    std::string text;
    for (const std::string& line : lines) text += plan_line(line) + "\r\n";
    return utf8_to_gbk(text);
}
