#pragma once
// The condition-formula compiler: turns a formula text such as "max(z_num1,z_num2)-3>z_kd%10" into a
// tree of tbtreenode objects. A compile keeps no state between calls; the one instance is
// formula_compiler. Compiling needs the evaluation context (the operator table among it); before it
// is ready the compile raises state_error.
//
// A text that does not compile gives a nil cell and no tree. Two errors leave the compile as
// exceptions: conversion_error for a number-like text that is no 32-bit integer ("10-3", "1.5",
// "5-"), and range_error for a call with more than 2005 arguments. No node outlives an exception.
//
// Identifiers are checked by evaluating them once on the current row of active_work_set(), so what
// compiles may depend on the row (an indicator without a value there is refused).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "formula/formula_grammar.h"
#include "formula/tbtreenode.h"

class tmycompiler {
public:
    // Deeper nesting (calls, operands of operators, operator chains) does not compile. Each level
    // costs a few hundred bytes of stack to compile (about 1 KB under AddressSanitizer), so the
    // bound keeps compiling, evaluating and freeing the deepest tree well within the 1 MiB stack
    // of a worker thread.
    static constexpr int max_nesting = 500;
    // Brace definitions that would blow a text up beyond this many bytes do not compile.
    static constexpr std::size_t max_expanded_length = formula_grammar::max_expanded_length;

    // The compiled tree, or nil. The caller's text is not changed.
    tnode_cell compile(std::string_view text) const;

    // The steps of a compile (formula_grammar.h, shared with the float formula engine).

    // Replaces each 'name'{body} definition by (body) and every use of 'name' (any letter case) by
    // the same. False, with the text left half done, when a "{" has no definition form or the text
    // grows too large; such a text does not compile.
    bool expand_braces(std::string& text) const;
    // Removes enclosing brackets while the whole text is one bracketed group: ((a+b)) -> a+b.
    void strip_brackets(std::string& text) const;
    // Non-empty and only digits, "." and "-".
    bool is_number(std::string_view text) const;
    // A letter A-Z/a-z followed by letters, digits and "_".
    bool is_identifier(std::string_view text) const;
    // The whole text as one call of a registered function with compilable arguments, else nil.
    tnode_cell resolve_function(std::string_view text) const;
    // The whole text as an identifier whose indicator has a value on the current row, else nil.
    tnode_cell resolve_indicator(std::string_view text) const;

    // Top-level bracket groups: every ")" that brings the depth back to 0 closes one.
    static int32_t count_groups(std::string_view text);
    // Where the text splits: the operator of lowest bracket depth, then lowest priority, the
    // rightmost on a tie; npos when there is none.
    static std::size_t split_position(std::string_view text);
    // Decimal text (optional sign, digits) to a 32-bit integer; conversion_error otherwise.
    static int32_t to_integer(std::string_view text);
};

extern const tmycompiler formula_compiler;
