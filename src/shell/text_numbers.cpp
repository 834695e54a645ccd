/*
 * Turns typed text into 32-bit integers. text_to_int is strict and throws; optional_whole_number
 * trims first and turns that exception into an empty result.
 */
#include "shell/text_numbers.h"

#include <charconv>

#include "platform/errors.h"

std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

int32_t text_to_int(const std::string& text) {
    int32_t v = 0;
    const char* b = text.data();
    const char* e = b + text.size();
    // from_chars accepts a leading minus but no plus, so the plus is skipped here.
    if (b != e && *b == '+') ++b;
    const auto [ptr, ec] = std::from_chars(b, e, v);
    // Refuses empty text, values outside 32 bits such as 3000000000, and leftovers: "12a" stops at
    // the "a", so ptr is not at the end.
    if (b == e || ec != std::errc() || ptr != e) throw conversion_error("“" + text + "”不是有效的整数");
    return v;
}

std::optional<int32_t> optional_whole_number(const std::string& text) {
    try {
        return text_to_int(trimmed(text));
    } catch (const conversion_error&) {
        return std::nullopt;
    }
}
