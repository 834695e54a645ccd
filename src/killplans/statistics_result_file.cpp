/*
 * Turns memo text into GBK bytes, ending every line with CR LF: "a\nb\n" becomes three lines, the
 * last one empty.
 */
#include "killplans/statistics_result_file.h"

#include "platform/text_codec.h"

std::string statistics_result_bytes(const std::string& memo_text) {
    if (memo_text.empty()) return {};
    std::string text;
    std::size_t at = 0;
    for (;;) {
        const std::size_t end = memo_text.find('\n', at);
        text += memo_text.substr(at, end == std::string::npos ? std::string::npos : end - at) + "\r\n";
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return utf8_to_gbk(text);
}
