/*
 * Builds and evaluates the nodes of the float formula tree. The two make functions at the end pick
 * a node class, and evaluate then recurses through operands or arguments on the current row. The
 * four basic operations stay in double and raise when the result is not finite. Remainder and
 * bitwise nodes first truncate to 64-bit integers, and comparisons give 1.0 or 0.0. The ref node
 * moves the shared cursor and puts it back before it returns.
 */
#include "formula/tbtreenode_float.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "formula/cursor_rules.h"
#include "platform/checked_float.h"
#include "platform/errors.h"

namespace {

constexpr const char* float_overflow_text = "浮点运算溢出";

// A result of + - * / is finite unless it overflowed, since every operand is finite.
double no_overflow(double v) {
    // Rejects NaN as well as both infinities, so neither reaches an enclosing node.
    if (!std::isfinite(v)) throw float_error(float_overflow_text);
    return v;
}

struct float_operands {
    double l;
    double r;
};
// Left before right: the order matters when both float_operands move the cursor or raise.
float_operands both(const tbtreenode_float& node) {
    const double l = node.left()->evaluate();
    const double r = node.right()->evaluate();
    return {l, r};
}
struct truncated {
    int64_t l;
    int64_t r;
};
truncated both_truncated(const tbtreenode_float& node) {
    // Both operands are evaluated before either is truncated, so an error raised by the right
    // operand comes ahead of a failed truncation of the left.
    const auto [l, r] = both(node);
    return {checked_trunc64(l), checked_trunc64(r)};
}

}  // namespace

double tbtreenode_float_abs::evaluate() const { return std::fabs(arg_value(0)); }

double tbtreenode_float_ref::evaluate() const {
    // The distance is evaluated on the current row, before the move; only argument 0 is read on
    // the row moved to.
    const int64_t n = checked_trunc64(arg_value(1));
    // The move is by -n rows, a 32-bit count.
    if (n > int64_t{1} << 31 || n < -int64_t{std::numeric_limits<int32_t>::max()}) throw overflow_error("整数溢出");
    const int32_t row = current_row();
    // 2^31 rows back lands on the first row just as 2^31 - 1 rows back does.
    move_back(static_cast<int32_t>(std::min<int64_t>(n, std::numeric_limits<int32_t>::max())));
    const double v = arg_value(0);
    restore_row(row);
    return v;
}

double tbtreenode_float_roundto::evaluate() const {
    const double x = arg_value(0);
    const int64_t d = checked_trunc64(arg_value(1));
    return round_to_digits(x, d);
}

// d is the power of ten to round to, so a positive d rounds left of the decimal point. With d = 2,
// 1234 becomes 12.34, then 12, then 1200; with d = -2, 1.237 becomes about 123.7, then 124, then
// 1.24. Ties go to the even neighbour: 250 with d = 2 gives 200, and 350 gives 400.
double round_to_digits(double x, int64_t d) {
    static constexpr std::array<double, 38> powers = {
        1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11, 1e12,
        1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22, 1e23, 1e24, 1e25,
        1e26, 1e27, 1e28, 1e29, 1e30, 1e31, 1e32, 1e33, 1e34, 1e35, 1e36, 1e37,
    };
    // Must precede the lookup: the table ends at 1e37, and the size of d is its index.
    if (d < -37 || d > 37) throw range_error("小数位数超出范围（-37..37）");
    const double factor = d >= 0 ? powers[static_cast<std::size_t>(d)] : 1.0 / powers[static_cast<std::size_t>(-d)];
    return no_overflow(static_cast<double>(checked_round_half_even64(x / factor)) * factor);
}

double tbtreenode_float_add::evaluate() const {
    const auto [l, r] = both(*this);
    return no_overflow(l + r);
}

double tbtreenode_float_sub::evaluate() const {
    const auto [l, r] = both(*this);
    return no_overflow(l - r);
}

double tbtreenode_float_mul::evaluate() const {
    const auto [l, r] = both(*this);
    return no_overflow(l * r);
}

