/*
 * Carries out the commands of the number-group and tail-group tabs. The conditions live in two
 * global lists counted from 1, and each tab's box shows them as text lines counted from 0, so box
 * line i belongs to entry i + 1. tab_of and on_list pick the texts and the list by kind, which
 * lets both tabs share one body per command. An edit changes the list first, then the box lines,
 * singly or through rebuild, and then notifies the window. Packing turns entries into members of a
 * condition group and takes them out of their list once the group dialog is confirmed.
 */
#include "combination/group_conditions.h"

#include "combination/condition_dialogs.h"
#include "combination/condition_lines.h"
#include "combination/condition_list_edits.h"
#include "combination/custom_conditions.h"
#include "combination/custom_groups.h"
#include "combination/zh_capacity.h"
#include "combination/zh_model.h"
#include "store/lottery_types.h"
#include "platform/messages.h"

namespace {

// What tells the two tabs apart.
struct group_tab {
    zh_list box;
    const char* clear_question;
    const char* pack_notice;
    const char* packed_selected;
    const char* packed_all;
    std::string (*full_text)();
};

// The two tables are built on the first call and live until the program ends, so the reference may
// be kept.
const group_tab& tab_of(group_kind kind) {
    static const group_tab numbers{zh_list::number_groups,
                                   "是否清除出号设置列表中的所有条件？",
                                   "出号设置条件不管原来容错与否，加入条件分组内后都将服从本级容错。",
                                   "已将选中的出号设置条件打包成条件分组，并转至自定义指标列表中。",
                                   "已将全部的出号设置条件打包成条件分组，并转至自定义指标列表中。",
                                   number_group_full_text};
    static const group_tab tails{zh_list::tail_groups,
                                 "是否清除尾号设置列表中的所有条件？",
                                 "尾号设置条件不管原来容错与否，加入条件分组内后都将服从本级容错。",
                                 "已将选中的尾号设置条件打包成条件分组，并转至自定义指标列表中。",
                                 "已将全部的尾号设置条件打包成条件分组，并转至自定义指标列表中。",
                                 tail_group_full_text};
    return kind == group_kind::number_group ? numbers : tails;
}

// Runs f on the kind's list (the two lists differ in capacity only).
template <class F>
decltype(auto) on_list(group_kind kind, F&& f) {
    // decltype(auto) passes a reference through, which modify_group_condition relies on to reach
    // the entry itself. f is compiled for both list types and has to return the same type for
    // both.
    if (kind == group_kind::number_group) return f(number_group_conds);
    return f(tail_group_conds);
}

// Looked up at each call, so lines built after a change of type follow the new type.
bool lotto_style() { return lottery_types[cur_lottery_type].lotto_style == 1; }

std::string tab_line(const tgroup_cond& g, group_kind kind) {
    return kind == group_kind::number_group ? number_group_line(g, number_line_form::tab)
                                            : tail_group_line(g, tail_line_form::tab, lotto_style());
}

template <class List>
std::vector<std::string> lines_of(const List& list, group_kind kind, bool reloaded) {
    std::vector<std::string> lines;
    for (int32_t i = 1; i <= list.count; ++i) {
        const tgroup_cond& g = list[i];
        // Only tail groups have a separate reloaded form; for number groups a reload gives the
        // same lines as a refresh.
        lines.push_back(reloaded && kind == group_kind::tail_group
                            ? tail_group_line(g, tail_line_form::reloaded, lotto_style())
                            : tab_line(g, kind));
    }
    return lines;
}

// Rewrites the whole box from the list, so the lines match the entries again after removals have
// shifted them.
void rebuild(zh_model& w, group_kind kind, bool reloaded = false) {
    w.lines(tab_of(kind).box) = on_list(kind, [&](auto& list) { return lines_of(list, kind, reloaded); });
    w.notify(zh_changed::conditions);
}

tgroup_cond entry_of(const group_choice& c, group_kind kind) {
    tgroup_cond g;
    // Fills places 1..number_count without a bound of its own; it relies on the dialog having
    // refused more than max_numbers numbers.
    for (const int32_t n : c.numbers) g.number(++g.number_count) = static_cast<uint8_t>(n);
    g.tolerance = c.tolerance ? 1 : 0;
    g.same_digit_once = kind == group_kind::tail_group && c.same_digit_once ? 1 : 0;
    g.hit_counts.assign(c.hit_counts);
    return g;
}

std::optional<group_choice> run_dialog(group_kind kind, const group_choice_request& request) {
    return kind == group_kind::number_group ? zh_dialogs().number_group.run(request)
                                            : zh_dialogs().tail_group.run(request);
}

// Shows the message for a full list itself, so the caller just stops on false.
bool has_room(group_kind kind) {
    if (!on_list(kind, [](const auto& list) { return list.full(); })) return true;
    show_message(tab_of(kind).full_text());
    return false;
}

// Adds an entry from the dialog; its line in the form the caller gives. Nothing on cancel or at
// capacity.
std::optional<std::string> add_from_dialog(zh_model& w, group_kind kind, std::string (*line_of)(const tgroup_cond&)) {
    // Asked before the dialog opens, so nobody fills in a choice that cannot be stored.
    if (!has_room(kind)) return std::nullopt;
    const auto chosen = run_dialog(kind, {});
    if (!chosen) return std::nullopt;
    const tgroup_cond g = entry_of(*chosen, kind);
    std::string line = line_of(g);
    // The model may still refuse the entry; then no line is returned and the entry points show no
    // success message.
    if (!w.add_group_condition(tab_of(kind).box, g, line)) return std::nullopt;
    return line;
}

// A packed group as a member of a condition group: how many of its numbers (or tail digits) a
// draw holds must be one of its hit counts.
tselfzbnode member_of(const tgroup_cond& g, group_kind kind) {
    // Digits 3 and 7 with same_digit_once set give the formula "e_whzh(0,1,3,7)" and the caption
    // "尾号组3,7的命中个数(重复号码不累加)". The entry's hit counts become the member's values; its tolerance is
    // not carried over, as the pack notice announces.
    tselfzbnode m;
    m.values = g.hit_counts;
    std::string listed;
    std::string shown;
    for (int i = 1; i <= g.number_count; ++i) {
        const int32_t n = g.number(i);
        // Each number brings its own leading comma, so the list joins directly onto the fixed
        // first arguments of the formula. Numbers stay unpadded here even where the caption uses
        // format_ball_number.
        listed += "," + std::to_string(n);
        if (i > 1) shown += ",";
        shown += kind == group_kind::number_group && lotto_style() ? format_ball_number(n) : std::to_string(n);
    }
    if (kind == group_kind::number_group) {
        m.formula = "e_hmzh(0" + listed + ")";
        m.caption = "号码组" + shown + "的命中个数";
    } else {
        m.formula = "e_whzh(0," + std::string(g.same_digit_once == 1 ? "1" : "0") + listed + ")";
        m.caption = "尾号组" + shown + "的命中个数";
        if (g.same_digit_once == 1) m.caption += "(重复号码不累加)";
    }
    return m;
}

}  // namespace

