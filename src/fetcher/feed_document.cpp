#include "fetcher/feed_document.h"

#include <charconv>
#include <cstddef>

namespace {

// Lengths and cuts of the issue count characters, not bytes: a UTF-8 character starts at every
// byte that is not a continuation byte.
std::size_t character_count(std::string_view text) {
    std::size_t count = 0;
    for (char ch : text) {
        if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++count;
    }
    return count;
}

// Byte offset of character number index (0-based), or text.size() past the end.
std::size_t character_offset(std::string_view text, std::size_t index) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            if (seen == index) return i;
            ++seen;
        }
    }
    return text.size();
}

}  // namespace

std::string read_attribute_or_default(const pugi::xml_node& node, const char* name, const std::string& fallback) {
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) return fallback;
    return attribute.value();
}

std::optional<feed_draw> read_newest_draw(std::string_view utf8_document) {
    pugi::xml_document document;
    // No DTD processing and no entity expansion beyond the five predefined ones (pugixml offers
    // neither). Comments and processing instructions are kept as nodes, so the first child is the
    // same node a DOM parser would hand out.
    const unsigned options = pugi::parse_default | pugi::parse_comments | pugi::parse_pi;
    const pugi::xml_parse_result parsed =
        document.load_buffer(utf8_document.data(), utf8_document.size(), options, pugi::encoding_utf8);
    if (!parsed) return std::nullopt;
    const pugi::xml_node root = document.document_element();
    if (!root) return std::nullopt;
    const pugi::xml_node newest = root.first_child();
    if (!newest) return std::nullopt;
    feed_draw draw;
    const std::string none;
    draw.expect = read_attribute_or_default(newest, "expect", none);
    draw.opencode = read_attribute_or_default(newest, "opencode", none);
    draw.opentime = read_attribute_or_default(newest, "opentime", none);
    return draw;
}

std::string normalise_issue(std::string_view expect) {
    const std::size_t length = character_count(expect);
    if (length > 9) {
        const std::size_t from = character_offset(expect, 2);
        const std::size_t to = character_offset(expect, 11);
        return std::string(expect.substr(from, to - from));
    }
    if (length >= 6) return std::string(expect);
    if (expect.starts_with('9')) return "19" + std::string(expect);
    return "20" + std::string(expect);
}

std::optional<std::int32_t> issue_number(std::string_view normalised) {
    if (normalised.empty()) return std::nullopt;
    for (char c : normalised) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(normalised.data(), normalised.data() + normalised.size(), value);
    if (error != std::errc{} || end != normalised.data() + normalised.size()) return std::nullopt;
    return value;
}
