#pragma once
// The engines' rounding of a quotient: truncate(a / b + 0.5), the division in floating point.
// Halves round up for positive quotients and toward zero for negative ones (-2.5 gives -2).
#include <cmath>
#include <cstdint>

#include "platform/errors.h"

// float_error when b is 0 (0/0 and x/0 alike), range_error when the result leaves 32 bits.
inline int32_t rounded_quotient(int32_t a, int32_t b) {
    if (b == 0) throw float_error(a == 0 ? "浮点运算无效（零除以零）" : "浮点除数为零");
    // Doubles hold 32-bit operands exactly, and the gap between a quotient and a half is at
    // least 1/(2|b|), far above the rounding error, so the result is that of exact arithmetic.
    const double q = std::trunc(static_cast<double>(a) / static_cast<double>(b) + 0.5);
    if (q < -2147483648.0 || q > 2147483647.0) throw range_error("数值超出范围");
    return static_cast<int32_t>(q);
}
