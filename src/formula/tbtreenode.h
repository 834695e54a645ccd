#pragma once
// The node base of compiled condition formulas. A node is evaluated on the current row of
// active_work_set() and yields a signed 32-bit value; evaluation allocates nothing and leaves the
// tree unchanged. Each node kind uses only its own part of the base: operators the two operand
// cells, function nodes the argument cells, identifier leaves the indicator, constants the value.
//
// Function nodes derive from tbtreenode, build the base from their argument cells and override
// evaluate(); they read their arguments with arg_value(i) or evaluate_cell(arg(i)).
#include <cstdint>
#include <utility>
#include <vector>

#include "store/indicators/indicator_fn.h"
#include "formula/formula_node.h"
#include "store/indicators/indicator_fn.h"
#include "formula/tnode_cell.h"

class tbtreenode : public formula_node<tbtreenode, int32_t> {
public:
    // The bare base node, a leaf worth -1.
    tbtreenode() = default;

protected:
    // (binary, left, right), (function, args), (constant, value), (indicator, fn).
    using formula_node::formula_node;
};

// The value of the node in the cell; range_error for a nil cell.
inline int32_t evaluate_cell(const tnode_cell& cell) { return evaluate_node_cell(cell); }

// A number literal.
class tbtreenode_constant final : public tbtreenode {
public:
    explicit tbtreenode_constant(int32_t v) : tbtreenode(constant, v) {}
    int32_t evaluate() const override { return value(); }
};

// An indicator identifier: the bound indicator on the current row.
class tbtreenode_zb final : public tbtreenode {
public:
    explicit tbtreenode_zb(indicator_fn f) : tbtreenode(indicator, f) {}
    int32_t evaluate() const override { return fn()(); }
};

// The builders the compiler uses, one per way of setting up a node.
template <class Node>
tnode_cell create_binary(tnode_cell left, tnode_cell right) {
    return make_node<Node>(std::move(left), std::move(right));
}
template <class Node>
tnode_cell create_function(std::vector<tnode_cell> args) {
    return make_node<Node>(std::move(args));
}
inline tnode_cell create_constant(int32_t v) { return make_node<tbtreenode_constant>(v); }
inline tnode_cell create_indicator(indicator_fn f) { return make_node<tbtreenode_zb>(f); }

// What a function-table entry builds from the argument cells of a call.
using function_node_factory = tnode_cell (*)(std::vector<tnode_cell> args);
