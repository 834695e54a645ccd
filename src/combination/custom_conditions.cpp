/*
 * Turns picked or exported values into conditions and keeps the custom list, the second zone's
 * lists and their list-box lines in step. A picked condition runs from the value picker through
 * condition_of, which makes the entry, and indicator_condition_line, which makes its text, to
 * zh_model::add_indicator_condition, which takes both. Deleting and tolerance changes work on the
 * global list first and then rebuild the box lines from it, while modifying replaces a single
 * entry and its line. Lists count from 1, box lines from 0.
 */
#include "combination/custom_conditions.h"

#include "combination/condition_dialogs.h"
#include "combination/condition_lines.h"
#include "combination/condition_list_edits.h"
#include "combination/custom_groups.h"
#include "combination/zh_capacity.h"
#include "combination/zh_model.h"
#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "store/row_restore.h"
#include "platform/messages.h"
#include "shell/text_numbers.h"

namespace {

// Builds the lines afresh from entries 1..count, so entry i lands at index i - 1. The flag chooses
// the text: custom_list_line for the main list, the tab form for the second zone's lists.
std::vector<std::string> lines_of(const tselfzb& list, bool groups_by_caption) {
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(list.count));
    for (int32_t i = 1; i <= list.count; ++i)
        lines.push_back(groups_by_caption ? custom_list_line(list[i])
                                          : indicator_condition_line(list[i], custom_line_form::tab));
    return lines;
}

// The second zone's list and its list box, by the type's extra numbers.
struct second_zone {
    tselfzb& list;
    zh_list box;
};
// Tells only the count 1 apart: 0 would also yield the extra list, so a caller must rule out a
// type without a second zone first, as refresh_sub_selfzb_list and addforfqselfzb do.
second_zone second_zone_list() {
    if (work_extra_count == 1) return {blue_indicator_conds, zh_list::blue};
    return {extra_indicator_conds, zh_list::extra};
}

bool has_room(const tselfzb& list) {
    if (!list.full()) return true;
    show_message(custom_indicator_full_text());
    return false;
}

// The value picker for a formula on the newest draw, which its tests against the current draw
// read; the cursor goes back afterwards.
std::optional<value_choice_result> pick_values_on_newest(const std::string& formula, const std::string& name) {
    // Has to be built before the move to the last row, since it holds the row to return to; it
    // goes back on each way out, also when there is no request.
    const row_restore keep(work_set);
    work_set.last();
    const auto request = values_request(formula, name);
    if (!request) return std::nullopt;
    return ask<value_choice_request>(*request);
}

tselfzbnode condition_of(const std::string& formula, const std::string& caption, const value_choice_result& picked) {
    tselfzbnode e;
    e.caption = caption;
    e.formula = formula;
    e.tolerance = picked.tolerance ? 1 : 0;
    e.values.assign(picked.values);
    return e;
}

// Needs one flag per entry, flag i - 1 for entry i. All lines are rebuilt afterwards, not just
// those of the changed entries.
void set_tolerance_where(zh_model& w, const std::vector<bool>& chosen, bool on) {
    for (int32_t i = 1; i <= custom_indicator_conds.count; ++i)
        if (chosen[static_cast<std::size_t>(i - 1)]) custom_indicator_conds[i].tolerance = on ? 1 : 0;
    refresh_selfzb_list(w);
}

}  // namespace

void refresh_selfzb_list(zh_model& w) {
    w.lines(zh_list::custom) = lines_of(custom_indicator_conds, true);
    w.notify(zh_changed::conditions);
}

void refresh_sub_selfzb_list(zh_model& w) {
    if (work_extra_count < 1) return;
    const second_zone zone = second_zone_list();
    w.lines(zone.box) = lines_of(zone.list, false);
    w.notify(zh_changed::conditions);
}

void b_addselfzbClick(zh_model& w) {
    // Tested before the dialogs open, so that nobody picks values for a condition the full list
    // cannot take.
    if (!has_room(custom_indicator_conds)) return;
    const auto picked = pick_main_zone_indicator();
    if (!picked) return;
    const std::string name = picked->name.empty() ? picked->code : picked->name;
    const auto values = pick_values_on_newest(picked->code, name);
    if (!values) return;
    // The caption is the name the picker returns, which may differ from the one handed to it.
    const tselfzbnode e = condition_of(picked->code, values->name, *values);
    w.add_indicator_condition(zh_list::custom, e, indicator_condition_line(e, custom_line_form::added));
}

