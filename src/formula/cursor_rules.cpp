#include "formula/cursor_rules.h"

#include <limits>

#include "store/draw_tables.h"

int32_t current_row() { return active_work_set().rec_no(); }

void restore_row(int32_t row) { active_work_set().set_rec_no(row); }

void move_back(int32_t n) {
    t_s_dm& table = active_work_set();
    // Without a current row (an empty table) there is nothing to move from; the cursor stays on
    // "no row", which reads as zeros.
    if (table.rec_no() < 1) return;
    // The lowest n cannot be negated; any shift that far clamps to the last row all the same.
    table.move_by(n == std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::max() : -n);
}

bool step_back() {
    t_s_dm& table = active_work_set();
    table.prior();
    return !table.bof();
}
