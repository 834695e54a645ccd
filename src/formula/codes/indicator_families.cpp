// Family dispatch and parameter parsing.
#include "formula/codes/indicator_families.h"

#include <cstdint>
#include <exception>
#include <limits>
#include <string>

#include "platform/checked_int.h"
#include "platform/errors.h"

namespace {

// A decimal integer: an optional sign and at least one digit, nothing else.
int32_t parse_integer(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const bool has_digits = i < text.size();
    int64_t v = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9' || v > 2147483648LL) break;
        v = v * 10 + (c - '0');
    }
    if (negative) v = -v;
    if (!has_digits || i != text.size() || v < std::numeric_limits<int32_t>::min() ||
        v > std::numeric_limits<int32_t>::max())
        throw conversion_error("\"" + std::string(text) + "\"不是有效的整数");
    return static_cast<int32_t>(v);
}

uint8_t parse_byte(std::string_view text) { return checked_byte(parse_integer(text)); }

// Text before the first separator; rest keeps what follows it. Without the separator the field
// and everything after it are empty, so the next numeric parameter fails to convert.
std::string_view take_until(std::string_view& rest, char separator) {
    const std::size_t at = rest.find(separator);
    if (at == std::string_view::npos) {
        rest = {};
        return {};
    }
    const std::string_view field = rest.substr(0, at);
    rest.remove_prefix(at + 1);
    return field;
}

struct three_parameters {
    std::string_view first, second, third;
};

three_parameters split_three(std::string_view rest) {
    three_parameters p;
    p.first = take_until(rest, '_');
    p.second = take_until(rest, '_');
    p.third = rest;
    return p;
}

// Parameters are converted left to right, so the first bad one decides the error.
struct ylz_parameters {
    uint8_t mode, low, high;
};

ylz_parameters parse_ylz(std::string_view rest) {
    const three_parameters p = split_three(rest);
    const uint8_t mode = parse_byte(p.first);
    const uint8_t low = parse_byte(p.second);
    return {mode, low, parse_byte(p.third)};
}

int32_t run_ylz(std::string_view rest) {
    const ylz_parameters p = parse_ylz(rest);
    return zb_c_ylz(p.mode, p.low, p.high);
}

bool series_ylz(std::string_view rest, t_s_dm& table, series_fill& out) {
    const ylz_parameters p = parse_ylz(rest);
    return c_ylz_series(p.mode, p.low, p.high, table, out);
}

struct gqch_parameters {
    uint8_t mode;
    int32_t first_skip, last_skip;
};

gqch_parameters parse_gqch(std::string_view rest) {
    const three_parameters p = split_three(rest);
    const uint8_t mode = parse_byte(p.first);
    const int32_t first_skip = parse_integer(p.second);
    return {mode, first_skip, parse_integer(p.third)};
}

int32_t run_gqch(std::string_view rest) {
    const gqch_parameters p = parse_gqch(rest);
    return zb_c_gqch(p.mode, p.first_skip, p.last_skip);
}

bool series_gqch(std::string_view rest, t_s_dm& table, series_fill& out) {
    const gqch_parameters p = parse_gqch(rest);
    return c_gqch_series(p.mode, p.first_skip, p.last_skip, table, out);
}

int32_t run_twyc(std::string_view rest) {
    const three_parameters p = split_three(rest);
    const uint8_t mode = parse_byte(p.first);
    const uint8_t kind = parse_byte(p.second);
    return zb_c_twyc(mode, kind, parse_integer(p.third));
}

int32_t run_fq(std::string_view rest) {
    const three_parameters p = split_three(rest);
    const uint8_t mode = parse_byte(p.first);
    const uint8_t zones = parse_byte(p.second);
    return zb_c_fq(mode, zones, parse_byte(p.third));
}

int32_t run_ys(std::string_view rest) {
    const three_parameters p = split_three(rest);
    const uint8_t mode = parse_byte(p.first);
    const uint8_t divisor = parse_byte(p.second);
    return zb_c_ys(mode, divisor, parse_byte(p.third));
}

struct lwr_parameters {
    int32_t draws, low, high;
};

