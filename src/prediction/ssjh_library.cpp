/*
 * Keeps the collected plan formulas in one list in memory and moves them to and from a text file.
 * Callers change the list in place through the reference they get. Two file-local variables tie
 * loading to saving: a copy of the list as last stored, which tells whether anything changed, and
 * a flag for a file that was not read whole. A save writes the entire list, so the load has to
 * come first or the file's entries are replaced.
 */
#include "prediction/ssjh_library.h"

#include <charconv>
#include <filesystem>

#include "platform/app_dir.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/text_codec.h"
#include "platform/text_lines.h"

// Built on the first call and kept until the program ends; each call returns the same object, so
// an edit through the reference is what the next save writes.
std::vector<tzhgl_ssjh_gs_library>& ssjh_gs_library() {
    static std::vector<tzhgl_ssjh_gs_library> value;
    return value;
}

namespace {

constexpr char separator = '\\';
constexpr std::size_t field_count = 8;

// The library as the file held it after the last load or save.
std::vector<tzhgl_ssjh_gs_library> library_as_stored;
// The last load stopped at a faulty line; the next save keeps a copy of the file first.
bool file_damaged = false;

// from_chars takes no leading plus, so one is dropped first. Blanks, trailing characters and
// values beyond 32 bits fail: "+12" gives 12, while "12 " and "" leave out as it was.
bool parse_int(std::string_view s, int32_t& out) {
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return false;
    int32_t v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return false;
    out = v;
    return true;
}

std::string one_line(const std::string& field) {
    std::string s = field;
    for (char& c : s)
        if (c == '\r' || c == '\n') c = ' ';
    return s;
}

}  // namespace

std::string ssjh_gs_library_file_name() { return app_path("save\\zhgl_ssjh_gs_library.txt"); }

bool parse_ssjh_gs_library_line(std::string_view line, tzhgl_ssjh_gs_library& entry) {
    std::vector<std::string_view> items;
    for (;;) {
        const auto at = line.find(separator);
        // After seven cuts the rest of the line becomes the eighth item, separators included:
        // statistics "a\b" stay "a\b" in items[7].
        if (at == std::string_view::npos || items.size() + 1 == field_count) {
            items.push_back(line);
            break;
        }
        items.push_back(line.substr(0, at));
        line.remove_prefix(at + 1);
    }
    if (items.size() < field_count) return false;
    tzhgl_ssjh_gs_library e;
    e.formula = items[0];
    if (!parse_int(items[1], e.kind)) return false;
    e.plan_type = items[2];
    e.plan_method = items[3];
    e.lottery_name = items[4];
    if (!parse_int(items[5], e.number_count)) return false;
    if (!parse_int(items[6], e.plan_period)) return false;
    e.history_stats = items[7];
    entry = std::move(e);
    return true;
}

std::string ssjh_gs_library_line(const tzhgl_ssjh_gs_library& e) {
    const std::string sep(1, separator);
    return one_line(e.formula) + sep + std::to_string(e.kind) + sep + one_line(e.plan_type) + sep +
           one_line(e.plan_method) + sep + one_line(e.lottery_name) + sep + std::to_string(e.number_count) + sep +
           std::to_string(e.plan_period) + sep + one_line(e.history_stats);
}

bool load_ssjh_gs_library() {
    ssjh_gs_library().clear();
    library_as_stored.clear();
    file_damaged = false;
    const std::string file = ssjh_gs_library_file_name();
    if (!file_exists(file)) return true;
    std::vector<std::string> lines;
    try {
        lines = read_gbk_lines(file, line_breaks::any);
    } catch (const io_error&) {
        file_damaged = true;
        show_message("搜索计划公式库文件有误！");
        return false;
    }
    bool whole = true;
    for (const std::string& line : lines) {
        tzhgl_ssjh_gs_library entry;
        // An empty line yields a single item, so it counts as faulty too.
        if (!parse_ssjh_gs_library_line(line, entry)) {
            whole = false;
            break;
        }
        ssjh_gs_library().push_back(std::move(entry));
    }
    // Taken also after a load cut short, so the entries left out do not count as a change and a
    // close without edits leaves the existing file alone.
    library_as_stored = ssjh_gs_library();
    if (!whole) {
        file_damaged = true;
        show_message("搜索计划公式库文件有误！");
    }
    return whole;
}

bool save_ssjh_gs_library() {
    std::string text;
    for (const auto& e : ssjh_gs_library()) text += ssjh_gs_library_line(e) + "\r\n";
    bool lossy = false;
    const std::string bytes = utf8_to_gbk(text, &lossy);
    const std::string file = ssjh_gs_library_file_name();
    make_folders(app_path("save"));
    // The copy must precede the replacement. The flag falls only after a write that did not raise,
    // so a failed save leaves it set for the next try.
    if (file_damaged) keep_damaged_copy(file);
    write_file_atomic(file, bytes);
    file_damaged = false;
    library_as_stored = ssjh_gs_library();
    return lossy;
}

bool ssjh_gs_library_dirty() { return ssjh_gs_library() != library_as_stored; }

bool save_ssjh_gs_library_if_dirty() {
    // A missing file holds nothing to lose: the first close creates it, as it does the own
    // indicator sets.
    if (!ssjh_gs_library_dirty() && file_exists(ssjh_gs_library_file_name())) return false;
    save_ssjh_gs_library();
    return true;
}
