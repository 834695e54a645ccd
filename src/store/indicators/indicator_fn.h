#pragma once
// An indicator function: the value of one indicator on the current row of active_work_set().
// Indicator functions are plain global functions `int32_t zb_<code>()`.
#include <cstdint>

using indicator_fn = int32_t (*)();

// Returned by an indicator that has no value on the current row; the compiler refuses it.
constexpr int32_t indicator_no_value = -999999999;
