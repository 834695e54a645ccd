#pragma once
// The logic of the draw maintenance window, without widgets: the grid texts over base_set, adding a
// typed draw, changing, deleting and clearing draws, the import and export commands and the
// history-limit options of the current type. Each change here stays in memory and keeps base_set
// sorted by issue, so look-ups by issue keep working; the windows reach these through the
// draw-change service (shell/draw_changes.h), which writes the history and tells the change.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "shell/draw_editor.h"
#include "shell/draw_import.h"

// ---- The grid ----

// "序号", "期数", the main label + 1..n, then the extra label alone (one extra number) or + 1..n.
std::vector<std::string> draw_grid_headers();
// Column 0 the row number, column 1 the issue ("预测区" for the forecast row), then the numbers as
// two digits. table_row is 1-based and read directly, so base_set's cursor does not move.
std::string draw_grid_text(int32_t table_row, int column);

// ---- Edit masks ("!99-99-99;1;_" style, as the edits of the window take them) ----

// count two-digit numbers joined by "-".
std::string number_list_mask(int count);
// count one-digit numbers joined by "-" (typed entry for a digit type).
std::string digit_list_mask(int count);
// The masks of the window's number edits for the current type.
std::string main_entry_mask();
std::string extra_entry_mask();

// ---- One draw typed into three edits ----

struct typed_draw {
    int32_t issue = 0;
    std::vector<int32_t> numbers;  // fields 1.. (main numbers, then extra numbers)
};

// Reads the three texts for the current type. An issue that is not 7 characters shows
// issue_message; missing extra numbers show "请输入" + the extra label; a main number typed twice in
// a lotto type shows which one repeats; each gives nothing.
// A part that is no integer, or the wrong number of parts, raises conversion_error; a number
// outside the type's range raises range_error. Nothing is stored either way.
std::optional<typed_draw> read_typed_draw(const draw_entry_text& entry, const char* issue_message);

enum class add_outcome { refused, duplicate, added };

// "添加": appends the typed draw with the row text date_time ("yyyy-mm-dd hh:mm:ss") unless its
// issue is stored. The window clears its edits and refills the grid on duplicate and added.
// Errors of read_typed_draw travel to the caller.
add_outcome add_typed_draw(const draw_entry_text& entry, const std::string& date_time);

// "修改", first step: the texts of the draw in grid row grid_row (1-based) for the editor, and that
// row made current. Without a selected row the message and nothing.
std::optional<draw_entry_text> draw_entry_of_row(int32_t grid_row);
// How "修改" shows the draw editor: caption "修改开奖号", two-digit masks for the type's counts, the
// issue shown, the extra numbers only when the type has some.
draw_edit_request draw_change_request(const draw_entry_text& entry);

// "修改", after the editor returned OK: the row gets the typed issue and numbers. An issue held by
// another row is refused with "数据库中已经存在此期的记录". The history is re-sorted.
// True when the row changed. Errors of read_typed_draw travel to the caller.
bool change_draw(int32_t grid_row, const draw_entry_text& entry);

// "删除": asks, then removes the draw of grid row grid_row. True when removed.
bool delete_draw(int32_t grid_row);

// "清空": asks, then empties base_set. True when cleared.
bool clear_draws();

// ---- Import and export commands (file chooser, question, messages) ----
// Both choosers start in the program folder, where the draw files live, wherever the program was
// started from.

// "追加导入" / "覆盖导入". True when base_set changed.
bool import_draws_command(import_mode mode);
// "导出". True when a file was written.
bool export_draws_command();

// ---- History-limit options of the current type ----

// "当超过": checked stores the two counts and the flag 1; unchecked the flag 0.
void set_gxsjq_limit(bool checked, int32_t over_qs, int32_t retain_qs);
// "与原有数据发生交集时，用下载数据进行覆盖".
void set_gxsjq_overjq(bool checked);

// The extra label of the current type.
std::string current_extra_label();
std::string current_main_label();
