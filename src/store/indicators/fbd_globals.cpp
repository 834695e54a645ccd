/*
 * Holds the chart value and row selection that formulas read; each setter first requires the type
 * state to be unfrozen, so a refused call leaves these globals unchanged.
 */
#include "store/indicators/fbd_globals.h"

#include "store/evaluation_state.h"
#include "platform/errors.h"

int32_t fbd_cur_value = 0;
uint8_t fbd_sel_active = 0;
int32_t fbd_sel_from = 0;
int32_t fbd_sel_to = 0;
std::array<uint8_t, fbd_sel_max + 1> fbd_sel_flags{};

void set_fbd_value(int32_t value) {
    require_type_state_unfrozen();
    fbd_cur_value = value;
}

void set_fbd_selection(int32_t from, int32_t to, const std::vector<int32_t>& selected) {
    require_type_state_unfrozen();
    if (from < 0 || to > fbd_sel_max || from > to) throw range_error("选定的行超出范围");
    // Only from..to is cleared, so flags outside it can remain from an earlier selection; readers
    // must stay within fbd_sel_from..fbd_sel_to.
    for (int32_t p = from; p <= to; ++p) fbd_sel_flags[static_cast<std::size_t>(p)] = 0;
    for (const int32_t p : selected)
        if (p >= from && p <= to) fbd_sel_flags[static_cast<std::size_t>(p)] = 1;
    fbd_sel_from = from;
    fbd_sel_to = to;
    fbd_sel_active = 1;
}

void end_fbd_selection() {
    require_type_state_unfrozen();
    fbd_sel_active = 0;
}
