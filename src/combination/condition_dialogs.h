#pragma once
// The dialogs that the condition tabs of the combination window open, as typed calls: the shell's
// indicator picker, the group dialog "条件分组" (f_tjfz), the number-group dialog "出号设置"
// (f_selfcond) and the tail-group dialog "尾号设置" (f_wsset). The window's widgets provide them
// when the window is installed; the value picker and the analysis window are the program's dialog
// slots. Also how every editor prepares the two pickers for a formula.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "combination/condition_group.h"
#include "shell/dialog_requests.h"
#include "shell/dialog_slot.h"
#include "shell/indicator_picker.h"

inline constexpr const char* formula_refused_text = "无权限使用该指标，或指标有误";
inline constexpr const char* group_dialog_caption = "条件分组";

// The group dialog over the members its opener put into cond_group_members, one line each. The
// name and cb_rc are set by every opener; the range and 保留/滤除 keep the dialog's last use unless
// given. On OK (with at least one member) the settings; the members are in cond_group_members.
struct group_dialog_request {
    std::string caption{group_dialog_caption};
    std::vector<std::string> lines{};
    std::string name{};
    bool total_tolerance = false;
    std::optional<std::string> from{};
    std::optional<std::string> to{};
    std::optional<bool> retain{};
};

// The number-group and tail-group dialogs: the numbers (or digits) and the hit counts ticked at
// the start (a change of an entry), and the two boxes. Absent boxes keep their last state.
struct group_choice_request {
    std::vector<int32_t> numbers{};
    std::vector<int32_t> hit_counts{};
    std::optional<bool> tolerance{};
    std::optional<bool> same_digit_once{};  // tail groups: "重复号码不累加"
};
struct group_choice {
    std::vector<int32_t> numbers{};     // ascending
    std::vector<int32_t> hit_counts{};  // ascending
    bool tolerance = false;
    bool same_digit_once = false;
};

struct zh_condition_dialogs {
    dialog_slot<std::optional<indicator_pick_result>(const indicator_pick_request&)> indicator{"f_zbchoose", "shell"};
    dialog_slot<std::optional<group_settings>(const group_dialog_request&)> group{"f_tjfz", "combination"};
    dialog_slot<std::optional<group_choice>(const group_choice_request&)> number_group{"f_selfcond", "combination"};
    dialog_slot<std::optional<group_choice>(const group_choice_request&)> tail_group{"f_wsset", "combination"};
};
zh_condition_dialogs& zh_dialogs();

// The indicator picker for a condition of the main zone: main-zone indicators only, and the
// caption "指标选择(请选择只与" + main label + "相关的指标)" when the type has a second zone. The
// chosen code without blanks and the name trimmed.
std::optional<indicator_pick_result> pick_main_zone_indicator();

// The value picker's request for the values of a formula: the range of its values over the working
// draws, the name, the caption name + "(取值选择)", the values ticked. With widen_for_ticked a
// ticked value outside the range opens the list on 0..2000. A formula that does not compile on the
// current draw shows "无权限使用该指标，或指标有误" and gives nothing.
std::optional<value_choice_request> values_request(const std::string& formula, const std::string& name,
                                                   const std::vector<int32_t>& ticked = {},
                                                   bool widen_for_ticked = false);
