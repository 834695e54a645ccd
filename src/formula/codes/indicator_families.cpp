// Family dispatch and parameter parsing.
#include "formula/codes/indicator_families.h"

#include <cstdint>
#include <exception>
#include <limits>
#include <string>
#include <tuple>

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

// A parameter as the family functions take it.
template <class T>
T parameter(std::string_view text);
template <>
uint8_t parameter<uint8_t>(std::string_view text) {
    return parse_byte(text);
}
template <>
int32_t parameter<int32_t>(std::string_view text) {
    return parse_integer(text);
}

// The three parameters of a family whose value function is f, in the types f takes. They are
// converted left to right (a braced list keeps that order), so the first bad one decides the error.
template <class A, class B, class C>
std::tuple<A, B, C> three_of(int32_t (*)(A, B, C), std::string_view rest) {
    const three_parameters p = split_three(rest);
    return std::tuple<A, B, C>{parameter<A>(p.first), parameter<B>(p.second), parameter<C>(p.third)};
}

// A family of three parameters: its value, and its series where it has one.
template <auto Value>
int32_t run_three(std::string_view rest) {
    return std::apply(Value, three_of(Value, rest));
}

template <auto Value, auto Series>
bool series_three(std::string_view rest, t_s_dm& table, series_fill& out) {
    const auto [a, b, c] = three_of(Value, rest);
    return Series(a, b, c, table, out);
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
    {"c_ylz", run_three<zb_c_ylz>, series_three<zb_c_ylz, c_ylz_series>},
    {"c_gqch", run_three<zb_c_gqch>, series_three<zb_c_gqch, c_gqch_series>},
    {"c_twyc", run_three<zb_c_twyc>},
    {"c_fq", run_three<zb_c_fq>},
    {"c_ys", run_three<zb_c_ys>},
    {"c_lwr", run_three<zb_c_lwr>, series_three<zb_c_lwr, c_lwr_series>},
    {"c_same", run_three<zb_c_same>},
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
