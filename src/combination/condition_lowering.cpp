/*
 * Translates a formula tree into nodes of a shared expression pool, so that a condition can be
 * computed for many candidates without walking the tree each time. visit picks the treatment by
 * the node's shape and lowers the arguments first, and add appends the finished node behind its
 * children. Parts that do not depend on the candidate are folded to constants, sums over positions
 * become tables, and whatever has no cheaper form stays a general node that points back at the
 * tree. To learn values the code evaluates the tree on rows of the master context, whose current
 * row and placeholder candidate it changes as it goes.
 */
#include "combination/condition_lowering.h"

#include <exception>
#include <functional>
#include <limits>

#include "combination/indicator_features.h"
#include "store/lottery_types.h"
#include "store/indicators/indicators_position.h"
#include "platform/checked_int.h"

namespace {

// Rough costs: a table sum is a few loads, an indicator on the placeholder a call that reads the
// row, a formula node a walk of its own.
constexpr int32_t cost_sum = 3;
constexpr int32_t cost_feature = 4;
constexpr int32_t cost_indicator = 15;
constexpr int32_t cost_general = 60;
// Values spread over at most this many integers are looked up directly.
constexpr int64_t max_dense_span = 65'536;
// Contributions this small add up without any chance of overflow.
constexpr int32_t max_contribution = 1 << 24;

// Accepts a literal or the identifier zb_jgf, whose value is taken now and frozen into the lowered
// form. typeid asks for the exact class, so a class derived from either node type is refused. v is
// written only on success.
bool fixed_leaf(const tbtreenode& n, int32_t& v) {
    if (typeid(n) == typeid(tbtreenode_constant)) {
        v = n.value();
        return true;
    }
    if (typeid(n) == typeid(tbtreenode_zb) && n.fn() == zb_jgf) {
        v = zb_jgf();
        return true;
    }
    return false;
}

}  // namespace

condition_lowering::condition_lowering(expression_pool& pool, candidate_context& master, int low, int high)
    : pool_(pool), master_(master), low_(low), high_(high), k_(master.k()) {
    // costs_ runs parallel to pool_.nodes by index. Nodes already in the pool get cost 0, so that
    // the first node added here finds its cost at its own index.
    costs_.resize(pool_.nodes.size(), 0);
}

// The children must already be in the pool, since their indices go into args as one contiguous run
// from first and their costs are added to the node's own. An in(...) of cost 1 over a table sum of
// cost 3 thus costs 4. The returned index is the node's place in the pool.
condition_lowering::lowered condition_lowering::add(cexpr_node node, const std::vector<lowered>& children, bool pure,
                                                    bool constant, int32_t cost) {
    node.first = static_cast<int32_t>(pool_.args.size());
    node.count = static_cast<int32_t>(children.size());
    for (const lowered& c : children) {
        pool_.args.push_back(c.node);
        cost += costs_[static_cast<std::size_t>(c.node)];
    }
    pool_.nodes.push_back(node);
    costs_.push_back(cost);
    return {static_cast<int32_t>(pool_.nodes.size()) - 1, pure, constant};
}

condition_lowering::lowered condition_lowering::constant(int32_t v) {
    cexpr_node n;
    n.kind = cexpr_kind::constant;
    n.value = v;
    return add(n, {}, true, true, 0);
}

// The pool keeps only a pointer to the tree node, so the tree must outlive the pool's use. This is
// the one source of pure = false, which spreads to the parents: a pure result has no general node
// beneath it.
condition_lowering::lowered condition_lowering::general(const tbtreenode& node) {
    cexpr_node n;
    n.kind = cexpr_kind::general;
    n.node = &node;
    return add(n, {}, false, false, cost_general);
}

// Value of the subtree on row r, or nothing when the evaluation throws, which callers take as a
// reason to choose another form.
std::optional<int32_t> condition_lowering::on_row(const tbtreenode& n, int32_t r) {
    t_s_dm& draws = master_.draws();
    const scoped_work_set use(draws);
    std::optional<int32_t> v;
    try {
        draws.set_rec_no(r);
        v = n.evaluate();
    } catch (const std::exception&) {
        v.reset();
    }
    // Runs after a failure as well, so the next evaluation does not start from a history row.
    draws.set_rec_no(master_.placeholder_row());
    return v;
}

// The placeholder holds whatever candidate was probed last, so this suits only subtrees whose
// value is the same for every candidate.
std::optional<int32_t> condition_lowering::on_placeholder(const tbtreenode& n) {
    return on_row(n, master_.placeholder_row());
}

