#pragma once
// Backward walks of function nodes over the draws of active_work_set(): examine the draw under the
// cursor, step to the prior draw, and go on while the begin flag is clear.
//  - A walk from the previous draw steps once before its first look, so on the first draw of the
//    table it examines nothing.
//  - A walk from the current draw looks first; when the caller left the begin flag set (it reached
//    the first draw by a backward move) it examines nothing either.
// The walk ends after `limit` examined draws (none for a limit below 1) or when examine() returns
// false, and the cursor goes back to the starting row (which clears the begin and end flags). An
// error raised inside leaves the cursor where it was raised, as the cursor rules say.
#include <cstdint>
#include <limits>

#include "store/draw_tables.h"

enum class walk_start { current_draw, previous_draw };

inline constexpr int32_t whole_history = std::numeric_limits<int32_t>::max();

template <class Examine>
void walk_back(walk_start start, int32_t limit, Examine&& examine) {
    t_s_dm& table = active_work_set();
    const int32_t row = table.rec_no();
    if (start == walk_start::previous_draw) table.prior();
    for (int32_t seen = 0; seen < limit && !table.bof(); ++seen) {
        if (!examine()) break;
        table.prior();
    }
    table.set_rec_no(row);
}
