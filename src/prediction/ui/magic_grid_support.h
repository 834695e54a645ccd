#pragma once
// What the prediction page's result tabs share beside their grid model: work_set holding a series
// of the grid while the analysis window shows it.
#include <algorithm>
#include <string>
#include <vector>

#include "formula/lent_work_set.h"
#include "prediction/magic_kill_analysis.h"
#include "shell/dialog_requests.h"
#include "store/analysis_fields.h"
#include "store/draw_tables.h"
#include "store/lottery_types.h"

// work_set holds the series rows while the analysis window shows them, the errors in the analysis
// field; rebuilt on every way out.
class magic_series_in_work_set {
public:
    explicit magic_series_in_work_set(const std::vector<magic_kill_history_row>& rows) {
        for (const magic_kill_history_row& r : rows) {
            loan_.append(r.issue, r.numbers, analysis_value_field);
            work_set.set_field(analysis_value_field, r.errors);
        }
        loan_.finish();
    }

private:
    lent_work_set loan_;
};

// The analysis window shows the errors of the rows (not empty) under the caption; the scale spans
// the errors, or a main count of values when they are all the same.
inline void ask_magic_series(const std::vector<magic_kill_history_row>& rows, const std::string& caption) {
    std::vector<int32_t> values;
    for (const magic_kill_history_row& r : rows) values.push_back(r.errors);
    int32_t low = *std::min_element(values.begin(), values.end());
    int32_t high = *std::max_element(values.begin(), values.end());
    if (low == high) high = low + work_main_count - 1;
    series_analysis_request request{
        .values = values, .caption = caption, .formula_text = std::string(), .range = series_range{low, high}};
    const magic_series_in_work_set in_work_set(rows);
    ask(request);
}
