#pragma once
// The table a run walks instead of work_set: its rows, then a forecast row of its own.
#include <cstdint>

class t_s_dm;

// Fills table with work_set's rows and appends a clean forecast row (every field 0 but the issue,
// forecast_issue), then puts the cursor on `row`. work_set, its rows and its cursor, stay as they
// are.
void copy_with_forecast_row(t_s_dm& table, int32_t row);
