/*
 * Runs the indicator page without its widgets: it picks or takes in a formula and hands it to the
 * series analysis, edits the user's own indicator sets, and looks indicators up. The own sets live
 * in shared state reached through own_set(set_index_); member_lines_ is a text copy of the chosen
 * set that choose_set rebuilds. Each completed edit therefore ends in changed, which announces it,
 * reloads the copy and sets the selected line. The methods that write the shared sets directly
 * call require_type_state_unfrozen first, and whole replacement lists pass checked_members before
 * anything is stored.
 */
#include "indicators/indicator_page.h"

#include <algorithm>

#include "store/evaluation_state.h"
#include "store/formula_text.h"
#include "store/indicator_sets.h"
#include "store/lookup_routines.h"
#include "indicators/indicator_dialogs.h"
#include "indicators/own_indicators.h"
#include "platform/app_dir.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/text_codec.h"
#include "platform/text_lines.h"
#include "shell/dialog_requests.h"
#include "shell/text_numbers.h"

namespace {

// Only A to Z change; the bytes of Chinese characters in UTF-8 lie outside that range and stay as
// they are.
std::string ascii_lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::string without_leading_blanks(std::string_view s) {
    const auto first = s.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(s.substr(first));
}

std::vector<own_member> members_of(const tzbcollect_node& set) {
    std::vector<own_member> out;
    for (int32_t i = 0; i < set.entry_count; ++i) {
        const auto& e = set.entries[static_cast<std::size_t>(i)];
        out.push_back({e.caption, e.code});
    }
    return out;
}

// Resetting the count first makes add fill the set from the front. Callers keep the list within
// the set's capacity: two check it through checked_members, and remove only shortens it.
void set_members(tzbcollect_node& set, const std::vector<own_member>& members) {
    set.entry_count = 0;
    for (const own_member& m : members) set.add(m.code, m.caption);
}

std::string own_sets_folder() { return app_path("save/"); }

}  // namespace

std::string member_line(const own_member& m) { return m.caption + std::string(member_separator) + m.code; }

// The caption ends at the first blank and the rest is the code: "ma5 a + b" gives caption "ma5"
// and code "a + b". A line without a blank serves as both caption and code.
own_member split_member_line(std::string_view line) {
    const auto blank = line.find(' ');
    if (blank == std::string_view::npos) return {std::string(line), std::string(line)};
    return {std::string(line.substr(0, blank)), trimmed(std::string(line.substr(blank + 1)))};
}

// Unlike split_member_line, a line without a blank is taken as a code with an empty caption.
own_member split_imported_line(std::string_view line) {
    const std::string t = trimmed(std::string(line));
    const auto blank = t.find(' ');
    if (blank == std::string::npos) return {std::string(), t};
    return {t.substr(0, blank), without_leading_blanks(std::string_view(t).substr(blank + 1))};
}

// ---- what to analyse ----

void indicator_page_model::choose_existing(bool existing_indicator) {
    analyse_existing = existing_indicator;
    if (existing_indicator) return;
    // A typed formula must not keep the name and range of the indicator chosen before it.
    series_name = "自定义指标";
    range_from.clear();
    range_to.clear();
}

bool indicator_page_model::formula_input() {
    // A cancelled dialog leaves the typed formula as it was.
    const auto typed_formula = ask<formula_input_request>({});
    if (!typed_formula) return false;
    typed = typed_formula->formula;
    return true;
}

void indicator_page_model::open_analysis() {
    // A chosen code loses only its outer blanks, a typed formula all of them; the formula check
    // and the analysis both get the lower-case text.
    const std::string formula = ascii_lower(analyse_existing ? trimmed(existing) : strip_spaces(typed));
    if (const auto refusal = formula_refusal(formula)) {
        show_message(*refusal);
        return;
    }
    std::optional<series_range> range;
    // The range counts only when both ends are filled in; with one end empty the analysis is
    // opened without a range.
    if (!trimmed(range_from).empty() && !trimmed(range_to).empty()) {
        try {
            range = series_range{text_to_int(trimmed(range_from)), text_to_int(trimmed(range_to))};
        } catch (const conversion_error& e) {
            // An end that is not a number stops here with the message, and no analysis is opened.
            show_message(e.what());
            return;
        }
    }
    ask<series_analysis_request>({.formula = formula,
                                  .caption = series_name,
                                  .series_code = series_name,
                                  .formula_text = formula,
                                  .range = range,
                                  .status_shows_signal_chart = true});
}

