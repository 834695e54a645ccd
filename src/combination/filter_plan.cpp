#include "combination/filter_plan.h"

#include <algorithm>
#include <numeric>

#include "combination/condition_lowering.h"

filter_plan::filter_plan(const compiled_conditions& set, candidate_context& master, int low, int high,
                         bool combination_game, const filter_options& options)
    : set_(set), options_(options), k_(master.k()), low_(low), high_(high) {
    for (int n = 0; n < static_cast<int>(options.optional_flags.size()); ++n) {
        if (options.optional_flags[static_cast<std::size_t>(n)] != 0) optional_mask_ |= uint64_t{1} << n;
        if (options.fixed_flags[static_cast<std::size_t>(n)] != 0) fixed_mask_ |= uint64_t{1} << n;
    }
    condition_lowering lowering(pool_, master, low, high);
    const compiled_conditions::sizes& s = set.counts();
    for (int32_t n = 1; n <= s.total(); ++n) {
        entry e;
        e.n = n;
        e.kind = set.kind_of(n, e.index);
        switch (e.kind) {
        case compiled_conditions::kind::custom: e.index += s.regular; [[fallthrough]];
        case compiled_conditions::kind::regular: {
            const auto& c = set.indicator(e.index);
            e.root = lowering.lower(*c.tree);
            e.cost = lowering.cost(e.root) + 1;
            e.tolerated = c.tolerance != 0;
            e.kind = compiled_conditions::kind::regular;  // both are indicator conditions from here on
            break;
        }
        case compiled_conditions::kind::tail_group: e.index += s.groups; [[fallthrough]];
        case compiled_conditions::kind::number_group:
            e.kind = compiled_conditions::kind::number_group;
            e.tolerated = set.group(e.index).tolerance() != 0;
            e.cost = 1;
            break;
        case compiled_conditions::kind::advanced: {
            const auto& c = set.advanced(e.index);
            e.root = lowering.lower(*c.tree);
            e.cost = lowering.cost(e.root) + 1;
            e.tolerated = c.tolerance != 0;
            break;
        }
        case compiled_conditions::kind::none: break;
        }
        entries_.push_back(e);
    }
    test_order_.resize(entries_.size());
    std::iota(test_order_.begin(), test_order_.end(), 0);
    std::stable_sort(test_order_.begin(), test_order_.end(), [this](int32_t a, int32_t b) {
        return entries_[static_cast<std::size_t>(a)].cost < entries_[static_cast<std::size_t>(b)].cost;
    });
    if (options.not_in_history)
        history_ = history_draws(master.draws(), master.history_rows(), k_, combination_game);
}

filter_plan::~filter_plan() = default;

int32_t filter_plan::lowered_count() const {
    int32_t lowered = 0;
    for (const entry& e : entries_) {
        if (e.root < 0) {
            ++lowered;  // groups are masks
            continue;
        }
        const cexpr_kind root = pool_.nodes[static_cast<std::size_t>(e.root)].kind;
        lowered += root != cexpr_kind::general && root != cexpr_kind::indicator ? 1 : 0;
    }
    return lowered;
}

filter_plan::tester::tester(const filter_plan& plan, candidate_context& own)
    : plan_(plan), own_(own), eval_(plan.pool_, own) {}

bool filter_plan::tester::start(const std::array<uint8_t, 8>& c) {
    view_.set(c, plan_.k_);
    eval_.start(c);
    for (int p = 1; p <= plan_.k_; ++p) {
        const int v = c[static_cast<std::size_t>(p)];
        if (v < plan_.low_ || v > plan_.high_) return false;
    }
    return true;
}

bool filter_plan::tester::numbers_allowed() const {
    if (view_.all_small)
        return (view_.number_mask & ~plan_.optional_mask_) == 0 && (plan_.fixed_mask_ & ~view_.number_mask) == 0;
    uint64_t seen = 0;
    for (int p = 1; p <= plan_.k_; ++p) {
        const unsigned v = view_.bytes[static_cast<std::size_t>(p)];
        if (v >= 50 || ((plan_.optional_mask_ >> v) & 1u) == 0) return false;
        seen |= uint64_t{1} << v;
    }
    return (plan_.fixed_mask_ & ~seen) == 0;
}

bool filter_plan::tester::condition_holds(int32_t i, bool in_range) {
    const entry& e = plan_.entries_[static_cast<std::size_t>(i)];
    if (e.kind == compiled_conditions::kind::number_group) return plan_.set_.group(e.index).accepts(view_);
    if (!in_range) {
        // A number beyond the tables (a bet loaded from a file): the formula on the placeholder.
        own_.put(view_.bytes);
        return evalzh(plan_.set_, e.n, own_) != 0;
    }
    const int32_t v = eval_.eval(e.root);
    if (e.kind == compiled_conditions::kind::advanced) return v != 0;
    return plan_.set_.indicator(e.index).values.accepts(v);
}

bool filter_plan::tester::passes(const std::array<uint8_t, 8>& c) {
    const bool in_range = start(c);
    if (!numbers_allowed()) return false;
    const filter_options& o = plan_.options_;
    int32_t tolerated = 0;
    for (const int32_t i : plan_.test_order_) {
        if (condition_holds(i, in_range)) continue;
        if (!plan_.entries_[static_cast<std::size_t>(i)].tolerated || !o.tolerance_range) return false;
        if (++tolerated > o.tolerance_to) return false;
    }
    if (o.tolerance_range && tolerated < o.tolerance_from) return false;
    const uint8_t* d = view_.bytes.data();
    if (o.not_in_history && plan_.history_.contains(d, plan_.k_)) return false;
    if (o.no_equal_spacing && equally_spaced(d, plan_.k_)) return false;
    if (o.no_special_runs && special_consecutive(d, plan_.k_)) return false;
    return true;
}

bool filter_plan::tester::holds(int32_t n) {
    if (n < 1 || n > static_cast<int32_t>(plan_.entries_.size())) return true;
    return condition_holds(n - 1, in_range_);
}
