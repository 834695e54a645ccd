#pragma once
// A series of rows of its own in the working set while the analysis window looks at it: the
// working set is emptied and refilled with the rows, and rebuilt from the stored history when the
// object goes, on every way out (also when the window raises).
#include <vector>

#include "charts/association_grid.h"

class series_rows_in_work_set {
public:
    // work_set := one row per draw (issue, then its numbers).
    explicit series_rows_in_work_set(const std::vector<association_draw>& draws);
    // rebuild_work_set_and_context(); an error of the rebuild is shown as a message.
    ~series_rows_in_work_set();
    series_rows_in_work_set(const series_rows_in_work_set&) = delete;
    series_rows_in_work_set& operator=(const series_rows_in_work_set&) = delete;
};
