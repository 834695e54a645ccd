/*
 * Keeps lists of formulas and indicators in text files, one item a line, and finds or deletes the
 * plan file that belongs to an indicator. The text before an item's first blank names that file,
 * so the item text links the list to the plans. Writing raises on failure, while reading and
 * deleting report failure through their return value.
 */
#include "killplans/formula_collection.h"

#include <filesystem>
#include <utility>

#include "killplans/plan_files.h"
#include "killplans/plan_lines.h"
#include "killplans/xtjs_styles.h"
#include "platform/errors.h"
#include "platform/files.h"

std::string collected_caption(int count) { return "已收集公式" + std::to_string(count) + "条"; }

std::optional<std::vector<std::string>> read_formula_set(const std::string& path) {
    try {
        return plan_text_lines(read_file_bytes(path));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void write_formula_set(const std::string& path, const std::vector<std::string>& items) {
    write_file_atomic(path, plan_text_bytes(items));
}

std::string indicator_item(const std::string& caption, const std::string& code) { return caption + "    " + code; }

std::optional<std::string> indicator_plan_file(const std::string& item, int type) {
    const std::size_t blank = item.find(' ');
    // An item without a blank is its own key.
    const std::string key = xtjs_file_key(blank == std::string::npos ? item : item.substr(0, blank));
    const std::string stem = "杀" + key;
    const std::string path = tdsh_file_name(stem, type);
    // The key is tested by itself because the stem always holds "杀" and so is never empty.
    if (key.empty() || !is_safe_file_key(stem) || !lies_in_tdsh_folder(path)) return std::nullopt;
    return path;
}

bool delete_indicator_plan_files(const std::vector<std::string>& items, int type) {
    bool all = true;
    for (const std::string& item : items) {
        const std::optional<std::string> path = indicator_plan_file(item, type);
        // An item whose key gives no usable path is skipped and does not make the result false; a
        // failed removal does, but the loop still tries the rest.
        if (!path) continue;
        std::error_code ec;
        std::filesystem::remove(std::filesystem::path(*path), ec);  // a missing file is no failure
        if (ec) all = false;
    }
    return all;
}

void write_indicator_list(const std::vector<std::string>& items) {
    write_file_atomic(xtjs_list_file_name(), plan_text_bytes(items));
}

int move_item(std::vector<std::string>& items, int i, int step) {
    const int j = i + step;
    // With three items, moving item 2 by +1 gives j = 3, so nothing is swapped and 2 comes back.
    if (i < 0 || i >= static_cast<int>(items.size()) || j < 0 || j >= static_cast<int>(items.size())) return i;
    std::swap(items[static_cast<std::size_t>(i)], items[static_cast<std::size_t>(j)]);
    return j;
}
