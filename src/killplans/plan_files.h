#pragma once
// The plan files below "save/tdsh": one formula a line (GBK, CR LF), the ten plans one after the
// other with N lines each, no header. A missing file is written with its default lines; a file is
// read into a copy of the table, which replaces the table only when the whole read went well; a
// write goes to a temporary file that replaces the old one (write_file_atomic), so a failed write
// leaves both the file and the table as they were.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "killplans/plan_tables.h"

// app_dir + "save/tdsh".
std::string tdsh_folder();
// app_dir + "save/tdsh/" + stem + type + ".txt".
std::string tdsh_file_name(std::string_view stem, int type);
// The file of hmsh, lmsh, hmtd, fqtd or hmsw for a lottery type.
std::string plan_file_name(plan_kind kind, int type);

// The 大底推荐 styles of "大底类型", in the order of its items.
enum class ddtj_style { single, group6, group3, group_any };
inline constexpr std::array<const char*, 4> ddtj_style_names{"单选", "组六", "组三", "组选"};
// Formulas in use: 1000, 120, 90, 220 (the three-digit codes of the style).
int ddtj_style_slots(ddtj_style style);
std::string ddtj_file_name(ddtj_style style, int type);

// Exactly `count` lines of the file: missing lines are empty, lines beyond are ignored. Raises
// io_error naming the file.
std::vector<std::string> read_plan_lines(const std::string& path, std::size_t count);
// Writes the lines as the whole file. Raises io_error naming the file.
void write_plan_lines(const std::string& path, const std::vector<std::string>& lines);
// When the file is missing: creates "save/tdsh" if needed and writes `count` lines, each made by
// `make_line` (a fixed text, or a new random formula each).
void ensure_plan_file(const std::string& path, std::size_t count, const std::function<std::string()>& make_line);

// The first `in_use` formulas of each of the ten plans, plan-major, as the file holds them.
std::vector<std::string> plan_file_lines(const plan_table& table, int in_use);
// Writes those lines to the file.
void write_plan_table(const std::string& path, const plan_table& table, int in_use);
// Reads 10 x in_use lines of the file into the first `in_use` slots of each plan; the other slots
// keep what they held. The table changes only when the read succeeded.
void read_plan_table(const std::string& path, plan_table& table, int in_use);

// hmsh, lmsh, hmtd, fqtd or hmsw for the type: the file created with "ref(z_hw,1)" lines when
// missing, then read.
void load_fixed_plans(plan_kind kind, int type, plan_table& table);
// ddtj_plans for the style: created with "ref(z_hw,1)+1" lines when missing, then its 10 x N
// lines read; slots N..999 of each plan keep their text.
void load_ddtj_plans(ddtj_style style, int type, plan_table& table);
