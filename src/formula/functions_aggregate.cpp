#include "formula/functions_aggregate.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "store/draw_tables.h"
#include "formula/backward_walk.h"
#include "formula/cursor_rules.h"
#include "formula/eval_scratch.h"
#include "formula/function_node.h"
#include "formula/function_registry.h"
#include "formula/tbtreenode.h"
#include "platform/checked_int.h"
#include "platform/errors.h"
#include "platform/rounded_quotient.h"

namespace {

ORVANTA_FUNCTION_NODE(tbtreenode_max)
ORVANTA_FUNCTION_NODE(tbtreenode_min)
ORVANTA_FUNCTION_NODE(tbtreenode_mid)
ORVANTA_FUNCTION_NODE(tbtreenode_abs)
ORVANTA_FUNCTION_NODE(tbtreenode_aver)
ORVANTA_FUNCTION_NODE(tbtreenode_range)
ORVANTA_FUNCTION_NODE(tbtreenode_round)
ORVANTA_FUNCTION_NODE(tbtreenode_rc)
ORVANTA_FUNCTION_NODE(tbtreenode_if)
ORVANTA_FUNCTION_NODE(tbtreenode_sum)
ORVANTA_FUNCTION_NODE(tbtreenode_count)
ORVANTA_FUNCTION_NODE(tbtreenode_ma)
ORVANTA_FUNCTION_NODE(tbtreenode_ylz)
ORVANTA_FUNCTION_NODE(tbtreenode_ylz_limit)
ORVANTA_FUNCTION_NODE(tbtreenode_zf)
ORVANTA_FUNCTION_NODE(tbtreenode_ref)

// x followed by the list y1 ... yk, for in and index.
class list_search_node : public list_function_node<1> {
public:
    using list_function_node::list_function_node;

protected:
    // The 1-based position of the first entry equal to x, 0 when none is. Every entry is
    // evaluated, also after a match: only if() leaves arguments out.
    int32_t position_of(int32_t x) const {
        const std::span<const int32_t> fixed = list().fixed_values();
        if (!fixed.empty()) {
            const auto it = std::find(fixed.begin(), fixed.end(), x);
            return it == fixed.end() ? 0 : static_cast<int32_t>(it - fixed.begin()) + 1;
        }
        int32_t found = 0;
        for (int32_t i = 0; i < list().size(); ++i)
            if (list().value(i) == x && found == 0) found = i + 1;
        return found;
    }
};

class tbtreenode_in final : public list_search_node {
public:
    using list_search_node::list_search_node;
    // With x alone there is nothing to miss: 1.
    int32_t evaluate() const override {
        const int32_t x = arg_value(0);
        return list().size() == 0 || position_of(x) > 0 ? 1 : 0;
    }
};

class tbtreenode_index final : public list_search_node {
public:
    using list_search_node::list_search_node;
    int32_t evaluate() const override { return position_of(arg_value(0)); }
};

// Searches start from these, so a list whose values all lie beyond gives them back.
constexpr int32_t max_start = -999999999;
constexpr int32_t min_start = 999999999;
// mid keeps its values in a fixed table.
constexpr int32_t mid_capacity = 101;

int32_t tbtreenode_max::evaluate() const {
    int32_t best = max_start;
    for (int32_t i = 0; i < argc(); ++i) best = std::max(best, arg_value(i));
    return best;
}

int32_t tbtreenode_min::evaluate() const {
    int32_t best = min_start;
    for (int32_t i = 0; i < argc(); ++i) best = std::min(best, arg_value(i));
    return best;
}

// The value nearest to the single-precision average; the first of equally near values wins.
int32_t tbtreenode_mid::evaluate() const {
    if (argc() > mid_capacity) throw range_error("mid的参数不能超过101个");
    // Per-thread room rather than a table in this frame: a worker's stack must hold every level of
    // a deeply nested formula.
    const scratch_values values(static_cast<std::size_t>(argc()));
    float sum = 0.0f;
    for (int32_t i = 0; i < argc(); ++i) {
        values[static_cast<std::size_t>(i)] = arg_value(i);
        sum += static_cast<float>(values[static_cast<std::size_t>(i)]);
    }
    const float average = sum / static_cast<float>(argc());
    // The nearest value is always one of the arguments, also when every one lies 1e9 or more away
    // from the average (mid(2000000000,-2000000000)).
    double best_distance = std::numeric_limits<double>::infinity();
    int32_t nearest = 0;
    for (int32_t i = 0; i < argc(); ++i) {
        const int32_t v = values[static_cast<std::size_t>(i)];
        const double distance = std::fabs(static_cast<double>(v) - static_cast<double>(average));
        if (distance < best_distance) {
            best_distance = distance;
            nearest = v;
        }
    }
    return nearest;
}

int32_t tbtreenode_abs::evaluate() const {
    const int32_t v = arg_value(0);
    return v < 0 ? checked_neg(v) : v;
}

int32_t tbtreenode_aver::evaluate() const {
    int32_t sum = 0;
    for (int32_t i = 0; i < argc(); ++i) sum = checked_add(sum, arg_value(i));
    return rounded_quotient(sum, argc());
}

int32_t tbtreenode_range::evaluate() const {
    const int32_t x = arg_value(0);
    const int32_t low = arg_value(1);
    const int32_t high = arg_value(2);
    return low <= x && x <= high ? 1 : 0;
}

int32_t tbtreenode_round::evaluate() const {
    const int32_t a = arg_value(0);
    const int32_t b = arg_value(1);
    return rounded_quotient(a, b);
}

int32_t tbtreenode_rc::evaluate() const {
    const int32_t a = arg_value(0);
    const int32_t b = arg_value(1);
    return b != 0 ? checked_add(a, 2) : a;
}

int32_t tbtreenode_if::evaluate() const { return arg_value(0) != 0 ? arg_value(1) : arg_value(2); }

// Hands e's value on every draw of the window of n draws that ends at the current one to take:
// n = 0 and any n beyond the first row cover every draw from the first. A negative n has no
// window (the forward move would never come back to the current draw): range_error.
template <class Take>
void walk_window(const tnode_cell& e, int32_t n, Take take) {
    if (n < 0) throw range_error("期数不能为负数");
    t_s_dm& table = active_work_set();
    const int32_t row = table.rec_no();
    if (row < 1) {  // no current row: the window is the empty row itself
        take(evaluate_cell(e));
        return;
    }
    if (n == 0)
        table.first();
    else
        table.move_by(-(n - 1));
    for (;;) {
        const int32_t at = table.rec_no();
        take(evaluate_cell(e));
        if (at >= row) break;
        table.next();
    }
    restore_row(row);
}

int32_t window_sum(const tnode_cell& e, int32_t n) {
    int32_t sum = 0;
    walk_window(e, n, [&](int32_t v) { sum = checked_add(sum, v); });
    return sum;
}

int32_t tbtreenode_sum::evaluate() const { return window_sum(arg(0), arg_value(1)); }

int32_t tbtreenode_count::evaluate() const {
    int32_t count = 0;
    walk_window(arg(0), arg_value(1), [&](int32_t v) { count += v != 0 ? 1 : 0; });
    return count;
}

// The divisor is n even where fewer draws exist; n = 0 divides by zero.
int32_t tbtreenode_ma::evaluate() const {
    const int32_t n = arg_value(1);
    return rounded_quotient(window_sum(arg(0), n), n);
}

// Draws passed walking back from the previous draw before one where e equals its current value,
// at most limit of them; all earlier draws when none does.
int32_t omission(const tnode_cell& e, int32_t value, int32_t limit) {
    int32_t passed = 0;
    walk_back(walk_start::previous_draw, limit, [&] {
        if (evaluate_cell(e) == value) return false;
        ++passed;
        return true;
    });
    return passed;
}

int32_t tbtreenode_ylz::evaluate() const { return omission(arg(0), arg_value(0), whole_history); }

// A limit of 0 or below gives 0.
int32_t tbtreenode_ylz_limit::evaluate() const {
    const int32_t value = arg_value(0);
    return omission(arg(0), value, arg_value(1));
}

int32_t tbtreenode_zf::evaluate() const {
    const int32_t row = current_row();
    move_back(1);
    const int32_t earlier = arg_value(0);
    restore_row(row);
    const int32_t now = arg_value(0);
    const int32_t change = checked_sub(now, earlier);
    return change < 0 ? checked_neg(change) : change;
}

// n is read on the current draw; a negative n looks forward.
int32_t tbtreenode_ref::evaluate() const {
    const int32_t n = arg_value(1);
    const int32_t row = current_row();
    move_back(n);
    const int32_t v = arg_value(0);
    restore_row(row);
    return v;
}

}  // namespace

