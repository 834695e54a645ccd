/*
 * Loads, compares and saves the indicator sets held in indicator_sets. A file's bytes are
 * converted from GBK to UTF-8 and parsed into a local list, which replaces the global one only
 * when the whole file was good; saving takes the reverse path. For the own sets,
 * own_sets_as_stored keeps what the last load or save left, and own_file_damaged remembers a
 * failed load, so that closing rewrites the file only when needed and a save first keeps a copy of
 * a damaged one.
 */
#include "store/indicator_sets.h"

#include <filesystem>
#include <utility>

#include "platform/char_classes.h"
#include "platform/text_lines.h"
#include "store/evaluation_state.h"
#include "store/lottery_types.h"
#include "platform/app_dir.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/text_codec.h"

tzbcollect indicator_sets;

namespace {

constexpr std::string_view set_marker = "<<<";

// The own sets as the file held them after the last load or save, to tell whether they changed.
std::vector<tzbcollect_node> own_sets_as_stored;
// The last load of the own file stopped at damage; the next save keeps a copy of the file.
bool own_file_damaged = false;

// The result is a view into the caller's text, so that text must outlive it.
std::string_view trim(std::string_view s) {
    while (!s.empty() && is_blank_or_control(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_blank_or_control(s.back())) s.remove_suffix(1);
    return s;
}

void add_entry_line(tzbcollect_node& set, std::string_view line) {
    const auto blank = line.find(' ');
    if (blank == std::string_view::npos) {
        set.add(std::string(line), std::string(line));
        return;
    }
    // Only the first blank splits, and trim removes the rest of the gap: "和值    z_hz" gives the
    // caption "和值" and the code "z_hz", which reads back the four blanks indicator_sets_text
    // writes.
    set.add(std::string(trim(line.substr(blank + 1))), std::string(line.substr(0, blank)));
}

// The sets of an existing file: range_error when it is damaged, io_error when it cannot be read.
std::vector<tzbcollect_node> read_sets_file(const std::string& file) {
    return parse_indicator_sets(gbk_to_utf8(read_file_bytes(file)));
}

}  // namespace

void tzbcollect_node::add(const std::string& code, const std::string& caption) {
    if (entry_count >= capacity) throw range_error("指标集“" + name + "”的指标超过200个");
    entries[static_cast<std::size_t>(entry_count)] = {code, caption};
    ++entry_count;
}

bool operator==(const tzbcollect_node& a, const tzbcollect_node& b) {
    if (a.name != b.name || a.entry_count != b.entry_count) return false;
    // The capacity bound keeps the loop inside the array even when entry_count was set too high.
    for (int32_t i = 0; i < a.entry_count && i < tzbcollect_node::capacity; ++i)
        if (!(a.entries[static_cast<std::size_t>(i)] == b.entries[static_cast<std::size_t>(i)])) return false;
    return true;
}

tzbcollect_node& tzbcollect::add_system_set(const std::string& name) {
    // Drops slots beyond the count, so the new set lands at index system_count. The returned
    // reference lasts only until the vector next grows or shrinks.
    system_sets.resize(static_cast<std::size_t>(system_count));
    system_sets.emplace_back().name = name;
    ++system_count;
    return system_sets.back();
}

tzbcollect_node& tzbcollect::add_own_set(const std::string& name) {
    own_sets.resize(static_cast<std::size_t>(own_count));
    own_sets.emplace_back().name = name;
    ++own_count;
    return own_sets.back();
}

// The span looks into sets without copying; changing the vector's size can leave it dangling.
std::span<const tzbcollect_node> live_sets(const std::vector<tzbcollect_node>& sets, int32_t count) {
    if (count < 0 || static_cast<std::size_t>(count) > sets.size()) throw range_error("指标集个数超出范围");
    return {sets.data(), static_cast<std::size_t>(count)};
}

std::string sys_indicator_sets_name(int main_count, int extra_count) {
    // Main count 6 and extra count 1 give "syszbcollect_p61.zbc".
    return "syszbcollect_p" + std::to_string(main_count) + std::to_string(extra_count) + ".zbc";
}

std::string sys_indicator_sets_file_name() {
    return app_path("database\\" + sys_indicator_sets_name(work_main_count, work_extra_count));
}

std::string own_indicator_sets_file_name() { return app_path("save\\selfzbcollect.zbc"); }

std::vector<tzbcollect_node> parse_indicator_sets(std::string_view text) {
    std::vector<tzbcollect_node> sets;
    // lines owns the text that the views in the loop point into, so it has to stay alive until the
    // loop ends.
    const std::vector<std::string> lines = split_lines(text, line_breaks::any);
    for (const std::string_view whole_line : lines) {
        const std::string_view line = trim(whole_line);
        if (line.empty()) continue;
        const auto marker = line.find(set_marker);
        if (marker != std::string_view::npos) {
            // The marker may stand anywhere in the line; whatever precedes it is dropped. The line
            // is trimmed already, so the name has no trailing blanks.
            sets.emplace_back().name = std::string(line.substr(marker + set_marker.size()));
        } else if (!sets.empty()) {
            add_entry_line(sets.back(), line);
        }
    }
    return sets;
}

std::string indicator_sets_text(std::span<const tzbcollect_node> sets) {
    std::string text;
    for (const auto& set : sets) {
        text += std::string(set_marker) + set.name + "\r\n";
        for (int32_t i = 0; i < set.entry_count; ++i) {
            // at() raises std::out_of_range if entry_count exceeds the array, instead of reading
            // past it.
            const auto& e = set.entries.at(static_cast<std::size_t>(i));
            text += e.caption + "    " + e.code + "\r\n";
        }
    }
    return text;
}

bool load_sys_indicator_sets() {
    require_type_state_unfrozen();
    // Cleared before anything can fail, so every failing path below leaves the part empty rather
    // than holding the sets of another play way.
    indicator_sets.system_sets.clear();
    indicator_sets.system_count = 0;
    const std::string file = sys_indicator_sets_file_name();
    if (!file_exists(file)) {
        show_message("缺少系统指标集的相关文件。");
        return false;
    }
    std::vector<tzbcollect_node> sets;
    try {
        sets = read_sets_file(file);
    } catch (const range_error& e) {
        show_message("系统指标集文件有误（" + std::string(e.what()) + "），系统指标集未载入。");
        return false;
    }
    // The count is read before the move, which empties sets.
    indicator_sets.system_count = static_cast<int32_t>(sets.size());
    indicator_sets.system_sets = std::move(sets);
    return true;
}

bool load_own_indicator_sets() {
    require_type_state_unfrozen();
    indicator_sets.own_sets.clear();
    indicator_sets.own_count = 0;
    // Emptied together with the own sets, so after a failed load the two compare equal and the
    // close path leaves an existing file alone.
    own_sets_as_stored.clear();
    own_file_damaged = false;
    const std::string file = own_indicator_sets_file_name();
    if (!file_exists(file)) {
        show_message("缺少自定义指标集的相关文件。");
        return false;
    }
    std::vector<tzbcollect_node> sets;
    try {
        sets = read_sets_file(file);
    } catch (const range_error& e) {
        own_file_damaged = true;
        show_message("自定义指标集文件有误（" + std::string(e.what()) + "），自定义指标集未载入。");
        return false;
    } catch (const io_error&) {
        // An unreadable file is marked as well, so the next save tries to keep a copy before
        // replacing it; the error still reaches the caller.
        own_file_damaged = true;
        throw;
    }
    own_sets_as_stored = sets;
    indicator_sets.own_count = static_cast<int32_t>(sets.size());
    indicator_sets.own_sets = std::move(sets);
    return true;
}

bool save_own_indicator_sets() {
    // Raises range_error on a count that does not fit, before any file is touched.
    const auto sets = live_sets(indicator_sets.own_sets, indicator_sets.own_count);
    bool lossy = false;
    const std::string bytes = utf8_to_gbk(indicator_sets_text(sets), &lossy);
    const std::string file = own_indicator_sets_file_name();
    make_folders(app_path("save"));
    // Must precede the write, which replaces the file the copy is made from.
    if (own_file_damaged) keep_damaged_copy(file);
    write_file_atomic(file, bytes);
    // The flag and the stored sets change only after the write succeeded. If it raises, the sets
    // still count as changed and a damaged file is still marked for the next save.
    own_file_damaged = false;
    own_sets_as_stored.assign(sets.begin(), sets.end());
    return lossy;
}

bool own_indicator_sets_changed() {
    const auto& sets = indicator_sets.own_sets;
    const int32_t count = indicator_sets.own_count;
    // A count that does not fit reports a change, which sends the close path into the save, where
    // live_sets raises range_error.
    if (count < 0 || static_cast<std::size_t>(count) > sets.size()) return true;
    if (static_cast<std::size_t>(count) != own_sets_as_stored.size()) return true;
    // The sizes match here, so both indexes stay in range. Order matters: the same sets in another
    // order count as changed.
    for (std::size_t i = 0; i < own_sets_as_stored.size(); ++i)
        if (!(sets[i] == own_sets_as_stored[i])) return true;
    return false;
}

bool save_own_indicator_sets_if_changed() {
    // A missing file holds nothing to lose: writing it (empty or not) ends the missing-file message
    // of the next start. A file that exists is replaced only when the sets changed.
    if (!own_indicator_sets_changed() && file_exists(own_indicator_sets_file_name())) return false;
    save_own_indicator_sets();
    return true;
}
