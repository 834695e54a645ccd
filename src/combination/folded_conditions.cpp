/*
 * Works out a condition's verdicts ahead of the run and stores them as bits. fold and fold_lane
 * settle which feature is read, range_of bounds its values, and add_member_over asks the verdict
 * for each value in that range and appends the bits to words_. A condition names a consecutive run
 * in members_, and a member names its first word in words_, both by index, so the vectors may grow
 * while folding goes on. A fold that returns -1 leaves them as it found them.
 */
#include "combination/folded_conditions.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "combination/expression_steps.h"

namespace {

// A feature spread over more values than this is left to the lowered expression.
constexpr int64_t max_folded_span = 1 << 15;

// Both markers are negative, so one test against 0 tells them from a real feature. They differ
// when arguments are merged: no_feature gives way to what a sibling reads, not_foldable ends the
// search.
constexpr int32_t no_feature = -1;
constexpr int32_t not_foldable = -2;

}  // namespace

folded_conditions::folded_conditions(const expression_pool& pool, int low, int high, int k)
    : pool_(pool), low_(low), high_(high), k_(k) {}

// Walks the expression down to its leaves and merges what they read. With 4 lanes, lane 2 plus a
// constant gives 2, lane 2 used twice still gives 2, and lane 2 together with largest (feature 4)
// gives not_foldable.
int32_t folded_conditions::sole_feature(int32_t node) const {
    const cexpr_node& n = pool_.nodes[static_cast<std::size_t>(node)];
    switch (n.kind) {
    case cexpr_kind::constant: return no_feature;
    case cexpr_kind::positional_sum: {
        const int32_t lane = pool_.sums[static_cast<std::size_t>(n.table)].lane;
        return lane >= 0 ? lane : not_foldable;
    }
    case cexpr_kind::indicator:
    case cexpr_kind::general: return not_foldable;
    default: break;
    }
    if (is_shape(n.kind)) return shape_feature(pool_.lanes.count, n.kind);
    int32_t sole = no_feature;
    for (int32_t i = 0; i < n.count; ++i) {
        const int32_t f = sole_feature(pool_.args[static_cast<std::size_t>(n.first + i)]);
        if (f == not_foldable || (f != no_feature && sole != no_feature && f != sole)) return not_foldable;
        if (f != no_feature) sole = f;
    }
    return sole;
}

// The default range 0..-1 is empty and tells add_member_over to refuse the feature.
folded_conditions::value_range folded_conditions::range_of(int32_t feature) const {
    const int32_t lanes = pool_.lanes.count;
    if (feature >= lanes) {
        // Bounds of the shapes of k numbers in low..high.
        switch (static_cast<cexpr_kind>(feature - lanes + static_cast<int32_t>(cexpr_kind::largest))) {
        // These bounds must contain every value a candidate can give, because holds_in_range reads
        // the bit without a check. A wider bound costs bits and may refuse a fold over a value no
        // candidate reaches.
        case cexpr_kind::largest:
        case cexpr_kind::smallest: return {low_, high_};
        case cexpr_kind::span: return {0, high_ - low_};
        case cexpr_kind::adjacent_pairs: return {0, std::max(0, k_ - 1)};
        case cexpr_kind::ac_value: return {1 - k_, high_ - low_ + 1};
        case cexpr_kind::distinct_tails: return {0, 10};
        default: return {};
        }
    }
    for (const positional_table& t : pool_.sums) {
        if (t.lane != feature) continue;
        int64_t least = t.bias, most = t.bias;
        // Takes the least and the greatest entry of each position's row separately. With bias 1
        // and rows {0, 3} and {2, 5} the range is 3..9. The sums are 64-bit, so the span test
        // comes before the narrowing.
        for (int p = 0; p < k_; ++p) {
            const auto row = t.values.begin() + static_cast<std::ptrdiff_t>(p) * t.width;
            const auto [lo, hi] = std::minmax_element(row, row + t.width);
            least += *lo;
            most += *hi;
        }
        if (most - least >= max_folded_span) return {};
        return {static_cast<int32_t>(least), static_cast<int32_t>(most)};
    }
    return {};
}

