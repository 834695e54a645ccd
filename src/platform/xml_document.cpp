/*
 * Keeps a settings document as a pugixml tree and converts it between UTF-8 in memory and GBK on
 * disk. load decodes the bytes before parsing; text serialises the tree, encodes it and puts the
 * fixed declaration in front, and save writes that result. The free functions work on node
 * handles, which refer into the tree, so a change made through them shows in the next save.
 * Readers leave the tree as it is, while xml_child and the xml_write overloads add what is
 * missing.
 */
#include "platform/xml_document.h"

#include <array>
#include <cstring>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/text_codec.h"

namespace {

constexpr std::string_view declaration = "<?xml version=\"1.0\" encoding=\"GB2312\"?>\r\n";

// Collects what pugixml writes, chunk by chunk, in a string that must outlive the writer.
class string_writer final : public pugi::xml_writer {
public:
    explicit string_writer(std::string& out) : out_(out) {}
    void write(const void* data, std::size_t size) override { out_.append(static_cast<const char*>(data), size); }

private:
    std::string& out_;
};

// pugixml wants NUL-terminated names; the names of these files are short.
class name_buffer {
public:
    // Names of up to 63 bytes go into small_, which leaves one byte for the NUL; longer ones go
    // into large_.
    explicit name_buffer(std::string_view name) {
        if (name.size() < small_.size()) {
            std::memcpy(small_.data(), name.data(), name.size());
            small_[name.size()] = '\0';
            text_ = small_.data();
        } else {
            large_ = name;
            text_ = large_.c_str();
        }
    }
    const char* c_str() const { return text_; }

private:
    std::array<char, 64> small_{};
    std::string large_;
    // Points into this object's own storage, so the pointer from c_str() is good only while the
    // object lives, and the object must stay where it was built.
    const char* text_;
};

pugi::xml_attribute attribute_of(pugi::xml_node element, std::string_view name) {
    // The temporary buffer lives until the end of the full expression, so the pointer holds for
    // the whole lookup.
    return element.attribute(name_buffer(name).c_str());
}

// Finds the attribute or appends it. On a null element pugixml returns a null attribute, and
// setting a value on that does nothing.
pugi::xml_attribute attribute_for_write(pugi::xml_node element, std::string_view name) {
    const name_buffer n(name);
    pugi::xml_attribute a = element.attribute(n.c_str());
    return a ? a : element.append_attribute(n.c_str());
}

[[noreturn]] void not_convertible(std::string_view name, std::string_view value, const char* kind) {
    throw conversion_error("属性 " + std::string(name) + " 的值“" + std::string(value) + "”不是有效的" + kind);
}

// Folds only the ASCII letters A to Z, independent of the locale, which is enough for the two
// words it is used with.
bool equals_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

void xml_document::reset(std::string_view root_name) {
    doc_.reset();
    doc_.append_child(name_buffer(root_name).c_str());
}

void xml_document::load(const std::string& path) {
    // Emptied before the file is read, so that a read or decoding error also leaves an empty
    // document.
    doc_.reset();
    // The encoding is passed to the parser explicitly, because the text is already UTF-8 while its
    // declaration still says GB2312.
    const std::string utf8 = gbk_to_utf8(read_file_bytes(path));
    const pugi::xml_parse_result r =
        doc_.load_buffer(utf8.data(), utf8.size(), pugi::parse_default, pugi::encoding_utf8);
    // Text that parses but has no root element is refused as well. The offset in the message
    // counts in the converted UTF-8 text, not in the bytes of the file.
    if (!r || !doc_.document_element()) {
        doc_.reset();
        throw io_error("文件“" + path + "”不是有效的XML文档（位置 " + std::to_string(r.offset) + "）");
    }
}

std::string xml_document::text() const {
    std::string utf8;
    string_writer w(utf8);
    // pugixml's own declaration is switched off, because text() supplies the fixed one.
    doc_.save(w, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return std::string(declaration) + utf8_to_gbk(utf8);
}

void xml_document::save(const std::string& path) const { write_file_atomic(path, text()); }

pugi::xml_node xml_child(pugi::xml_node parent, std::string_view name) {
    const name_buffer n(name);
    pugi::xml_node c = parent.child(n.c_str());
    return c ? c : parent.append_child(n.c_str());
}

// Walks the sibling list, so a lookup costs index steps; when the list runs out first, c is the
// null node.
pugi::xml_node xml_child_at(pugi::xml_node parent, std::size_t index) {
    pugi::xml_node c = parent.first_child();
    for (; c && index > 0; --index) c = c.next_sibling();
    return c;
}

std::size_t xml_child_count(pugi::xml_node parent) {
    std::size_t n = 0;
    for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling()) ++n;
    return n;
}

void xml_remove_children(pugi::xml_node parent) {
    while (pugi::xml_node c = parent.first_child()) parent.remove_child(c);
}

std::string xml_read_text(pugi::xml_node element, std::string_view name, std::string_view default_value) {
    const pugi::xml_attribute a = attribute_of(element, name);
    // An attribute that is present but empty gives an empty string, not the default.
    return a ? std::string(a.value()) : std::string(default_value);
}

int32_t xml_read_int(pugi::xml_node element, std::string_view name, int32_t default_value) {
    const pugi::xml_attribute a = attribute_of(element, name);
    if (!a) return default_value;
    int32_t v = 0;
    // The default stands in only for a missing attribute; a value that is present but is no
    // integer raises the error.
    if (!parse_ini_integer(a.value(), v)) not_convertible(name, a.value(), "整数");
    return v;
}

bool xml_read_bool(pugi::xml_node element, std::string_view name, bool default_value) {
    const pugi::xml_attribute a = attribute_of(element, name);
    if (!a) return default_value;
    const std::string_view v = a.value();
    // The words are tried before the number, so "TRUE" and "2" both give true and "0" gives false.
    if (equals_ignoring_case(v, "True")) return true;
    if (equals_ignoring_case(v, "False")) return false;
    int32_t n = 0;
    if (!parse_ini_integer(v, n)) not_convertible(name, v, "布尔值");
    return n != 0;
}

void xml_write(pugi::xml_node element, std::string_view name, std::string_view value) {
    // The size goes along because a string_view need not end in a NUL.
    attribute_for_write(element, name).set_value(value.data(), value.size());
}

// Without this overload a string literal would go to the bool one, since pointer to bool is a
// standard conversion and ranks above the conversion to string_view.
void xml_write(pugi::xml_node element, std::string_view name, const char* value) {
    attribute_for_write(element, name).set_value(value);
}

void xml_write(pugi::xml_node element, std::string_view name, int32_t value) {
    attribute_for_write(element, name).set_value(static_cast<int>(value));
}

void xml_write(pugi::xml_node element, std::string_view name, bool value) {
    // pugixml's own bool setter would write the words in lower case.
    attribute_for_write(element, name).set_value(value ? "True" : "False");
}
