/*
 * Turns a compiled condition set into an ordered series of tests and decides which number
 * combinations pass it. The plan lowers each condition to an expression, a positional table or a
 * folded lookup, then samples candidates to rank the tests by cost per refusal. A tester reads the
 * finished plan and works on its own candidate context: passes_batch carries a bit mask of
 * surviving candidates through the steps, then applies the tolerance minimum and the shape
 * options. Candidates with numbers outside low..high take a slower route through the original
 * formulas. Counting refusals per condition shares the batch machinery but ignores step order and
 * tolerance.
 */
#include "combination/filter_plan.h"

#include <algorithm>
#include <exception>

#include "combination/condition_lowering.h"

namespace {
// Candidates of the sample that orders the tests, spread evenly over the space.
constexpr int64_t sample_size = 512;
// Conditions this costly are not sampled (a formula walking the history per candidate): they are
// tried after the rest.
constexpr int32_t unsampled_cost = 60;

// Expressions are evaluated over a batch down to this depth; deeper parts one candidate at a time.
constexpr int32_t max_column_depth = 64;

// Whether evaluating the node may put the candidate onto the placeholder draw.
bool reads_placeholder(const expression_pool& pool, int32_t node) {
    const cexpr_node& n = pool.nodes[static_cast<std::size_t>(node)];
    // Either kind settles the answer for the whole tree, so the search stops at the first one
    // found. Otherwise the children, listed in pool.args from n.first onwards, are searched depth
    // first; a leaf of any other kind has count 0 and yields false.
    if (n.kind == cexpr_kind::indicator || n.kind == cexpr_kind::general) return true;
    for (int32_t i = 0; i < n.count; ++i)
        if (reads_placeholder(pool, pool.args[static_cast<std::size_t>(n.first + i)])) return true;
    return false;
}

}  // namespace

