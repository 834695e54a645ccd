/*
 * Carries condition groups between the group dialog and the custom list. The members travel in the
 * global cond_group_members, which is emptied or filled before the dialog opens and read by
 * buildcombinecond after OK; name, range and kind come back as group_settings. A new group gets an
 * empty entry and line from append_group first, while an edited one is rebuilt over its old entry.
 */
#include "combination/custom_groups.h"

#include "combination/condition_dialogs.h"
#include "combination/condition_lines.h"
#include "combination/condition_list_edits.h"
#include "combination/custom_conditions.h"
#include "combination/zh_capacity.h"
#include "combination/zh_model.h"
#include "platform/messages.h"
#include "shell/dialog_requests.h"

namespace {

// Empties the group state for a new group and adds the members with their lines.
std::vector<std::string> start_members(const std::vector<tselfzbnode>& members) {
    cond_group_members.count = 0;
    std::vector<std::string> lines;
    for (const tselfzbnode& m : members) {
        lines.push_back(group_member_line(m));
        // Appended in the order of the lines, so that a line in the dialog and its member keep the
        // same position.
        cond_group_members.append(m);
    }
    return lines;
}

bool custom_list_has_room() {
    if (!custom_indicator_conds.full()) return true;
    show_message(custom_indicator_full_text());
    return false;
}

}  // namespace

// Reads cond_group_members as it stands at the call, so nothing may refill that list between the
// dialog's OK and this.
void buildcombinecond(zh_model& w, int32_t n, const group_settings& settings) {
    custom_indicator_conds[n] = group_entry(members_of(cond_group_members), settings);
    std::vector<std::string>& lines = w.lines(zh_list::custom);
    if (static_cast<int32_t>(lines.size()) < n) lines.resize(static_cast<std::size_t>(n));
    lines[static_cast<std::size_t>(n - 1)] = custom_indicator_conds[n].caption;
    w.note_shown_subtab("ts_zh_selfzb");
    w.notify(zh_changed::conditions | zh_changed::tabs);
}

bool append_group(zh_model& w, const group_settings& settings) {
    if (!custom_list_has_room()) return false;
    custom_indicator_conds.append(tselfzbnode{});
    w.lines(zh_list::custom).emplace_back();
    buildcombinecond(w, custom_indicator_conds.count, settings);
    return true;
}

void edit_group_cond(zh_model& w, const std::string& formula, const std::string& caption, int line) {
    const tselfzbnode& entry = custom_indicator_conds[line + 1];
    // formula and caption may refer to the very entry being edited, as b_selfzb_modifyClick passes
    // them. They are read out here, before buildcombinecond overwrites that entry.
    const group_read read = read_group_entry({caption, formula, entry.tolerance, {}});
    group_dialog_request request{.lines = start_members(read.members),
                                 .name = read.settings.name,
                                 .total_tolerance = read.settings.total_tolerance,
                                 .from = read.settings.from,
                                 .to = read.settings.to,
                                 .retain = read.settings.retain};
    if (const auto settings = zh_dialogs().group.run(request)) buildcombinecond(w, line + 1, *settings);
}

void b_addfzClick(zh_model& w) {
    if (!custom_list_has_room()) return;
    // Without this the new group would start with the members left by the last dialog.
    cond_group_members.count = 0;
    if (const auto settings = zh_dialogs().group.run({})) append_group(w, *settings);
}

void pack_custom_conditions(zh_model& w, const std::optional<std::vector<int>>& selected) {
    show_message(custom_pack_notice);
    const int32_t count = custom_indicator_conds.count;
    const std::vector<bool> packed =
        selected ? lines_chosen(count, *selected) : std::vector<bool>(static_cast<std::size_t>(count), true);
    std::vector<tselfzbnode> members;
    for (int32_t i = 1; i <= count; ++i) {
        const tselfzbnode& e = custom_indicator_conds[i];
        if (!packed[static_cast<std::size_t>(i - 1)] || is_group_formula(e.formula)) continue;
        // Works on a copy, so filling an empty caption leaves the listed condition unchanged if
        // the user cancels.
        tselfzbnode m = e;
        if (m.caption.empty()) m.caption = m.formula;
        members.push_back(std::move(m));
    }
    const auto settings = zh_dialogs().group.run({.lines = start_members(members)});
    if (!settings) return;
    // What was packed leaves the list, also members the user took out of the group in the dialog.
    keep_entries(custom_indicator_conds, [&packed](int32_t i) {
        return !packed[static_cast<std::size_t>(i - 1)] || is_group_formula(custom_indicator_conds[i].formula);
    });
    append_group(w, *settings);
    // Needed because the box still holds the lines of the removed entries: append_group adds one
    // line and sets one caption, but takes none away.
    refresh_selfzb_list(w);
}

// The caller has already filled cond_group_members, so start_members must not run here: it would
// empty them. False covers a full list as well as a cancelled dialog.
bool add_group_from_members(zh_model& w, const condition_group_request& request) {
    if (!custom_list_has_room()) return false;
    const std::string caption = request.caption.empty() ? group_dialog_caption : request.caption;
    const auto settings = zh_dialogs().group.run({.caption = caption, .lines = request.lines});
    if (!settings || !append_group(w, *settings)) return false;
    refresh_selfzb_list(w);
    return true;
}
