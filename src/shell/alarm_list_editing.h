#pragma once
// The alarm page's edits of alarm_list(): add what the editor made, modify, combine several alarms
// into one, delete, clear, rename, and save or load the list under a name the user chooses. The
// dialogs are the window's; these take their results. Messages go through the platform's
// messages interface.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "shell/alarm_editor.h"

// Whether the page may change alarm_list(): the alarm store loaded and, in it, the definitions file,
// so that the close writes the list. Otherwise the refusal of the alarm store is shown and nothing
// may change. Asked before any dialog of an edit opens.
bool may_edit_alarm_list();

// Appends one alarm per part of the editor's texts; more than one part shows
// "任意码条件已转换成" + n + "个具体的警报条件。". Returns the number added.
std::size_t add_alarms(const alarm_texts& texts);

// What 修改 and 修改名称 say without a current line.
inline constexpr const char* alarm_modify_unselected = "请先在列表中选中要修改的警报条件！";
inline constexpr const char* alarm_rename_unselected = "请先在列表中选中要修改名称的警报条件！";

// The parameter text of the alarm to modify, or nothing (with "此条件不能修改!") for a compound alarm.
std::optional<std::string> alarm_param_for_modify(std::size_t index);
// Replaces the alarm with the editor's new texts; several parts ("任意码") are refused with
// "修改时不能将单码报警的号码设成任意码。". True when it changed.
bool modify_alarm(std::size_t index, const alarm_texts& texts);

// Compound alarms.
enum class compound_relation { and_, or_, xor_ };
inline constexpr const char* compound_needs_two =
    "条件复合必须先要选中两个以上的警报条件（选取多个条件的方法：先选中其中的一个，再边按住ctr或"
    "shift键的同时边选中其它的条件）。";
// False (with compound_needs_two) for fewer than two selected alarms.
bool can_compound(const std::vector<std::size_t>& selected);
// "条件复合：" + the captions joined by "、" + "的".
std::string compound_default_name(const std::vector<std::size_t>& selected);
// The selected alarms (list order) are replaced by one alarm "(A)op(B)..." at the end of the list,
// with the trimmed caption, or the default name + relation word + "关系复合" when it is empty.
// A formula that does not compile is refused with its message and changes nothing.
bool compound_alarms(const std::vector<std::size_t>& selected, compound_relation relation, const std::string& caption);

// Drops the selected alarms keeping the order of the rest. The new current line: the old one when
// the list still reaches it, else none (-1). Nothing happens without a current line.
int delete_alarms(const std::vector<std::size_t>& selected, int current);
// Asks "是否清除已有警报设置？" (title "确认", No the default); empties alarm_list() on Yes.
bool clear_alarms_asking();
void rename_alarm(std::size_t index, const std::string& caption);

// The user's alarm files: extension work_main_count + "ini" ("6ini"), filter
// "警报设置文件(*.6ini)|*.6ini", dialog titles "保存警报设置" and "载入警报设置"; both start in the
// process's current folder. Save appends "." + extension unless the name holds it. A failure is
// shown and nothing is lost. True when the list was written or replaced.
std::string alarm_file_extension();
std::string alarm_file_filter();
bool save_alarms_as();
bool load_alarms_from();
