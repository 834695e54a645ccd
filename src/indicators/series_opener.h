#pragma once
// The part of opening the analysis window that needs no widget: the series written into the
// window's value column of every work_set row, the range, the caption and the names set, and the
// cursor of work_set moved to where the window starts. The window then runs reset_for_series,
// shows itself and puts the cursor back (indicators/ui/analysis_opener.h).
#include "indicators/analysis_window_model.h"
#include "shell/dialog_requests.h"

// The message of a formula that does not compile.
inline constexpr const char* formula_error_text = "公式有误";
// What an opening raises (range_error) while a play way puts drawn numbers where the series goes.
inline constexpr const char* analysis_fields_taken_text = "当前玩法的号码超过9个，不能进行指标剖析";

// Fills the window from the request. A series of values gives the value of each row in turn
// (values beyond the last row are left out, rows beyond the last value get 0); otherwise the
// request's code or formula is evaluated on every row, and a text that does not compile shows
// "公式有误" and changes nothing (false). Without a range in the request the range is the smallest
// .. largest value, widened to work_main_count values when they are equal. The dialog's cursor
// stands 36 draws back from the newest (or on the first), the embedded window's on the newest.
// Errors of an evaluation travel to the caller; the cursor is then where it was.
bool prepare_series(analysis_window_model& window, const series_analysis_request& request);
