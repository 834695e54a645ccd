/*
 * Looks up helper programs on disk and builds the paths and messages used when opening something.
 * A search runs from a preference list through first_installed to the one-argument find_program,
 * which reads PATH and passes it to the two-argument form that tests folder by folder. An empty
 * string stands for "not found" at each of these stages, so callers test the result instead of
 * catching an exception. Nothing is cached: each search reads PATH and the disk again, so a
 * program installed meanwhile is found.
 */
#include "shell/external_programs.h"

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/app_dir.h"

namespace {
// The regular-file test is needed because folders usually carry the execute bit too and would pass
// access alone. stat follows symbolic links, so a link to a program counts.
bool executable_file(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}
}  // namespace

std::string find_program(const std::string& program, const std::string& path_list) {
    if (program.empty()) return {};
    if (program.find('/') != std::string::npos) {
        // Only absolute paths: "./calc" or "bin/calc" would depend on the current folder.
        return program.front() == '/' && executable_file(program) ? program : std::string();
    }
    std::size_t start = 0;
    // With "/bin:/usr/bin" (13 characters) start takes the values 0, 5 and 14, and 14 ends the
    // loop. The last entry has no colon, so its end is the list's size.
    while (start <= path_list.size()) {
        std::size_t end = path_list.find(':', start);
        if (end == std::string::npos) end = path_list.size();
        std::string folder = path_list.substr(start, end - start);
        if (!folder.empty() && folder.front() == '/') {
            if (folder.back() != '/') folder += '/';
            const std::string candidate = folder + program;
            if (executable_file(candidate)) return candidate;
        }
        start = end + 1;
    }
    return {};
}

std::string find_program(const std::string& program) {
    const char* path = std::getenv("PATH");
    return find_program(program, path ? std::string(path) : std::string());
}

std::string first_installed(const std::vector<std::string>& candidates) {
    for (const std::string& name : candidates) {
        std::string found = find_program(name);
        if (!found.empty()) return found;
    }
    return {};
}

const std::vector<std::string>& calculator_candidates() {
    static const std::vector<std::string> names{"gnome-calculator", "kcalc", "galculator", "qalculate-gtk", "xcalc"};
    return names;
}

const std::vector<std::string>& text_editor_candidates() {
    static const std::vector<std::string> names{"gedit", "gnome-text-editor", "kate", "kwrite", "mousepad", "xed",
                                                "pluma", "xdg-open"};
    return names;
}

std::string program_missing_text(const std::string& what, const std::vector<std::string>& candidates) {
    std::string names;
    for (const std::string& name : candidates) names += (names.empty() ? "" : "、") + name;
    return "没有找到" + what + "程序（已查找 " + names + "），无法打开" + what + "。";
}

std::string open_failed_text(const std::string& what, const std::string& target) {
    return "无法打开" + what + "：" + target;
}

std::string help_file_path() { return app_path("database/help.html"); }

std::string help_start_page_path() { return app_path("help.htm"); }
