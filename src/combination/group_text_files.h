#pragma once
// The number-group (.chs) and tail-group (.whs) text files, one condition a line, and the notepad
// editor of the number groups (Tf_chset_jsb) without its widgets.
//
//   number group: 03 17=0 1 容错          (two-digit numbers)
//   tail group:   1 3=2 不计相同 容错     (digits)
//
// Reading: the line trimmed, an empty line skipped; "容" anywhere makes it tolerant and ends it;
// for tail groups then "不" anywhere sets 不计相同 and ends it; the first ":", else the first "=",
// parts the numbers from the hit counts, each read as a number list ("1-3,5" is 1 2 3 5). A file
// is read whole before the list changes: a bad line is named and nothing is loaded.
#include <optional>
#include <string>
#include <vector>

#include "combination/group_test.h"
#include "store/condition_records.h"

namespace group_file_texts {
inline constexpr const char* chs_filter = "出号设置条件格式(*.chs)|*.chs| 记事本格式(*.txt)|*.txt";
inline constexpr const char* whs_filter = "出号设置条件格式(*.whs)|*.whs| 记事本格式(*.txt)|*.txt";
inline constexpr const char* save_title = "保存出号设置";
inline constexpr const char* load_title = "载入出号设置";
inline constexpr const char* replace_or_append = "如果需覆盖载入请选“是”，如果需追加载入请选“否”。";
inline constexpr const char* choose = "选择";
inline constexpr const char* notepad_filter = "记事本格式(*.txt)|*.txt| 本软件专用格式(*.chs)|*.chs";
}  // namespace group_file_texts

// The written form of an entry.
std::string group_file_line(const tgroup_cond& g, group_kind kind);

// One line read; `line_number` names it in a message. Nothing for an empty line;
// conversion_error with the message for a line that does not read: no separator
// ("第N行没有=或:作为分隔符"), more than 49 numbers, a number above 255, more than 2001 values.
std::optional<tgroup_cond> read_group_line(const std::string& line, group_kind kind, int line_number);

// Every line of a text read; lines are numbered from 1 as they stand (empty lines counted). More
// conditions than the list holds are refused too. conversion_error with the message.
std::vector<tgroup_cond> read_group_lines(const std::vector<std::string>& lines, group_kind kind);

// The file's name as saved. The file chooser does not tell which filter was chosen, so a name that
// holds either extension of the filter stays as typed; any other gets the first extension.
std::string group_file_name(const std::string& chosen, const std::string& first, const std::string& second);

// Saving and loading a tab's list. Loading replaces (true) or appends; false with a message shown
// when the file does not read, the list as it was.
void save_group_file(const std::string& path, group_kind kind);
bool load_group_file(const std::string& path, group_kind kind, bool replace);

// The tabs' 保存 and 载入 buttons: the file dialog (saving starts in the program folder, loading in
// the current folder) and, for loading, the question whether to replace or append. Loading
// returns whether the list changed. `lotto_style` names the tail groups "尾号" (else "出号").
void save_group_list(group_kind kind);
bool load_group_list(group_kind kind, bool lotto_style);

// ---- The notepad editor's operations on its lines ----
// 保存记事本 / 载入记事本: the lines as they stand. io_error naming the file.
void save_notepad_file(const std::string& path, const std::vector<std::string>& lines);
std::vector<std::string> read_notepad_file(const std::string& path);
// The lines the editor opens with: one per number-group entry.
std::vector<std::string> notepad_lines_of_groups();
// Deletes every line that is empty after trimming.
void remove_empty_lines(std::vector<std::string>& lines);
// 前后倒置: each line becomes its hit counts, the separator and its numbers. Stops at a line
// without separator with its message (the lines before stay turned).
std::optional<std::string> swap_sides(std::vector<std::string>& lines);
// 全部不容错 / 全部容错.
void drop_tolerance(std::vector<std::string>& lines);
void add_tolerance(std::vector<std::string>& lines);
// 统一出号个数: every line's hit counts (and tolerance) become `count`.
void unify_hit_counts(std::vector<std::string>& lines, const std::string& count);
// 写回: the lines into number_group_conds_tmp and from there over number_group_conds; the message
// of the first bad line instead, the list unchanged.
std::optional<std::string> write_back_groups(std::vector<std::string>& lines);
