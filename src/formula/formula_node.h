#pragma once
// The node base that both formula engines build their trees from: the condition formulas with
// 32-bit integer values (tbtreenode) and the float formulas of the search plans
// (tbtreenode_float). Node is the engine's base class itself, so that every link holds that class.
//
// Each node kind uses only its own part of the base: operators the two operand cells, function
// nodes the argument cells, identifier leaves the indicator, constants the value. Evaluation
// allocates nothing and leaves the tree unchanged.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "store/indicators/indicator_fn.h"
#include "formula/tnode_cell.h"
#include "platform/errors.h"

template <class Node, class Value>
class formula_node {
public:
    using cell_type = node_cell<Node>;
    using value_type = Value;

    // The most arguments a function node holds; a call with more is a range error.
    static constexpr int32_t max_args = 2005;

    // The bare base node, a leaf worth -1.
    formula_node() = default;
    virtual ~formula_node() = default;
    formula_node(const formula_node&) = delete;
    formula_node& operator=(const formula_node&) = delete;

    virtual Value evaluate() const { return Value(-1); }

    const cell_type& left() const { return left_; }
    const cell_type& right() const { return right_; }
    // Number of arguments the call gave.
    int32_t argc() const { return static_cast<int32_t>(args_.size()); }
    // Argument cell i (0-based): nil from argc on; outside 0..2004 a range error.
    const cell_type& arg(int32_t i) const {
        static const cell_type nil;
        if (i < 0 || i >= max_args) throw range_error("参数序号超出范围");
        if (i >= argc()) return nil;
        return args_[static_cast<std::size_t>(i)];
    }
    indicator_fn fn() const { return fn_; }
    Value value() const { return value_; }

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

    // Both operands must be present (the compilers never build an operator over nil).
    formula_node(binary_t, cell_type left, cell_type right) : left_(std::move(left)), right_(std::move(right)) {
        if (!left_ || !right_) throw std::invalid_argument("operator node without an operand");
    }
    // range_error beyond 2005 arguments.
    formula_node(function_t, std::vector<cell_type> args) {
        if (args.size() > static_cast<std::size_t>(max_args)) throw range_error("函数参数过多（最多2005个）");
        args_ = std::move(args);
    }
    formula_node(constant_t, Value value) : value_(value) {}
    formula_node(indicator_t, indicator_fn fn) : fn_(fn) {
        if (fn_ == nullptr) throw std::invalid_argument("identifier node without an indicator");
    }

    // Evaluates argument i; range_error when the call did not give it.
    Value arg_value(int32_t i) const {
        const cell_type& cell = arg(i);
        if (!cell) throw range_error("函数缺少参数");
        return cell->evaluate();
    }

private:
    cell_type left_;
    cell_type right_;
    std::vector<cell_type> args_;
    indicator_fn fn_ = nullptr;
    Value value_{};
};

// The value of the node in the cell; range_error for a nil cell.
template <class Node>
auto evaluate_node_cell(const node_cell<Node>& cell) {
    if (!cell) throw range_error("公式节点为空");
    return cell->evaluate();
}

// A cell holding a new node of class Node built from the arguments.
template <class Node, class... Args>
typename Node::cell_type make_node(Args&&... args) {
    return typename Node::cell_type(std::make_unique<Node>(std::forward<Args>(args)...));
}
