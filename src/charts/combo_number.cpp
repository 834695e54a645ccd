/*
 * Strips blanks from both ends and demands that from_chars consume the rest: " 12 " gives 12,
 * while "12a", "+5" and an overflowing number give none.
 */
#include "charts/combo_number.h"

#include <charconv>

std::optional<int32_t> whole_number_in(const std::string& text) {
    const char* first = text.data();
    const char* last = first + text.size();
    while (first < last && *first == ' ') ++first;
    while (last > first && last[-1] == ' ') --last;
    int32_t value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    if (first == last || error != std::errc() || end != last) return std::nullopt;
    return value;
}