// The steps depend on each other: lowering fills the pool, lanes are numbered once every table is
// in it, folding needs the lanes and changes costs, and ordering needs those costs. order_tests
// also builds a tester, which sizes its buffers from max_depth_ and shared_count_, so both must be
// set by then. The history can come last because sampling does not call shapes_pass.
filter_plan::filter_plan(const compiled_conditions& set, candidate_context& master, int low, int high,
                         bool combination_game, const filter_options& options)
    : set_(set), options_(options), k_(master.k()), low_(low), high_(high), folded_(pool_, low, high, master.k()) {
    // Bit n of a mask stands for number n, so a ticked flag 5 contributes 0b100000. fixed_flags is
    // read with the index of optional_flags and must be at least as long; the index must stay
    // below 64 for the shift.
    for (int n = 0; n < static_cast<int>(options.optional_flags.size()); ++n) {
        if (options.optional_flags[static_cast<std::size_t>(n)] != 0) optional_mask_ |= uint64_t{1} << n;
        if (options.fixed_flags[static_cast<std::size_t>(n)] != 0) fixed_mask_ |= uint64_t{1} << n;
    }
    if (low >= 0 && high < 50 && fixed_mask_ == 0) {
        // Bits low..high: for 1..33 it is the low 34 bits without bit 0. With every one of them
        // optional and nothing fixed, passes_batch can skip the number check altogether. The bound
        // of 50 also keeps the shift below 64.
        const uint64_t zone = ((uint64_t{1} << (high + 1)) - 1) & ~((uint64_t{1} << low) - 1);
        every_number_allowed_ = low <= high && (optional_mask_ & zone) == zone;
    }
    condition_lowering lowering(pool_, master, low, high);
    const compiled_conditions::sizes& s = set.counts();
    // Each condition gets an entry, even one of kind none, so that condition n is found at
    // entries_[n - 1]. folded, holds and count_refused rely on this.
    for (int32_t n = 1; n <= s.total(); ++n) {
        entry e;
        e.n = n;
        e.kind = set.kind_of(n, e.index);
        switch (e.kind) {
        // Custom conditions follow the regular ones in the set's indicator list: with 40 regular
        // conditions, custom index 2 becomes 42. Tail groups are moved behind the number groups in
        // the same way below.
        case compiled_conditions::kind::custom: e.index += s.regular; [[fallthrough]];
        case compiled_conditions::kind::regular: {
            const auto& c = set.indicator(e.index);
            e.root = lowering.lower(*c.tree);
            e.cost = lowering.cost(e.root) + 1;
            e.tolerated = c.tolerance != 0;
            e.kind = compiled_conditions::kind::regular;  // both are indicator conditions from here on
            e.values = c.values;
            break;
        }
        case compiled_conditions::kind::tail_group: e.index += s.groups; [[fallthrough]];
        case compiled_conditions::kind::number_group:
            e.kind = compiled_conditions::kind::number_group;
            e.tolerated = set.group(e.index).tolerance() != 0;
            e.group = &set.group(e.index);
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
    // The group tables must join pool_.sums before make_lanes, which then handles them together
    // with the sums from the lowering. For the same reason lane numbers are copied into the
    // entries only in the loops after it.
    add_group_lanes();
    pool_.make_lanes(k_);
    for (entry& e : entries_) {
        if (e.kind == compiled_conditions::kind::number_group) continue;
        // Only a regular condition may take the lane of its root. condition_holds and batch_holds
        // look at the lane before the kind and then test e.values, which an advanced condition
        // never fills; it needs its value compared with zero.
        const cexpr_node& root = pool_.nodes[static_cast<std::size_t>(e.root)];
        if (e.kind == compiled_conditions::kind::regular && root.kind == cexpr_kind::positional_sum)
            e.lane = pool_.sums[static_cast<std::size_t>(root.table)].lane;
        max_depth_ = std::max(max_depth_, std::min(expression_depth(pool_, e.root), max_column_depth));
    }
    std::vector<indicator_fn> shared;  // the indicators read as a whole, each once
    for (entry& e : entries_) {
        if (e.kind == compiled_conditions::kind::number_group && e.root >= 0)
            e.lane = pool_.sums[static_cast<std::size_t>(e.root)].lane;
        else if (e.kind != compiled_conditions::kind::number_group && e.root >= 0)
            e.on_placeholder = reads_placeholder(pool_, e.root);
        if (!e.on_placeholder) continue;
        const cexpr_node& root = pool_.nodes[static_cast<std::size_t>(e.root)];
        if (root.kind != cexpr_kind::indicator) continue;
        // Conditions whose whole expression is the same indicator function get the same slot. The
        // slot keeps the indicator's value and not a verdict, so conditions accepting different
        // values can share it.
        const auto at = std::find(shared.begin(), shared.end(), root.fn);
        e.shared = static_cast<int32_t>(at - shared.begin());
        if (at == shared.end()) shared.push_back(root.fn);
    }
    fold_conditions();
    shared_count_ = static_cast<int32_t>(shared.size());
    order_tests(master, candidate_space{combination_game, k_, low, high});
    if (options.not_in_history) history_ = history_draws(master.draws(), master.history_rows(), k_, combination_game);
}

filter_plan::~filter_plan() = default;

// A number group, or a tail group that counts a digit as often as it comes, scores per position:
// the group's entries equal to the number (or its last digit). Such a group is a table sum; for a
// group, root holds the index of its table.
void filter_plan::add_group_lanes() {
    // When the range does not suit a table, the groups keep no table and are tested on the
    // candidate's view instead.
    const int width = high_ - low_ + 1;
    if (width < 1 || low_ < 0 || high_ > 255) return;
    for (entry& e : entries_) {
        if (e.kind != compiled_conditions::kind::number_group) continue;
        if (!e.group->scores_per_position()) continue;
        positional_table t;
        t.low = low_;
        t.width = width;
        t.values.assign(static_cast<std::size_t>(k_ * width), 0);
        for (int v = low_; v <= high_; ++v) {
            const int32_t hits = e.group->score_of(v);
            // Each position has its own row of width values, all holding the same score, so adding
            // one value per position gives the group's hits. With low 1 and width 33, number 5 at
            // p = 1 lies in slot 1 * 33 + 4 = 37.
            for (int p = 0; p < k_; ++p) t.values[static_cast<std::size_t>(p * width + (v - low_))] = hits;
        }
        pool_.sums.push_back(std::move(t));
        e.root = static_cast<int32_t>(pool_.sums.size()) - 1;
    }
}

// Tries to replace each condition by a precomputed verdict over the values it reads. The
// acceptance rule goes in as a predicate: hits for a group, accepted values for a regular
// condition, non-zero for an advanced one. Where folded stays negative, the condition keeps its
// earlier cost and is evaluated from its lane, expression or view.
void filter_plan::fold_conditions() {
    for (entry& e : entries_) {
        switch (e.kind) {
        case compiled_conditions::kind::number_group: {
            const group_test* g = e.group;
            e.folded = folded_.fold_lane(e.lane, [g](int32_t hits) { return g->accepts_hits(hits); });
            break;
        }
        case compiled_conditions::kind::regular: {
            const accepted_values& values = e.values;
            e.folded = folded_.fold(e.root, [&values](int32_t v) { return values.accepts(v); });
            break;
        }
        case compiled_conditions::kind::advanced:
            e.folded = folded_.fold(e.root, [](int32_t v) { return v != 0; });
            break;
        default: break;
        }
        // A folded condition costs a lookup per value it reads (a shape its making besides),
        // whatever its expression was: that is what orders it among the rest.
        if (e.folded >= 0) {
            // For example, two values read and one shape bit set give 2 + 1 + 1 = 4.
            const folded_conditions::condition& f = folded_.at(e.folded);
            e.cost = f.count + bit_count(f.shapes) + 1;
        }
    }
}

// Condition numbers start at 1; a number outside the set counts as not folded.
bool filter_plan::folded(int32_t n) const {
    return n >= 1 && n <= static_cast<int32_t>(entries_.size()) &&
           entries_[static_cast<std::size_t>(n - 1)].folded >= 0;
}

// Measures on a sample how often each condition refuses and sorts the tests by that. Only the
// order depends on the sample, so a poor estimate costs time and not correctness.
void filter_plan::order_tests(candidate_context& master, const candidate_space& space) {
    const int64_t count = space.count();
    const int64_t samples = std::min(sample_size, count);
    if (samples > 0 && !entries_.empty()) {
        tester probe(*this, master);
        std::vector<int64_t> refused(entries_.size(), 0);
        for (int64_t s = 0; s < samples; ++s) {
            // With 10240 candidates and 512 samples the step is 20, so s = 3 takes candidate 60. A
            // space smaller than the sample has samples == count, and each candidate is taken
            // once.
            probe.take(candidate_at(space, s * count / samples), true);
            for (std::size_t i = 0; i < entries_.size(); ++i) {
                if (entries_[i].cost >= unsampled_cost) continue;
                try {
                    refused[i] += probe.condition_holds(entries_[i], true) ? 0 : 1;
                } catch (const std::exception&) {
                    // A formula that raises on the sample: it is tried when its turn comes.
                }
            }
        }
        // A sample on which the formula raised still counts in the divisor, as if the condition
        // had held. Conditions too costly to sample keep their initial refuses value.
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].cost < unsampled_cost)
                entries_[i].refuses = static_cast<double>(refused[i]) / static_cast<double>(samples);
    }
    // Cheapest per refusal first; a tolerated condition ends the test only with others, so its
    // refusals count for less while the range box is ticked.
    const auto rank = [this](const entry& e) {
        // Cost 4 refusing half the sample ranks 8 and goes before cost 2 refusing a tenth, which
        // ranks 20. If the first is tolerated with the range box ticked, it ranks 4 / 0.125 = 32
        // and goes after it. The floor of 0.001 avoids dividing by zero when nothing was refused.
        const double weight = e.tolerated && options_.tolerance_range ? 0.25 : 1.0;
        return static_cast<double>(e.cost) / std::max(1e-3, e.refuses * weight);
    };
    // Sorted as a copy, because entries_ must stay in condition order for lookups by number. The
    // stable sort leaves equal ranks in that order too.
    steps_ = entries_;
    std::stable_sort(steps_.begin(), steps_.end(), [&](const entry& a, const entry& b) { return rank(a) < rank(b); });
}

