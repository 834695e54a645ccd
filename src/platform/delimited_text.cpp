#include "platform/delimited_text.h"

namespace {

// Codes 1..32; a NUL is the end of the text, not a blank.
bool is_blank_not_nul(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 1 && u <= 32;
}

// The quoted text starting at text[i] (a '"'); i ends after the closing quote, or at the end of
// the text when the quote is never closed.
std::string quoted_piece(std::string_view text, std::size_t& i) {
    std::string piece;
    ++i;
    while (i < text.size()) {
        const char c = text[i++];
        if (c != '"') {
            piece += c;
            continue;
        }
        if (i < text.size() && text[i] == '"') {
            piece += '"';
            ++i;
            continue;
        }
        break;
    }
    return piece;
}

}  // namespace

void delimited_split(std::string_view text, char delimiter, std::vector<std::string>& out) {
    out.clear();
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) text = text.substr(0, nul);
    std::size_t i = 0;
    auto skip_blanks = [&] {
        while (i < text.size() && is_blank_not_nul(text[i])) ++i;
    };
    skip_blanks();
    while (i < text.size()) {
        if (text[i] == '"') {
            out.push_back(quoted_piece(text, i));
        } else {
            const std::size_t start = i;
            while (i < text.size() && !is_blank_not_nul(text[i]) && text[i] != delimiter) ++i;
            out.emplace_back(text.substr(start, i - start));
        }
        skip_blanks();
        if (i < text.size() && text[i] == delimiter) {
            if (i + 1 == text.size()) out.emplace_back();
            ++i;
            skip_blanks();
        }
    }
}

std::vector<std::string> delimited_split(std::string_view text, char delimiter) {
    std::vector<std::string> out;
    delimited_split(text, delimiter, out);
    return out;
}