// A sum over positions, learnt from the value itself: with every position at `low` but position p
// at v the value is u_p(v) = w_p(v) + Σ_{q≠p} w_q(low), so the value of any candidate c is
// Σ_p u_p(c_p) - (k - 1) · value(low, .., low).
condition_lowering::lowered condition_lowering::additive(const std::function<int32_t()>& evaluate) {
    // evaluate must really be a sum over positions: the probes vary one position at a time and
    // would not notice an interplay between two. A node of -1 tells the caller that no table was
    // made and another form is needed.
    positional_table t;
    t.low = low_;
    t.width = high_ - low_ + 1;
    // Candidates are stored as bytes, so both ends of the number range must fit 0..255.
    if (t.width < 1 || low_ < 0 || high_ > 255) return {-1, true, false};
    t_s_dm& draws = master_.draws();
    const scoped_work_set use(draws);
    std::array<uint8_t, 8> probe{};
    for (int p = 1; p <= k_; ++p) probe[static_cast<std::size_t>(p)] = static_cast<uint8_t>(low_);
    const auto value_of = [&](const std::array<uint8_t, 8>& c) {
        master_.put(c);
        draws.set_rec_no(master_.placeholder_row());
        return evaluate();
    };
    try {
        const int32_t all_low = value_of(probe);
        t.values.resize(static_cast<std::size_t>(k_ * t.width));
        for (int p = 1; p <= k_; ++p) {
            for (int v = low_; v <= high_; ++v) {
                std::array<uint8_t, 8> c = probe;
                c[static_cast<std::size_t>(p)] = static_cast<uint8_t>(v);
                const int32_t u = value_of(c);
                // With 7 positions the table entries and the bias together stay within 13 · 2^24 =
                // 218,103,808, well inside int32, so adding them up needs no overflow check.
                if (u > max_contribution || u < -max_contribution) return {-1, true, false};
                t.values[static_cast<std::size_t>((p - 1) * t.width + (v - low_))] = u;
            }
        }
        if (all_low > max_contribution || all_low < -max_contribution) return {-1, true, false};
        // Each of the k entries contains the low values of the other positions, and the bias takes
        // the surplus out. For a plain sum with k = 3 and low = 1, all_low is 3 and u(v) = v + 2;
        // candidate 5, 9, 12 gives 7 + 11 + 14 - 6 = 26.
        t.bias = -(k_ - 1) * all_low;
    } catch (const std::exception&) {
        return {-1, true, false};
    }
    pool_.sums.push_back(std::move(t));
    cexpr_node n;
    n.kind = cexpr_kind::positional_sum;
    n.table = static_cast<int32_t>(pool_.sums.size()) - 1;
    return add(n, {}, true, false, cost_sum);
}

condition_lowering::lowered condition_lowering::identifier(const tbtreenode& node) {
    const indicator_fn fn = node.fn();
    const candidate_feature f = feature_of(fn);
    cexpr_node n;
    switch (f) {
    case candidate_feature::additive: {
        const lowered sum = additive(fn);
        if (sum.node >= 0) return sum;
        break;
    }
    case candidate_feature::sum_last_digit: {
        // The last digit itself is not additive, but the sum is, so the table holds the sum and a
        // % 10 node goes on top: 26 gives 6.
        const lowered sum = additive(sum_indicator());
        if (sum.node < 0) break;
        n.kind = cexpr_kind::binary;
        n.op = '%';
        return add(n, {sum, constant(10)}, true, false, 1);
    }
    case candidate_feature::fixed:
        if (const auto v = on_placeholder(node)) return constant(*v);
        break;
    case candidate_feature::largest:
    case candidate_feature::smallest:
    case candidate_feature::span:
    case candidate_feature::adjacent_pairs:
    case candidate_feature::ac_value:
    case candidate_feature::distinct_tails: {
        // They read the type's numbers: only a candidate of that many numbers is the same.
        if (k_ < 1 || k_ > 7 || k_ != work_main_count) break;
        // Indexed by the distance from largest, so the order here must match the order of the
        // candidate_feature enumerators.
        static constexpr cexpr_kind kinds[] = {cexpr_kind::largest,  cexpr_kind::smallest,
                                               cexpr_kind::span,     cexpr_kind::adjacent_pairs,
                                               cexpr_kind::ac_value, cexpr_kind::distinct_tails};
        n.kind = kinds[static_cast<int>(f) - static_cast<int>(candidate_feature::largest)];
        return add(n, {}, true, false, cost_feature);
    }
    case candidate_feature::none: break;
    }
    // Also reached by the cases above that found no cheaper form; the indicator function is then
    // called itself.
    n = {};
    n.kind = cexpr_kind::indicator;
    n.fn = fn;
    return add(n, {}, true, false, cost_indicator);
}