int32_t filter_plan::lowered_count() const {
    int32_t lowered = 0;
    for (const entry& e : entries_) {
        if (e.kind == compiled_conditions::kind::number_group) {
            ++lowered;  // groups are tables or masks
            continue;
        }
        // Only the root decides: an expression with an indicator or general node deeper down still
        // counts as lowered.
        const cexpr_kind root = pool_.nodes[static_cast<std::size_t>(e.root)].kind;
        lowered += root != cexpr_kind::general && root != cexpr_kind::indicator ? 1 : 0;
    }
    return lowered;
}

// Shared indicators have two separate caches. shared_values_ with shared_seen_ holds one value for
// the candidate being counted in count_refused; shared_columns_ with shared_have_ holds a value
// per batch position and a bit telling which are filled.
filter_plan::tester::tester(const filter_plan& plan, candidate_context& own)
    : plan_(plan),
      own_(own),
      batch_(plan.pool_, own, plan.max_depth_),
      eval_(batch_.single()),
      shared_values_(static_cast<std::size_t>(plan.shared_count_), 0),
      shared_seen_(static_cast<std::size_t>(plan.shared_count_), 0),
      shared_columns_(static_cast<std::size_t>(plan.shared_count_)),
      shared_have_(static_cast<std::size_t>(plan.shared_count_), 0) {}

