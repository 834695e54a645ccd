/*
 * Keeps number texts and their check marks in two parallel lists, and converts a comma-joined
 * group to a picker request and picked texts back to a group. Both lists must keep the same
 * length, so refilling the items also resets the marks.
 */
#include "shell/number_picker.h"

#include <algorithm>

#include "store/lottery_types.h"
#include "platform/messages.h"

void number_picker_model::fill_numbers(int from, int to, bool two_digit) {
    items_.clear();
    // A range with from above to leaves the list empty.
    for (int v = from; v <= to; ++v) items_.push_back(two_digit ? format_ball_number(v) : std::to_string(v));
    checks_.assign(items_.size(), false);
}

void number_picker_model::start(const number_pick_request& request) {
    fill_numbers(request.from, request.to, request.two_digit);
    for (std::size_t i = 0; i < items_.size(); ++i) {
        // Compared as text, so a requested "7" does not check the item "07", and requested texts
        // outside the range are ignored.
        checks_[i] = std::find(request.checked.begin(), request.checked.end(), items_[i]) != request.checked.end();
    }
}

void number_picker_model::invert() {
    for (std::size_t i = 0; i < checks_.size(); ++i) checks_[i] = !checks_[i];
}

std::optional<std::vector<std::string>> number_picker_model::accept() const {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (checks_[i]) out.push_back(items_[i]);
    }
    if (out.empty()) {
        show_message(number_picker_none_checked);
        return std::nullopt;
    }
    return out;
}

number_pick_request number_group_request(const std::string& group) {
    number_pick_request request{number_picker_caption, main_min, main_max, true, {}};
    for (int v = main_min; v <= main_max; ++v) {
        const std::string text = format_ball_number(v);
        // In the group "03,11" the texts "03" and "11" are found; the comma keeps digits of
        // neighbouring numbers from reading as "31".
        if (group.find(text) != std::string::npos) request.checked.push_back(text);
    }
    return request;
}

std::string join_number_group(const std::vector<std::string>& texts) {
    std::string out;
    for (const std::string& t : texts) {
        if (!out.empty()) out += ',';
        out += t;
    }
    return out;
}
