#pragma once
// The main numbers of the current row of the active working set, as the per-draw indicators read
// them: n[1] .. n[k] (k = work_main_count, stored order). Reading never moves the cursor.
#include <cstdint>

#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "platform/errors.h"

struct main_numbers_view {
    const int32_t* n;  // n[0] is the issue; the main numbers are n[1] .. n[k]
    int32_t k;
};

// Parity of a drawn number; a negative number is neither odd nor even.
inline bool is_odd(int32_t n) { return n % 2 == 1; }
inline bool is_even(int32_t n) { return n % 2 == 0; }

inline main_numbers_view current_main_numbers() {
    const t_s_dm& table = active_work_set();
    int32_t k = work_main_count;
    if (k < 0) k = 0;
    if (k >= tdm_field_count) throw range_error("字段序号超出范围");
    // Row 0 (an empty table) reads as zeros, like get_field.
    return {table.row(table.rec_no()).fields.data(), k};
}
