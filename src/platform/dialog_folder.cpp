/*
 * Keeps one folder value for the file choosers, readable at any time and changed by setting it
 * outright or by noting a chosen file.
 */
#include "platform/dialog_folder.h"

#include <filesystem>
#include <system_error>

namespace {

std::string& dialog_folder_value() {
    static std::string f = [] {
        std::error_code ec;
        const std::filesystem::path p = std::filesystem::current_path(ec);
        // An unreadable working directory gives an empty folder instead of an exception.
        return ec ? std::string() : p.string();
    }();
    return f;
}

}  // namespace

const std::string& dialog_folder() { return dialog_folder_value(); }

void set_dialog_folder(const std::string& f) { dialog_folder_value() = f; }

void note_chosen_file(const std::string& path) {
    const std::string parent = std::filesystem::path(path).parent_path().string();
    if (!parent.empty()) dialog_folder_value() = parent;
}
