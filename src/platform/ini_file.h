#pragma once
// INI files, read and written by these rules (the files in save/ and database/ follow them):
//  - section and key names compare ignoring ASCII case; the first matching section and, inside it,
//    the first matching key win;
//  - a value is read with surrounding blanks (space, tab) trimmed and one pair of enclosing quotes
//    ('"' or '\'') removed;
//  - the order of sections and keys, unknown keys, comments and blank lines are kept on save;
//    a new key goes after the last line of its section, a new section at the end of the file;
//  - GBK on disk (UTF-8 in memory), CRLF line ends on write, LF or CRLF accepted on read;
//  - save writes a temporary file and renames it over the old one.
// Lines starting with ';' are comments; lines without '=' inside a section are kept but are no keys.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class ini_file {
public:
    ini_file();
    // Loads the file (see load).
    explicit ini_file(const std::string& path);

    // Replaces the content with the file's. A missing file gives an empty content; a file that
    // exists but cannot be read raises io_error naming it. Remembers the path for save().
    void load(const std::string& path);
    // Replaces the content with a UTF-8 text (LF or CRLF lines).
    void load_text(std::string_view utf8);
    // Writes the content (GBK, CRLF) atomically; raises io_error naming the file.
    void save(const std::string& path);
    // Writes to the path of the last load or save.
    void save();
    // The UTF-8 content as save would write it before encoding.
    std::string text() const;

    const std::string& path() const { return path_; }
    // True when the last save met characters without a GBK form (written as '?').
    bool last_save_lossy() const { return last_save_lossy_; }

    std::string read_string(std::string_view section, std::string_view key, std::string_view default_value) const;
    // A decimal integer, or hexadecimal with a "$" or "0x" prefix ,
    // optionally signed. A missing key, or a value that is not such a number or does not fit in
    // 32 bits, gives the default. Hexadecimal takes up to 8 digits read as a 32-bit pattern
    // ("$FFFFFFFF" is -1).
    int32_t read_integer(std::string_view section, std::string_view key, int32_t default_value) const;
    // Sets the value of the first matching key, or adds the key (and its section when missing).
    // A value that would not read back as it is (surrounding blanks, enclosing quotes) is written
    // in double quotes; line breaks in it become blanks, since they would split the line.
    void write_string(std::string_view section, std::string_view key, std::string_view value);
    void write_integer(std::string_view section, std::string_view key, int32_t value);

    bool section_exists(std::string_view section) const;
    bool value_exists(std::string_view section, std::string_view key) const;
    // Section names in file order, each name once (the first spelling).
    std::vector<std::string> read_section_names() const;
    // Key names of the first matching section, in file order.
    std::vector<std::string> read_section_keys(std::string_view section) const;
    // Keys with their read values, in file order (a repeated key appears each time).
    std::vector<std::pair<std::string, std::string>> read_section_values(std::string_view section) const;
    // Removes every section of that name with all its lines.
    void erase_section(std::string_view section);
    // Removes every line of the key in the first matching section.
    void delete_key(std::string_view section, std::string_view key);

private:
    struct line {
        std::string raw;    // the line as it stands in the file (UTF-8, no line end)
        std::string key;    // trimmed key name; empty when the line is no key line
        std::string value;  // value as read (trimmed, quotes removed)
    };
    struct section_block {
        std::string name;  // empty for the lines before the first section header
        bool has_header = false;
        std::string header_raw;
        std::vector<line> lines;
    };

    // The content from the file's lines, each without its line end.
    void load_lines(const std::vector<std::string>& lines);
    const section_block* find_section(std::string_view name) const;
    section_block* find_section(std::string_view name);
    const line* find_key(std::string_view section, std::string_view key) const;

    std::vector<section_block> blocks_;
    std::string path_;
    bool last_save_lossy_ = false;
};

// The integer rule of read_integer on an already trimmed text; false when it is no number.
bool parse_ini_integer(std::string_view text, int32_t& out);
