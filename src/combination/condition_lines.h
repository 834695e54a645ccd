#pragma once
// The text lines of the condition lists, for every writer in one place: the tabs, the entry points
// of other windows, the group dialog and the condition-set file. The forms differ on purpose (one
// blank or two, "取值: " or "  取值：", the tail suffixes), because each writer has always shown its
// own form and users know them; the next rebuild of a list brings it back to the tab's form.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "store/condition_records.h"

// A condition group is a custom entry whose caption holds "E|" and whose formula begins
// "combine_cond".
bool is_group_caption(std::string_view caption);
bool is_group_formula(std::string_view formula);

// Lines of an indicator condition (custom, blue or second-zone list).
enum class custom_line_form {
    tab,       // the list rebuilds: caption (formula when empty) " 容错" " 取值: " and each value + " "
    added,     // adding: as tab, but the stored caption even when it is empty
    modified,  // "修改": as tab with "  容错" (two blanks)
    loaded,    // the condition-set file: as tab with "  容错" and "  取值："
    exported,  // the analysis window's filter export: the caption, "  容错", "  取值: ", each value + " "
    exported_second_zone,  // the same onto the blue-number or second-zone list: each value + two blanks
    picked,                // the kill-number page's value picker: as exported_second_zone
};
std::string indicator_condition_line(const tselfzbnode& e, custom_line_form form);
// A line of lb_selfzb: a group shows its caption alone, every other entry the form given.
std::string custom_list_line(const tselfzbnode& e, custom_line_form form = custom_line_form::tab);
// A member line of the group dialog: caption " 取值: " and each value + " ".
std::string group_member_line(const tselfzbnode& member);

// Lines of a number group: "号码组: " numbers ";命中个数: " hit counts, then "容错".
enum class number_line_form {
    tab,          // the tab, modify and the rebuilds: two-digit numbers and hit counts, each + " "
    entry_point,  // addforselfcond: the same, each + two blanks
    loaded,       // the condition-set file: "号码组:" numbers "  命中个数" hit counts
};
std::string number_group_line(const tgroup_cond& g, number_line_form form);

// Lines of a tail group: head, each digit + " ", ";命中个数: ", each hit count + " ", "容错", and a
// suffix when each digit counts once.
enum class tail_line_form {
    tab,          // "尾号组: " ... "(重复号码不累加)"
    entry_point,  // addforselfcond_ws: "尾号组: " ... "(相同尾数仅计算一次)"
    reloaded,     // after a text list: lotto-style "尾号组: " ... "(重复尾数不累加)", other "号码组: " ...
                  // "(重复号码不累加)"
    loaded,  // the condition-set file: lotto-style "尾号组" ... "(重复尾数不累加)", other "号码组:" ...
             // "(重复号码不累加)"
};
std::string tail_group_line(const tgroup_cond& g, tail_line_form form, bool lotto_style);

// The second-zone numbers' memo (m_fqkxhm, m_fqdm) as a forecast transfer of the kill-number
// window writes it: each number in decimal followed by two blanks.
std::string forecast_numbers_memo(std::span<const int32_t> numbers);

// The hint over a line of a condition list: "当前行:" line " 总行数:" count; over lb_selfzb the
// line's text and a carriage return before it.
std::string list_line_hint(int line, int count);
std::string custom_list_line_hint(const std::string& text, int line, int count);
