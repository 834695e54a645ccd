/*
 * Keeps the members of a condition group in step with the text lines that show them, and turns
 * that state into .fz files and into requests to the value picker and the analysis window. Members
 * sit in a counted array numbered from 1 while lines count from 0, so line n belongs to member n +
 * 1. Adding, changing and deleting edit members_ directly, whereas the name, the range and the
 * tolerance live in settings_. start comes before any editing, since it takes over the opener's
 * lines and rebuilds them when their number disagrees with the member count.
 */
#include "combination/group_dialog.h"

#include <filesystem>

#include "combination/condition_lines.h"
#include "store/draw_tables.h"
#include "store/row_restore.h"
#include "platform/app_dir.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/text_codec.h"

namespace {

// Demands exactly one selected line inside the list; none, several or an index out of range shows
// the caller's message and gives nothing. The size test stands first because front() on an empty
// vector is undefined.
std::optional<int> the_one(const std::vector<int>& selected, int count, const char* otherwise) {
    if (selected.size() != 1 || selected.front() < 0 || selected.front() >= count) {
        show_message(otherwise);
        return std::nullopt;
    }
    return selected.front();
}

}  // namespace

void group_dialog_model::start(const group_dialog_request& r) {
    caption_ = r.caption;
    lines_ = r.lines;
    // Only the number of lines is compared: ten lines for ten members are kept as given, whatever
    // their wording.
    if (static_cast<int32_t>(lines_.size()) != members_.count) rebuild_lines();
    settings_.name = r.name;
    settings_.total_tolerance = r.total_tolerance;
    if (r.from) settings_.from = *r.from;
    if (r.to) settings_.to = *r.to;
    if (r.retain) settings_.retain = *r.retain;
}

void group_dialog_model::rebuild_lines() {
    lines_.clear();
    for (int32_t i = 1; i <= members_.count; ++i) lines_.push_back(group_member_line(members_[i]));
}

void group_dialog_model::add_member() {
    // Checked before the pickers open, so that nobody chooses values for which no slot is left.
    if (members_.full()) {
        show_message("条件分组最多" + std::to_string(tselfzb::capacity) + "个条件");
        return;
    }
    const auto picked = pick_main_zone_indicator();
    if (!picked) return;
    // The pickers read the newest draw (the automatic selection compares with it).
    const row_restore keep(work_set);
    work_set.last();
    auto request = values_request(picked->code, picked->name);
    if (!request) return;
    request->tolerance_shown = false;
    const auto values = ask<value_choice_request>(*request);
    if (!values) return;
    tselfzbnode m;
    m.formula = picked->code;
    m.caption = picked->name.empty() ? picked->code : picked->name;
    m.values.assign(values->values);
    // The line is built before the append, because the move may leave the strings and values of m
    // empty.
    lines_.push_back(group_member_line(m));
    members_.append(std::move(m));
}

void group_dialog_model::modify_member(const std::vector<int>& selected) {
    const auto line = the_one(selected, members_.count, member_modify_unselected_text);
    if (!line) return;
    tselfzbnode& m = members_[*line + 1];
    // A copy of the stored values, so the picker can start from the present choice; the member
    // itself stays untouched until the picker is confirmed.
    const std::vector<int32_t> stored(m.values.begin(), m.values.end());
    auto request = values_request(m.formula, m.caption, stored, true);
    if (!request) return;
    request->tolerance_shown = false;
    const auto values = ask<value_choice_request>(*request);
    if (!values) return;
    m.values.assign(values->values);
    // An empty name falls back to the formula, the same rule add_member applies to the picked
    // code.
    m.caption = values->name.empty() ? m.formula : values->name;
    m.tolerance = 0;
    lines_[static_cast<std::size_t>(*line)] = group_member_line(m);
}

void group_dialog_model::delete_member(const std::vector<int>& selected) {
    const auto line = the_one(selected, members_.count, member_delete_unselected_text);
    if (!line) return;
    for (int32_t i = *line + 1; i < members_.count; ++i) members_[i] = members_[i + 1];
    --members_.count;
    rebuild_lines();
}

void group_dialog_model::clear_members() {
    lines_.clear();
    members_.count = 0;
}

void group_dialog_model::save() const {
    const auto file = messages().choose_save_file(fz_save_title, fz_file_filter, working_folder());
    if (file) save_to(fz_file_name(*file));
}

void group_dialog_model::load() {
    const auto file = messages().choose_open_file(fz_open_title, fz_file_filter, app_path("save/"));
    if (file) load_from(*file);
}

void group_dialog_model::save_to(const std::string& file) const {
    write_file_atomic(file, utf8_to_gbk(fz_file_text({settings_, lines_, members_of(members_)})));
}

void group_dialog_model::load_from(const std::string& file) {
    group_file read;
    try {
        // Parsed into a local first, so a conversion_error leaves settings, lines and members as
        // they were.
        read = read_fz_text(gbk_to_utf8(read_file_bytes(file)));
    } catch (const conversion_error& e) {
        show_message(e.what());
        return;
    }
    settings_ = read.settings;
    lines_ = std::move(read.lines);
    members_.count = 0;
    for (tselfzbnode& m : read.members) members_.append(std::move(m));
}

// Copies the members in the order of the selection. Indices outside the list are skipped without a
// message, so the result may be shorter than the selection, or empty.
std::vector<tselfzbnode> group_dialog_model::chosen(const std::vector<int>& lines) const {
    std::vector<tselfzbnode> out;
    for (const int line : lines)
        if (line >= 0 && line < members_.count) out.push_back(members_[line + 1]);
    return out;
}

void group_dialog_model::filter_assistant(const std::vector<int>& selected) const {
    const auto line = the_one(selected, members_.count, member_study_unselected_text);
    if (!line) return;
    const tselfzbnode& m = members_[*line + 1];
    ask<series_analysis_request>({.formula = m.formula,
                                  .caption = m.caption + "(过滤助手)",
                                  .series_code = m.caption,
                                  .formula_text = m.formula});
}

void group_dialog_model::error_count_assistant(const std::vector<int>& selected) const {
    const std::vector<tselfzbnode> members = chosen(selected);
    const std::string caption = error_count_caption(members);
    const std::string formula = error_count_formula(members);
    ask<series_analysis_request>(
        {.formula = formula, .caption = caption, .series_code = caption, .formula_text = formula});
}

void group_dialog_model::all_error_count_assistant() const {
    // Builds 0-based line indices, since chosen adds the one that leads to the member's slot:
    // three members give 0, 1, 2.
    std::vector<int> all(static_cast<std::size_t>(members_.count));
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i);
    error_count_assistant(all);
}

void group_dialog_model::history() const {
    // Uses the range as it now stands in the dialog, confirmed or not.
    const std::vector<tselfzbnode> members = members_of(members_);
    const std::string caption = history_caption(members, settings_.from, settings_.to);
    const std::string formula = group_formula(members, settings_.from, settings_.to);
    ask<series_analysis_request>({.formula = formula,
                                  .caption = caption,
                                  .series_code = caption,
                                  .formula_text = formula,
                                  .filter_export_enabled = false});
}
