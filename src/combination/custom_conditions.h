#pragma once
// The custom-indicator tab "自定义指标" (ts_zh_selfzb) of the combination window without its
// widgets, and the entry points through which other windows add a custom condition of the main
// zone (addforselfzb) or of the second zone (addforfqselfzb). Every operation keeps line i of the
// list box with entry i + 1 of its list. Condition groups, which live in the same list, are in
// custom_groups.h.
#include <string>
#include <vector>

#include "shell/dialog_requests.h"

class zh_model;

inline constexpr const char* custom_modify_unselected_text = "请先在自定义指标列表框中选择一项要修改的条件";
inline constexpr const char* no_second_zone_text = "本彩种没有副区";

// lb_selfzb from custom_indicator_conds (a group shows its caption alone).
void refresh_selfzb_list(zh_model& w);
// lb_lhgl_selfzb from blue_indicator_conds (one extra number) or lb_fqgl_selfzb from
// extra_indicator_conds (two or more); nothing for a type without a second zone.
void refresh_sub_selfzb_list(zh_model& w);

// "添加": an indicator from the indicator picker and its values from the value picker.
void b_addselfzbClick(zh_model& w);
// "删除": the entries of the selected lines (0-based); nothing selected changes nothing.
void b_deleteselfzbClick(zh_model& w, const std::vector<int>& selected);
// "修改" of the focused line (-1: none): the values in the value picker, or the group dialog for a
// condition group.
void b_selfzb_modifyClick(zh_model& w, int line);
// "所选条件容错" / "所选条件不容错" and "全部条件容错" / "全部条件不容错" (groups included).
void set_custom_tolerance(zh_model& w, const std::vector<int>& selected, bool on);
void set_all_custom_tolerance(zh_model& w, bool on);

// Entry points of other windows: the value picker for the formula and, on OK, the condition at the
// end of the main zone's custom list (caption as edited in the picker) or of the second zone's list
// (the caption given), and a message saying where it went. Nothing for an empty formula. The
// cursor of work_set stays where it was.
void addforselfzb(zh_model& w, const std::string& formula, const std::string& caption);
void addforfqselfzb(zh_model& w, const std::string& formula, const std::string& caption);

// The analysis window's filter export: the condition as it comes, at the end of the list it names,
// with its line in the export's form. False (after the capacity message) when the list is full.
bool add_exported_condition(zh_model& w, const condition_export_request& request);
