#pragma once
// What the formula collector "已收集公式N条" and the indicator collection "指标收集" of the
// kill-number page do without their widgets: formula-set files, the collector's caption, the
// indicator items and the per-indicator plan files that go with them.
#include <optional>
#include <string>
#include <vector>

// "已收集公式" + count + "条".
std::string collected_caption(int count);
// Every line of the file an item, empty lines included; the break that ends the last line adds
// none. Nothing when the file cannot be read.
std::optional<std::vector<std::string>> read_formula_set(const std::string& path);
// The items, one a line, through a temporary file. Raises io_error naming the file.
void write_formula_set(const std::string& path, const std::vector<std::string>& items);

// An indicator collection item: caption + four blanks + code.
std::string indicator_item(const std::string& caption, const std::string& code);
// The plan file of the 形态 tab for an item: "杀" + its key (text before the first blank, cut to
// 30 characters) + type + ".txt" in save/tdsh; none when the key cannot name a file there.
std::optional<std::string> indicator_plan_file(const std::string& item, int type);
// Deletes the plan files of the items that have one; false when a file could not be deleted.
bool delete_indicator_plan_files(const std::vector<std::string>& items, int type);
// Rewrites save/tdsh/xtjs_zb.txt with the items through a temporary file. Raises io_error.
void write_indicator_list(const std::vector<std::string>& items);
// Swaps item i with its neighbour above (-1) or below (+1); the moved item's new index, or i when
// it cannot move.
int move_item(std::vector<std::string>& items, int i, int step);
