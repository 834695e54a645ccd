/*
 * Rows count from 1, which leaves 0 free to mean no match; the halving search may land on any of
 * several equal issues, while the scan returns the topmost.
 */
#include "store/issue_row.h"

#include "store/t_s_dm.h"

int32_t row_of_issue(const t_s_dm& draws, int64_t issue) {
    int32_t lo = 1;
    int32_t hi = draws.record_count();
    while (lo <= hi) {
        const int32_t mid = lo + (hi - lo) / 2;
        const int32_t at = draws.row(mid).fields[0];
        if (at == issue) return mid;
        if (at < issue)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return 0;
}

int32_t first_row_of_issue(const t_s_dm& table, int32_t issue) {
    for (int32_t r = 1; r <= table.record_count(); ++r)
        if (table.row(r).fields[0] == issue) return r;
    return 0;
}
