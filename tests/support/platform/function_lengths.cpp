/*
 * Finds long function bodies by matching braces in the source text, without parsing the language.
 * Comments and literals are blanked first, then a stack of open braces notes which ones seem to
 * open a function, judged by the text in front of them. An outermost function body is reported
 * when its closing brace lies too many lines below its opening one. The search over the source
 * tree applies this to window code and sorts the results.
 */
#include "support/platform/function_lengths.h"

#include <algorithm>
#include <filesystem>
#include <regex>
#include <utility>

#include "platform/files.h"
#include "support/platform/build_paths.h"

namespace {

// The text with comments, strings and character literals blanked out (line breaks kept), so that a
// brace inside them is not counted.
std::string code_only(const std::string& text) {
    // The copy keeps the length and the line breaks of the text, so an offset found in it also
    // holds in the original. The scan reads the original and writes only to the copy.
    std::string out = text;
    const std::size_t n = text.size();
    auto blank = [&](std::size_t from, std::size_t to) {
        for (std::size_t k = from; k < to && k < n; ++k)
            if (out[k] != '\n') out[k] = ' ';
    };
    std::size_t i = 0;
    while (i < n) {
        if (text.compare(i, 2, "//") == 0) {
            // The last line may have no line break; npos is then cut down to the end of the text.
            const std::size_t end = std::min(text.find('\n', i), n);
            blank(i, end);
            i = end;
        } else if (text.compare(i, 2, "/*") == 0) {
            const std::size_t close = text.find("*/", i + 2);
            const std::size_t end = close == std::string::npos ? n : close + 2;
            blank(i, end);
            i = end;
        } else if (text.compare(i, 2, "R\"") == 0 &&
                   (i == 0 || !std::isalnum(static_cast<unsigned char>(text[i - 1])))) {
            const std::size_t open = text.find('(', i + 2);
            // A raw string ends only at its own delimiter: R"x( is closed by )x", and a plain
            // quote inside it is content.
            const std::string closing = ")" + text.substr(i + 2, open - i - 2) + "\"";
            const std::size_t close = open == std::string::npos ? std::string::npos : text.find(closing, open);
            const std::size_t end = close == std::string::npos ? n : close + closing.size();
            blank(i, end);
            i = end;
        } else if (text[i] == '"' ||
                   (text[i] == '\'' && (i == 0 || !std::isxdigit(static_cast<unsigned char>(text[i - 1]))))) {
            // A single quote after a hexadecimal digit does not get here, because it separates
            // digits, as in 1'000.
            const char quote = text[i];
            std::size_t j = i + 1;
            while (j < n && text[j] != quote && text[j] != '\n') j += text[j] == '\\' ? 2 : 1;
            // A backslash skips the character after it, so an escaped quote does not end the
            // literal. j can then pass the end of the text, which blank() allows for.
            blank(i + 1, j);
            i = j + 1;
        } else {
            ++i;
        }
    }
    return out;
}

int line_of(const std::string& text, std::size_t offset) {
    return static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n')) + 1;
}

}  // namespace

std::vector<function_length> function_bodies_longer_than(const std::string& relative, const std::string& text,
                                                         int limit) {
    std::vector<function_length> out;
    static const std::regex opens_body(R"((\)|\bconst|\boverride|\bnoexcept|\bfinal|\bmutable|->\s*[\w:<>]+)\s*$)");
    // A control statement also ends in a closing parenthesis, so it would look like a function
    // without this second pattern.
    static const std::regex statement(R"(\b(if|for|while|switch|catch)\s*\(.*\)\s*$)");
    const std::string code = code_only(text);
    struct open_brace {
        std::size_t at;
        bool function;
    };
    std::vector<open_brace> open;
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (code[i] == '{') {
            const std::size_t line_start = code.rfind('\n', i == 0 ? 0 : i - 1);
            const std::size_t line_begin = line_start == std::string::npos ? 0 : line_start + 1;
            const std::string line = code.substr(line_begin, i - line_begin);
            // What stands before the brace: the end of the declaration it opens.
            const std::size_t from = i > 200 ? i - 200 : 0;
            // At most 200 characters are searched, which bounds the work done for each brace.
            const std::string tail = code.substr(from, i - from);
            const bool function = std::regex_search(tail, opens_body) && !std::regex_search(line, statement);
            open.push_back({i, function});
        } else if (code[i] == '}' && !open.empty()) {
            const open_brace brace = open.back();
            open.pop_back();
            // The brace itself is already popped, so only enclosing ones are asked. A lambda, or a
            // condition broken over several lines, may look like a function, but inside one it is
            // not reported; its lines count towards the outer body.
            const bool nested = std::any_of(open.begin(), open.end(), [](const open_brace& b) { return b.function; });
            if (!brace.function || nested) continue;
            const int first = line_of(code, brace.at);
            const int lines = line_of(code, i) - first;
            if (lines <= limit) continue;
            const std::size_t line_start = text.rfind('\n', brace.at == 0 ? 0 : brace.at - 1);
            // Taken from the original text, where literals are still readable: the line that holds
            // the brace, cut at 100 characters.
            std::string signature = text.substr(line_start == std::string::npos ? 0 : line_start + 1, 100);
            signature = signature.substr(0, signature.find('\n'));
            out.push_back({relative, first, lines, signature});
        }
    }
    return out;
}

std::vector<function_length> window_functions_longer_than(int limit) {
    namespace fs = std::filesystem;
    const fs::path src = source_folder() + "/src";
    std::vector<function_length> out;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const fs::path& path = entry.path();
        // Only .cpp files that lie directly in a folder named ui count, at whatever depth that
        // folder is.
        if (!entry.is_regular_file() || path.extension() != ".cpp" || path.parent_path().filename() != "ui") continue;
        for (function_length& f : function_bodies_longer_than(fs::relative(path, src).generic_string(),
                                                              read_file_bytes(path.string()), limit))
            out.push_back(std::move(f));
    }
    // The longest come first; bodies of equal length have no fixed order.
    std::sort(out.begin(), out.end(),
              [](const function_length& a, const function_length& b) { return a.lines > b.lines; });
    return out;
}
