#include "formula/operator_nodes.h"

#include "platform/checked_int.h"

namespace {
// Left before right: the order matters when both operands move the cursor or raise.
struct operands {
    int32_t l;
    int32_t r;
};
operands both(const tbtreenode& node) {
    const int32_t l = node.left()->evaluate();
    const int32_t r = node.right()->evaluate();
    return {l, r};
}
}  // namespace

int32_t tbtreenode_add::evaluate() const {
    const auto [l, r] = both(*this);
    return checked_add(l, r);
}

int32_t tbtreenode_sub::evaluate() const {
    const auto [l, r] = both(*this);
    return checked_sub(l, r);
}

int32_t tbtreenode_mul::evaluate() const {
    const auto [l, r] = both(*this);
    return checked_mul(l, r);
}

int32_t tbtreenode_div::evaluate() const {
    const auto [l, r] = both(*this);
    return checked_div(l, r);
}

int32_t tbtreenode_mod::evaluate() const {
    const auto [l, r] = both(*this);
    return checked_mod(l, r);
}

int32_t tbtreenode_jq::evaluate() const {
    const auto [l, r] = both(*this);
    return cyclic_reduce(l, r);
}

int32_t tbtreenode_and::evaluate() const {
    const auto [l, r] = both(*this);
    return l & r;
}

int32_t tbtreenode_xor::evaluate() const {
    const auto [l, r] = both(*this);
    return l ^ r;
}

int32_t tbtreenode_or::evaluate() const {
    const auto [l, r] = both(*this);
    return l | r;
}

int32_t tbtreenode_bigger::evaluate() const {
    const auto [l, r] = both(*this);
    return l > r ? 1 : 0;
}

int32_t tbtreenode_smaller::evaluate() const {
    const auto [l, r] = both(*this);
    return l < r ? 1 : 0;
}

int32_t tbtreenode_equal::evaluate() const {
    const auto [l, r] = both(*this);
    return l == r ? 1 : 0;
}

// The defining loop is "x := l; while r < x: x -= r; result r when x = 0, else x". It is computed
// in closed form: the loop would take up to 2^31 steps for r = 1.
int32_t cyclic_reduce(int32_t l, int32_t r) {
    if (l <= r) return l == 0 ? r : l;  // the loop does not run (0!0 is 0)
    // r = 0 below l never changes x: the loop would not end.
    if (r == 0) throw division_error("除数为零");
    // A negative r below l makes every subtraction grow x, so the loop can only end in overflow.
    if (r < 0) throw overflow_error("整数溢出");
    return (l - 1) % r + 1;  // l > r > 0: x ends in 1..r and is never 0
}

tnode_cell make_operator_node(char op, tnode_cell left, tnode_cell right) {
    switch (op) {
    case '+': return create_binary<tbtreenode_add>(std::move(left), std::move(right));
    case '-': return create_binary<tbtreenode_sub>(std::move(left), std::move(right));
    case '*': return create_binary<tbtreenode_mul>(std::move(left), std::move(right));
    case '/': return create_binary<tbtreenode_div>(std::move(left), std::move(right));
    case '%': return create_binary<tbtreenode_mod>(std::move(left), std::move(right));
    case '!': return create_binary<tbtreenode_jq>(std::move(left), std::move(right));
    case '&': return create_binary<tbtreenode_and>(std::move(left), std::move(right));
    case '^': return create_binary<tbtreenode_xor>(std::move(left), std::move(right));
    case '#': return create_binary<tbtreenode_or>(std::move(left), std::move(right));
    case '>': return create_binary<tbtreenode_bigger>(std::move(left), std::move(right));
    case '<': return create_binary<tbtreenode_smaller>(std::move(left), std::move(right));
    case '=': return create_binary<tbtreenode_equal>(std::move(left), std::move(right));
    default: return {};
    }
}
