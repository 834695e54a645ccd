#pragma once
// The number-group tab "出号设置" (ts_zh_selfcond) and the tail-group tab "尾号设置"
// (ts_zh_selfcond_ws) of the combination window without their widgets, and the entry points
// through which other windows add such a condition (addforselfcond, addforselfcond_ws). Both tabs
// work alike on their own list (number_group_conds in lb_selfcond, tail_group_conds in lb_wsset);
// what differs is the dialog, the line forms, the formulas of packing and the texts.
#include <optional>
#include <string>
#include <vector>

#include "combination/group_test.h"

class zh_model;

inline constexpr const char* group_modify_unselected_text = "请先在中间的列表框中选择一项要修改的数据";

// The lines of a list from its entries: the tab's form, or (reload) the form after a text list was
// loaded, which for tail groups depends on the type.
void refresh_selfcond_list(zh_model& w);
void reload_selfcond_list(zh_model& w);
void refresh_wsset_list(zh_model& w);
void reload_wsset_list(zh_model& w);

// "增加": the dialog, and on OK a new entry with its line in the tab's form.
void add_group_condition(zh_model& w, group_kind kind);
// The entry points of other windows: the same with the entry point's line form and a message.
void addforselfcond(zh_model& w);
void addforselfcond_ws(zh_model& w);
// "修改" of the focused line (-1: none): the entry in the dialog, rebuilt in place on OK.
void modify_group_condition(zh_model& w, group_kind kind, int line);
// "删除": the entries of the selected lines; the list is rebuilt.
void delete_group_conditions(zh_model& w, group_kind kind, const std::vector<int>& selected);
// "清除": asks, and on Yes empties the list.
void clear_group_conditions(zh_model& w, group_kind kind);
// The tolerance flag of the selected entries, or (nullopt) of all of them; the list is rebuilt.
void set_group_tolerance(zh_model& w, group_kind kind, const std::optional<std::vector<int>>& selected, bool on);
// "所选条件打包到条件分组" / "全部条件打包到条件分组" (nullopt): each packed group becomes a member
// (e_hmzh / e_whzh of its numbers with its hit counts as values); on OK they leave their list and
// the group goes to the end of the custom list.
void pack_group_conditions(zh_model& w, group_kind kind, const std::optional<std::vector<int>>& selected);
