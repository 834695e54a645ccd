/*
 * Pads first, then keeps the tail: at width 3, 7 gives "007", -5 "0-5".
 */
#include "platform/format_int_padded.h"

std::string format_int_padded(int32_t n, int32_t width, bool use_blank) {
    if (width <= 0) return {};
    const auto w = static_cast<std::size_t>(width);
    std::string text(w, use_blank ? ' ' : '0');
    text += std::to_string(n);
    return text.substr(text.size() - w);
}
