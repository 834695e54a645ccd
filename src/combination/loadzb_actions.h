#pragma once
// What the clicks on the 常用指标 panel's name, "取" and "取值显示" cells prepare: the indicator's
// value range over the draws, the quick pick's request, and the indicator analysis of a row.
#include <optional>
#include <string>

#include "combination/quick_pick.h"
#include "combination/zh_panel_records.h"
#include "shell/dialog_requests.h"

inline constexpr const char* loadzb_formula_error_text = "无权限使用该指标，或指标有误";

// Smallest and largest value of the formula over every draw of work_set, compiled with the newest
// draw current (where the cursor is left). "无权限使用该指标，或指标有误" and nothing when it does
// not compile.
std::optional<series_range> loadzb_indicator_range(const std::string& formula);

// The range the value picker opens with: the indicator's, or 0..2000 when the row's first value
// lies below it or its last value above it.
series_range loadzb_pick_range(const tloadzbinfo_data& row, series_range indicator);

// The quick pick of a row: its name as caption, its values as text and as from .. to (the
// indicator's range when it has none).
quick_pick_request loadzb_quick_pick_request(const tloadzbinfo_data& row, series_range indicator);

// The indicator analysis of a row: its formula and name go into the indicator management page,
// whose "开始剖析" runs ("无权限使用该指标，或指标有误" when the formula does not compile); offered
// while that page is there.
bool loadzb_analysis_available();
void loadzb_analyse(const tloadzbinfo_data& row);

// The values of a row through the value picker "取值选择" (its tolerance box hidden), offered while
// the picker is there: the indicator's range (or 0..2000, loadzb_pick_range) with the row's values
// ticked. On OK the row takes the ticked values, ascending (true).
bool loadzb_picker_available();
bool loadzb_pick_values(tloadzbinfo_data& row);