// ---- system sets ----

void indicator_page_model::fill_system_tree() { system_tree_ = program_indicator_sets().system_sets(); }

std::string indicator_page_model::node_text(const picker_indicator& i) {
    return i.caption + std::string(member_separator) + i.code;
}

void indicator_page_model::system_node_selected(std::size_t set, std::size_t member) {
    // A set's own node has no member, so selecting it leaves the formula and name unchanged.
    if (set >= system_tree_.size() || member >= system_tree_[set].pairs.size()) return;
    const picker_indicator& i = system_tree_[set].pairs[member];
    const std::string text = node_text(i);
    const auto blank = text.find(' ');
    existing = i.code;
    // The name stops at the first blank of the node text, so a caption "sum x" gives the series
    // name "sum".
    series_name = blank == std::string::npos ? i.code : text.substr(0, blank);
}

// ---- own sets ----

bool indicator_page_model::has_set() const { return own_set(set_index_) != nullptr; }

void indicator_page_model::fill_own_set_combo() {
    const int kept = set_index_;
    set_names_ = own_set_names();
    const int count = static_cast<int>(set_names_.size());
    // The chosen index survives a reload while it still exists; otherwise the first set is chosen,
    // or -1 when there are none. With index 3 and three sets left, the choice becomes 0.
    choose_set(kept >= 0 && kept < count ? kept : (count > 0 ? 0 : -1));
}

void indicator_page_model::choose_set(int index) {
    set_index_ = index;
    member_lines_.clear();
    if (const tzbcollect_node* set = own_set(index))
        for (const own_member& m : members_of(*set)) member_lines_.push_back(member_line(m));
    // The first line is selected by default and -1 stands for no line; changed sets its own line
    // after this.
    selected_line = member_lines_.empty() ? -1 : 0;
}

void indicator_page_model::member_clicked() {
    // Switches to the existing indicator even when no line is selected and only the message
    // follows.
    choose_existing(true);
    if (selected_line < 0 || selected_line >= static_cast<int>(member_lines_.size())) {
        show_message(pick_member_first_text);
        return;
    }
    const own_member m = split_member_line(member_lines_[static_cast<std::size_t>(selected_line)]);
    existing = m.code;
    series_name = m.caption;
    // Cleared here because choose_existing(true) returns before it reaches the range.
    range_from.clear();
    range_to.clear();
}

void indicator_page_model::changed(int line_to_select) {
    send_indicators_changed();
    fill_own_set_combo();
    selected_line = std::min(line_to_select, static_cast<int>(member_lines_.size()) - 1);
}

void indicator_page_model::add() {
    if (!has_set()) return;
    const auto added = indicator_dialogs().custom_indicator.run({.caption = "添加自定义指标"});
    if (!added) return;
    // An indicator without a name is stored under its formula.
    const std::string name = added->name.empty() ? added->formula : added->name;
    if (!add_own_indicator(set_index_, added->formula, name)) return;
    changed(own_set(set_index_)->entry_count - 1);
}

void indicator_page_model::modify() {
    require_type_state_unfrozen();
    tzbcollect_node* set = own_set(set_index_);
    if (!set || selected_line < 0 || selected_line >= set->entry_count) {
        show_message(modify_unselected_text);
        return;
    }
    const int line = selected_line;
    // A reference into the shared set, so the assignment after the dialog changes the stored entry
    // itself.
    tzbcollect_node_data_type& e = set->entries[static_cast<std::size_t>(line)];
    const auto edited =
        indicator_dialogs().custom_indicator.run({.caption = "修改自定义指标", .formula = e.code, .name = e.caption});
    if (!edited) return;
    e = {edited->formula, edited->name.empty() ? edited->formula : edited->name};
    changed(line);
}

void indicator_page_model::remove() {
    require_type_state_unfrozen();
    tzbcollect_node* set = own_set(set_index_);
    if (!set || selected_line < 0 || selected_line >= set->entry_count) {
        show_message(delete_unselected_text);
        return;
    }
    const int line = selected_line;
    std::vector<own_member> members = members_of(*set);
    members.erase(members.begin() + line);
    set_members(*set, members);
    // Selects the line above the removed one; after removing the first line the result is -1, no
    // selection.
    changed(line - 1);
}