double tbtreenode_float_div::evaluate() const {
    const auto [l, r] = both(*this);
    // Tested before dividing, since the quotient would be NaN or infinite and no_overflow would
    // report it as an overflow. 0 / 0 gets a message of its own.
    if (r == 0.0) throw float_error(l == 0.0 ? float_invalid_text : "浮点数除以零");
    return no_overflow(l / r);
}

double tbtreenode_float_mod::evaluate() const {
    // The right operand first: a formula relies on this order when both sides move the cursor or raise.
    const double r = right()->evaluate();
    const double l = left()->evaluate();
    const int64_t b = checked_trunc64(r);
    const int64_t a = checked_trunc64(l);
    // Tests the truncated divisor, so 7 % 0.5 raises here as well.
    if (b == 0) throw division_error("除数为零");
    // Any integer leaves remainder 0 when divided by -1, so the early return gives the true
    // result.
    if (b == -1) return 0.0;  // the one quotient that does not fit
    // The sign follows the left operand: -7.9 % 3 becomes -7 % 3, which is -1.
    return static_cast<double>(a % b);
}

double tbtreenode_float_and::evaluate() const {
    const auto [l, r] = both_truncated(*this);
    // Fractions are dropped before the bits are combined: 6.9 & 3.2 is 6 & 3, which gives 2.
    return static_cast<double>(l & r);
}

double tbtreenode_float_xor::evaluate() const {
    const auto [l, r] = both_truncated(*this);
    return static_cast<double>(l ^ r);
}

double tbtreenode_float_or::evaluate() const {
    const auto [l, r] = both_truncated(*this);
    return static_cast<double>(l | r);
}

double tbtreenode_float_bigger::evaluate() const {
    const auto [l, r] = both(*this);
    return l > r ? 1.0 : 0.0;
}

double tbtreenode_float_smaller::evaluate() const {
    const auto [l, r] = both(*this);
    return l < r ? 1.0 : 0.0;
}

double tbtreenode_float_equal::evaluate() const {
    const auto [l, r] = both(*this);
    // Exact comparison with no tolerance: 0.1 + 0.2 against 0.3 gives 0.0.
    return l == r ? 1.0 : 0.0;
}

tnode_cell_float make_float_operator_node(char op, tnode_cell_float left, tnode_cell_float right) {
    switch (op) {
    case '+': return make_node<tbtreenode_float_add>(std::move(left), std::move(right));
    case '-': return make_node<tbtreenode_float_sub>(std::move(left), std::move(right));
    case '*': return make_node<tbtreenode_float_mul>(std::move(left), std::move(right));
    case '/': return make_node<tbtreenode_float_div>(std::move(left), std::move(right));
    case '%': return make_node<tbtreenode_float_mod>(std::move(left), std::move(right));
    case '&': return make_node<tbtreenode_float_and>(std::move(left), std::move(right));
    case '^': return make_node<tbtreenode_float_xor>(std::move(left), std::move(right));
    case '#': return make_node<tbtreenode_float_or>(std::move(left), std::move(right));
    case '>': return make_node<tbtreenode_float_bigger>(std::move(left), std::move(right));
    case '<': return make_node<tbtreenode_float_smaller>(std::move(left), std::move(right));
    case '=': return make_node<tbtreenode_float_equal>(std::move(left), std::move(right));
    default: return {};  // "!" is an operator of the shared table without a float meaning
    }
}

tnode_cell_float make_float_function_node(std::string_view name, std::vector<tnode_cell_float> args) {
    // The counts below are minimums: extra arguments are stored but not evaluated, while too few
    // give the same empty cell as an unknown name.
    const auto given = static_cast<int32_t>(args.size());
    if (name == "abs" && given >= 1) return make_node<tbtreenode_float_abs>(std::move(args));
    if (name == "ref" && given >= 2) return make_node<tbtreenode_float_ref>(std::move(args));
    if (name == "roundto" && given >= 2) return make_node<tbtreenode_float_roundto>(std::move(args));
    return {};
}
