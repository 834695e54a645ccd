#pragma once
// The files the trend analysis page reads for its later tabs: the combination styles
// ("save/zbzhfx_" + main count + ".txt", 指标组合) and the pattern styles ("save/zbzhxt_" + main
// count + ".txt", 形态走势 and 形态图表), one style a line, created empty when missing; and the
// indicator combinations of "database/zbzh.zbz", read when the file is there and never created.
// The number in the style files is work_main_count, the main numbers after the play way.
#include <cstddef>
#include <string>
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

// The tabs hidden while a draw holds one main number: 指标组合, 形态走势, 形态图表.
bool pattern_tabs_shown(int main_count);

// The item an issue list starts on: 100 draws back from the newest when it holds more than 100,
// else the first.
int issue_list_start_index(int count);
