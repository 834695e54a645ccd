#pragma once
// What the prediction page's result tabs share beside their grid model: work_set holding a series
// of the grid while the analysis window shows it.
#include <vector>

#include "formula/lent_work_set.h"
#include "prediction/magic_kill_analysis.h"
#include "store/analysis_fields.h"
#include "store/draw_tables.h"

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
