/*
 * Collects clicks on number labels and turns them into a row of a table. A click marks the number
 * in its zone, then rewrite_slots rebuilds that zone's slots from the marks and derives next_slot_
 * from how many there are. next_slot_ thus also decides the zone: clicks go to the main numbers
 * until those slots are full, then to the extra ones. add_to reads the filled slots and leaves the
 * picker unchanged.
 */
#include "shell/draw_maintenance_picture.h"

#include <algorithm>

#include "store/lottery_types.h"
#include "platform/messages.h"
#include "shell/draw_import.h"
#include "shell/draw_maintenance_texts.h"

void draw_picture_picker::configure_for_current_type() {
    const tcpstyle& t = lottery_types.at(cur_lottery_type);
    configure(type_main_count, type_extra_count, t.main_max, t.extra_max);
}

void draw_picture_picker::configure(int main_count, int extra_count, int main_high, int extra_high) {
    main_count_ = std::clamp(main_count, 0, picture_number_count);
    // The main zone has first claim on the labels: 35 main and 10 extra numbers become 35 and 5.
    extra_count_ = std::clamp(extra_count, 0, picture_number_count - main_count_);
    main_high_ = main_high;
    extra_high_ = extra_high;
    reset();
}

// slots_ is sized from the two counts, so configure sets them before calling this.
void draw_picture_picker::reset() {
    next_slot_ = 1;
    main_chosen_.fill(false);
    extra_chosen_.fill(false);
    looks_.fill(look::normal);
    slots_.assign(static_cast<std::size_t>(slot_count()), 0);
}

// next_slot_ still holds its value from before the click and so tells which zone to rebuild.
// Clicking 9 and then 4 gives slots 4 and 9 and next_slot_ 3; clicking 9 again marks nothing new
// and leaves it at 3.
void draw_picture_picker::rewrite_slots() {
    int slot = 0;
    if (next_slot_ <= main_count_) {
        for (int n = 1; n <= picture_number_count && slot < main_count_; ++n) {
            if (main_chosen_[static_cast<std::size_t>(n)]) slots_[static_cast<std::size_t>(slot++)] = n;
        }
    } else {
        slot = main_count_;
        for (int n = 1; n <= picture_number_count && slot < slot_count(); ++n) {
            if (extra_chosen_[static_cast<std::size_t>(n)]) slots_[static_cast<std::size_t>(slot++)] = n;
        }
    }
    next_slot_ = slot + 1;
}

draw_picture_picker::click_result draw_picture_picker::click(int n) {
    if (n < 1 || n > picture_number_count || next_slot_ > slot_count()) return click_result::ignored;
    if (next_slot_ <= main_count_) {
        if (n > main_high_) return click_result::refused;
        main_chosen_[static_cast<std::size_t>(n)] = true;
    } else {
        if (n > extra_high_) return click_result::refused;
        // The zones have separate marks, so a number already chosen as a main number can be chosen
        // again as an extra one.
        extra_chosen_[static_cast<std::size_t>(n)] = true;
    }
    looks_[static_cast<std::size_t>(n)] = look::chosen;
    rewrite_slots();
    return click_result::chosen;
}

void draw_picture_picker::hover(int n) {
    if (n < 1 || n > picture_number_count) return;
    look& l = looks_[static_cast<std::size_t>(n)];
    if (l == look::normal) l = look::hover;
}

void draw_picture_picker::leave(int n) {
    if (n < 1 || n > picture_number_count) return;
    look& l = looks_[static_cast<std::size_t>(n)];
    if (l == look::hover) l = look::normal;
}

std::vector<std::string> draw_picture_picker::slot_texts() const {
    std::vector<std::string> out;
    for (int32_t n : slots_) out.push_back(n == 0 ? std::string() : format_ball_number(n));
    return out;
}

std::vector<int32_t> draw_picture_picker::slot_numbers() const { return slots_; }

std::optional<draw_picture_result> draw_picture_picker::add_to(t_s_dm& table, const std::string& issue_text,
                                                               uint8_t mode) const {
    std::string issue = issue_text;
    // For blank text the search gives npos and the whole string is erased; on the then empty
    // string npos + 1 wraps to 0, which is a valid position.
    issue.erase(0, issue.find_first_not_of(" \t"));
    issue.erase(issue.find_last_not_of(" \t") + 1);
    const bool digits = std::all_of(issue.begin(), issue.end(), [](char c) { return c >= '0' && c <= '9'; });
    // Length and digits are tested before stoi, so it gets at most 9999999 and cannot throw.
    if (issue.size() != 7 || !digits || std::stoi(issue) == 0) {
        show_message(draw_texts::issue_not_seven_change);
        return std::nullopt;
    }
    if (!all_slots_filled()) {
        show_message(draw_texts::too_few_slots + std::to_string(slot_count()) + "个");
        return std::nullopt;
    }
    // The labels choose each number once; the check guards the table all the same.
    if (lottery_types.at(cur_lottery_type).lotto_style == 1) {
        if (const int32_t n = repeated_main_number(slots_, main_count_)) {
            show_message(repeated_main_number_text(lottery_types.at(cur_lottery_type).main_label, n));
            return std::nullopt;
        }
    }
    const int32_t value = std::stoi(issue);
    sort_rows_by_issue(table);
    table.set_key();
    table.set_field(0, value);
    const bool found = table.goto_key();
    if (found && mode == 0) {
        show_message(draw_texts::issue_exists);
        return std::nullopt;
    }
    // After a hit the cursor is on the stored row, otherwise append makes a new one; either way
    // the lines below fill the current row.
    if (!found) table.append();
    table.edit();
    table.set_field(0, value);
    for (std::size_t k = 0; k < slots_.size(); ++k) table.set_field(static_cast<int>(k) + 1, slots_[k]);
    sort_rows_by_issue(table);
    // Ends on the last row in issue order, which need not be the draw just stored.
    table.last();
    return draw_picture_result{value, slots_};
}
