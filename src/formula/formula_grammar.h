#pragma once
// The text steps that the condition-formula compiler and the float formula engine share: brace
// definitions, enclosing brackets, number and identifier texts, the operator split, the shape of a
// call and the identifier check on the current row. The two engines differ only in what they build
// from what these steps find (see formula_parser.h).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "store/indicators/indicator_fn.h"

namespace formula_grammar {

// The most arguments a call holds; a 2006th is a range error.
constexpr int32_t max_call_args = 2005;
// Brace definitions that would blow a text up beyond this many bytes do not compile.
constexpr std::size_t max_expanded_length = std::size_t{1} << 20;

// Blanks and control characters only (what a trim would remove).
bool is_blank(std::string_view text);
// Non-empty and only digits, "." and "-".
bool is_number(std::string_view text);
// A letter A-Z/a-z followed by letters, digits and "_".
bool is_identifier(std::string_view text);

// Replaces each 'name'{body} definition by (body) and every use of 'name' (any letter case) by the
// same. False, with the text left half done, when a "{" has no definition form or the text grows
// too large; such a text does not compile. A text without "{" is left alone.
bool expand_braces(std::string& text);
// The text without enclosing brackets while it is one bracketed group: ((a+b)) -> a+b.
std::string_view strip_brackets(std::string_view text);

// Top-level bracket groups: every ")" that brings the depth back to 0 closes one.
int32_t count_groups(std::string_view text);
// Where the text splits: the operator (a character of operator_priorities()) of lowest bracket
// depth, then lowest priority, the rightmost on a tie; npos when there is none.
std::size_t split_position(std::string_view text);

// A text of the form name(arguments): one top-level group ending in ")", an identifier before the
// first "(". The arguments are split at the commas outside brackets; an empty argument text is one
// empty argument.
struct call_text {
    std::string_view name;
    std::string_view inside;  // between the first "(" and the last ")"
    int32_t argc = 0;
};
// False when the text is no call; range_error for a call with more than 2005 arguments.
bool parse_call(std::string_view text, call_text& call);
// The argument that starts at from (0 for the first); from moves past its comma.
std::string_view next_argument(std::string_view inside, std::size_t& from);

// The indicator bound to the identifier when it has a value on the current row of
// active_work_set(), else nullptr. The check leaves the caller's cursor (row, begin/end flags,
// table state) as it was.
indicator_fn accepted_identifier(std::string_view text);

}  // namespace formula_grammar