int32_t folded_conditions::add_member_over(int32_t feature,
                                           const std::function<std::optional<bool>(int32_t)>& verdict) {
    const value_range r = range_of(feature);
    if (r.high < r.low) return -1;
    member m;
    m.feature = feature;
    m.low = r.low;
    m.span = static_cast<uint32_t>(r.high - r.low + 1);
    m.word = static_cast<int32_t>(words_.size());
    // Collected locally and appended once every value has a verdict, so a refusal midway changes
    // nothing. Range 3..9 has span 7 and takes one word, where value 5 is bit 2; span 65 takes two
    // words.
    std::vector<uint64_t> bits((m.span + 63) / 64, 0);
    for (uint32_t i = 0; i < m.span; ++i) {
        const std::optional<bool> v = verdict(r.low + static_cast<int32_t>(i));
        if (!v) return -1;
        if (*v) bits[i / 64] |= uint64_t{1} << (i % 64);
    }
    words_.insert(words_.end(), bits.begin(), bits.end());
    members_.push_back(m);
    return static_cast<int32_t>(members_.size()) - 1;
}

int32_t folded_conditions::add_member(int32_t node, const std::function<bool(int32_t)>& verdict) {
    const int32_t feature = sole_feature(node);
    if (feature < 0) return -1;
    return add_member_over(feature, [&](int32_t value) -> std::optional<bool> {
        // Gives the trial value for whatever leaf is asked about, which is right because
        // sole_feature found a single feature in the expression.
        const auto leaf = [value](const cexpr_node&) { return value; };
        try {
            return verdict(evaluate_lowered(pool_, node, leaf));
        } catch (const std::exception&) {
            return std::nullopt;  // raises on this value: the expression raises as it did
        }
    });
}

// A combine_cond over several features gets one member per part; anything else, including a
// combine_cond whose parts share one feature, becomes a single member over the whole expression.
int32_t folded_conditions::fold(int32_t root, const std::function<bool(int32_t)>& accepts) {
    const std::size_t members_before = members_.size();
    const std::size_t words_before = words_.size();
    // Parts folded before a later part fails are already in the vectors and must be taken out
    // again.
    const auto undo = [&] {
        members_.resize(members_before);
        words_.resize(words_before);
        return -1;
    };
    condition c;
    c.first = static_cast<int32_t>(members_before);
    const cexpr_node& n = pool_.nodes[static_cast<std::size_t>(root)];
    const auto constant_arg = [&](int32_t i, int32_t& v) {
        const cexpr_node& a = pool_.nodes[static_cast<std::size_t>(pool_.args[static_cast<std::size_t>(n.first + i)])];
        v = a.value;
        return a.kind == cexpr_kind::constant;
    };
    if (n.kind == cexpr_kind::combine_cond && sole_feature(root) == not_foldable) {
        // The last two arguments are the limits: of 5 arguments, 0..2 are members, 3 is from and 4
        // is to.
        const int32_t count = n.count - 2;
        if (count < 1 || !constant_arg(count, c.from) || !constant_arg(count + 1, c.to)) return -1;
        for (int32_t i = 0; i < count; ++i)
            if (add_member(pool_.args[static_cast<std::size_t>(n.first + i)], [](int32_t v) { return v != 0; }) < 0)
                return undo();
        c.count = count;
        c.combined = true;
        c.when_met = accepts(1);
        c.when_not = accepts(0);
    } else {
        if (add_member(root, accepts) < 0) return undo();
        // The defaults from = to = 0 make accepts_in_range accept when the one member's bit is set
        // (0 failed) and refuse when it is clear (1 failed).
        c.count = 1;
    }
    for (int32_t i = 0; i < c.count; ++i) {
        const int32_t s = members_[static_cast<std::size_t>(c.first + i)].feature - pool_.lanes.count;
        if (s >= 0) c.shapes |= 1u << s;
    }
    conditions_.push_back(c);
    return static_cast<int32_t>(conditions_.size()) - 1;
}

int32_t folded_conditions::fold_lane(int32_t lane, const std::function<bool(int32_t)>& accepts) {
    if (lane < 0) return -1;
    condition c;
    c.first = static_cast<int32_t>(members_.size());
    c.count = 1;
    // No exception is caught here: one raised by accepts reaches the caller, with nothing yet
    // appended.
    if (add_member_over(lane, [&](int32_t v) -> std::optional<bool> { return accepts(v); }) < 0) return -1;
    conditions_.push_back(c);
    return static_cast<int32_t>(conditions_.size()) - 1;
}
