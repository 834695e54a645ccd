#pragma once
// The walk shared by the range statistics: records from..to of the working set, forward.
#include <algorithm>
#include <cstdint>

#include "store/draw_tables.h"
#include "stats/stats_ranges.h"

// value(v) evaluates the current record into v, or answers false to end the walk there without
// counting the record. A from before record 1 starts at record 1 (the table would ignore the move
// and start wherever the cursor stood); a from beyond the table gives an empty stretch. The cursor
// returns to its row.
template <class Value>
void range_walk(int32_t from, int32_t to, int32_t& min, int32_t& max, Value value) {
    max = range_start_max;
    min = range_start_min;
    t_s_dm& t = active_work_set();
    const int32_t row = t.rec_no();
    const int32_t start = std::max(from, int32_t{1});
    if (start > t.record_count()) return;
    t.set_rec_no(start);
    while (t.rec_no() <= to && !t.eof()) {
        int32_t v = 0;
        if (!value(v)) break;
        if (v > max) max = v;
        if (v < min) min = v;
        t.next();
    }
    t.set_rec_no(row);
}
