#pragma once
// Finding a draw by its issue: the key search over a table whose rows are in issue order.
#include <cstdint>

class t_s_dm;

// The row of the draw with that issue (field 0), 0 when no row has it. The issue is wide, so that
// a typed number beyond 32 bits finds nothing rather than a row of its lower bits.
int32_t row_of_issue(const t_s_dm& draws, int64_t issue);
// The first row with that issue, by a scan of every row (the key search assumes issue order).
int32_t first_row_of_issue(const t_s_dm& table, int32_t issue);
