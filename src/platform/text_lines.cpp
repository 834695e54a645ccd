/*
 * Cuts text into lines with one scanning loop that hands each line to a callback as a view into
 * the input. The public functions differ in what they do with that view: copy it or decode it from
 * GBK. Reading a file adds only the loading of its bytes.
 */
#include "platform/text_lines.h"

#include "platform/files.h"
#include "platform/text_codec.h"

namespace {

// Calls take(line) for each line of the text, the line without its break.
template <class Take>
void for_each_text_line(std::string_view text, line_breaks breaks, Take&& take) {
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = breaks == line_breaks::any ? text.find_first_of("\r\n", at) : text.find('\n', at);
        std::string_view line = text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        if (end == std::string_view::npos) {
            at = text.size();
        } else {
            // True only under line_breaks::any, since the lf search stops at the LF itself.
            // Without it CR LF would yield an extra empty line.
            const bool cr_lf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
            at = end + (cr_lf ? 2 : 1);
        }
        // Drops one CR at most: "a\r\r\n" gives "a\r".
        if (breaks == line_breaks::lf && line.ends_with('\r')) line.remove_suffix(1);
        take(line);
    }
}

}  // namespace

std::vector<std::string> split_lines(std::string_view text, line_breaks breaks) {
    std::vector<std::string> lines;
    for_each_text_line(text, breaks, [&](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

std::vector<std::string> gbk_lines(std::string_view gbk_bytes, line_breaks breaks) {
    std::vector<std::string> lines;
    for_each_text_line(gbk_bytes, breaks, [&](std::string_view line) { lines.push_back(gbk_to_utf8(line)); });
    return lines;
}

std::vector<std::string> read_gbk_lines(const std::string& path, line_breaks breaks) {
    return gbk_lines(read_file_bytes(path), breaks);
}
