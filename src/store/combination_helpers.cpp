/*
 * Works out pixel positions for a grid of value buttons and the boxes stacked beneath it, and
 * empties the two group-condition lists. The layout writes only into a plain struct, the caller's
 * or one shared instance, and touches no widget. The two box heights must be set beforehand,
 * because the tops below them and the client height are summed from them.
 */
#include "store/combination_helpers.h"

#include <algorithm>

#include "store/condition_records.h"

tchoice_picker_layout& choice_picker_layout() {
    static tchoice_picker_layout value;
    return value;
}

namespace {

constexpr int32_t margin = 5;
constexpr int32_t pitch = 30;
constexpr int32_t per_row = 20;
constexpr int32_t groupbox_gap = 40;
constexpr int32_t gap = 10;

template <typename List>
void clear_group_list(List& list) {
    // Entries never reached hold a number count of 0 already.
    for (int32_t i = 1; i <= list.entries_made(); ++i) list.entry(i).number_count = 0;
    list.count = 0;
}

}  // namespace

void layout_choice_buttons(tchoice_picker_layout& picker, uint8_t low, uint8_t high, int32_t reference) {
    picker.value_low = low;
    picker.value_high = high;
    picker.reference_value = reference;
    picker.button_visible.fill(false);
    // A uint8_t can reach 255, but the button arrays end at index 99.
    const int32_t last = std::min<int32_t>(high, tchoice_picker_layout::button_count - 1);
    int32_t last_top = margin;
    for (int32_t v = low; v <= last; ++v) {
        const auto i = static_cast<std::size_t>(v);
        picker.button_visible[i] = true;
        // With low 1, value 25 has offset 24, so column 4 and row 1: left 125, top 35.
        picker.button_left[i] = margin + pitch * ((v - low) % per_row);
        picker.button_top[i] = margin + pitch * ((v - low) / per_row);
        last_top = picker.button_top[i];
    }
    picker.groupbox_top = last_top + groupbox_gap;
    picker.oper_top = picker.groupbox_top + picker.groupbox_height + gap;
    picker.client_height = picker.oper_top + picker.oper_height + gap;
}

void layout_choice_buttons(uint8_t low, uint8_t high, int32_t reference) {
    layout_choice_buttons(choice_picker_layout(), low, high, reference);
}

void clear_number_group_conds() { clear_group_list(number_group_conds); }

void clear_tail_group_conds() { clear_group_list(tail_group_conds); }

void notify_data_changed() {}
