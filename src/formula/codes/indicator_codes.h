#pragma once
// Evaluation of an indicator named by its code on the current draw of the working set: the 188
// fixed codes, then the fourteen parameterised families.
#include <cstdint>
#include <span>
#include <string_view>

#include "store/indicators/indicator_fn.h"
#include "store/indicators/indicator_series.h"

// The answer for a code that is neither fixed nor of a family.
constexpr int32_t zb_unknown_code = -999;

// The value of the indicator on the current row of active_work_set(); zb_unknown_code for an
// unknown code (compared exactly and case-sensitively). Errors of the indicator functions and of
// family parameters reach the caller; before the evaluation context is ready, state_error. A fixed
// code allocates nothing.
int32_t get_zb_value(std::string_view code);

// The function behind a fixed code, or nullptr.
indicator_fn find_fixed_indicator(std::string_view code);

struct fixed_indicator {
    std::string_view code;
    indicator_fn fn;
    indicator_series_fn series;  // its pass over a whole table, or nullptr
};

// The fixed code's entry, or nullptr.
const fixed_indicator* find_fixed_entry(std::string_view code);

// The fixed codes, in registry order.
std::span<const fixed_indicator> fixed_indicators();
