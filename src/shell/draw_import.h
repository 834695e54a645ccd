#pragma once
// Draw text files: one draw per line, the issue and then the numbers as whitespace-separated
// integers; anything after the numbers is ignored. GBK on disk; LF or CRLF line ends.
//
// The whole file is read and checked before base_set changes: a replacing import keeps the old
// history when any line is bad or no draw was read, an appending one adds the lines before the bad
// one.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/t_s_dm.h"

enum class import_mode { append, replace };

// What one line must hold: the issue, main_count main numbers and, when extra_in_file, extra_count
// extra numbers, each within its range. Without extra numbers in the file the first extra number
// of each draw becomes 1 (when the type has extra numbers).
struct draw_line_layout {
    int main_count = 6;
    int extra_count = 1;
    bool extra_in_file = true;
    int main_low = 1, main_high = 33;
    int extra_low = 1, extra_high = 16;
    // Lotto types draw distinct main numbers; a digit game may repeat a digit.
    bool distinct_main = true;
    std::string main_label = "红号";
};

// The first main number that occurs twice among numbers[0..main_count), 0 when none does.
int32_t repeated_main_number(const std::vector<int32_t>& numbers, int main_count);
// "红号05重复：同一期的红号不能相同".
std::string repeated_main_number_text(const std::string& main_label, int32_t number);

// The layout of the current lottery type.
draw_line_layout current_draw_line_layout(bool extra_in_file);

struct parsed_draw_line {
    int32_t issue = 0;
    std::vector<int32_t> numbers;  // fields 1.. of the draw
};

struct draw_parse_result {
    std::vector<parsed_draw_line> draws;  // the good lines before the first bad one
    int error_line = 0;                   // 1-based; 0 = the file was read whole
    std::string error;                    // what is wrong with that line, e.g. "号码不足7个"
    bool ok() const { return error_line == 0; }
};

// Reads draws line by line. Blank lines are skipped; an issue of 0 ends the reading.
draw_parse_result parse_draw_text(std::string_view gbk_text, const draw_line_layout& layout);

struct draw_import_result {
    int added = 0;    // rows appended to the table
    int skipped = 0;  // lines skipped because their issue was stored already (append mode)
    bool complete = true;
    std::string error;  // the message shown when not complete
};

inline constexpr const char* no_draw_read_text = "导入失败，文件中没有读到开奖数据。原有数据未作改动。";

// Applies parsed draws to the table: replace mode swaps the whole history for them (only when the
// parse was complete and read at least one draw; else no_draw_read_text), append mode adds the
// issues not stored yet. The table stays sorted by issue
// in memory; nothing is written. The message for a bad line names the line.
draw_import_result apply_draw_import(t_s_dm& table, const draw_parse_result& parsed, import_mode mode);

// Reads the file at path and applies it to base_set for the current lottery type, without asking
// anything and without showing messages. For command-line preparation of a program folder.
// Raises io_error when the file cannot be read.
draw_import_result import_draw_file(const std::string& path, import_mode mode, bool extra_in_file);

// import_draw_file, then posts base_set (sorted, written to its history file) when something was
// added or the history was replaced. The caller has set app_dir, loaded the lottery types, applied
// the current type and opened base_set on history_file_name(cur_lottery_type).
draw_import_result import_draw_file_and_post(const std::string& path, import_mode mode, bool extra_in_file);

// Keeps a table's rows in ascending issue order (stable) without writing its file, so key
// searches by issue keep working between posts.
void sort_rows_by_issue(t_s_dm& table);
