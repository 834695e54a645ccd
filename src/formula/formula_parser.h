#pragma once
// The compile procedure both formula engines follow, over the shared text steps: expand brace
// definitions, strip enclosing brackets, then try the text as a number, a call, an identifier, and
// finally split it at one operator and compile both sides. What is built for each of them comes from
// the engine's Language:
//
//   using cell = ...;                              the tree link type (nil = does not compile)
//   static constexpr int max_nesting;              deeper nesting gives nil
//   static cell number(std::string_view text);     a number-like text; conversion_error if no number
//   static cell call(std::string_view name, std::vector<cell> args);   nil for an unknown name
//   static cell indicator(indicator_fn fn);
//   static cell binary(char op, cell left, cell right);                nil for an unsupported op
//
// The procedure recurses once per nesting level (bracketed operand, argument, operator side), so
// the frames are kept small and the depth is capped by the Language.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "formula/formula_grammar.h"

template <class Language>
class formula_parser {
public:
    using cell = typename Language::cell;

    static cell compile(std::string_view text, int depth) {
        if (depth > Language::max_nesting) return {};
        // Only the outermost text can hold braces: an expanded text has none left.
        if (text.find('{') != std::string_view::npos) return compile_expanded(std::string(text), depth);
        text = formula_grammar::strip_brackets(text);
        if (formula_grammar::is_blank(text)) return {};
        // No trimming beyond the test above: a blank inside the text makes it fail.
        if (formula_grammar::is_number(text)) return Language::number(text);
        if (cell c = resolve_function(text, depth)) return c;
        if (cell c = resolve_indicator(text)) return c;

        const std::size_t at = formula_grammar::split_position(text);
        if (at == std::string_view::npos) return {};
        // Both sides are compiled before either is judged, so an error in the right side still
        // surfaces.
        cell left = compile(text.substr(0, at), depth + 1);
        cell right = compile(text.substr(at + 1), depth + 1);
        if (!left || !right) return {};
        return build_binary(text[at], std::move(left), std::move(right));
    }

    static cell resolve_function(std::string_view text, int depth) {
        formula_grammar::call_text call;
        if (!formula_grammar::parse_call(text, call)) return {};
        std::vector<cell> args(static_cast<std::size_t>(call.argc));
        bool all_compiled = true;
        std::size_t from = 0;
        for (cell& arg : args) {
            arg = compile(formula_grammar::next_argument(call.inside, from), depth + 1);
            if (!arg) all_compiled = false;
        }
        if (!all_compiled) return {};
        return build_call(call.name, std::move(args));
    }

    static cell resolve_indicator(std::string_view text) {
        const indicator_fn fn = formula_grammar::accepted_identifier(text);
        if (fn == nullptr) return {};
        return build_indicator(fn);
    }

private:
    // The steps below stay out of line so that the recursive frames stay small: a deep formula
    // costs one compile() and one resolve_function() frame per level.
    [[gnu::noinline]] static cell build_call(std::string_view name, std::vector<cell> args) {
        return Language::call(name, std::move(args));
    }
    [[gnu::noinline]] static cell build_indicator(indicator_fn fn) { return Language::indicator(fn); }
    [[gnu::noinline]] static cell build_binary(char op, cell left, cell right) {
        return Language::binary(op, std::move(left), std::move(right));
    }
    [[gnu::noinline]] static cell compile_expanded(std::string text, int depth) {
        if (!formula_grammar::expand_braces(text)) return {};
        return compile(text, depth);
    }
};
