#include "platform/temporary_files.h"

#include <chrono>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

bool is_atomic_write_temporary(std::string_view file_name) {
    const std::string_view infix(atomic_temporary_infix);
    const std::size_t tail = infix.size() + atomic_temporary_digits;
    if (file_name.size() <= tail) return false;  // the target's name comes first
    const std::string_view suffix = file_name.substr(file_name.size() - tail);
    if (suffix.substr(0, infix.size()) != infix) return false;
    for (const char c : suffix.substr(infix.size()))
        if (c < '0' || c > '9') return false;
    return true;
}

int remove_stale_temporary_files(const std::string& folder, bool recursive, int min_age_seconds) {
    const auto now = fs::file_time_type::clock::now();
    const auto min_age = std::chrono::seconds(min_age_seconds);
    int removed = 0;
    const auto consider = [&](const fs::directory_entry& e) {
        std::error_code ec;
        // symlink_status: a link is never taken for the file it names.
        if (!fs::is_regular_file(e.symlink_status(ec))) return;
        if (!is_atomic_write_temporary(e.path().filename().string())) return;
        const auto written = e.last_write_time(ec);
        if (ec || now - written < min_age) return;
        if (fs::remove(e.path(), ec)) ++removed;
    };
    std::error_code ec;
    if (recursive) {
        // Subfolders reached through symbolic links are not entered (the default options).
        for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) consider(*it);
    } else {
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) consider(*it);
    }
    return removed;
}
