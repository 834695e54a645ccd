#pragma once
// The node base of compiled condition formulas. A node is evaluated on the current row of
// active_work_set() and yields a signed 32-bit value; evaluation allocates nothing and leaves the
// tree unchanged. Each node kind uses only its own part of the base: operators the two operand
// cells, function nodes the argument cells, identifier leaves the indicator, constants the value.
//
// Function nodes derive from tbtreenode, build the base from their argument cells and override
// evaluate(); they read their arguments with arg_value(i) or evaluate_cell(arg(i)).
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/indicators/indicator_fn.h"
#include "formula/tnode_cell.h"

class tbtreenode {
public:
    // The most arguments a function node holds; a call with more is a range error.
    static constexpr int32_t max_args = 2005;

    // The bare base node, a leaf worth -1.
    tbtreenode() = default;
    virtual ~tbtreenode() = default;
    tbtreenode(const tbtreenode&) = delete;
    tbtreenode& operator=(const tbtreenode&) = delete;

    virtual int32_t evaluate() const;

    const tnode_cell& left() const { return left_; }
    const tnode_cell& right() const { return right_; }
    // Number of arguments the call gave.
    int32_t argc() const { return static_cast<int32_t>(args_.size()); }
    // Argument cell i (0-based): nil from argc on; outside 0..2004 a range error.
    const tnode_cell& arg(int32_t i) const;
    indicator_fn fn() const { return fn_; }
    int32_t value() const { return value_; }

protected:
    // The four ways a node is set up; the rest of the base stays empty.
    struct binary_t {};
    struct function_t {};
    struct constant_t {};
    struct indicator_t {};
    static constexpr binary_t binary{};
    static constexpr function_t function{};
    static constexpr constant_t constant{};
    static constexpr indicator_t indicator{};

    // Both operands must be present (the compiler never builds an operator over nil).
    tbtreenode(binary_t, tnode_cell left, tnode_cell right);
    // range_error beyond 2005 arguments.
    tbtreenode(function_t, std::vector<tnode_cell> args);
    tbtreenode(constant_t, int32_t value) : value_(value) {}
    tbtreenode(indicator_t, indicator_fn fn);

    // Evaluates argument i; range_error when the call did not give it.
    int32_t arg_value(int32_t i) const;

private:
    tnode_cell left_;
    tnode_cell right_;
    std::vector<tnode_cell> args_;
    indicator_fn fn_ = nullptr;
    int32_t value_ = 0;
};

// The value of the node in the cell; range_error for a nil cell.
int32_t evaluate_cell(const tnode_cell& cell);

// A cell holding a new node of class Node built from the arguments.
template <class Node, class... Args>
tnode_cell make_node(Args&&... args) {
    return tnode_cell(std::make_unique<Node>(std::forward<Args>(args)...));
}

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