void refresh_selfcond_list(zh_model& w) { rebuild(w, group_kind::number_group); }
void reload_selfcond_list(zh_model& w) { rebuild(w, group_kind::number_group, true); }
void refresh_wsset_list(zh_model& w) { rebuild(w, group_kind::tail_group); }
void reload_wsset_list(zh_model& w) { rebuild(w, group_kind::tail_group, true); }

void add_group_condition(zh_model& w, group_kind kind) {
    if (kind == group_kind::number_group)
        add_from_dialog(w, kind, [](const tgroup_cond& g) { return number_group_line(g, number_line_form::tab); });
    else
        add_from_dialog(w, kind, [](const tgroup_cond& g) { return tail_group_line(g, tail_line_form::tab, true); });
}

// The entry is added with the same entry_point text that the message quotes; a later rebuild
// writes its line in tab form.
void addforselfcond(zh_model& w) {
    const auto line = add_from_dialog(w, group_kind::number_group, [](const tgroup_cond& g) {
        return number_group_line(g, number_line_form::entry_point);
    });
    if (line) show_message("过滤条件设置结果是：" + *line + "。现已成功导出到vava的出号设置条件列表中");
}

void addforselfcond_ws(zh_model& w) {
    const auto line = add_from_dialog(w, group_kind::tail_group, [](const tgroup_cond& g) {
        return tail_group_line(g, tail_line_form::entry_point, true);
    });
    if (line) show_message("尾号设置过滤条件：" + *line + "。现已成功导出到vava的尾号设置中");
}

