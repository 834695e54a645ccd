/*
 * Checks operands, argument count and indicator while a node is built, so evaluate need not test
 * them again; a missing argument shows up only when it is read.
 */
#include "formula/tbtreenode.h"

#include <stdexcept>

#include "platform/errors.h"

tbtreenode::tbtreenode(binary_t, tnode_cell left, tnode_cell right)
    : left_(std::move(left)), right_(std::move(right)) {
    if (!left_ || !right_) throw std::invalid_argument("operator node without an operand");
}

tbtreenode::tbtreenode(function_t, std::vector<tnode_cell> args) {
    if (args.size() > static_cast<std::size_t>(max_args)) throw range_error("函数参数过多（最多2005个）");
    args_ = std::move(args);
}

tbtreenode::tbtreenode(indicator_t, indicator_fn fn) : fn_(fn) {
    if (fn_ == nullptr) throw std::invalid_argument("identifier node without an indicator");
}

int32_t tbtreenode::evaluate() const { return -1; }

// Two cases differ here: with 2 arguments, arg(2) returns the nil cell, while arg(-1) or
// arg(max_args) raises.
const tnode_cell& tbtreenode::arg(int32_t i) const {
    // Static because the function returns a reference, which must outlive the call.
    static const tnode_cell nil;
    if (i < 0 || i >= max_args) throw range_error("参数序号超出范围");
    if (i >= argc()) return nil;
    return args_[static_cast<std::size_t>(i)];
}

int32_t tbtreenode::arg_value(int32_t i) const {
    const tnode_cell& cell = arg(i);
    if (!cell) throw range_error("函数缺少参数");
    return cell->evaluate();
}

int32_t evaluate_cell(const tnode_cell& cell) {
    if (!cell) throw range_error("公式节点为空");
    return cell->evaluate();
}
