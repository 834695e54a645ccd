/*
 * Walks the tree below src/ and lists the files that pass a plain substring search and then a
 * regular expression search. The two are independent: the pattern may match at another place than
 * the name.
 */
#include "support/platform/source_files.h"

#include <algorithm>
#include <filesystem>
#include <regex>

#include "platform/files.h"
#include "support/platform/build_paths.h"

std::vector<std::string> files_naming(const std::string& name, const std::string& pattern) {
    // Compiled once for the whole walk; a malformed pattern throws std::regex_error here.
    const std::regex token(pattern);
    namespace fs = std::filesystem;
    std::vector<std::string> out;
    for (const auto& entry : fs::recursive_directory_iterator(source_folder() + "/src")) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        const std::string text = read_file_bytes(entry.path().string());
        // The regular expression only where the name occurs at all: it is slow over every file.
        if (text.find(name) != std::string::npos && std::regex_search(text, token))
            out.push_back(fs::relative(entry.path(), source_folder() + "/src").generic_string());
    }
    // Directory iteration has no fixed order, so sorting makes the result comparable with a fixed
    // list.
    std::sort(out.begin(), out.end());
    return out;
}
