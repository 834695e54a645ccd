#pragma once
// Condition groups in the custom-indicator list of the combination window: building the stored
// group from the group dialog's state (buildcombinecond), editing a stored group, "添加分组",
// packing custom conditions into a group, and the group that another window (the alarm window)
// builds from members it prepared.
#include <optional>
#include <string>
#include <vector>

#include "combination/condition_group.h"

class zh_model;
struct condition_group_request;

inline constexpr const char* custom_pack_notice =
    "指标条件不管原来容错与否，加入条件分组内后都将服从本级容错。原有的条件分组不能加入新的条件分组。";

// Entry n of custom_indicator_conds (which exists) := the group of the members of
// cond_group_members and the settings; line n - 1 of lb_selfzb := its caption; the custom tab comes
// to the front.
void buildcombinecond(zh_model& w, int32_t n, const group_settings& settings);
// The group as a new last entry and line (buildcombinecond). False, with the message, when the
// custom list is full.
bool append_group(zh_model& w, const group_settings& settings);

// "修改" of a group: its members, range, name and kind back into the group dialog; on OK the
// group is rebuilt in place at the line (0-based). Cancel leaves it unchanged.
void edit_group_cond(zh_model& w, const std::string& formula, const std::string& caption, int line);
// "添加分组": the dialog without members; on OK a new group at the end of the list.
void b_addfzClick(zh_model& w);
// "所选条件打包到条件分组" (the selected lines) / "全部条件打包到条件分组" (nullopt): the custom
// conditions that are no groups become the members; on OK they leave the list (also those the
// user deleted from the group in the dialog) and the group is appended after the rest.
void pack_custom_conditions(zh_model& w, const std::optional<std::vector<int>>& selected);

// The members another window put into cond_group_members, one line each, in the group dialog under
// the caption; on OK a new group at the end of the list. True when a group was added.
bool add_group_from_members(zh_model& w, const condition_group_request& request);
