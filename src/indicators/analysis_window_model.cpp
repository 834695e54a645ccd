/*
 * Holds the state behind the analysis window and puts it back to defaults when a new series is
 * shown. The reset reads the draws of work_set for the issue choices and value_min and value_max
 * for the value choices, so both must be set before it runs.
 */
#include "indicators/analysis_window_model.h"

#include <algorithm>

#include "store/draw_tables.h"

// All callers share this one string, and writing through the reference changes it for both
// windows.
std::string& zbpxz_zb_code() {
    static std::string value;
    return value;
}

namespace {
// The range-based tabs start on the last this many draws.
constexpr int default_issue_span = 100;
// A range wider than this (a formula of huge values) lists only its first values to choose from.
constexpr int64_t single_value_limit = 10000;
}  // namespace

analysed_series analysis_window_model::series() const { return {work_set, value_column_}; }

analysis_window_model::reset_effects analysis_window_model::reset_for_series() {
    reset_effects effects;
    // The comparisons must come before the defaults are assigned, or no change would ever be
    // reported.
    effects.view_changed = view != signal_view::regular;
    effects.signal_changed = signal != signal_kind::rise_fall;
    view = signal_view::regular;
    signal = signal_kind::rise_fall;

    txd_column_flags.fill(0);
    selected_number = -1;
    zone_count_text = "2";
    divisor_text = "3";

    const int32_t n = work_set.record_count();
    issues.issues.clear();
    issues.issues.reserve(static_cast<std::size_t>(n));
    for (int32_t r = 1; r <= n; ++r) issues.issues.push_back(std::to_string(work_set.row(r).fields[0]));
    // With 250 draws the default range is index 150 to 249, which is 100 draws; with 40 it starts
    // at 0. Without draws both ends are -1.
    issues.from = n == 0 ? -1 : std::max(0, n - default_issue_span);
    issues.to = n - 1;

    single_values.clear();
    // Computed in 64 bits because value_min plus the limit may exceed int32_t. A value_min of 5
    // ends the list at 10004 at the latest.
    const int64_t last = std::min<int64_t>(value_max, int64_t{value_min} + single_value_limit - 1);
    for (int64_t v = value_min; v <= last; ++v) single_values.push_back(std::to_string(v));
    if (!single_values.empty()) single_value_text = single_values.front();
    return effects;
}

void analysis_window_model::page_changed(analysis_page page) {
    shown_page_ = page;
    status_text = series_code + "的" + std::string(analysis_pages[static_cast<std::size_t>(page)].caption);
}