// Numbers sit at positions 1..k of the array. The view is set even when the result is false, and
// passes_by_formulas depends on that; the evaluator is started only for a candidate within
// low..high.
bool filter_plan::tester::start(const std::array<uint8_t, 8>& c, bool in_range) {
    view_.set(c, plan_.k_);
    if (!in_range) {
        for (int p = 1; p <= plan_.k_; ++p) {
            const int v = c[static_cast<std::size_t>(p)];
            if (v < plan_.low_ || v > plan_.high_) {
                eval_.forget_last();
                return false;
            }
        }
    }
    eval_.start(c);
    return true;
}

bool filter_plan::tester::numbers_allowed() const {
    // With 1..10 optional and 3 fixed, 3 and 7 pass; 3 and 11 fail on the first mask, 7 and 8 on
    // the second because 3 is absent.
    if (view_.all_small)
        return (view_.number_mask & ~plan_.optional_mask_) == 0 && (plan_.fixed_mask_ & ~view_.number_mask) == 0;
    uint64_t seen = 0;
    for (int p = 1; p <= plan_.k_; ++p) {
        const unsigned v = view_.bytes[static_cast<std::size_t>(p)];
        // Refusing 50 and above first also keeps the shift within the mask's 64 bits.
        if (v >= 50 || ((plan_.optional_mask_ >> v) & 1u) == 0) return false;
        seen |= uint64_t{1} << v;
    }
    return (plan_.fixed_mask_ & ~seen) == 0;
}

// Needs the view set and, for in_range, the evaluator started on the same candidate. A group is
// answered from the view in either case. Folded verdicts are not consulted here, so sampling goes
// by the expression or lane.
bool filter_plan::tester::condition_holds(const entry& e, bool in_range) {
    if (e.kind == compiled_conditions::kind::number_group) return e.group->accepts(view_);
    if (!in_range) {
        // A number beyond the tables (a bet loaded from a file): the formula on the placeholder.
        own_.put(view_.bytes);
        return evalzh(plan_.set_, e.n, own_) != 0;
    }
    if (e.lane >= 0) return e.values.accepts(eval_.lane(e.lane));
    const int32_t v = eval_.eval(e.root);
    if (e.kind == compiled_conditions::kind::advanced) return v != 0;
    return e.values.accepts(v);
}

bool filter_plan::tester::shapes_pass() const {
    const filter_options& o = plan_.options_;
    const uint8_t* d = view_.bytes.data();
    // The history is loaded only when this option is set, so the option has to be tested first.
    if (o.not_in_history && plan_.history_.contains(d, plan_.k_)) return false;
    if (o.no_equal_spacing && equally_spaced(d, plan_.k_)) return false;
    if (o.no_special_runs && special_consecutive(d, plan_.k_)) return false;
    return true;
}

