/*
 * Holds the one shared instance of each dialog slot, so that the subsystem providing a dialog and
 * the code opening it meet at the same object. An accessor builds its slot on the first call and
 * returns that same slot afterwards, so an install function may call it at any time, even during
 * static initialisation. Until provide() has been called, run() opens nothing.
 */
#include "shell/dialog_slots.h"

formula_input_slot& formula_input_dialog() {
    static formula_input_slot slot("f_fzsr", "indicators");
    return slot;
}

series_analysis_slot& series_analysis_window() {
    static series_analysis_slot slot("f_zbpxz", "indicators");
    return slot;
}

value_choice_slot& value_choice_dialog() {
    static value_choice_slot slot("f_getchoiceextend_plus", "combination");
    return slot;
}

wait_box_slot& wait_box_window() {
    static wait_box_slot slot("f_formwait", "shell");
    return slot;
}

interval_view_slot& interval_view_window() {
    static interval_view_slot slot("f_jgcl", "charts");
    return slot;
}

transform_slot& transform_window() {
    static transform_slot slot("f_bh", "charts");
    return slot;
}

recommendation_slot& recommendation_window() {
    static recommendation_slot slot("f_zntj", "prediction");
    return slot;
}

condition_search_slot& condition_search_window() {
    static condition_search_slot slot("f_searchcond", "prediction");
    return slot;
}

condition_group_slot& condition_group_dialog() {
    static condition_group_slot slot("f_tjfz", "combination");
    return slot;
}

condition_export_slot& condition_export_window() {
    static condition_export_slot slot("f_zh", "combination");
    return slot;
}

chart_options_slot& chart_options_dialog() {
    // With no provider run() returns bool(), false, just as when the user does not accept;
    // available() tells the two apart.
    static chart_options_slot slot("f_chart_set", "trend");
    return slot;
}

trend_tab_slot& trend_tab_window() {
    static trend_tab_slot slot("f_fxd", "trend");
    return slot;
}

// Kept by hand: a slot left out here still works but escapes the check for unprovided dialogs. The
// pointers refer to function statics, so the caller must not delete them.
std::vector<const dialog_slot_base*> dialog_slots() {
    return {&formula_input_dialog(),   &series_analysis_window(),  &value_choice_dialog(),   &wait_box_window(),
            &interval_view_window(),   &transform_window(),        &recommendation_window(), &condition_search_window(),
            &condition_group_dialog(), &condition_export_window(), &chart_options_dialog(),  &trend_tab_window()};
}
