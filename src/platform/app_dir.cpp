/*
 * Holds the program folder in one string and builds data paths on it; set_app_dir() replaces that
 * string for later calls.
 */
#include "platform/app_dir.h"

#include <filesystem>
#include <system_error>

namespace {

std::string with_slash(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

std::string executable_folder() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // Without a readable /proc/self/exe the working directory stands in.
    if (ec) return with_slash(std::filesystem::current_path().string());
    return with_slash(exe.parent_path().string());
}

std::string& folder() {
    // Worked out once, on first use, and returned by reference so that set_app_dir() can overwrite
    // it.
    static std::string value = executable_folder();
    return value;
}

}  // namespace

const std::string& app_dir() { return folder(); }

void set_app_dir(const std::string& f) { folder() = with_slash(f); }

std::string app_path(const std::string& relative) {
    std::string path = app_dir() + relative;
    for (char& c : path) {
        if (c == '\\') c = '/';
    }
    return path;
}
