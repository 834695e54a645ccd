#pragma once
// Helpers shared by the combination function nodes: how many formulas precede the named arguments,
// and how a draw's formula values are matched and counted.
#include <cstdint>

#include "formula/tbtreenode.h"

class value_tables;

// The number of formula arguments before the `named` trailing ones (never negative: the function
// table refuses calls with fewer arguments than a function reads).
inline int32_t formula_count(const tbtreenode& node, int32_t named) {
    const int32_t n = node.argc() - named;
    return n < 0 ? 0 : n;
}

// The value of argument i on the draw under the cursor.
inline int32_t value_of(const tbtreenode& node, int32_t i) { return evaluate_cell(node.arg(i)); }

// Evaluates f1..fn in order on the draw under the cursor into out[0..n).
void values_of(const tbtreenode& node, int32_t n, int32_t* out);

// True when some fi equals v; the fi are evaluated in order up to the first equal one.
bool any_formula_equals(const tbtreenode& node, int32_t n, int32_t v);

// What a draw adds to the frequency of v: with mode 1 the number of fi equal to v (all evaluated),
// with any other mode 1 when some fi equals v, else 0.
int32_t hits_on_draw(const tbtreenode& node, int32_t n, int32_t v, int32_t mode);

// Counts the values of f1..fn over a walk of at most `limit` draws from the current one into the
// counters of `tables`: with mode 1 every occurrence of every value; with any other mode each of
// the tracked values at most once per draw (a draw's values set flags, a tracked value whose flag
// is set counts and clears it). Every value met must lie in 0..2000.
void count_values(const tbtreenode& node, int32_t n, int32_t limit, int32_t mode, const int32_t* tracked,
                  value_tables& tables);

// The co-occurrence percentage of a and b (each must lie in 0..2000) over a walk of at most
// `limit` draws from the previous one: 0 when neither came, else
// trunc(200 * draws with both / (count of a + count of b) + 0.5), where the counts are per draw, or
// per occurrence with mode 1.
int32_t relation_of(const tbtreenode& node, int32_t n, int32_t a, int32_t b, int32_t limit, int32_t mode);
