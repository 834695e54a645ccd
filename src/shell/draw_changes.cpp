/*
 * Works out what a command did to base_set by comparing sorted copies of its rows taken before and
 * after, instead of relying on the command to report it. The commands that alter draws differ in
 * the callable and the kind they hand to apply_draw_change, which runs that callable once between
 * the two copies. Results richer than a bool leave the callable through captured locals. base_set
 * is shared global state, so a callable must have finished its edits when it returns.
 */
#include "shell/draw_changes.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <tuple>

#include "store/draw_tables.h"
#include "platform/messages.h"
#include "platform/typed_events.h"
#include "shell/startup.h"
#include "shell/work_set_view.h"

namespace {

// One stored draw as a value, for telling what a change did.
struct stored_draw {
    std::array<int32_t, tdm_field_count> fields;
    tdm_text_block text;
    bool operator<(const stored_draw& other) const {
        return std::tie(fields, text) < std::tie(other.fields, other.text);
    }
};

// Sorted because std::set_difference needs both inputs in the order of operator<. Rows of base_set
// are numbered from 1.
std::vector<stored_draw> stored_draws() {
    std::vector<stored_draw> out;
    out.reserve(static_cast<std::size_t>(base_set.record_count()));
    for (int32_t r = 1; r <= base_set.record_count(); ++r)
        out.push_back({base_set.row(r).fields, base_set.row(r).text});
    std::sort(out.begin(), out.end());
    return out;
}

// Issues of the draws in `from` that `other` does not hold, ascending and each once.
std::vector<int32_t> issues_only_in(const std::vector<stored_draw>& from, const std::vector<stored_draw>& other) {
    // Duplicates count: a draw held twice in `from` and once in `other` stays here once. fields[0]
    // leads the ordering, so equal issues are neighbours and std::unique alone removes the
    // repeats.
    std::vector<stored_draw> only;
    std::set_difference(from.begin(), from.end(), other.begin(), other.end(), std::back_inserter(only));
    std::vector<int32_t> issues;
    for (const stored_draw& d : only) issues.push_back(d.fields[0]);
    issues.erase(std::unique(issues.begin(), issues.end()), issues.end());
    return issues;
}

// Whether base_set holds the issue typed as text (blanks around it allowed).
bool holds_issue_text(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return false;
    const std::string issue = text.substr(first, text.find_last_not_of(" \t") + 1 - first);
    // At most nine digits keep the value within int32_t (999999999), so std::stoi below cannot
    // throw. Signs and inner blanks fail the digit test.
    if (issue.size() > 9 || !std::all_of(issue.begin(), issue.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    const int32_t value = std::stoi(issue);
    for (int32_t r = 1; r <= base_set.record_count(); ++r) {
        if (base_set.row(r).fields[0] == value) return true;
    }
    return false;
}

}  // namespace

bool apply_draw_change(draw_change_kind kind, const std::function<bool()>& change) {
    const std::vector<stored_draw> before = stored_draws();
    if (!change()) return false;
    const std::vector<stored_draw> after = stored_draws();
    // Renumbering a draw from 100 to 101 gives removed {100} and stored {101}; new numbers under
    // an unchanged issue 100 put 100 in both lists.
    draws_changed_event event{kind, issues_only_in(before, after), issues_only_in(after, before),
                              base_set.record_count(), true};
    try {
        save_history();
    } catch (const std::exception& e) {
        event.saved = false;
        show_message(e.what());
    }
    try {
        rebuild_view_and_context();
    } catch (const std::exception& e) {
        show_message(e.what());
    }
    program_events().publish(event);
    return true;
}

add_outcome add_draw(const draw_entry_text& entry, const std::string& date_time) {
    add_outcome outcome = add_outcome::refused;
    // outcome is captured by reference because apply_draw_change passes back just a bool. An
    // outcome other than added makes the callable return false, so nothing is written or
    // published.
    apply_draw_change(draw_change_kind::added, [&] {
        outcome = add_typed_draw(entry, date_time);
        return outcome == add_outcome::added;
    });
    return outcome;
}

bool change_stored_draw(int32_t grid_row, const draw_entry_text& entry) {
    return apply_draw_change(draw_change_kind::changed, [&] { return change_draw(grid_row, entry); });
}

bool delete_stored_draw(int32_t grid_row) {
    return apply_draw_change(draw_change_kind::deleted, [&] { return delete_draw(grid_row); });
}

bool clear_stored_draws() {
    return apply_draw_change(draw_change_kind::cleared, [] { return clear_draws(); });
}

bool import_draws(import_mode mode) {
    return apply_draw_change(mode == import_mode::append ? draw_change_kind::imported : draw_change_kind::replaced,
                             [mode] { return import_draws_command(mode); });
}

std::optional<draw_picture_result> store_picture_draw(const draw_picture_picker& picker, const std::string& issue_text,
                                                      uint8_t mode) {
    std::optional<draw_picture_result> stored;
    // Decided before add_to runs: afterwards the issue could be found even when the draw is new.
    const draw_change_kind kind =
        mode != 0 && holds_issue_text(issue_text) ? draw_change_kind::changed : draw_change_kind::added;
    apply_draw_change(kind, [&] {
        stored = picker.add_to(base_set, issue_text, mode);
        return stored.has_value();
    });
    return stored;
}

void refresh_draw_view() { rebuild_view_and_context(); }
