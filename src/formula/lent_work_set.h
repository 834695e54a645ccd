#pragma once
// The working set lent to a window that shows rows of its own there (the analysis window reads its
// series from work_set): emptied when the loan starts, filled by the caller, and rebuilt from the
// stored history with the evaluation context when the loan ends, on every way out, also when the
// window raises.
#include <cstdint>
#include <vector>

class lent_work_set {
public:
    lent_work_set();
    // A rebuild that fails is shown as a message (a destructor may not raise).
    ~lent_work_set();
    lent_work_set(const lent_work_set&) = delete;
    lent_work_set& operator=(const lent_work_set&) = delete;

    // Appends a row: field 0 the issue, fields 1.. the values, as many as lie below `field_limit`.
    // The cursor stays on the new row, so the caller may set further fields.
    void append(int32_t issue, const std::vector<int32_t>& values, int32_t field_limit);
    // The rows are complete: they are posted and the cursor goes to the last one.
    void finish();
};
