#pragma once
// Reading the newest draw out of a feed document.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

// The three texts of a draw node, as the feed writes them (UTF-8).
struct feed_draw {
    std::string expect;
    std::string opencode;
    std::string opentime;
};

// An attribute's value as text, or fallback when the node has no such attribute.
std::string read_attribute_or_default(const pugi::xml_node& node, const char* name, const std::string& fallback);

// The first child node of the root element of a UTF-8 feed document: the newest draw. Nothing when
// the text is not well-formed XML or the root has no child node. A leading comment or processing
// instruction counts as a child, so such a document yields a draw without attributes.
std::optional<feed_draw> read_newest_draw(std::string_view utf8_document);

// The feed's issue text brought to the program's form: longer than 9 characters keeps characters
// 3 to 11; 6 to 9 characters stay; 5 or fewer get "19" in front when they begin with "9", else "20".
std::string normalise_issue(std::string_view expect);

// The normalised issue as a number; nothing when it is empty or not all decimal digits.
std::optional<std::int32_t> issue_number(std::string_view normalised);
