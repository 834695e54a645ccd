/*
 * Binds the shared formula grammar to the node types of the condition-formula language. A compile
 * first makes sure the evaluation context is ready, then the parser works through the text and
 * asks integer_language for a cell for each number, call, indicator and operator it recognises. A
 * nil cell is how a part reports that it does not compile. The remaining members give access to
 * single grammar steps, while the integer conversion is done here and also serves callers that
 * hold plain number texts.
 */
#include "formula/tmycompiler.h"

#include <utility>
#include <vector>

#include "store/draw_tables.h"
#include "store/evaluation_state.h"
#include "formula/formula_parser.h"
#include "formula/function_registry.h"
#include "formula/operator_nodes.h"
#include "platform/errors.h"

const tmycompiler formula_compiler{};

namespace {

// What the condition-formula language builds for the numbers, calls, identifiers and operators of a text.
struct integer_language {
    using cell = tnode_cell;
    static constexpr int max_nesting = tmycompiler::max_nesting;

    static cell number(std::string_view text) { return create_constant(tmycompiler::to_integer(text)); }
    static cell call(std::string_view name, std::vector<cell> args) {
        const formula_function* function = find_formula_function(name);
        // An unknown name and a call with too few arguments both end as a nil cell. Surplus
        // arguments are not refused here but handed to the factory with the rest.
        if (function == nullptr || static_cast<int32_t>(args.size()) < function->min_args) return {};
        return function->factory(std::move(args));
    }
    static cell indicator(indicator_fn fn) { return create_indicator(fn); }
    static cell binary(char op, cell left, cell right) {
        return make_operator_node(op, std::move(left), std::move(right));
    }
};

// The grammar's limit on call arguments and the node's own limit must stay equal; changing just
// one of them stops the build.
static_assert(tbtreenode::max_args == formula_grammar::max_call_args);
using integer_parser = formula_parser<integer_language>;

}  // namespace

tnode_cell tmycompiler::compile(std::string_view text) const {
    // Identifiers are probed on the current row, with the tables of the evaluation context.
    require_evaluation_context();
    return integer_parser::compile(text, 0);
}

bool tmycompiler::expand_braces(std::string& text) const { return formula_grammar::expand_braces(text); }

void tmycompiler::strip_brackets(std::string& text) const {
    const std::string_view rest = formula_grammar::strip_brackets(text);
    // rest is a view into text, so the result is built as a separate string before text is
    // overwritten. Stripping can only shorten, so equal sizes mean there is nothing to do.
    if (rest.size() != text.size()) text = std::string(rest);
}

bool tmycompiler::is_number(std::string_view text) const { return formula_grammar::is_number(text); }

bool tmycompiler::is_identifier(std::string_view text) const { return formula_grammar::is_identifier(text); }

tnode_cell tmycompiler::resolve_function(std::string_view text) const {
    return integer_parser::resolve_function(text, 0);
}

tnode_cell tmycompiler::resolve_indicator(std::string_view text) const {
    return integer_parser::resolve_indicator(text);
}

int32_t tmycompiler::count_groups(std::string_view text) { return formula_grammar::count_groups(text); }

std::size_t tmycompiler::split_position(std::string_view text) { return formula_grammar::split_position(text); }

int32_t tmycompiler::to_integer(std::string_view text) {
    const auto fail = [&] { return conversion_error("'" + std::string(text) + "' 不是有效的整数"); };
    std::size_t i = 0;
    bool negative = false;
    // A sign is accepted in first place only, so "10-3" fails at its "-" in the digit loop.
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    // Catches the empty text and a lone sign.
    if (i == text.size()) throw fail();
    int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') throw fail();
        magnitude = magnitude * 10 + (text[i] - '0');
        // Checked after each digit, so the 64-bit magnitude cannot overflow however long the text
        // is. The bound is one above the largest int32_t to let "-2147483648" through.
        if (magnitude > int64_t{2147483648}) throw fail();
    }
    const int64_t value = negative ? -magnitude : magnitude;
    // Without a minus sign 2147483648 passes the loop and is refused here.
    if (value > int64_t{2147483647}) throw fail();
    return static_cast<int32_t>(value);
}
