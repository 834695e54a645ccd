#pragma once
// Routines that touch the combination window's data: laying out its value picker, clearing its
// group-condition lists, and the change hook windows call after editing the draw tables.
#include <array>
#include <cstdint>

// The fields of the value picker "取值选择" (f_getchoiceextend) that the layout writes. The picker
// copies its design heights into groupbox_height and oper_height when it is created, and applies
// the rest to its widgets when it is shown.
struct tchoice_picker_layout {
    static constexpr int32_t button_count = 100;  // value buttons 0..99; button v stands for value v
    int32_t value_low = 0;
    int32_t value_high = 0;
    int32_t reference_value = 0;  // the caller's mode or reference value, kept for the picker
    std::array<bool, button_count> button_visible{};
    std::array<int32_t, button_count> button_left{};
    std::array<int32_t, button_count> button_top{};
    int32_t groupbox_top = 0;     // GroupBox1
    int32_t groupbox_height = 0;  // design height of GroupBox1 (input)
    int32_t oper_top = 0;         // gb_oper
    int32_t oper_height = 0;      // design height of gb_oper (input)
    int32_t client_height = 0;
};

// The picker's fields; the picker window reads them.
tchoice_picker_layout& choice_picker_layout();

// Prepares the picker for the values low..high: stores low, high and the reference; hides buttons
// 0..99; shows buttons low..high (at most 99), 20 to a row, button v at left 5 + 30 x ((v - low)
// mod 20) and top 5 + 30 x ((v - low) div 20); GroupBox1 goes 40 pixels below the top of the last
// shown button, gb_oper 10 pixels below GroupBox1's bottom, the client height 10 pixels below
// gb_oper's bottom. With no button shown (low above high or above 99) GroupBox1 goes where it would
// stand below a first row.
void layout_choice_buttons(tchoice_picker_layout& picker, uint8_t low, uint8_t high, int32_t reference);
void layout_choice_buttons(uint8_t low, uint8_t high, int32_t reference);

// Number count 0 for every entry of number_group_conds / tail_group_conds, and list count 0. The
// other fields of the entries stay, so a writer sets every field it relies on.
void clear_number_group_conds();
void clear_tail_group_conds();

// Called by windows after they changed work_set or base_set; there is nothing to do.
void notify_data_changed();
