#pragma once
// The two buttons of the signal chart that take the series out of the analysis window: "过滤设置"
// turns the view now shown into a value-set condition of the combination window, "指标代码" shows
// the view's formula in the code dialog, from which the user copies it or saves it as an own
// indicator. Both build on the formula of the series (zbpxz_zb_code()) and its display name.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "indicators/analysis_window_model.h"
#include "indicators/indicator_dialogs.h"

inline constexpr const char* not_exportable_text = "该指标不能转至过滤";
inline constexpr const char* empty_range_text = "取值范围不能为空";
inline constexpr const char* inverted_range_text = "取值最小值不能大于最大值";
inline constexpr const char* too_many_values_text = "取值超过2001个";

// The formula of the view over the formula f: f, "zf(f)", "ylz(f)", "zf(ylz(f))", "(f)%10",
// "(f)%" N.
std::string view_formula(std::string_view formula, signal_view view, int32_t divisor);
// The caption of the view over the name c: c, c "振幅", c "遗漏", c "遗漏振幅", c "尾数",
// c "除" N "余数".
std::string view_caption(std::string_view caption, signal_view view, int32_t divisor);

// The values low..high, ascending, that the ticked filters keep: above the last view value or not,
// odd or even, prime (1 counts) or not.
std::vector<int32_t> filtered_values(int32_t low, int32_t high, const analysis_filter_settings& filters,
                                     int32_t last_view_value);

// Where a formula's condition goes: the custom list of the main zone, or, for a formula that reads
// the extra numbers ("f_num"), the blue-number list with one extra number and the second-zone list
// with more. Without extra numbers the custom list.
indicator_condition_list export_list_of(std::string_view formula, int extra_count);
// "可在vava的自定义指标列表框中查看。" and the like.
std::string export_place_text(indicator_condition_list list);

// "过滤设置": the view formula compiled and its range over work_set put into the options dialog; on
// OK the filtered values of the range go, as a condition with the view's formula and caption, to
// the end of the list the formula belongs to, and the user is told where. Every refusal shows its
// message and changes no list. The "升降" filter compares with the newest view value the chart
// shows (view_values, oldest first); the cursor of work_set ends on the newest draw.
void b_ftc_filterClick(const analysis_window_model& window, signal_view view, int32_t divisor,
                       const std::vector<int32_t>& view_values);

// "指标代码": the view's formula and caption in the code dialog; "保存指标" appends them to the own
// set chosen there and tells the pages. The dialog keeps the set chosen between openings. Own sets
// whose edits would not be kept refuse the save (store_edit_guard.h).
void b_zbcodeClick(const analysis_window_model& window, signal_view view, int32_t divisor);
