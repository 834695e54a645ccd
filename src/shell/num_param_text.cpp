/*
 * Converts between backslash-joined text and lists of integers, and narrows a number to a byte.
 * Parsing fills a fixed array and throws on bad text, while joining writes every value of the span
 * it gets, so the caller chooses how many trailing zeros are written.
 */
#include "shell/num_param_text.h"

#include "platform/errors.h"
#include "platform/ini_file.h"

tnum_param parse_num_param(std::string_view text) {
    tnum_param values{};
    if (text.empty()) return values;
    // Kept for the error message, because text loses its front piece on each pass.
    const std::string_view whole = text;
    std::size_t n = 0;
    while (true) {
        const std::size_t end = text.find('\\');
        const std::string_view piece = text.substr(0, end);
        // Tested before the write, so values[n] stays in bounds: 51 numbers pass, the 52nd throws.
        if (n == num_param_max) throw range_error("参数“" + std::string(whole) + "”中的数字超过51个");
        if (!parse_ini_integer(piece, values[n])) throw conversion_error("'" + std::string(piece) + "' 不是有效的整数");
        ++n;
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return values;
}

std::string join_num_param(std::span<const int32_t> values) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += '\\';
        text += std::to_string(values[i]);
    }
    return text;
}

uint8_t num_param_byte(int32_t value, std::string_view field) {
    if (value < 0 || value > 255)
        throw range_error(std::string(field) + " 的值 " + std::to_string(value) + " 超出范围");
    return static_cast<uint8_t>(value);
}