void register_aggregate_functions() {
    register_formula_function("max", build_function_node<tbtreenode_max>, 1);
    register_formula_function("min", build_function_node<tbtreenode_min>, 1);
    register_formula_function("mid", build_function_node<tbtreenode_mid>, 1);
    register_formula_function("abs", build_function_node<tbtreenode_abs>, 1);
    register_formula_function("aver", build_function_node<tbtreenode_aver>, 1);
    register_formula_function("in", build_function_node<tbtreenode_in>, 1);
    register_formula_function("index", build_function_node<tbtreenode_index>, 1);
    register_formula_function("range", build_function_node<tbtreenode_range>, 3);
    register_formula_function("round", build_function_node<tbtreenode_round>, 2);
    register_formula_function("rc", build_function_node<tbtreenode_rc>, 2);
    register_formula_function("if", build_function_node<tbtreenode_if>, 3);
    register_formula_function("sum", build_function_node<tbtreenode_sum>, 2);
    register_formula_function("count", build_function_node<tbtreenode_count>, 2);
    register_formula_function("ma", build_function_node<tbtreenode_ma>, 2);
    register_formula_function("ylz", build_function_node<tbtreenode_ylz>, 1);
    register_formula_function("ylz_limit", build_function_node<tbtreenode_ylz_limit>, 2);
    register_formula_function("zf", build_function_node<tbtreenode_zf>, 1);
    register_formula_function("ref", build_function_node<tbtreenode_ref>, 2);
}
