#pragma once
// The indicator combination dialogs without their widgets: the common-combination list
// ("常用指标组合设置") with its lines of name, eight blanks and codes, and the indicator wrappings
// of "指标加工".
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// A list line: trimmed name, eight blanks, trimmed codes.
std::string common_combination_line(const std::string& name, const std::string& codes);
// A line split at its first blank: the name before it, the codes after it without leading blanks
// (a line without a blank is all name).
std::pair<std::string, std::string> split_common_combination(const std::string& line);

inline constexpr const char* common_combination_modify_unselected_text = "请先选择你要修改的指标组合";
inline constexpr const char* common_combination_delete_unselected_text = "请先选择你要删除的指标组合";
inline constexpr const char* common_combination_up_unselected_text = "请先选择要上移的指标组合";
inline constexpr const char* common_combination_down_unselected_text = "请先选择要下移的指标组合";

// "上移"/"下移" of line `selected`: the new place of the line, or nothing on the first/last line.
std::optional<std::size_t> move_line(std::vector<std::string>& lines, std::size_t selected, bool up);

inline constexpr std::array<const char*, 21> zbcook_items{
    "除3余数",  "除4余数",  "除5余数",  "除6余数",      "除7余数",     "除8余数", "除9余数", "除10余数（尾数）",
    "除11余数", "除12余数", "除13余数", "除14余数",     "除15余数",    "振幅",    "遗漏",    "遗漏振幅",
    "振幅遗漏", "振幅的尾", "遗漏的尾", "遗漏振幅的尾", "振幅遗漏的尾"};
// The formula wrapped by the item with that index; an index of no item leaves it unchanged.
std::string zbcook_wrap(int index, const std::string& formula);

// Writes the lines of a style file (CR LF, GBK); io_error naming the file when it cannot be written,
// the file then as it was.
void save_style_lines(const std::string& file, const std::vector<std::string>& lines);