lwr_parameters parse_lwr(std::string_view rest) {
    const three_parameters p = split_three(rest);
    const int32_t draws = parse_integer(p.first);
    const int32_t low = parse_integer(p.second);
    return {draws, low, parse_integer(p.third)};
}

int32_t run_lwr(std::string_view rest) {
    const lwr_parameters p = parse_lwr(rest);
    return zb_c_lwr(p.draws, p.low, p.high);
}

bool series_lwr(std::string_view rest, t_s_dm& table, series_fill& out) {
    const lwr_parameters p = parse_lwr(rest);
    return c_lwr_series(p.draws, p.low, p.high, table, out);
}

int32_t run_same(std::string_view rest) {
    const three_parameters p = split_three(rest);
    const uint8_t ignored = parse_byte(p.first);
    const int32_t draws = parse_integer(p.second);
    return zb_c_same(ignored, draws, parse_byte(p.third));
}

int32_t run_2zbzh(std::string_view rest) {
    const std::string_view f1 = take_until(rest, '|');
    const std::string_view f2 = take_until(rest, ':');
    return zb_c_2zbzh(f1, f2, parse_byte(rest));
}

int32_t run_3zbzh(std::string_view rest) {
    std::array<std::string_view, 3> f;
    f[0] = take_until(rest, '|');
    f[1] = take_until(rest, '|');
    f[2] = take_until(rest, ':');
    return zb_c_3zbzh(f, parse_byte(rest));
}

int32_t run_zhfx(std::string_view rest) {
    std::array<std::string_view, zhfx_max_formulas> f;
    std::size_t n = 0;
    auto add = [&](std::string_view formula) {
        if (n == f.size()) throw range_error("公式个数超过20个");
        f[n++] = formula;
    };
    while (rest.find('|') != std::string_view::npos) add(take_until(rest, '|'));
    add(take_until(rest, ':'));
    return zb_c_zhfx(std::span<const std::string_view>(f.data(), n), parse_byte(rest));
}

using family_runner = int32_t (*)(std::string_view rest);
using family_series = bool (*)(std::string_view rest, t_s_dm& table, series_fill& out);

struct family {
    std::string_view prefix;
    family_runner run;
    family_series series = nullptr;
};

// The order decides which family takes a code that contains several prefixes.
constexpr std::array<family, 14> families{{
    {"c_cz", [](std::string_view r) { return zb_c_cz(parse_byte(r)); }},
    {"c_hz", [](std::string_view r) { return zb_c_hz(parse_byte(r)); }},
    {"c_xw_cz", [](std::string_view r) { return zb_c_xw_cz(parse_byte(r)); }},
    {"c_xw_hz", [](std::string_view r) { return zb_c_xw_hz(parse_byte(r)); }},
    {"c_ylz", run_ylz, series_ylz},
    {"c_gqch", run_gqch, series_gqch},
    {"c_twyc", run_twyc},
    {"c_fq", run_fq},
    {"c_ys", run_ys},
    {"c_lwr", run_lwr, series_lwr},
    {"c_same", run_same},
    {"c_2zbzh", run_2zbzh},
    {"c_3zbzh", run_3zbzh},
    {"c_zhfx", run_zhfx},
}};

}  // namespace

namespace {

// The first family whose prefix occurs in the code, with the parameter text: what follows the
// prefix and one separator, whatever that character is.
const family* family_of(std::string_view code, std::string_view& rest) {
    for (const family& f : families) {
        const std::size_t at = code.find(f.prefix);
        if (at == std::string_view::npos) continue;
        const std::size_t start = at + f.prefix.size() + 1;
        rest = start < code.size() ? code.substr(start) : std::string_view{};
        return &f;
    }
    return nullptr;
}

}  // namespace

bool evaluate_indicator_family(std::string_view code, int32_t& value) {
    std::string_view rest;
    const family* f = family_of(code, rest);
    if (f == nullptr) return false;
    value = f->run(rest);
    return true;
}

bool indicator_family_series(std::string_view code, t_s_dm& table, series_fill& out) {
    std::string_view rest;
    const family* f = family_of(code, rest);
    if (f == nullptr || f->series == nullptr) return false;
    try {
        return f->series(rest, table, out);
    } catch (const std::exception&) {
        return false;  // parameters that do not convert: every draw raises in the door
    }
}
