/*
 * Computes indicator values for a whole table in ascending row order, marking draws it cannot
 * settle for the per-draw door. fill_by_function produces a base series; fill_amplitude and
 * fill_omission derive from such a series and check its settled flags before using a value. An
 * unsettled base row therefore also unsettles the derived rows that depend on it.
 */
#include "store/indicators/indicator_series.h"

#include "store/indicators/occurrence_index.h"
#include <cstdint>

void fill_by_function(indicator_fn f, t_s_dm& table, series_fill& out) {
    for (int32_t r = 1; r <= out.rows(); ++r) {
        table.set_rec_no(r);
        try {
            out.set(r, f());
        } catch (...) {
            out.leave_to_door(r);
        }
    }
}

void fill_amplitude(const series_fill& x, series_fill& out) {
    for (int32_t r = 1; r <= out.rows(); ++r) {
        const bool before_settled = r == 1 || x.settled(r - 1);
        if (!before_settled || !x.settled(r)) {
            out.leave_to_door(r);
            continue;
        }
        // The subtraction is widened to 64 bits so it cannot overflow before the range test; 5
        // followed by 3 gives -2, stored as 2.
        const int64_t d = static_cast<int64_t>(x.at(r)) - (r == 1 ? 0 : x.at(r - 1));
        // The per-draw rule negates a negative difference in 32 bits and raises where that fails.
        if (d > INT32_MAX || d <= INT32_MIN) {
            out.leave_to_door(r);
            continue;
        }
        out.set(r, static_cast<int32_t>(d < 0 ? -d : d));
    }
}

void fill_omission(const series_fill& x, series_fill& out) {
    occurrence_index index;
    index.build(x.rows(), [&](int32_t r, auto add) {
        if (x.settled(r)) add(x.at(r));
    });
    int32_t latest_unsettled = 0;
    for (int32_t r = 1; r <= out.rows(); ++r) {
        if (x.settled(r)) {
            const int32_t latest = index.latest_before(x.at(r), r);
            // A backward walk would reach the unsettled row before the match: with latest 4 and
            // latest_unsettled 6, row 9 goes to the door.
            if (latest_unsettled > latest) {
                out.leave_to_door(r);
            } else {
                out.set(r, omission_since(latest, r));
            }
        } else {
            out.leave_to_door(r);
            latest_unsettled = r;
        }
    }
}

bool main_numbers_within(const t_s_dm& table, int k, int32_t low, int32_t high) {
    for (int32_t r = 1; r <= table.record_count(); ++r) {
        const int32_t* f = table.row(r).fields.data();
        for (int i = 1; i <= k; ++i)
            if (f[i] < low || f[i] > high) return false;
    }
    return true;
}
