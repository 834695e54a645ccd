#include "fetcher/feed_text.h"

#include <iconv.h>

#include <cerrno>

namespace {

// A small local converter: the library links nothing of the program, so it has its own.
std::optional<std::string> convert(std::string_view in, const char* from) {
    iconv_t cd = iconv_open("UTF-8", from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    std::string out;
    out.reserve(in.size() + in.size() / 2);
    char* src = const_cast<char*>(in.data());
    std::size_t src_left = in.size();
    bool ok = true;
    char buffer[4096];
    while (src_left > 0) {
        char* dst = buffer;
        std::size_t dst_left = sizeof buffer;
        const std::size_t r = iconv(cd, &src, &src_left, &dst, &dst_left);
        out.append(buffer, static_cast<std::size_t>(dst - buffer));
        if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
            ok = false;  // an invalid or truncated sequence: the document is not in its encoding
            break;
        }
    }
    iconv_close(cd);
    if (!ok) return std::nullopt;
    return out;
}

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// The value of encoding="..." in a leading XML declaration, lower-cased; empty when there is none.
std::string declared_encoding(std::string_view document) {
    if (!document.starts_with("<?xml")) return {};
    const std::size_t end = document.find("?>");
    const std::string_view declaration = document.substr(0, end);
    const std::size_t key = declaration.find("encoding");
    if (key == std::string_view::npos) return {};
    std::size_t i = key + 8;
    while (i < declaration.size() && (declaration[i] == ' ' || declaration[i] == '=')) ++i;
    if (i >= declaration.size() || (declaration[i] != '"' && declaration[i] != '\'')) return {};
    const char quote = declaration[i++];
    std::string name;
    while (i < declaration.size() && declaration[i] != quote && name.size() < 32) name += lower(declaration[i++]);
    return name;
}

}  // namespace

std::optional<std::string> feed_document_to_utf8(std::string_view document) {
    if (document.starts_with("\xEF\xBB\xBF")) return convert(document.substr(3), "UTF-8");
    const std::string encoding = declared_encoding(document);
    if (encoding == "utf-8" || encoding == "utf8") return convert(document, "UTF-8");
    if (encoding == "gb18030") return convert(document, "GB18030");
    return convert(document, "CP936");
}
