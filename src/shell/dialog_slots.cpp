#include "shell/dialog_slots.h"

formula_input_slot& formula_input_dialog() {
    static formula_input_slot slot("f_fzsr", "indicators");
    return slot;
}

series_analysis_slot& series_analysis_window() {
    static series_analysis_slot slot("f_zbpxz", "indicators");
    return slot;
}

wait_box_slot& wait_box_window() {
    static wait_box_slot slot("f_formwait", "shell");
    return slot;
}

std::vector<const dialog_slot_base*> dialog_slots() {
    return {&formula_input_dialog(), &series_analysis_window(), &wait_box_window()};
}
