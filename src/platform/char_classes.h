#pragma once
// Character classes that several readers of the program's text files share.
#include <cstddef>
#include <string_view>

// A blank or a control code (every byte up to the blank), as the readers of settings and number
// lists trim them.
inline bool is_blank_or_control(char c) { return static_cast<unsigned char>(c) <= ' '; }

// Whether text starts with prefix, the letters A to Z of text matched as lower case (the prefix is
// written in lower case: "http://").
inline bool starts_with_ignoring_case(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}
