/*
 * Turns typed texts and grid rows into changes of the in-memory table base_set, and rows back into
 * text. Typed entries go through read_typed_draw, which checks them against the current type and
 * builds a complete draw before write_draw touches the table. Some refusals show a message and
 * return an empty result, while malformed or out-of-range numbers raise exceptions. Adding and
 * changing end with a sort by issue and put the cursor back on the stored draw. The shared
 * type_main_count and type_extra_count must match cur_lottery_type before a call.
 */
#include "shell/draw_maintenance.h"

#include <algorithm>
#include <filesystem>

#include "platform/app_dir.h"
#include "platform/files.h"
#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "store/settings.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "shell/draw_export.h"
#include "shell/draw_maintenance_texts.h"
#include "shell/text_numbers.h"

namespace {

const tcpstyle& current_type() { return lottery_types.at(cur_lottery_type); }

// Gives one part more than there are dashes and keeps empty ones: "05--12" becomes "05", "" and
// "12", and empty text becomes one empty part. read_zone needs those empty parts to notice a gap.
std::vector<std::string> split_at_dash(const std::string& s) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const auto dash = s.find('-', start);
        parts.push_back(trimmed(s.substr(start, dash == std::string::npos ? std::string::npos : dash - start)));
        if (dash == std::string::npos) break;
        start = dash + 1;
    }
    return parts;
}

// Reads count numbers of one zone within low..high.
void read_zone(const std::string& text, int count, bool split, int low, int high, const std::string& label,
               std::vector<int32_t>& out) {
    if (count <= 0) return;
    std::vector<std::string> parts = split ? split_at_dash(text) : std::vector<std::string>{trimmed(text)};
    // A masked edit keeps its separators: trailing empty parts beyond the count are no numbers.
    while (static_cast<int>(parts.size()) > count && parts.back().empty()) parts.pop_back();
    // What is still empty now is a gap. For count 3, "01-02-03-" lost its fourth part above and
    // passes, while "01--03" has the right number of parts but fails here.
    const bool incomplete = std::any_of(parts.begin(), parts.end(), [](const std::string& p) { return p.empty(); });
    if (static_cast<int>(parts.size()) != count || incomplete) {
        throw conversion_error(label + "应为" + std::to_string(count) + "个号码，用“-”隔开");
    }
    for (const auto& p : parts) {
        const int32_t n = text_to_int(p);
        // Numbers before a bad one are already in out when this throws; read_typed_draw passes a
        // local draw, so they vanish with it.
        if (n < low || n > high) {
            throw range_error(label + std::to_string(n) + "超出范围（" + std::to_string(low) + "-" +
                              std::to_string(high) + "）");
        }
        out.push_back(n);
    }
}

// Works on the current row, so callers place the cursor first. Field 0 is the issue, hence the
// shift by one: with 6 main and 1 extra number, numbers[6] goes to field 7.
void write_draw(t_s_dm& table, const typed_draw& d) {
    table.edit();
    table.set_field(0, d.issue);
    for (std::size_t k = 0; k < d.numbers.size(); ++k) table.set_field(static_cast<int>(k) + 1, d.numbers[k]);
}

// Needs the table sorted by issue. The key search moves the cursor, so the caller's row is noted
// first and restored whether or not the issue was found.
bool holds_issue(t_s_dm& table, int32_t issue) {
    const int32_t own = table.rec_no();
    table.set_key();
    table.set_field(0, issue);
    const bool found = table.goto_key();
    table.set_rec_no(own);
    return found;
}

// Makes the row with the issue current (the first of equal issues).
void go_to_issue(t_s_dm& table, int32_t issue) {
    for (int32_t r = 1; r <= table.record_count(); ++r) {
        if (table.row(r).fields[0] == issue) {
            table.set_rec_no(r);
            return;
        }
    }
}

std::string joined(const std::array<int32_t, tdm_field_count>& f, int from, int count) {
    std::string out;
    for (int k = 0; k < count; ++k) {
        if (k > 0) out += '-';
        out += format_ball_number(f[static_cast<std::size_t>(from + k)]);
    }
    return out;
}

}  // namespace

std::string current_main_label() { return current_type().main_label; }
std::string current_extra_label() { return current_type().extra_label; }

std::vector<std::string> draw_grid_headers() {
    std::vector<std::string> h{"序号", "期数"};
    for (int k = 1; k <= type_main_count; ++k) h.push_back(current_main_label() + std::to_string(k));
    for (int k = 1; k <= type_extra_count; ++k) {
        h.push_back(type_extra_count == 1 ? current_extra_label() : current_extra_label() + std::to_string(k));
    }
    return h;
}

