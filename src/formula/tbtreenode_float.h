#pragma once
// The nodes of compiled float formulas (the search plans' formulas): a tree evaluated to a double
// on the current row of active_work_set(). Evaluation allocates nothing, writes no global and
// leaves the tree unchanged, so one tree may be evaluated on several threads at once, each on its
// own working set.
//
// Errors reach the caller: float_error for a division by zero, 0/0, an overflowing result or a
// truncation beyond 64 bits; division_error for "%" by zero; range_error for a roundto digit count
// outside -37..37; overflow_error for a ref distance whose negation leaves 32 bits.
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "formula/formula_node.h"
#include "store/indicators/indicator_fn.h"

class tbtreenode_float : public formula_node<tbtreenode_float, double> {
public:
    // The bare base node, a leaf worth -1.
    tbtreenode_float() = default;

protected:
    // (binary, left, right), (function, args), (constant, value), (indicator, fn).
    using formula_node::formula_node;
};

using tnode_cell_float = tbtreenode_float::cell_type;

// The value of the node in the cell; range_error for a nil cell.
inline double evaluate_cell(const tnode_cell_float& cell) { return evaluate_node_cell(cell); }

// A number literal.
class tbtreenode_float_constant final : public tbtreenode_float {
public:
    explicit tbtreenode_float_constant(double v) : tbtreenode_float(constant, v) {}
    double evaluate() const override { return value(); }
};

// An indicator identifier: the bound indicator on the current row, as a double.
class tbtreenode_float_zb final : public tbtreenode_float {
public:
    explicit tbtreenode_float_zb(indicator_fn f) : tbtreenode_float(indicator, f) {}
    double evaluate() const override { return static_cast<double>(fn()()); }
};

// The three functions of the float language. Each reads only the arguments it needs; the compiler
// refuses a call that gives fewer.
#define ORVANTA_FLOAT_FUNCTION_NODE(name)                                                            \
    class name final : public tbtreenode_float {                                                     \
    public:                                                                                          \
        explicit name(std::vector<tnode_cell_float> a) : tbtreenode_float(function, std::move(a)) {} \
        double evaluate() const override;                                                            \
    };

ORVANTA_FLOAT_FUNCTION_NODE(tbtreenode_float_abs)      // abs(x)
ORVANTA_FLOAT_FUNCTION_NODE(tbtreenode_float_ref)      // ref(x,n): x n draws back (forward for n < 0), clamped
ORVANTA_FLOAT_FUNCTION_NODE(tbtreenode_float_roundto)  // roundto(x,d): x rounded to a multiple of 10^d, halves to even

#undef ORVANTA_FLOAT_FUNCTION_NODE

// The operator nodes. Each evaluates its left operand, then its right one, except "%", which
// evaluates the right one first. "!" has no float node.
#define ORVANTA_FLOAT_OPERATOR_NODE(name)                                                                      \
    class name final : public tbtreenode_float {                                                               \
    public:                                                                                                    \
        name(tnode_cell_float l, tnode_cell_float r) : tbtreenode_float(binary, std::move(l), std::move(r)) {} \
        double evaluate() const override;                                                                      \
    };

ORVANTA_FLOAT_OPERATOR_NODE(tbtreenode_float_add)      // "+"
ORVANTA_FLOAT_OPERATOR_NODE(tbtreenode_float_sub)      // "-"
ORVANTA_FLOAT_OPERATOR_NODE(tbtreenode_float_mul)      // "*"
ORVANTA_FLOAT_OPERATOR_NODE(tbtreenode_float_div)      // "/", true division
ORVANTA_FLOAT_OPERATOR_NODE(tbtreenode_float_mod)      // "%", on 64-bit truncations, sign of the left operand
ORVANTA_FLOAT_OPERATOR_NODE(tbtreenode_float_and)      // "&", bitwise on 64-bit truncations
ORVANTA_FLOAT_OPERATOR_NODE(tbtreenode_float_xor)      // "^"
ORVANTA_FLOAT_OPERATOR_NODE(tbtreenode_float_or)       // "#"
ORVANTA_FLOAT_OPERATOR_NODE(tbtreenode_float_bigger)   // ">", 1.0 or 0.0
ORVANTA_FLOAT_OPERATOR_NODE(tbtreenode_float_smaller)  // "<"
ORVANTA_FLOAT_OPERATOR_NODE(tbtreenode_float_equal)    // "="

#undef ORVANTA_FLOAT_OPERATOR_NODE

// x / 10^d rounded to the nearest integer (halves to even), times 10^d. range_error for d outside
// -37..37, float_error when the quotient leaves the 64-bit range.
double round_to_digits(double x, int64_t d);

inline tnode_cell_float create_float_constant(double v) { return make_node<tbtreenode_float_constant>(v); }
inline tnode_cell_float create_float_indicator(indicator_fn f) { return make_node<tbtreenode_float_zb>(f); }

// A cell with the operator node of character op over the two operands; nil for "!" and any other
// character that has no float node (the operands are then freed).
tnode_cell_float make_float_operator_node(char op, tnode_cell_float left, tnode_cell_float right);
// A cell with the node of the named float function ("abs", "ref", "roundto"); nil for any other
// name and for a call with fewer arguments than the function reads.
tnode_cell_float make_float_function_node(std::string_view name, std::vector<tnode_cell_float> args);
