#pragma once
// The forecast row "预测区" of the vertical trend chart and the selection-zone condition: the
// entry mask and parser of the forecast dialog, the row written into the working set, and the
// custom-indicator condition built from the values typed in the floating selection-zone window.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/condition_records.h"

// The forecast dialog holds at most this many numbers; later fields of the row stay 0.
constexpr int32_t forecast_number_limit = 9;

// Input mask of the forecast numbers: two digit places a number (lotto numbers run past 9), the
// main numbers joined by "-", then ":" and the extra numbers; digits may be left out.
std::string forecast_input_mask(int32_t main_count, int32_t extra_count);

// The numbers typed: pieces end at "-" and ":", each trimmed and read as an integer; pieces after
// the ninth are dropped. An empty piece raises orvanta_error "所有号码格不能为空或字符"; a piece
// that is no integer raises conversion_error.
std::vector<int32_t> parse_forecast_numbers(const std::string& text);

// Writes the numbers into the forecast row of the working set (issue forecast_issue), making it
// when there is none: fields 1..main+extra in order, those without a number 0. Not posted; the
// cursor stays.
void set_forecast_numbers(const std::vector<int32_t>& numbers);

// ---- The selection-zone condition ("转过滤" of the floating window) ----

inline constexpr const char* no_values_typed = "你尚未为当前指标取值或取值栏为空!";

// The integers in the typed text: digits, "-" and "." make up a number, anything else ends it.
// A number that is no integer raises conversion_error.
std::vector<int32_t> typed_values(const std::string& text);

struct selection_condition {
    tselfzbnode entry;
    std::string line;
    bool main_zone = true;  // else the second zone's list
};
// The condition of the formula over the typed values: every value from the formula's lowest to
// its highest over the working set that was typed (or, with `exclude`, was not). Values outside
// 0..2000 are ignored. A formula that does not compile raises orvanta_error
// "无权限使用该指标，或指标有误"; no typed value raises orvanta_error with no_values_typed.
selection_condition build_selection_condition(const std::string& formula, const std::string& caption,
                                              const std::string& typed, bool exclude, bool tolerance);