// Column 0 is not stored, so a field's index is its column minus one. With 6 main and 1 extra
// number, column 8 shows field 7 and column 9 is empty.
std::string draw_grid_text(int32_t table_row, int column) {
    if (table_row < 1 || table_row > base_set.record_count()) return {};
    if (column == 0) return std::to_string(table_row);
    const auto& f = base_set.row(table_row).fields;
    if (column == 1) return f[0] == forecast_issue ? draw_texts::forecast_row : std::to_string(f[0]);
    if (column - 1 > type_main_count + type_extra_count || column - 1 >= tdm_field_count) return {};
    return format_ball_number(f[static_cast<std::size_t>(column - 1)]);
}

std::string number_list_mask(int count) {
    std::string m = "!";
    for (int k = 0; k < count; ++k) m += k == 0 ? "99" : "-99";
    return m + ";1;_";
}

std::string digit_list_mask(int count) {
    std::string m = "!";
    for (int k = 0; k < count; ++k) m += k == 0 ? "9" : "-9";
    return m + ";1;_";
}

std::string main_entry_mask() {
    return current_type().lotto_style == 1 ? number_list_mask(type_main_count) : digit_list_mask(type_main_count);
}

std::string extra_entry_mask() { return number_list_mask(type_extra_count); }

// The main zone is read first so that numbers ends up in field order. The repeat check stands
// between the two reads, when the list holds main numbers only, so an extra number may equal a
// main one.
std::optional<typed_draw> read_typed_draw(const draw_entry_text& entry, const char* issue_message) {
    const std::string issue = trimmed(entry.issue);
    if (issue.size() != 7) {
        show_message(issue_message);
        return std::nullopt;
    }
    // A masked edit left empty still holds its separators.
    if (type_extra_count > 0 && entry.extra.find_first_not_of(" -_\t") == std::string::npos) {
        show_message(draw_texts::please_enter + current_extra_label());
        return std::nullopt;
    }
    typed_draw d;
    d.issue = text_to_int(issue);
    if (d.issue <= 0) {  // issue 0 would end every later import of an exported file
        show_message(issue_message);
        return std::nullopt;
    }
    const tcpstyle& t = current_type();
    read_zone(entry.main, type_main_count, true, t.main_min, t.main_max, current_main_label(), d.numbers);
    // Other styles may repeat a main number, as in 3-3-8. A return of 0 means no repeat.
    if (t.lotto_style == 1) {
        if (const int32_t n = repeated_main_number(d.numbers, type_main_count)) {
            show_message(repeated_main_number_text(current_main_label(), n));
            return std::nullopt;
        }
    }
    read_zone(entry.extra, type_extra_count, type_extra_count >= 2, t.extra_min, t.extra_max, current_extra_label(),
              d.numbers);
    return d;
}

// The order matters: the first sort makes the key search in holds_issue valid, and append makes
// the new row current for write_draw and set_text.
add_outcome add_typed_draw(const draw_entry_text& entry, const std::string& date_time) {
    const auto d = read_typed_draw(entry, draw_texts::issue_not_seven_add);
    if (!d) return add_outcome::refused;
    sort_rows_by_issue(base_set);
    if (holds_issue(base_set, d->issue)) {
        show_message(draw_texts::issue_exists);
        return add_outcome::duplicate;
    }
    base_set.append();
    write_draw(base_set, *d);
    base_set.set_text(date_time);
    // Sorting may move the new row away from the end, so it is looked up again by issue to leave
    // the cursor on it.
    sort_rows_by_issue(base_set);
    go_to_issue(base_set, d->issue);
    return add_outcome::added;
}

std::optional<draw_entry_text> draw_entry_of_row(int32_t grid_row) {
    if (grid_row < 1 || grid_row > base_set.record_count()) {
        show_message(draw_texts::select_to_change);
        return std::nullopt;
    }
    base_set.set_rec_no(grid_row);
    const auto& f = base_set.row(grid_row).fields;
    draw_entry_text e;
    e.issue = std::to_string(f[0]);
    e.main = joined(f, 1, type_main_count);
    e.extra = joined(f, 1 + type_main_count, type_extra_count);
    return e;
}

