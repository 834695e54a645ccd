#pragma once
// The files the trend analysis page reads for its later tabs: the combination styles
// ("save/zbzhfx_" + main count + ".txt", 指标组合) and the pattern styles ("save/zbzhxt_" + main
// count + ".txt", 形态走势 and 形态图表), one style a line, created empty when missing; and the
// indicator combinations of "database/zbzh.zbz", read when the file is there and never created.
// The number in the style files is work_main_count, the main numbers after the play way.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

inline constexpr std::size_t max_combination_lines = 50;

std::string combination_style_file_name(int main_count);
std::string pattern_style_file_name(int main_count);
std::string combination_list_file_name();

// The lines of a style file, the file first written empty when it is missing. io_error naming the
// file when it cannot be written or read.
std::vector<std::string> load_style_lines(const std::string& file);

// The first 50 lines of zbzh.zbz (the rest is passed over); none without the file. io_error naming
// the file when it cannot be read.
std::vector<std::string> load_combination_list();

// ---- the combination list editor "指标组合设置" ----
inline constexpr const char* combination_file_filter = "指标组合格式文件(*.zbz)|*.zbz";
inline constexpr const char* combination_modify_unselected_text = "请先在列表中选中要修改的指标组合";
// A list line: the trimmed code (an indicator code or formula), one blank, the trimmed name.
std::string combination_entry_line(const std::string& code, const std::string& name);
// A line needs its code: without one it would be a blank line, or a name read back as the code.
inline constexpr const char* combination_code_empty_text = "指标代码不能为空，请输入指标代码或点击“辅助输入”。";
// A line split at its first blank into code and name (no blank: all code).
std::pair<std::string, std::string> split_combination_entry(const std::string& line);
// The message when the list holds its 50 lines and one more is added.
std::string combination_list_full_text();
// Every line of a combination file for the editor. A file of more than 50 lines is refused whole
// (range_error naming the file), since the editor holds 50 and would write the rest away; io_error
// naming the file when it cannot be read.
std::vector<std::string> load_combination_file(const std::string& file);
// Writes the lines (GBK, CR LF, through a temporary file); io_error naming the file, which then
// stays as it was.
void save_combination_file(const std::string& file, const std::vector<std::string>& lines);

// The tabs hidden while a draw holds one main number: 指标组合, 形态走势, 形态图表.
bool pattern_tabs_shown(int main_count);

// The item an issue list starts on: 100 draws back from the newest when it holds more than 100,
// else the first.
int issue_list_start_index(int count);
