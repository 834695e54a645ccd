#include "trend/trend_page_files.h"

#include "combination/line_sets.h"
#include "platform/app_dir.h"
#include "platform/files.h"

std::string combination_style_file_name(int main_count) {
    return app_dir() + "save/zbzhfx_" + std::to_string(main_count) + ".txt";
}

std::string pattern_style_file_name(int main_count) {
    return app_dir() + "save/zbzhxt_" + std::to_string(main_count) + ".txt";
}

std::string combination_list_file_name() { return app_dir() + "database/zbzh.zbz"; }

std::vector<std::string> load_style_lines(const std::string& file) {
    if (!file_exists(file)) write_file_atomic(file, "");
    return read_text_lines(file);
}

std::vector<std::string> load_combination_list() {
    const std::string file = combination_list_file_name();
    if (!file_exists(file)) return {};
    std::vector<std::string> lines = read_text_lines(file);
    if (lines.size() > max_combination_lines) lines.resize(max_combination_lines);
    return lines;
}

bool pattern_tabs_shown(int main_count) { return main_count != 1; }

int issue_list_start_index(int count) { return count > 100 ? count - 100 : 0; }
