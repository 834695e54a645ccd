#pragma once
// 32-bit integer arithmetic that raises instead of wrapping, with division and modulo truncating
// toward zero, as the engines expect.
#include <cstdint>
#include <limits>

#include "platform/errors.h"

inline int32_t checked_add(int32_t a, int32_t b) {
    int32_t r;
    if (__builtin_add_overflow(a, b, &r)) throw overflow_error("整数溢出");
    return r;
}

inline int32_t checked_sub(int32_t a, int32_t b) {
    int32_t r;
    if (__builtin_sub_overflow(a, b, &r)) throw overflow_error("整数溢出");
    return r;
}

inline int32_t checked_mul(int32_t a, int32_t b) {
    int32_t r;
    if (__builtin_mul_overflow(a, b, &r)) throw overflow_error("整数溢出");
    return r;
}

inline int32_t checked_div(int32_t a, int32_t b) {
    if (b == 0) throw division_error("除数为零");
    if (a == std::numeric_limits<int32_t>::min() && b == -1) throw overflow_error("整数溢出");
    return a / b;
}

inline int32_t checked_mod(int32_t a, int32_t b) {
    if (b == 0) throw division_error("除数为零");
    if (b == -1) return 0;
    return a % b;
}

inline int32_t checked_neg(int32_t a) { return checked_sub(0, a); }
inline int32_t checked_abs(int32_t a) { return a < 0 ? checked_neg(a) : a; }
// The distance |a - b|, with the overflow error where it does not fit.
inline int32_t checked_gap(int32_t a, int32_t b) { return checked_abs(checked_sub(a, b)); }

// Narrows a 64-bit value to 32 bits, raising when it does not fit.
inline int32_t checked_narrow(int64_t v) {
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        throw overflow_error("整数溢出");
    return static_cast<int32_t>(v);
}

// A value stored into a byte-sized field: 0..255 or a range error.
inline uint8_t checked_byte(int64_t v) {
    if (v < 0 || v > 255) throw range_error("数值超出范围");
    return static_cast<uint8_t>(v);
}
