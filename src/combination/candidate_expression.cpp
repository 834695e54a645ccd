#include "combination/candidate_expression.h"

#include <algorithm>

#include "combination/candidate_view.h"
#include "platform/checked_int.h"
#include "platform/rounded_quotient.h"
#include "formula/operator_nodes.h"

int32_t omission_table::passed(int32_t v) const {
    int32_t last = 0;
    if (!dense.empty()) {
        const int64_t i = static_cast<int64_t>(v) - low;
        if (i >= 0 && i < static_cast<int64_t>(dense.size())) last = dense[static_cast<std::size_t>(i)];
    } else {
        const auto it = std::lower_bound(sparse.begin(), sparse.end(), std::pair<int32_t, int32_t>{v, 0},
                                         [](const auto& a, const auto& b) { return a.first < b.first; });
        if (it != sparse.end() && it->first == v) last = it->second;
    }
    return history_rows - last;
}

expression_evaluator::expression_evaluator(const expression_pool& pool, candidate_context& context)
    : pool_(pool), context_(context), scope_(context.draws()), k_(context.k()) {}

void expression_evaluator::place() {
    t_s_dm& draws = context_.draws();
    const int32_t row = context_.placeholder_row();
    if (!placed_) {
        int32_t* fields = draws.row(row).fields.data();
        for (int p = 1; p <= k_; ++p) fields[p] = c_[static_cast<std::size_t>(p)];
        placed_ = true;
    }
    draws.set_rec_no(row);
}

namespace {

int32_t apply(char op, int32_t l, int32_t r) {
    switch (op) {
    case '+': return checked_add(l, r);
    case '-': return checked_sub(l, r);
    case '*': return checked_mul(l, r);
    case '/': return checked_div(l, r);
    case '%': return checked_mod(l, r);
    case '!': return cyclic_reduce(l, r);
    case '&': return l & r;
    case '^': return l ^ r;
    case '#': return l | r;
    case '>': return l > r ? 1 : 0;
    case '<': return l < r ? 1 : 0;
    default: return l == r ? 1 : 0;  // '='
    }
}

int32_t absolute(int32_t v) { return v < 0 ? checked_neg(v) : v; }

}  // namespace

int32_t expression_evaluator::eval(int32_t index) {
    const cexpr_node& n = pool_.nodes[static_cast<std::size_t>(index)];
    const uint8_t* c = c_.data();
    switch (n.kind) {
    case cexpr_kind::constant: return n.value;
    case cexpr_kind::positional_sum: {
        const positional_table& t = pool_.sums[static_cast<std::size_t>(n.table)];
        const int32_t* at = t.values.data() - t.low;
        int32_t sum = t.bias;
        for (int p = 1; p <= k_; ++p, at += t.width) sum += at[c[p]];
        return sum;
    }
    case cexpr_kind::largest: {
        int32_t best = c[1];
        for (int p = 2; p <= k_; ++p) best = std::max<int32_t>(best, c[p]);
        return best;
    }
    case cexpr_kind::smallest: {
        int32_t best = c[1];
        for (int p = 2; p <= k_; ++p) best = std::min<int32_t>(best, c[p]);
        return best;
    }
    case cexpr_kind::span: {
        int32_t hi = c[1], lo = c[1];
        for (int p = 2; p <= k_; ++p) {
            hi = std::max<int32_t>(hi, c[p]);
            lo = std::min<int32_t>(lo, c[p]);
        }
        return hi - lo;
    }
    case cexpr_kind::adjacent_pairs: {
        int32_t pairs = 0;
        for (int p = 2; p <= k_; ++p) pairs += c[p] - c[p - 1] == 1 ? 1 : 0;
        return pairs;
    }
    case cexpr_kind::ac_value: {
        std::array<uint64_t, 4> seen{};
        for (int i = 1; i < k_; ++i)
            for (int j = i + 1; j <= k_; ++j) {
                const int d = c[j] > c[i] ? c[j] - c[i] : c[i] - c[j];
                seen[static_cast<std::size_t>(d >> 6)] |= uint64_t{1} << (d & 63);
            }
        const int distinct = bit_count(seen[0]) + bit_count(seen[1]) + bit_count(seen[2]) + bit_count(seen[3]);
        return distinct - k_ + 1;
    }
    case cexpr_kind::distinct_tails: {
        unsigned tails = 0;
        for (int p = 1; p <= k_; ++p) tails |= 1u << (c[p] % 10);
        return bit_count(tails);
    }
    case cexpr_kind::indicator: place(); return n.fn();
    case cexpr_kind::general: place(); return n.node->evaluate();
    case cexpr_kind::binary: {
        const int32_t l = arg(n, 0);
        const int32_t r = arg(n, 1);
        return apply(n.op, l, r);
    }
    case cexpr_kind::abs: return absolute(arg(n, 0));
    case cexpr_kind::if_then_else: return arg(n, 0) != 0 ? arg(n, 1) : arg(n, 2);
    case cexpr_kind::max: {
        int32_t best = n.value;
        for (int32_t i = 0; i < n.count; ++i) best = std::max(best, arg(n, i));
        return best;
    }
    case cexpr_kind::min: {
        int32_t best = n.value;
        for (int32_t i = 0; i < n.count; ++i) best = std::min(best, arg(n, i));
        return best;
    }
    case cexpr_kind::aver: {
        int32_t sum = 0;
        for (int32_t i = 0; i < n.count; ++i) sum = checked_add(sum, arg(n, i));
        return rounded_quotient(sum, n.count);
    }
    case cexpr_kind::range: {
        const int32_t x = arg(n, 0);
        const int32_t low = arg(n, 1);
        const int32_t high = arg(n, 2);
        return low <= x && x <= high ? 1 : 0;
    }
    case cexpr_kind::in_set: return pool_.sets[static_cast<std::size_t>(n.table)].accepts(arg(n, 0)) ? 1 : 0;
    case cexpr_kind::combine_cond: {
        const int32_t members = n.count - 2;
        const int32_t low = arg(n, members);
        const int32_t high = arg(n, members + 1);
        int32_t failed = 0;
        for (int32_t i = 0; i < members; ++i) {
            if (arg(n, i) != 0) continue;
            if (++failed > high) return 0;
        }
        return failed >= low ? 1 : 0;
    }
    case cexpr_kind::zf: return absolute(checked_sub(arg(n, 0), n.value));
    case cexpr_kind::omission: return pool_.omissions[static_cast<std::size_t>(n.table)].passed(arg(n, 0));
    case cexpr_kind::omission_limit: {
        const int32_t passed = pool_.omissions[static_cast<std::size_t>(n.table)].passed(arg(n, 0));
        return std::min(passed, std::max(arg(n, 1), 0));
    }
    case cexpr_kind::window_sum: return checked_add(n.value, arg(n, 0));
    case cexpr_kind::window_count: return n.value + (arg(n, 0) != 0 ? 1 : 0);
    case cexpr_kind::window_mean: return rounded_quotient(checked_add(n.value, arg(n, 0)), n.limit);
    }
    return 0;
}
