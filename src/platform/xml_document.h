#pragma once
// Settings XML documents, byte for byte: declaration version "1.0", encoding "GB2312" (the bytes
// are GBK), one root, every value an attribute, no indentation. UTF-8 in memory; conversion only at the file boundary.
//
// Readers take list children by position; looking a child up by name creates it when missing, so
// a file that lacks a node reads as empty there and gains the node with the next save.
#include <cstdint>
#include <string>
#include <string_view>

#include <pugixml.hpp>

class xml_document {
public:
    // An empty document with a root element of that name.
    void reset(std::string_view root_name);
    // Replaces the content with the file's. io_error naming the file when it cannot be read or is
    // not well-formed XML; the content is then empty.
    void load(const std::string& path);
    // Writes the document (declaration, then the root without indentation) through a temporary
    // file renamed over the old one. io_error naming the file.
    void save(const std::string& path) const;
    // The bytes save writes.
    std::string text() const;

    pugi::xml_node root() const { return doc_.document_element(); }

private:
    pugi::xml_document doc_;
};

// The child of that name, appended empty when there is none.
pugi::xml_node xml_child(pugi::xml_node parent, std::string_view name);
// The child at a position (0-based); a null node past the end.
pugi::xml_node xml_child_at(pugi::xml_node parent, std::size_t index);
std::size_t xml_child_count(pugi::xml_node parent);
void xml_remove_children(pugi::xml_node parent);

// An attribute's value, or the default when the element has no such attribute. Numbers follow the
// platform's integer rule (sign, decimal or "$"/"0x" hexadecimal); Booleans read "True"/"False" in
// any case, or a number (0 is false). Anything else raises conversion_error naming the attribute.
std::string xml_read_text(pugi::xml_node element, std::string_view name, std::string_view default_value);
int32_t xml_read_int(pugi::xml_node element, std::string_view name, int32_t default_value);
bool xml_read_bool(pugi::xml_node element, std::string_view name, bool default_value);

// Sets the attribute, adding it when missing. Booleans are written "True" or "False".
void xml_write(pugi::xml_node element, std::string_view name, std::string_view value);
void xml_write(pugi::xml_node element, std::string_view name, const char* value);
void xml_write(pugi::xml_node element, std::string_view name, int32_t value);
void xml_write(pugi::xml_node element, std::string_view name, bool value);