// Every condition by its formula, for a candidate whose numbers lie beyond the tables.
bool filter_plan::tester::passes_by_formulas(const std::array<uint8_t, 8>& c) {
    // The result of start is ignored because only the view is needed here. Tolerance works as in
    // passes_batch, one candidate at a time.
    start(c, false);
    if (!numbers_allowed()) return false;
    const filter_options& o = plan_.options_;
    int32_t tolerated = 0;
    for (const entry& e : plan_.steps_) {
        if (condition_holds(e, false)) continue;
        if (!e.tolerated || !o.tolerance_range) return false;
        if (++tolerated > o.tolerance_to) return false;
    }
    if (o.tolerance_range && tolerated < o.tolerance_from) return false;
    return shapes_pass();
}

// in_range is the caller's promise that all numbers lie in low..high, and it skips the check. A
// candidate within the range is run as a batch of one, so bit 0 of the returned mask is the
// answer.
bool filter_plan::tester::passes(const std::array<uint8_t, 8>& c, bool in_range) {
    if (!in_range) {
        for (int p = 1; p <= plan_.k_; ++p) {
            const int v = c[static_cast<std::size_t>(p)];
            if (v < plan_.low_ || v > plan_.high_) {
                eval_.forget_last();
                return passes_by_formulas(c);
            }
        }
    }
    return passes_batch(&c, 1) != 0;
}

// Returns the candidates of active that satisfy the condition; bits outside active stay 0. The
// batch must have been started. The cheapest form available is tried first: folded verdict, lane,
// then expression.
uint64_t filter_plan::tester::batch_holds(const entry& e, uint64_t active) {
    uint64_t held = 0;
    const int n = batch_.count();
    // Three candidates give 0b111. A full batch is handled apart because shifting a 64-bit value
    // by 64 is undefined.
    const uint64_t every = n >= 64 ? ~uint64_t{0} : (uint64_t{1} << n) - 1;
    const auto take = [&](auto&& accepts) {
        if (active == every) {
            for (int i = 0; i < n; ++i) held |= uint64_t{accepts(i)} << i;  // the whole batch: a plain loop
            return;
        }
        // Clearing the lowest set bit each round visits only the active candidates: 0b1010 gives
        // 1, then 3.
        for (uint64_t m = active; m != 0; m &= m - 1) {
            const int i = __builtin_ctzll(m);
            held |= uint64_t{accepts(i)} << i;
        }
    };
    if (e.folded >= 0) {
        const folded_conditions& folded = plan_.folded_;
        const folded_conditions::condition& f = folded.at(e.folded);
        // Shape features are made on demand and only for the active candidates, so this has to
        // come before any feature is read.
        if (f.shapes != 0) batch_.make_shapes(active, f.shapes);
        if (f.combined) {
            take([&](int i) { return folded.accepts_in_range(f, batch_.features(i)); });
            return held;
        }
        // One member: its value's bit, from one word when the member spans 64 values or less.
        const folded_conditions::member& m = folded.first_member(f);
        const int32_t* features = batch_.features(0) + m.feature;
        const std::size_t width = batch_.width();
        const int32_t low = m.low;
        const uint64_t* bits = folded.bits(m);
        if (m.span <= 64) {
            const uint64_t word = bits[0];
            take([&](int i) {
                const auto v = static_cast<uint32_t>(features[static_cast<std::size_t>(i) * width] - low);
                return ((word >> (v % 64)) & 1u) != 0;
            });
        } else {
            take([&](int i) {
                const auto v = static_cast<uint32_t>(features[static_cast<std::size_t>(i) * width] - low);
                // With low 21, a feature of 100 gives v = 79, which is bit 15 of word 1.
                return ((bits[v / 64] >> (v % 64)) & 1u) != 0;
            });
        }
        return held;
    }
    if (e.kind == compiled_conditions::kind::number_group) {
        if (e.lane >= 0) {
            take([&](int i) { return e.group->accepts_hits(batch_.lane(i, e.lane)); });
        } else {
            take([&](int i) {
                // This overwrites the tester's view, which is why passes_batch sets it again
                // before checking the shapes.
                view_.set(batch_.candidate(i), plan_.k_);
                return e.group->accepts(view_);
            });
        }
        return held;
    }
    if (e.lane >= 0) {
        take([&](int i) { return e.values.accepts(batch_.lane(i, e.lane)); });
        return held;
    }
    int32_t* values = values_.data();
    if (e.shared >= 0) {
        // An indicator read by several conditions: each candidate's value made once.
        const auto slot = static_cast<std::size_t>(e.shared);
        values = shared_columns_[slot].data();
        // Earlier steps may have filled part of the column: active 0b0111 with 0b0101 present
        // leaves 0b0010 to evaluate. The bits are recorded only after eval returns, so an
        // exception does not mark unfilled values as present.
        const uint64_t missing = active & ~shared_have_[slot];
        batch_.eval(e.root, missing, values);
        shared_have_[slot] |= missing;
    } else {
        batch_.eval(e.root, active, values);
    }
    if (e.kind == compiled_conditions::kind::advanced)
        take([&](int i) { return values[i] != 0; });
    else
        take([&](int i) { return e.values.accepts(values[i]); });
    return held;
}

