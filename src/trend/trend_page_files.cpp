/*
 * Builds the paths of the trend page's text lists, loads and stores their lines, and converts a
 * combination between its line and its code and name. Reading accepts any kind of line break. The
 * page's own loader cuts an overlong combination list, while the editor's loader refuses it before
 * anything can be saved back.
 */
#include "trend/trend_page_files.h"

#include "platform/app_dir.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/text_lines.h"
#include "shell/text_numbers.h"
#include "trend/combination_dialogs.h"

std::string combination_style_file_name(int main_count) {
    return app_dir() + "save/zbzhfx_" + std::to_string(main_count) + ".txt";
}

std::string pattern_style_file_name(int main_count) {
    return app_dir() + "save/zbzhxt_" + std::to_string(main_count) + ".txt";
}

std::string combination_list_file_name() { return app_dir() + "database/zbzh.zbz"; }

std::vector<std::string> load_style_lines(const std::string& file) {
    // The empty file is written before the read, so a first run gives an empty list instead of an
    // error about a missing file.
    if (!file_exists(file)) write_file_atomic(file, "");
    return read_gbk_lines(file, line_breaks::any);
}

std::vector<std::string> load_combination_list() {
    const std::string file = combination_list_file_name();
    if (!file_exists(file)) return {};
    std::vector<std::string> lines = read_gbk_lines(file, line_breaks::any);
    if (lines.size() > max_combination_lines) lines.resize(max_combination_lines);
    return lines;
}

std::string combination_entry_line(const std::string& code, const std::string& name) {
    return trimmed(code) + " " + trimmed(name);
}

std::pair<std::string, std::string> split_combination_entry(const std::string& line) {
    // Later blanks stay in the name: "K 1 2" gives the code "K" and the name "1 2".
    const std::size_t blank = line.find(' ');
    if (blank == std::string::npos) return {line, {}};
    return {line.substr(0, blank), line.substr(blank + 1)};
}

std::string combination_list_full_text() {
    return "指标组合最多" + std::to_string(max_combination_lines) + "个，不能再添加。";
}

std::vector<std::string> load_combination_file(const std::string& file) {
    std::vector<std::string> lines = read_gbk_lines(file, line_breaks::any);
    if (lines.size() > max_combination_lines)
        throw range_error("文件“" + file + "”有" + std::to_string(lines.size()) + "行，指标组合最多" +
                          std::to_string(max_combination_lines) + "个，未载入。");
    return lines;
}

void save_combination_file(const std::string& file, const std::vector<std::string>& lines) {
    save_style_lines(file, lines);
}

bool pattern_tabs_shown(int main_count) { return main_count != 1; }

// 250 draws start at index 150; 100 or fewer start at 0, so the index is never negative.
int issue_list_start_index(int count) { return count > 100 ? count - 100 : 0; }
