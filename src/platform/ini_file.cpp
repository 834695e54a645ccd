/*
 * Holds an INI text as a list of blocks, a headerless one first and then one per section header,
 * each with its lines in raw form; key lines also carry their parsed key and value. Both loaders
 * end in load_lines, lookups go through find_section and find_key, and text() joins the raw lines
 * again, so untouched lines are written with the text they were read with. An edit therefore has
 * to change raw and value together, and it reaches the disk only with save.
 */
#include "platform/ini_file.h"

#include <limits>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/text_codec.h"
#include "platform/text_lines.h"

namespace {

bool is_space_or_tab(char c) { return c == ' ' || c == '\t'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && is_space_or_tab(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_space_or_tab(s.back())) s.remove_suffix(1);
    return s;
}

char ascii_lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Only A to Z are folded; other bytes, such as those of multi-byte UTF-8 characters, must match
// exactly.
bool same_name(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (ascii_lower(a[i]) != ascii_lower(b[i])) return false;
    }
    return true;
}

// The size check keeps a lone quote character from counting as both the opening and the closing
// one.
bool enclosed_in_quotes(std::string_view v) {
    return v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front();
}

std::string read_value(std::string_view raw_value) {
    std::string_view v = trim(raw_value);
    if (enclosed_in_quotes(v)) v = v.substr(1, v.size() - 2);
    return std::string(v);
}

