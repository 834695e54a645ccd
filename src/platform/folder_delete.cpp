/*
 * Checks that the path names a real folder, then empties and removes it depth first through one
 * recursive helper. File system errors are not reported: an entry that cannot be deleted stays,
 * and so do the folders above it.
 */
#include "platform/folder_delete.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

void delete_tree(const fs::path& folder) {
    std::error_code ec;
    // The entries are collected before anything is deleted, since removing files under an open
    // directory iterator may or may not show in it.
    std::vector<fs::directory_entry> entries;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) entries.push_back(*it);
    for (const auto& entry : entries) {
        std::error_code status_ec;
        const auto status = entry.symlink_status(status_ec);
        if (status_ec) continue;
        if (fs::is_directory(status)) {
            delete_tree(entry.path());
        } else if (fs::is_regular_file(status) || fs::is_symlink(status)) {
            std::error_code remove_ec;
            fs::remove(entry.path(), remove_ec);
        }
    }
    fs::remove(folder, ec);  // fails, and is ignored, when something was left inside
}

}  // namespace

void delete_folder_tree(const std::string& folder) {
    std::string path = folder;
    std::replace(path.begin(), path.end(), '\\', '/');
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    if (path.empty() || path == "/") return;
    std::error_code ec;
    // symlink_status does not follow links, so a path that is itself a link is refused.
    const auto status = fs::symlink_status(path, ec);
    if (ec || !fs::is_directory(status)) return;
    delete_tree(fs::path(path));
}