// Returns a mask with bit i set when candidate c[i] passes. All numbers must lie in low..high, and
// n must not exceed max_batch. Each step evaluates only candidates that are still alive, so costly
// conditions late in the order see few of them.
uint64_t filter_plan::tester::passes_batch(const std::array<uint8_t, 8>* c, int n) {
    const filter_options& o = plan_.options_;
    batch_.start(c, n);
    // The columns keep values from the previous batch; clearing these bits is what makes them
    // count as absent.
    std::fill(shared_have_.begin(), shared_have_.end(), uint64_t{0});
    uint64_t alive = 0;
    if (plan_.every_number_allowed_) {
        alive = n >= 64 ? ~uint64_t{0} : (uint64_t{1} << n) - 1;  // the batch's numbers lie in low..high
    } else {
        for (int i = 0; i < n; ++i) {
            view_.set(c[i], plan_.k_);
            if (numbers_allowed()) alive |= uint64_t{1} << i;
        }
    }
    std::array<int32_t, max_batch> tolerated{};
    for (const entry& e : plan_.steps_) {
        if (alive == 0) return 0;
        const uint64_t failed = alive & ~batch_holds(e, alive);
        if (failed == 0) continue;
        if (!e.tolerated || !o.tolerance_range) {
            alive &= ~failed;
            continue;
        }
        for (uint64_t m = failed; m != 0; m &= m - 1) {
            const int i = __builtin_ctzll(m);
            // With tolerance_to 2, a candidate survives two failed tolerated conditions and is
            // dropped at the third.
            if (++tolerated[static_cast<std::size_t>(i)] > o.tolerance_to) alive &= ~(uint64_t{1} << i);
        }
    }
    // A candidate's view is made only for the shapes' boxes that are ticked.
    const bool any_shape = o.not_in_history || o.no_equal_spacing || o.no_special_runs;
    if (!any_shape && !o.tolerance_range) return alive;
    uint64_t passed = 0;
    for (uint64_t m = alive; m != 0; m &= m - 1) {
        const int i = __builtin_ctzll(m);
        // The minimum can be judged only after all steps, since a later condition might still have
        // added a failure.
        if (o.tolerance_range && tolerated[static_cast<std::size_t>(i)] < o.tolerance_from) continue;
        if (any_shape) {
            view_.set(c[i], plan_.k_);
            if (!shapes_pass()) continue;
        }
        passed |= uint64_t{1} << i;
    }
    return passed;
}