// The text to put after '=' so that read_value gives the value back.
std::string stored_value(std::string_view value) {
    std::string v(value);
    for (char& c : v) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    // read_value strips one pair, so a value that already has quotes gets a second pair around it:
    // 'a' is stored as "'a'". A quote at one end only needs none.
    const bool needs_quotes =
        !v.empty() && (is_space_or_tab(v.front()) || is_space_or_tab(v.back()) || enclosed_in_quotes(v));
    return needs_quotes ? '"' + v + '"' : v;
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = ascii_lower(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

// Takes off the sign, then the hexadecimal prefix, and needs at least one digit after them, so "-"
// and "$" fail. out is written only on success.
bool parse_ini_integer(std::string_view text, int32_t& out) {
    std::string_view s = text;
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    bool hex = false;
    if (!s.empty() && s.front() == '$') {
        hex = true;
        s.remove_prefix(1);
    } else if (s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        hex = true;
        s.remove_prefix(2);
    }
    if (s.empty()) return false;
    if (hex) {
        if (s.size() > 8) {
            // Leading zeros do not count against the 32-bit limit.
            while (s.size() > 8 && s.front() == '0') s.remove_prefix(1);
            if (s.size() > 8) return false;
        }
        uint32_t bits = 0;
        for (char c : s) {
            const int d = hex_digit(c);
            if (d < 0) return false;
            bits = (bits << 4) | static_cast<uint32_t>(d);
        }
        const auto value = static_cast<int32_t>(bits);
        // The negation is done on the unsigned value, where it wraps instead of overflowing:
        // "-$80000000" gives -2147483648 and "-$FFFFFFFF" gives 1.
        out = negative ? static_cast<int32_t>(0u - bits) : value;
        return true;
    }
    int64_t value = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
        // Stopping here keeps value from overflowing on long digit strings. The limit is one above
        // the int32_t maximum so that "-2147483648" gets through; the range check below refuses
        // 2147483648 without the minus.
        if (value > int64_t{std::numeric_limits<int32_t>::max()} + 1) return false;
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<int32_t>::max() || value < std::numeric_limits<int32_t>::min()) return false;
    out = static_cast<int32_t>(value);
    return true;
}

// Any load leaves the headerless first block in blocks_, and write_string relies on it when it
// takes blocks_.back().
ini_file::ini_file() { load_text(""); }

ini_file::ini_file(const std::string& path) { load(path); }

void ini_file::load(const std::string& path) {
    if (folder_exists(path)) throw io_error("无法读取文件：" + path);
    load_lines(file_exists(path) ? read_gbk_lines(path, line_breaks::lf) : std::vector<std::string>{});
    // Set last: when the read raises, the old content and the old path both stay.
    path_ = path;
}

void ini_file::load_text(std::string_view utf8) { load_lines(split_lines(utf8, line_breaks::lf)); }

void ini_file::load_lines(const std::vector<std::string>& lines) {
    blocks_.clear();
    blocks_.emplace_back();  // lines before the first header
    for (const std::string_view raw : lines) {
        const std::string_view t = trim(raw);
        if (!t.empty() && t.front() == '[') {
            section_block block;
            const std::size_t close = t.find(']');
            // Without a ']' the rest of the line is the name. Text after the ']' is not part of
            // the name but survives in header_raw: "[ a ] x" is section "a".
            block.name = std::string(trim(t.substr(1, close == std::string_view::npos ? t.npos : close - 1)));
            block.has_header = true;
            block.header_raw = std::string(raw);
            blocks_.push_back(std::move(block));
            continue;
        }
        line l;
        l.raw = std::string(raw);
        // The first '=' splits the line, so "a=b=c" is key "a" with value "b=c".
        const std::size_t eq = t.find('=');
        // Lines before the first header are kept in raw form only, so they are saved again but no
        // lookup finds them.
        if (!t.empty() && t.front() != ';' && eq != std::string_view::npos && blocks_.back().has_header) {
            l.key = std::string(trim(t.substr(0, eq)));
            if (!l.key.empty()) l.value = read_value(t.substr(eq + 1));
        }
        blocks_.back().lines.push_back(std::move(l));
    }
}

std::string ini_file::text() const {
    std::string out;
    for (const section_block& b : blocks_) {
        if (b.has_header) out += b.header_raw + "\r\n";
        for (const line& l : b.lines) out += l.raw + "\r\n";
    }
    return out;
}

void ini_file::save(const std::string& path) {
    bool lossy = false;
    const std::string bytes = utf8_to_gbk(text(), &lossy);
    write_file_atomic(path, bytes);
    // Reached only when the write succeeded; after a failed one the flag and path_ keep their
    // former values.
    last_save_lossy_ = lossy;
    path_ = path;
}

void ini_file::save() {
    if (path_.empty()) throw io_error("无法写入文件：未指定文件名");
    save(path_);
}

const ini_file::section_block* ini_file::find_section(std::string_view name) const {
    for (const section_block& b : blocks_) {
        if (b.has_header && same_name(b.name, name)) return &b;
    }
    return nullptr;
}

ini_file::section_block* ini_file::find_section(std::string_view name) {
    // std::as_const picks the const overload; without it this function would call itself without
    // end. The cast is sound because the object is not const here.
    return const_cast<section_block*>(std::as_const(*this).find_section(name));
}

const ini_file::line* ini_file::find_key(std::string_view section, std::string_view key) const {
    const section_block* b = find_section(section);
    if (b == nullptr) return nullptr;
    for (const line& l : b->lines) {
        if (!l.key.empty() && same_name(l.key, key)) return &l;
    }
    return nullptr;
}

std::string ini_file::read_string(std::string_view section, std::string_view key,
                                  std::string_view default_value) const {
    const line* l = find_key(section, key);
    return l != nullptr ? l->value : std::string(default_value);
}

int32_t ini_file::read_integer(std::string_view section, std::string_view key, int32_t default_value) const {
    const line* l = find_key(section, key);
    if (l == nullptr) return default_value;
    int32_t value = 0;
    // The value has already lost its quotes, so "12" in quotes reads as 12. Blanks inside the
    // quotes remain, and they make the parse fail and give the default.
    return parse_ini_integer(l->value, value) ? value : default_value;
}

void ini_file::write_string(std::string_view section, std::string_view key, std::string_view value) {
    const std::string stored = stored_value(value);
    section_block* b = find_section(section);
    if (b == nullptr) {
        // Sections are separated by a blank line, as the system's own writer does.
        section_block& last = blocks_.back();
        const bool file_empty = blocks_.size() == 1 && last.lines.empty();
        // A block without lines ends in its own header, which is not blank: adding section "b"
        // after a bare "[a]" gives "[a]", an empty line, "[b]".
        const bool ends_blank = last.lines.empty() ? !last.has_header : trim(last.lines.back().raw).empty();
        if (!file_empty && !ends_blank) last.lines.push_back(line{});
        section_block fresh;
        fresh.name = std::string(section);
        fresh.has_header = true;
        fresh.header_raw = "[" + fresh.name + "]";
        blocks_.push_back(std::move(fresh));
        // Taken after push_back, which may move the blocks and leave last dangling.
        b = &blocks_.back();
    }
    for (line& l : b->lines) {
        if (!l.key.empty() && same_name(l.key, key)) {
            // The key keeps the spelling it has in the file, but the line is rebuilt, so
            // indentation and blanks around '=' are lost.
            l.raw = l.key + "=" + stored;
            // Parsed from the stored text, not copied from the argument, so that it equals what a
            // reload would give when line breaks became blanks.
            l.value = read_value(stored);
            return;
        }
    }
    // After the last non-blank line, so the blank line before the next section stays.
    std::size_t at = b->lines.size();
    while (at > 0 && trim(b->lines[at - 1].raw).empty()) --at;
    // With the lines "a=1" and "", at is 1 and the new key lands between them; in a section of
    // blank lines only, at is 0, right under the header.
    line fresh;
    fresh.key = std::string(key);
    fresh.raw = fresh.key + "=" + stored;
    fresh.value = read_value(stored);
    b->lines.insert(b->lines.begin() + static_cast<std::ptrdiff_t>(at), std::move(fresh));
}

void ini_file::write_integer(std::string_view section, std::string_view key, int32_t value) {
    write_string(section, key, std::to_string(value));
}

bool ini_file::section_exists(std::string_view section) const { return find_section(section) != nullptr; }

bool ini_file::value_exists(std::string_view section, std::string_view key) const {
    return find_key(section, key) != nullptr;
}

std::vector<std::string> ini_file::read_section_names() const {
    std::vector<std::string> names;
    for (const section_block& b : blocks_) {
        // A block is listed only if it is the one find_section returns for its name, which drops
        // later repeats in any ASCII case.
        if (b.has_header && find_section(b.name) == &b) names.push_back(b.name);
    }
    return names;
}

std::vector<std::string> ini_file::read_section_keys(std::string_view section) const {
    std::vector<std::string> keys;
    if (const section_block* b = find_section(section)) {
        for (const line& l : b->lines) {
            // Repeated keys are listed each time, although read_string sees only the first.
            if (!l.key.empty()) keys.push_back(l.key);
        }
    }
    return keys;
}

std::vector<std::pair<std::string, std::string>> ini_file::read_section_values(std::string_view section) const {
    std::vector<std::pair<std::string, std::string>> values;
    if (const section_block* b = find_section(section)) {
        for (const line& l : b->lines) {
            if (!l.key.empty()) values.emplace_back(l.key, l.value);
        }
    }
    return values;
}

void ini_file::erase_section(std::string_view section) {
    // The has_header test spares the headerless block even when section is empty, so blocks_ never
    // becomes empty.
    std::erase_if(blocks_, [&](const section_block& b) { return b.has_header && same_name(b.name, section); });
}

void ini_file::delete_key(std::string_view section, std::string_view key) {
    if (section_block* b = find_section(section)) {
        // Repeats have to go as well: a later line of the same key would otherwise become the
        // first match, and the key would seem to return with another value.
        std::erase_if(b->lines, [&](const line& l) { return !l.key.empty() && same_name(l.key, key); });
    }
}
