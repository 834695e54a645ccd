#include "combination/decimal_tenths.h"

#include <charconv>
#include <cstdlib>

#include "platform/errors.h"

namespace {

// Beyond this many tenths a bound admits or refuses every mean the page can compute.
constexpr int64_t tenths_limit = 1'000'000'000'000LL;

int64_t floor_div(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

[[noreturn]] void not_a_number(const std::string& text) { throw conversion_error("“" + text + "”不是有效的浮点数"); }

}  // namespace

int64_t mean_tenths(int64_t sum, int64_t n) {
    // ceil(10 sum / n - 1/2) = ceil((20 sum - n) / 2n): the nearest tenth, a half going down.
    const int64_t num = 20 * sum - n;
    const int64_t den = 2 * n;
    return -floor_div(-num, den);
}

decimal_bound parse_decimal_bound(const std::string& raw) {
    std::size_t b = 0, e = raw.size();
    while (b < e && (raw[b] == ' ' || raw[b] == '\t')) ++b;
    while (e > b && (raw[e - 1] == ' ' || raw[e - 1] == '\t')) --e;
    const std::string text = raw.substr(b, e - b);

    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    std::string digits;  // the significant digits, without the point
    int64_t point = 0;   // how many of them stand before the point
    bool seen_point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digits += c;
            if (!seen_point) ++point;
        } else if (c == '.' && !seen_point) {
            seen_point = true;
        } else {
            break;
        }
    }
    if (digits.empty()) not_a_number(raw);
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool exp_negative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) exp_negative = text[i++] == '-';
        int64_t exponent = 0;
        const std::size_t first = i;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
            exponent = std::min<int64_t>(exponent * 10 + (text[i] - '0'), 100000);
        if (i == first) not_a_number(raw);
        point += exp_negative ? -exponent : exponent;
    }
    if (i != text.size()) not_a_number(raw);

    // The magnitude in tenths: the digits up to one place after the point, and whether more follow.
    int64_t tenths = 0;
    bool rest = false;
    bool huge = false;
    for (std::size_t d = 0; d < digits.size(); ++d) {
        const int64_t place = static_cast<int64_t>(d) - point;  // 0: first digit after the point
        if (place <= 0) {
            if (tenths > tenths_limit)
                huge = true;
            else
                tenths = tenths * 10 + (digits[d] - '0');
        } else if (digits[d] != '0') {
            rest = true;
        }
    }
    // Digits that end before the tenths place still count as whole places.
    for (int64_t missing = point + 1 - static_cast<int64_t>(digits.size()); missing > 0 && !huge; --missing) {
        if (tenths == 0) break;
        if (tenths > tenths_limit)
            huge = true;
        else
            tenths *= 10;
    }
    if (huge || tenths > tenths_limit) tenths = tenths_limit, rest = false;

    decimal_bound out;
    if (negative) {
        out.floor_tenths = -tenths - (rest ? 1 : 0);
        out.ceil_tenths = -tenths;
    } else {
        out.floor_tenths = tenths;
        out.ceil_tenths = tenths + (rest ? 1 : 0);
    }
    out.value = std::strtod(text.c_str(), nullptr);
    return out;
}

std::string shortest_decimal(double v) {
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, r.ptr);
}
