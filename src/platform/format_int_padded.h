#pragma once
// Fixed-width number texts: the last `width` characters of `width` pad characters ("0", or a
// blank when use_blank) followed by the decimal text of n. Wider numbers lose their leading digits.
#include <cstdint>
#include <string>

std::string format_int_padded(int32_t n, int32_t width, bool use_blank);