draw_edit_request draw_change_request(const draw_entry_text& entry) {
    draw_edit_request r;
    r.caption = draw_texts::change_caption;
    r.texts = entry;
    // Two digits even for a digit type, because draw_entry_of_row writes its texts with two
    // digits, such as 05, which would not fit the one-digit mask.
    r.main_mask = number_list_mask(type_main_count);
    // At least one number, so that a type without extra numbers does not get the bare mask
    // "!;1;_".
    r.extra_mask = number_list_mask(std::max(type_extra_count, 1));
    r.show_extra = type_extra_count > 0;
    return r;
}

bool change_draw(int32_t grid_row, const draw_entry_text& entry) {
    if (grid_row < 1 || grid_row > base_set.record_count()) {
        show_message(draw_texts::select_to_change);
        return false;
    }
    const auto d = read_typed_draw(entry, draw_texts::issue_not_seven_change);
    if (!d) return false;
    // A scan rather than holds_issue, since the edited row itself may keep its issue; only a match
    // in another row is a duplicate.
    for (int32_t r = 1; r <= base_set.record_count(); ++r) {
        if (r != grid_row && base_set.row(r).fields[0] == d->issue) {
            show_message(draw_texts::issue_exists);
            return false;
        }
    }
    // grid_row names the right row only as long as the table has not been reordered since the grid
    // was filled, so the sort waits until the row is written.
    base_set.set_rec_no(grid_row);
    write_draw(base_set, *d);
    sort_rows_by_issue(base_set);
    go_to_issue(base_set, d->issue);
    return true;
}

bool delete_draw(int32_t grid_row) {
    if (grid_row < 1 || grid_row > base_set.record_count()) {
        show_message(draw_texts::select_to_delete);
        return false;
    }
    if (!ask_yes_no(draw_texts::ask_delete, draw_texts::ask_delete_caption)) return false;
    base_set.set_rec_no(grid_row);
    base_set.delete_row(false);
    return true;
}

bool clear_draws() {
    if (!ask_yes_no(draw_texts::ask_clear, draw_texts::ask_clear_caption)) return false;
    base_set.clear(false);
    return true;
}

bool import_draws_command(import_mode mode) {
    const auto file = messages().choose_open_file(
        mode == import_mode::append ? draw_texts::import_title_append : draw_texts::import_title_replace,
        draw_texts::import_filter, app_dir());
    if (!file) return false;
    // Yes is the default: files hold the extra numbers as a rule, and Enter must not give every
    // imported draw the extra number 1.
    const bool extra_in_file = ask_yes_no(draw_texts::ask_has_extra + current_extra_label() + "?",
                                          draw_texts::ask_has_extra_caption, answer::yes);
    draw_import_result r;
    try {
        r = import_draw_file(*file, mode, extra_in_file);
    } catch (const io_error& e) {
        show_message(e.what());
        return false;
    }
    if (!r.complete) show_message(r.error);
    // A replace that ran to its end counts as a change even with no row added, while an append
    // that added nothing does not. Rows added before an error count as well, so the result can be
    // true after a message.
    return r.added > 0 || (mode == import_mode::replace && r.complete);
}

bool export_draws_command() {
    const auto chosen = messages().choose_save_file(draw_texts::export_title, draw_texts::export_filter, app_dir());
    if (!chosen) return false;
    const std::string path = with_extension(*chosen, ".txt");
    const bool with_extra = ask_yes_no(draw_texts::ask_has_extra + current_extra_label() + "？",
                                       draw_texts::ask_has_extra_caption, answer::yes);
    const int count = type_main_count + (with_extra ? type_extra_count : 0);
    try {
        write_draw_export(path, base_set, count, current_type().lotto_style == 1);
    } catch (const io_error& e) {
        show_message(e.what());
        return false;
    }
    return true;
}

void set_gxsjq_limit(bool checked, int32_t over_qs, int32_t retain_qs) {
    // A reference into cpdatainfo, so the settings themselves change. Unchecking clears just the
    // flag and leaves both counts as they were.
    tgxsjq& g = cpdatainfo.types.at(cur_lottery_type).gxsjq;
    if (checked) {
        g.b_gxsjq_limit = 1;
        g.i_gxsjq_over_qs = over_qs;
        g.i_gxsjq_retain_qs = retain_qs;
    } else {
        g.b_gxsjq_limit = 0;
    }
}

void set_gxsjq_overjq(bool checked) { cpdatainfo.types.at(cur_lottery_type).gxsjq.b_gxsjq_overjq = checked ? 1 : 0; }