// Counts refusals over the whole started batch, whether or not other conditions refuse the same
// candidates, and leaves tolerance out. values_ serves as scratch space, read through the value
// lambda after it has been filled.
int32_t filter_plan::tester::batch_refusals(const entry& e) {
    const int n = batch_.count();
    const int32_t* values = values_.data();
    const auto lane = [&, l = e.lane](int i) { return batch_.lane(i, l); };
    const auto value = [values](int i) { return values[i]; };
    if (e.folded >= 0) {
        // A lookup of the verdict per candidate, as in the run.
        const folded_conditions& folded = plan_.folded_;
        const folded_conditions::condition& f = folded.at(e.folded);
        if (f.shapes != 0) batch_.make_shapes(n >= 64 ? ~uint64_t{0} : (uint64_t{1} << n) - 1, f.shapes);
        int32_t refused = 0;
        if (f.combined) {
            for (int i = 0; i < n; ++i) refused += folded.accepts_in_range(f, batch_.features(i)) ? 0 : 1;
        } else {
            const folded_conditions::member& m = folded.first_member(f);
            for (int i = 0; i < n; ++i) refused += folded.holds_in_range(m, batch_.features(i)) ? 0 : 1;
        }
        return refused;
    }
    if (e.kind == compiled_conditions::kind::number_group) {
        if (e.lane >= 0) return e.group->refusals(n, lane);
        for (int i = 0; i < n; ++i) {
            view_.set(batch_.candidate(i), plan_.k_);
            values_[static_cast<std::size_t>(i)] = e.group->hits(view_);
        }
        return e.group->refusals(n, value);
    }
    if (e.lane >= 0) return e.values.refusals(n, lane);
    batch_.eval(e.root, n >= 64 ? ~uint64_t{0} : (uint64_t{1} << n) - 1, values_.data());
    if (e.kind == compiled_conditions::kind::advanced) {
        int32_t refused = 0;
        for (int i = 0; i < n; ++i) refused += values[i] == 0 ? 1 : 0;
        return refused;
    }
    return e.values.refusals(n, value);
}

// The evaluator must already be started on the candidate. A shared value is computed once per
// candidate, and count_refused clears the seen flags before each one.
bool filter_plan::tester::holds_on_placeholder(const entry& e) {
    if (e.shared < 0) return condition_holds(e, true);
    const auto slot = static_cast<std::size_t>(e.shared);
    if (!shared_seen_[slot]) {
        shared_values_[slot] = eval_.eval(e.root);
        shared_seen_[slot] = 1;
    }
    const int32_t v = shared_values_[slot];
    return e.kind == compiled_conditions::kind::advanced ? v != 0 : e.values.accepts(v);
}

// Adds to refused[j] the refusals of conditions[j], without clearing it, so totals can be built up
// over several batches. refused needs one element per condition asked for. Candidates must lie in
// low..high, as nothing here checks them.
void filter_plan::tester::count_refused(const std::array<uint8_t, 8>* c, int n, std::span<const int32_t> conditions,
                                        int64_t* refused) {
    const auto entry_of = [this](int32_t number) -> const entry* {
        if (number < 1 || number > static_cast<int32_t>(plan_.entries_.size())) return nullptr;  // refuses nothing
        return &plan_.entries_[static_cast<std::size_t>(number - 1)];
    };
    batch_.start(c, n);
    bool any_on_placeholder = false;
    for (std::size_t j = 0; j < conditions.size(); ++j) {
        const entry* e = entry_of(conditions[j]);
        if (!e) continue;
        // Conditions that may move the context to the placeholder draw are put off to the
        // candidate-by-candidate loop below.
        if (e->on_placeholder) {
            any_on_placeholder = true;
            continue;
        }
        refused[j] += batch_refusals(*e);
    }
    if (!any_on_placeholder) return;
    // Last in the batch: the single evaluator leaves the batch's record of the placed candidate behind.
    for (int i = 0; i < n; ++i) {
        view_.set(c[i], plan_.k_);
        eval_.start(c[i]);
        std::fill(shared_seen_.begin(), shared_seen_.end(), uint8_t{0});
        for (std::size_t j = 0; j < conditions.size(); ++j) {
            const entry* e = entry_of(conditions[j]);
            if (e && e->on_placeholder) refused[j] += holds_on_placeholder(*e) ? 0 : 1;
        }
    }
}

// An unknown condition number holds, in line with count_refused, where it refuses nothing.
bool filter_plan::tester::holds(int32_t n) {
    if (n < 1 || n > static_cast<int32_t>(plan_.entries_.size())) return true;
    return condition_holds(plan_.entries_[static_cast<std::size_t>(n - 1)], in_range_);
}
