#pragma once
// A draw table for the analysis window's tests: issues first_issue, first_issue + 1, .. and the
// series in the dialog's value field; the cursor on the newest row.
#include <cstdint>
#include <vector>

#include "store/analysis_fields.h"
#include "indicators/series_statistics.h"

inline analysed_series fill_analysed(t_s_dm& table, const std::vector<int32_t>& values, int32_t first_issue = 1) {
    table.clear(false);
    for (std::size_t i = 0; i < values.size(); ++i) {
        table.append();
        table.set_field(0, first_issue + static_cast<int32_t>(i));
        table.set_field(analysis_value_field, values[i]);
    }
    table.post();
    table.set_rec_no(table.record_count());
    return {table, analysis_value_field};
}
