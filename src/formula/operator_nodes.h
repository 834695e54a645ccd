#pragma once
// The twelve operator nodes. Each evaluates its left operand, then its right one (always both,
// no short-circuit), and combines the two 32-bit values. "&", "^" and "#" are bitwise: they act
// as logical operators only on 0/1 operands such as comparison results.
#include "formula/tbtreenode.h"

#define ORVANTA_OPERATOR_NODE(name)                                                          \
    class name final : public tbtreenode {                                                   \
    public:                                                                                  \
        name(tnode_cell l, tnode_cell r) : tbtreenode(binary, std::move(l), std::move(r)) {} \
        int32_t evaluate() const override;                                                   \
    };

ORVANTA_OPERATOR_NODE(tbtreenode_add)      // "+", overflow_error
ORVANTA_OPERATOR_NODE(tbtreenode_sub)      // "-", overflow_error
ORVANTA_OPERATOR_NODE(tbtreenode_mul)      // "*", overflow_error
ORVANTA_OPERATOR_NODE(tbtreenode_div)      // "/", truncated toward zero; division_error for 0
ORVANTA_OPERATOR_NODE(tbtreenode_mod)      // "%", sign of the left operand; division_error for 0
ORVANTA_OPERATOR_NODE(tbtreenode_jq)       // "!", cyclic reduction into 1..R
ORVANTA_OPERATOR_NODE(tbtreenode_and)      // "&", bitwise
ORVANTA_OPERATOR_NODE(tbtreenode_xor)      // "^", bitwise
ORVANTA_OPERATOR_NODE(tbtreenode_or)       // "#", bitwise
ORVANTA_OPERATOR_NODE(tbtreenode_bigger)   // ">", 1 or 0
ORVANTA_OPERATOR_NODE(tbtreenode_smaller)  // "<", 1 or 0
ORVANTA_OPERATOR_NODE(tbtreenode_equal)    // "=", 1 or 0

#undef ORVANTA_OPERATOR_NODE

// Cyclic reduction of l by r: r > 0 maps l > r into 1..r, 0 to r, and keeps l <= r otherwise.
// r = 0 below l raises division_error (the reduction would never end); a negative r below l raises
// overflow_error, where the repeated subtraction would end.
int32_t cyclic_reduce(int32_t l, int32_t r);

// A cell with the operator node of character op over the two operands; nil for any other
// character (the operands are then freed).
tnode_cell make_operator_node(char op, tnode_cell left, tnode_cell right);