void modify_group_condition(zh_model& w, group_kind kind, int line) {
    const int32_t count = on_list(kind, [](const auto& list) { return list.count; });
    // Also covers a box without a selection when that is passed as a negative line.
    if (line < 0 || line >= count) {
        show_message(group_modify_unselected_text);
        return;
    }
    // Refers to the entry in the list, not to a copy, so the assignment after the dialog is what
    // changes the condition. Until then a cancel leaves it as it was.
    tgroup_cond& g = on_list(kind, [line](auto& list) -> tgroup_cond& { return list[line + 1]; });
    group_choice_request request;
    for (int i = 1; i <= g.number_count; ++i) request.numbers.push_back(g.number(i));
    request.hit_counts.assign(g.hit_counts.begin(), g.hit_counts.end());
    request.tolerance = g.tolerance == 1;
    // Left unset for number groups, where the flag has no meaning and entry_of stores 0.
    if (kind == group_kind::tail_group) request.same_digit_once = g.same_digit_once == 1;
    const auto chosen = run_dialog(kind, request);
    if (!chosen) return;
    // Replaces the whole entry, tolerance included. The position stays the same, so one box line
    // is rewritten instead of the full box.
    g = entry_of(*chosen, kind);
    w.lines(tab_of(kind).box)[static_cast<std::size_t>(line)] = tab_line(g, kind);
    w.notify(zh_changed::conditions);
}

void delete_group_conditions(zh_model& w, group_kind kind, const std::vector<int>& selected) {
    on_list(kind, [&](auto& list) { remove_lines(list, selected); });
    rebuild(w, kind);
}

void clear_group_conditions(zh_model& w, group_kind kind) {
    if (!ask_yes_no(tab_of(kind).clear_question, "提示")) return;
    // Dropping the count is enough to empty the list, since its readers here stop at count.
    on_list(kind, [](auto& list) { list.count = 0; });
    w.lines(tab_of(kind).box).clear();
    w.notify(zh_changed::conditions);
}

void set_group_tolerance(zh_model& w, group_kind kind, const std::optional<std::vector<int>>& selected, bool on) {
    on_list(kind, [&](auto& list) {
        // A missing selection means the whole list, which is not the same as a selection without
        // lines. chosen counts from 0, so entry i looks at chosen[i - 1].
        const std::vector<bool> chosen = selected ? lines_chosen(list.count, *selected)
                                                  : std::vector<bool>(static_cast<std::size_t>(list.count), true);
        for (int32_t i = 1; i <= list.count; ++i)
            if (chosen[static_cast<std::size_t>(i - 1)]) list[i].tolerance = on ? 1 : 0;
    });
    rebuild(w, kind);
}

void pack_group_conditions(zh_model& w, group_kind kind, const std::optional<std::vector<int>>& selected) {
    const group_tab& tab = tab_of(kind);
    show_message(tab.pack_notice);
    // Tested before anything is built, so a full indicator list leaves the entries and
    // cond_group_members untouched.
    if (custom_indicator_conds.full()) {
        show_message(custom_indicator_full_text());
        return;
    }
    // Members left from an earlier group are dropped first, or they would be packed along with
    // these.
    cond_group_members.count = 0;
    std::vector<std::string> lines;
    on_list(kind, [&](const auto& list) {
        const std::vector<bool> packed = selected ? lines_chosen(list.count, *selected)
                                                  : std::vector<bool>(static_cast<std::size_t>(list.count), true);
        for (int32_t i = 1; i <= list.count; ++i) {
            if (!packed[static_cast<std::size_t>(i - 1)]) continue;
            tselfzbnode m = member_of(list[i], kind);
            // The line has to be made before the member is moved into cond_group_members on the
            // next step.
            lines.push_back(group_member_line(m));
            cond_group_members.append(std::move(m));
        }
    });
    const auto settings = zh_dialogs().group.run({.lines = lines});
    // A cancel ends here with the packed entries still in their list; cond_group_members, however,
    // already holds the new members.
    if (!settings) return;
    on_list(kind, [&](auto& list) {
        // The selected line numbers still fit, because the list has not been changed since the
        // members were read from it.
        if (selected)
            remove_lines(list, *selected);
        else
            list.count = 0;
    });
    rebuild(w, kind);
    show_message(selected ? tab.packed_selected : tab.packed_all);
    append_group(w, *settings);
    refresh_selfzb_list(w);
}
