#pragma once
// Indicator sets (指标集): named lists of indicators (code and caption) offered as ready-made
// groups. The system sets of the current play way come from "database\syszbcollect_p" + main
// count + extra count + ".zbc" (read-only for the program); the user's own sets are read from and
// written to "save\selfzbcollect.zbc". Both live in indicator_sets.
//
// File format (GBK text, CRLF on write): a line containing "<<<" starts a set named by the text
// after "<<<"; any other non-empty line, trimmed, is an entry split at its first blank into caption
// and code (no blank: both are the whole line); empty lines and entry lines before the first set
// are skipped. The writer puts "<<<" + name, then "caption    code" per entry.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct tzbcollect_node_data_type {
    std::string code;     // indicator code, such as "z_hz"
    std::string caption;  // the Chinese name shown to the user
    bool operator==(const tzbcollect_node_data_type&) const = default;
};

struct tzbcollect_node {
    static constexpr int32_t capacity = 200;
    std::array<tzbcollect_node_data_type, capacity> entries{};  // 0 .. entry_count - 1 in use
    std::string name;
    int32_t entry_count = 0;

    // Appends an entry; range_error when the set already holds 200.
    void add(const std::string& code, const std::string& caption);
};

// Same name and the same entries in use (slots beyond the count do not matter).
bool operator==(const tzbcollect_node& a, const tzbcollect_node& b);

struct tzbcollect {
    std::vector<tzbcollect_node> system_sets;  // sets 0 .. system_count - 1 in use
    std::vector<tzbcollect_node> own_sets;     // sets 0 .. own_count - 1 in use
    int32_t system_count = 0;
    int32_t own_count = 0;

    // Append a set with that name and no entries (vector and count together).
    tzbcollect_node& add_system_set(const std::string& name);
    tzbcollect_node& add_own_set(const std::string& name);
};

extern tzbcollect indicator_sets;

// The sets in use of one part; range_error when the count does not fit the array.
std::span<const tzbcollect_node> live_sets(const std::vector<tzbcollect_node>& sets, int32_t count);

// app_dir + "database/syszbcollect_p" + work_main_count + work_extra_count + ".zbc"
std::string sys_indicator_sets_file_name();
// "syszbcollect_p" + main count + extra count + ".zbc", the system-set file of one shape in "database".
std::string sys_indicator_sets_name(int main_count, int extra_count);
// app_dir + "save/selfzbcollect.zbc"
std::string own_indicator_sets_file_name();

// The sets of a file's text (UTF-8). A 201st entry in one set raises range_error naming the set.
std::vector<tzbcollect_node> parse_indicator_sets(std::string_view text);
// The file text of the sets (UTF-8, CRLF), as the writer stores them.
std::string indicator_sets_text(std::span<const tzbcollect_node> sets);

// The loaders and the windows' edits of indicator_sets refuse with state_error while a job runs
// (require_type_state_unfrozen). Each loader first drops the sets of its part. A missing file shows its message and
// leaves the part empty. A damaged file (a set with more than 200 entries) shows a message naming the set and also
// leaves the part empty: nothing of it is loaded, and the file is not touched. True when the file was loaded. A file
// that cannot be read raises io_error (the part stays empty).
bool load_sys_indicator_sets();
bool load_own_indicator_sets();

// Writes the own sets in order to "save\selfzbcollect.zbc", replacing it (through a temporary
// file). When the last load found the file damaged, the damaged file is first kept as
// "selfzbcollect.zbc.bak", so nothing stored is lost. Returns true when a character had no GBK
// form and was written as '?'. Raises io_error.
bool save_own_indicator_sets();

// True when the own sets differ from what the last load or save left in the file.
bool own_indicator_sets_changed();
// The close path: saves when the own sets changed or the file is missing, so a file that failed to
// load is not replaced by an empty list. True when the file was written.
bool save_own_indicator_sets_if_changed();
