#include "formula/float_formula_compiler.h"

#include <charconv>
#include <string>
#include <utility>
#include <vector>

#include "store/evaluation_state.h"
#include "formula/formula_parser.h"
#include "platform/errors.h"

namespace {

// What the float language builds for the numbers, calls, identifiers and operators of a text.
struct float_language {
    using cell = tnode_cell_float;
    static constexpr int max_nesting = float_formula_max_nesting;

    static cell number(std::string_view text) { return create_float_constant(float_formula_number(text)); }
    static cell call(std::string_view name, std::vector<cell> args) {
        return make_float_function_node(name, std::move(args));
    }
    static cell indicator(indicator_fn fn) { return create_float_indicator(fn); }
    static cell binary(char op, cell left, cell right) {
        return make_float_operator_node(op, std::move(left), std::move(right));
    }
};

// No digit other than 0 before the decimal point: a number out of range is then too small, not too
// large, and reads as 0.
bool below_one(std::string_view text) {
    for (char c : text) {
        if (c == '.') return true;
        if (c >= '1' && c <= '9') return false;
    }
    return true;
}

static_assert(tbtreenode_float::max_args == formula_grammar::max_call_args);

}  // namespace

tnode_cell_float compile_float_formula(std::string_view text) {
    require_evaluation_context();
    return formula_parser<float_language>::compile(text, 0);
}

double float_formula_number(std::string_view text) {
    double value = 0.0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    if (error == std::errc::result_out_of_range && stop == end && below_one(text)) return text[0] == '-' ? -0.0 : 0.0;
    if (text.empty() || error != std::errc{} || stop != end)
        throw conversion_error("'" + std::string(text) + "' 不是有效的浮点数");
    return value;
}
