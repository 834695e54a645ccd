#include "formula/cursor_rules.h"

#include "core/store/draw_tables.h"
#include "platform/checked_int.h"

int32_t current_row() { return active_work_set().rec_no(); }

void restore_row(int32_t row) { active_work_set().set_rec_no(row); }

void move_back(int32_t n) {
    t_s_dm& table = active_work_set();
    const int32_t shift = checked_neg(n);
    // An empty table has no row to clamp to; the cursor stays on "no row", which reads as zeros.
    if (table.is_empty()) return;
    table.move_by(shift);
}

bool step_back() {
    t_s_dm& table = active_work_set();
    table.prior();
    return !table.bof();
}
