/*
 * Finds leftover temporary files by name and age and deletes them. Both sweeps read the clock
 * once, walk a folder, test the name first and only then touch the file's status. An iteration
 * error ends a walk early, and the count so far is returned.
 */
#include "platform/temporary_files.h"

#include <chrono>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

bool is_atomic_write_temporary(std::string_view file_name) {
    const std::string_view infix(atomic_temporary_infix);
    const std::size_t tail = infix.size() + atomic_temporary_digits;
    // The tail is 13 characters: "a.tmp123456789" has 14 and goes on, while ".tmp123456789" alone
    // has no target name and is refused.
    if (file_name.size() <= tail) return false;  // the target's name comes first
    const std::string_view suffix = file_name.substr(file_name.size() - tail);
    if (suffix.substr(0, infix.size()) != infix) return false;
    for (const char c : suffix.substr(infix.size()))
        if (c < '0' || c > '9') return false;
    return true;
}

namespace {

// Removes the entry when it is a regular file (never a link) not written for min_age; true when it
// went.
bool remove_when_stale(const fs::directory_entry& e, fs::file_time_type now, std::chrono::seconds min_age) {
    std::error_code ec;
    // symlink_status: a link is never taken for the file it names.
    if (!fs::is_regular_file(e.symlink_status(ec))) return false;
    const auto written = e.last_write_time(ec);
    // A write time in the future gives a negative age, so with a minimum of zero or more such a
    // file counts as fresh and stays.
    if (ec || now - written < min_age) return false;
    return fs::remove(e.path(), ec);
}

}  // namespace

int remove_stale_temporary_files(const std::string& folder, bool recursive, int min_age_seconds) {
    const auto now = fs::file_time_type::clock::now();
    const auto min_age = std::chrono::seconds(min_age_seconds);
    int removed = 0;
    const auto consider = [&](const fs::directory_entry& e) {
        if (is_atomic_write_temporary(e.path().filename().string()) && remove_when_stale(e, now, min_age)) ++removed;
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

int remove_stale_temporaries_of(const std::string& target, int min_age_seconds) {
    const fs::path path(target);
    const std::string prefix = path.filename().string() + atomic_temporary_infix;
    // A target such as "dir/" has an empty file name, which leaves the prefix as the bare infix.
    if (prefix.size() == std::string_view(atomic_temporary_infix).size()) return 0;  // no file name
    // A bare file name has an empty parent path, which could not be opened as a folder.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const auto now = fs::file_time_type::clock::now();
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The exact length keeps out another target's files: for target "a", "a.tmp1.tmp123456789"
        // starts with "a.tmp" and ends like a temporary, but has 19 characters instead of 14.
        if (name.size() != prefix.size() + atomic_temporary_digits || name.compare(0, prefix.size(), prefix) != 0 ||
            !is_atomic_write_temporary(name))
            continue;
        if (remove_when_stale(*it, now, std::chrono::seconds(min_age_seconds))) ++removed;
    }
    return removed;
}