void b_deleteselfzbClick(zh_model& w, const std::vector<int>& selected) {
    // Entries behind a deleted one move up, so the box is rebuilt from the list instead of being
    // edited line by line.
    remove_lines(custom_indicator_conds, selected);
    refresh_selfzb_list(w);
}

void b_selfzb_modifyClick(zh_model& w, int line) {
    if (line < 0 || line >= custom_indicator_conds.count) {
        show_message(custom_modify_unselected_text);
        return;
    }
    // A reference into the list: the assignment further down replaces the stored entry in place,
    // so its position and the lines around it stay as they are.
    tselfzbnode& e = custom_indicator_conds[line + 1];
    // A group's formula holds members and settings, not one indicator with values, so it must
    // branch off before the value picker.
    if (is_group_formula(e.formula)) {
        edit_group_cond(w, e.formula, e.caption, line);
        return;
    }
    const std::vector<int32_t> stored(e.values.begin(), e.values.end());
    auto request = values_request(e.formula, e.caption, stored, true);
    if (!request) return;
    request->tolerance = e.tolerance == 1;
    const auto picked = ask<value_choice_request>(*request);
    if (!picked) return;
    // condition_of copies the old formula into a new entry before the assignment overwrites e, so
    // passing e.formula here is sound.
    e = condition_of(e.formula, picked->name, *picked);
    w.lines(zh_list::custom)[static_cast<std::size_t>(line)] = indicator_condition_line(e, custom_line_form::modified);
    w.notify(zh_changed::conditions);
}

void set_custom_tolerance(zh_model& w, const std::vector<int>& selected, bool on) {
    set_tolerance_where(w, lines_chosen(custom_indicator_conds.count, selected), on);
}

void set_all_custom_tolerance(zh_model& w, bool on) {
    set_tolerance_where(w, std::vector<bool>(static_cast<std::size_t>(custom_indicator_conds.count), true), on);
}

void addforselfzb(zh_model& w, const std::string& formula, const std::string& caption) {
    if (trimmed(formula).empty()) return;
    if (!has_room(custom_indicator_conds)) return;
    const auto picked = pick_values_on_newest(formula, caption);
    if (!picked) return;
    const tselfzbnode e = condition_of(formula, picked->name, *picked);
    const std::string line = indicator_condition_line(e, custom_line_form::added);
    // The message below reports success, so it must not appear when the model did not take the
    // condition.
    if (!w.add_indicator_condition(zh_list::custom, e, line)) return;
    show_message("过滤条件设置结果是：" + line +
                 "。现已成功导出到vava的自定义指标条件中。如果点击vava中的过滤按钮即可得到组号结果。");
}

void addforfqselfzb(zh_model& w, const std::string& formula, const std::string& caption) {
    // Comes before second_zone_list, which would hand out the extra list for a count of 0.
    if (work_extra_count < 1) {
        show_message(no_second_zone_text);
        return;
    }
    if (trimmed(formula).empty()) return;
    const second_zone zone = second_zone_list();
    if (!has_room(zone.list)) return;
    const auto picked = pick_values_on_newest(formula, caption);
    if (!picked) return;
    // The caption given, not a name edited in the picker.
    const tselfzbnode e = condition_of(formula, caption, *picked);
    const std::string line = indicator_condition_line(e, custom_line_form::added);
    if (!w.add_indicator_condition(zone.box, e, line)) return;
    show_message("过滤条件设置结果是：" + line + "。现已成功导出到vava的" +
                 lottery_types[cur_lottery_type].extra_label +
                 "自定义指标条件中。如果点击vava中的过滤按钮即可得到组号结果。");
}

// The values arrive ready, so no picker opens and the cursor of work_set is not touched. There is
// no room test here either: the result of add_indicator_condition is passed on.
bool add_exported_condition(zh_model& w, const condition_export_request& request) {
    tselfzbnode e;
    e.caption = request.caption;
    e.formula = request.formula;
    e.tolerance = request.tolerance ? 1 : 0;
    e.values.assign(request.values);
    const bool main_zone = request.list == indicator_condition_list::custom;
    const zh_list box = main_zone                                        ? zh_list::custom
                        : request.list == indicator_condition_list::blue ? zh_list::blue
                                                                         : zh_list::extra;
    const custom_line_form form = main_zone ? custom_line_form::exported : custom_line_form::exported_second_zone;
    return w.add_indicator_condition(box, e, indicator_condition_line(e, form));
}
