#pragma once
// Floating-point steps that raise where the engines expect an error: C++ does not trap on an
// invalid operation, so the checks are explicit.
#include <cmath>
#include <cstdint>

#include "platform/errors.h"

// Text of the invalid-operation error (NaN, a value beyond the integer range).
inline constexpr const char* float_invalid_text = "浮点运算无效";

// Whether x lies where a truncation to 64 bits is defined: -2^63 <= trunc(x) < 2^63 (NaN is not).
inline bool fits_int64(double x) { return x >= -9223372036854775808.0 && x < 9223372036854775808.0; }

// x truncated toward zero; float_error for NaN or beyond the 64-bit range.
inline int64_t checked_trunc64(double x) {
    if (!fits_int64(x)) throw float_error(float_invalid_text);
    return static_cast<int64_t>(x);
}

// x rounded to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4), whatever the
// rounding mode of the thread; float_error for NaN or beyond the 64-bit range.
inline int64_t checked_round_half_even64(double x) {
    if (!std::isfinite(x)) throw float_error(float_invalid_text);
    const double low = std::floor(x);
    const double diff = x - low;  // exact: below 2^52 x has a fraction, above it x is whole
    double r = low;
    if (diff > 0.5 || (diff == 0.5 && std::fmod(low, 2.0) != 0.0)) r = low + 1.0;
    if (!fits_int64(r)) throw float_error(float_invalid_text);
    return static_cast<int64_t>(r);
}