// Records for each value of x the last history row that showed it, so an omission needs one lookup
// instead of a walk back through the draws. A single row that cannot be evaluated gives up the
// whole table, and nothing is added to the pool.
std::optional<int32_t> condition_lowering::omission_table_of(const tbtreenode& x) {
    value_omission_lookup t;
    t.history_rows = master_.history_rows();
    std::vector<int32_t> values;
    values.reserve(static_cast<std::size_t>(t.history_rows));
    for (int32_t r = 1; r <= t.history_rows; ++r) {
        const auto v = on_row(x, r);
        if (!v) return std::nullopt;
        values.push_back(*v);
    }
    if (!values.empty()) {
        const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
        // The difference is taken in 64 bits, because two int32 values can lie further apart than
        // int32 holds.
        if (static_cast<int64_t>(*hi) - *lo < max_dense_span) {
            t.low = *lo;
            t.dense.assign(static_cast<std::size_t>(*hi - *lo + 1), 0);
            // Rows ascend, so a later one overwrites an earlier one, and 0 is left for values that
            // did not occur. Values 5, 7, 5 on rows 1 to 3 give low 5 and dense 3, 0, 2.
            for (int32_t r = 1; r <= t.history_rows; ++r)
                t.dense[static_cast<std::size_t>(values[static_cast<std::size_t>(r - 1)] - t.low)] = r;
        } else {
            std::vector<std::pair<int32_t, int32_t>> last;
            for (int32_t r = 1; r <= t.history_rows; ++r) last.emplace_back(values[static_cast<std::size_t>(r - 1)], r);
            // The stable sort keeps rows ascending within equal values, so the merge below ends on
            // the latest row of each.
            std::stable_sort(last.begin(), last.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
            for (const auto& e : last) {
                if (!t.sparse.empty() && t.sparse.back().first == e.first)
                    t.sparse.back().second = e.second;
                else
                    t.sparse.push_back(e);
            }
        }
    }
    pool_.omissions.push_back(std::move(t));
    return static_cast<int32_t>(pool_.omissions.size()) - 1;
}

condition_lowering::lowered condition_lowering::function(const tbtreenode& node, const std::string& name) {
    const int32_t argc = node.argc();
    const auto arg = [&node](int32_t i) -> const tbtreenode& { return *node.arg(i).node(); };
    const auto visit_all = [&](int32_t count, bool& pure, bool& constant_args) {
        std::vector<lowered> out;
        pure = true;
        constant_args = true;
        for (int32_t i = 0; i < count; ++i) {
            out.push_back(visit(arg(i)));
            pure = pure && out.back().pure;
            constant_args = constant_args && out.back().constant;
        }
        return out;
    };
    for (int32_t i = 0; i < argc; ++i)
        if (!node.arg(i)) return general(node);
    const int32_t P = master_.placeholder_row();
    cexpr_node n;
    bool pure = true, fixed = true;

    if (name == "in" && argc >= 1) {
        std::vector<int32_t> list;
        // The values go into a set built once, so each must be known now; a computed value leaves
        // the whole call to the general node.
        for (int32_t i = 1; i < argc; ++i) {
            int32_t v = 0;
            if (!fixed_leaf(arg(i), v)) return general(node);
            list.push_back(v);
        }
        value_list values;
        try {
            values.assign(list);
        } catch (const std::exception&) {
            return general(node);  // more values than a set holds: the node itself
        }
        const lowered x = visit(arg(0));
        pool_.sets.emplace_back(values);
        n.kind = cexpr_kind::in_set;
        n.table = static_cast<int32_t>(pool_.sets.size()) - 1;
        return add(n, {x}, x.pure, false, 1);
    }
    if (name == "combine_cond" && argc >= 2) {
        // The two range bounds are lowered as the last children, behind the members, so they may
        // be formulas too.
        const std::vector<lowered> children = visit_all(argc, pure, fixed);
        n.kind = cexpr_kind::combine_cond;
        return add(n, children, pure, false, 1);
    }
    if ((name == "abs" && argc >= 1) || (name == "if" && argc >= 3) || (name == "range" && argc >= 3) ||
        name == "max" || name == "min" || (name == "aver" && argc >= 1)) {
        // Arguments beyond those the function uses are not lowered.
        const int32_t used = name == "abs" ? 1 : name == "if" || name == "range" ? 3 : argc;
        const std::vector<lowered> children = visit_all(used, pure, fixed);
        if (name == "abs")
            n.kind = cexpr_kind::abs;
        else if (name == "if")
            n.kind = cexpr_kind::if_then_else;
        else if (name == "range")
            n.kind = cexpr_kind::range;
        else if (name == "aver")
            n.kind = cexpr_kind::aver;
        else if (name == "max") {
            n.kind = cexpr_kind::max;
            n.value = -999999999;
        } else {
            n.kind = cexpr_kind::min;
            n.value = 999999999;
        }
        // The tree node itself computes the folded value, so it agrees with an ordinary
        // evaluation. If that throws, the unfolded node is kept.
        if (fixed)
            if (const auto v = on_placeholder(node)) return constant(*v);
        return add(n, children, pure, false, 1);
    }
    // Needs a row before the placeholder. The value of x there is the same for every candidate, so
    // it is computed once and stored in the node.
    if (name == "zf" && argc >= 1 && P >= 2) {
        const lowered x = visit(arg(0));
        if (!x.pure) return general(node);
        const auto before = on_row(arg(0), P - 1);
        if (!before) return general(node);
        n.kind = cexpr_kind::zf;
        n.value = *before;
        return add(n, {x}, true, false, 1);
    }
    if (name == "ref" && argc >= 2) {
        const lowered back = visit(arg(1));
        // The distance must be one fixed number that is not negative, since it decides here which
        // row is read.
        const auto c = back.constant ? on_placeholder(arg(1)) : std::nullopt;
        if (!c || *c < 0) return general(node);
        const lowered x = visit(arg(0));
        if (!x.pure) return general(node);
        if (*c == 0) return x;
        // A distance above 0 leads away from the candidate's row into the history, so one
        // evaluation serves all candidates.
        if (const auto v = on_placeholder(node)) return constant(*v);
        return general(node);
    }
    if ((name == "ylz" && argc >= 1) || (name == "ylz_limit" && argc >= 2)) {
        const lowered x = visit(arg(0));
        if (!x.pure) return general(node);
        const auto table = omission_table_of(arg(0));
        if (!table) return general(node);
        n.table = *table;
        if (name == "ylz") {
            n.kind = cexpr_kind::omission;
            return add(n, {x}, true, false, 2);
        }
        const lowered limit = visit(arg(1));
        n.kind = cexpr_kind::omission_limit;
        // x was already required to be pure, so only the limit can still make the result impure.
        return add(n, {x, limit}, limit.pure, false, 2);
    }
    if ((name == "sum" || name == "count" || name == "ma") && argc >= 2) {
        const lowered length = visit(arg(1));
        const auto c = length.constant ? on_placeholder(arg(1)) : std::nullopt;
        if (!c || *c < 0 || (name == "ma" && *c == 0)) return general(node);
        const lowered x = visit(arg(0));
        if (!x.pure) return general(node);
        // The window ends at the placeholder, and length 0 means from row 1. With P = 101 and
        // length 5 it starts at row 97: rows 97 to 100 are added up here, and the candidate's own
        // row is left to the evaluation.
        const int32_t first = *c == 0 ? 1 : std::max<int32_t>(1, P - (*c - 1));
        int32_t before = 0;
        try {
            for (int32_t r = first; r < P; ++r) {
                const auto v = on_row(arg(0), r);
                if (!v) return general(node);
                // count takes 1 for each nonzero value; sum and ma add the values. An overflow
                // throws in checked_add and sends the call to the general node.
                before = name == "count" ? before + (*v != 0 ? 1 : 0) : checked_add(before, *v);
            }
        } catch (const std::exception&) {
            return general(node);
        }
        n.kind = name == "sum"     ? cexpr_kind::window_sum
                 : name == "count" ? cexpr_kind::window_count
                                   : cexpr_kind::window_mean;
        n.value = before;
        n.limit = *c;
        return add(n, {x}, true, false, 1);
    }
    if (argc >= 1) {
        int32_t first = 0;
        bool all_fixed = true;
        for (int32_t i = 0; i < argc; ++i) {
            int32_t v = 0;
            all_fixed = all_fixed && fixed_leaf(arg(i), v);
            if (i == 0) first = v;
        }
        // With fixed arguments only the candidate can change the value, so a function known to be
        // additive can be learnt by probing like an indicator.
        if (all_fixed && additive_function(name, first)) {
            const lowered sum = additive([&node] { return node.evaluate(); });
            if (sum.node >= 0) return sum;
        }
    }
    return general(node);
}

condition_lowering::lowered condition_lowering::visit(const tbtreenode& node) {
    const node_identity id = ids_.identify(node);
    switch (id.shape) {
    case node_shape::constant: return constant(node.value());
    case node_shape::identifier: return identifier(node);
    case node_shape::binary: {
        const lowered l = visit(*node.left());
        const lowered r = visit(*node.right());
        // Both sides must be constant. An operation that throws is not folded and stays a binary
        // node.
        if (l.constant && r.constant)
            if (const auto v = on_placeholder(node)) return constant(*v);
        cexpr_node n;
        n.kind = cexpr_kind::binary;
        n.op = id.op;
        return add(n, {l, r}, l.pure && r.pure, false, 1);
    }
    case node_shape::function: return function(node, id.function);
    case node_shape::unknown: break;
    }
    return general(node);
}