// The list is accepted whole or not at all: the size is checked first, then each formula, and the
// first refusal is shown with its line. lines[i] must be the text that members[i] came from.
std::optional<std::vector<own_member>> indicator_page_model::checked_members(
    const std::vector<own_member>& members, const std::vector<std::string>& lines) const {
    if (static_cast<int32_t>(members.size()) > tzbcollect_node::capacity) {
        show_message(own_set_full_text());
        return std::nullopt;
    }
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (const auto refusal = formula_refusal(members[i].code)) {
            show_message(*refusal + "（" + lines[i] + "）");
            return std::nullopt;
        }
    }
    return members;
}

void indicator_page_model::simple_modify() {
    require_type_state_unfrozen();
    if (!has_set()) return;
    const auto edited = indicator_dialogs().list_editor.run({.lines = member_lines_});
    if (!edited) return;
    std::vector<own_member> members;
    std::vector<std::string> lines;
    for (const std::string& line : edited->lines) {
        const std::string t = trimmed(line);
        // Blank lines are skipped before either list grows, so both keep the same indexes for
        // checked_members.
        if (t.empty()) continue;
        members.push_back(split_member_line(t));
        lines.push_back(t);
    }
    const auto checked = checked_members(members, lines);
    if (!checked) return;
    // The old members are replaced only now, so a cancelled dialog or a refused line leaves the
    // set untouched.
    set_members(*own_set(set_index_), *checked);
    changed(0);
}

void indicator_page_model::edit_groups() {
    require_type_state_unfrozen();
    const auto edited = indicator_dialogs().list_editor.run({.lines = set_names_});
    if (!edited) return;
    std::vector<std::string> names;
    for (const std::string& line : edited->lines)
        if (std::string t = trimmed(line); !t.empty()) names.push_back(std::move(t));
    std::vector<tzbcollect_node>& sets = indicator_sets.own_sets;
    // Slots past the count may hold sets of earlier lists; a new name gets an empty set.
    sets.resize(std::min(sets.size(), static_cast<std::size_t>(std::max(0, indicator_sets.own_count))));
    // With a count of 2, five slots and four names, the list is cut to 2 and then grown to 4, so
    // the last two sets start empty.
    sets.resize(names.size());
    // Names go to the sets by position, and the members stay at theirs: changing the second line
    // renames the second set.
    for (std::size_t i = 0; i < names.size(); ++i) sets[i].name = names[i];
    indicator_sets.own_count = static_cast<int32_t>(names.size());
    changed(0);
}

void indicator_page_model::export_set() {
    auto file = messages().choose_save_file(export_title, own_sets_file_filter, own_sets_folder());
    if (!file) return;
    *file = with_extension(*file, ".txt");
    // Writes one member line for each indicator, the form that import_set splits at the first
    // blank; the text is UTF-8 in memory and GBK in the file.
    std::string text;
    for (const std::string& line : member_lines_) (text += line) += "\r\n";
    write_file_atomic(*file, utf8_to_gbk(text));
}

void indicator_page_model::import_set() {
    require_type_state_unfrozen();
    if (!has_set()) return;
    const auto file = messages().choose_open_file(import_title, own_sets_file_filter, own_sets_folder());
    if (!file) return;
    std::vector<own_member> members;
    std::vector<std::string> lines;
    const std::vector<std::string> file_lines = read_gbk_lines(*file, line_breaks::any);
    for (std::size_t i = 0; i < file_lines.size(); ++i) {
        const std::string t = trimmed(file_lines[i]);
        // A blank line names no indicator; it is passed over rather than stored as an empty member.
        if (t.empty()) continue;
        members.push_back(split_imported_line(t));
        // Numbers the lines as they stand in the file, blank ones included, so the message leads
        // to the right line.
        lines.push_back("第" + std::to_string(i + 1) + "行：" + t);
    }
    const auto checked = checked_members(members, lines);
    if (!checked) return;
    // The imported list takes the place of the set's members; it is not added to them.
    set_members(*own_set(set_index_), *checked);
    changed(0);
}

// ---- look-up ----

void indicator_page_model::lookup() {
    std::string code, caption, set_name;
    bool found = false;
    // The field typed in is the key, and the search fills in the other one and the set's name.
    if (lookup_by_code) {
        code = trimmed(lookup_code);
        found = find_indicator_by_code(code, caption, set_name);
    } else {
        caption = trimmed(lookup_caption);
        found = find_indicator_by_caption(caption, code, set_name);
    }
    lookup_result.clear();
    if (!found) {
        lookup_result.push_back(lookup_failed_text);
        return;
    }
    lookup_result = {"指标所在分组：" + set_name, "指标名称：" + caption, "指标代码：" + code};
}
