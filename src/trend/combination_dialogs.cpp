/*
 * Text and list work behind the combination dialogs: building, splitting and reordering list
 * lines, wrapping a formula, and writing the lines to a file.
 */
#include "trend/combination_dialogs.h"

#include "platform/files.h"
#include "platform/text_codec.h"
#include "trend/extension_series.h"

// The name must hold no blank of its own, since split_common_combination cuts at the first one: "a
// b" would come back as "a".
std::string common_combination_line(const std::string& name, const std::string& codes) {
    return extend_trim(name) + "        " + extend_trim(codes);
}

std::pair<std::string, std::string> split_common_combination(const std::string& line) {
    const std::size_t blank = line.find(' ');
    if (blank == std::string::npos) return {line, {}};
    std::size_t b = blank;
    while (b < line.size() && line[b] == ' ') ++b;
    return {line.substr(0, blank), line.substr(b)};
}

std::optional<std::size_t> move_line(std::vector<std::string>& lines, std::size_t selected, bool up) {
    // Also catches an empty list, so the last-line test below compares against a real line.
    if (selected >= lines.size()) return std::nullopt;
    if (up ? selected == 0 : selected + 1 == lines.size()) return std::nullopt;
    const std::size_t other = up ? selected - 1 : selected + 1;
    std::swap(lines[selected], lines[other]);
    return other;
}

std::string zbcook_wrap(int index, const std::string& f) {
    // Index 0 gives "%3" and index 12 gives "%15"; the cases must keep the order of zbcook_items.
    if (index >= 0 && index <= 12) return "(" + f + ")%" + std::to_string(index + 3);
    switch (index) {
    case 13: return "zf(" + f + ")";
    case 14: return "ylz(" + f + ")";
    case 15: return "zf(ylz(" + f + "))";
    case 16: return "ylz(zf(" + f + "))";
    case 17: return "zf(" + f + ")%10";
    case 18: return "ylz(" + f + ")%10";
    case 19: return "zf(ylz(" + f + "))%10";
    case 20: return "ylz(zf(" + f + "))%10";
    default: return f;
    }
}

void save_style_lines(const std::string& file, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    // The text is built and converted whole before the one write, so a failing conversion leaves
    // the file untouched.
    write_file_atomic(file, utf8_to_gbk(text));
}
