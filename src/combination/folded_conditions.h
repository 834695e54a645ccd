#pragma once
// Conditions folded onto the candidate's numbers. A lowered condition that reads one table sum or
// one shape of the numbers and nothing else that changes from candidate to candidate (constants,
// history parts looked up once) is a function of that one value: its verdict for every value the
// sum or shape can take is worked out once for the run and kept as a bit set, so testing it is one
// lookup. combine_cond over such members with constant limits counts the members whose bit is
// clear. A condition is folded only when no value in the range raises, so a folded condition
// refuses exactly what the lowered one refuses.
//
// The values a candidate is tested on lie side by side in one row (its features): the table sums'
// lanes first, then the shapes (largest .. distinct_tails) at shape_feature().
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "combination/candidate_expression.h"

// The shapes of the numbers, in the order of cexpr_kind (largest .. distinct_tails).
constexpr int32_t shape_kinds = 6;
// The feature of a shape in a row whose lanes number `lanes`.
inline int32_t shape_feature(int32_t lanes, cexpr_kind shape) {
    return lanes + static_cast<int32_t>(shape) - static_cast<int32_t>(cexpr_kind::largest);
}
inline bool is_shape(cexpr_kind kind) { return kind >= cexpr_kind::largest && kind <= cexpr_kind::distinct_tails; }

class folded_conditions {
public:
    // The verdict of one value of one feature.
    struct member {
        int32_t feature = 0;
        int32_t low = 0;
        uint32_t span = 0;
        int32_t word = 0;  // its first word of bits
    };
    struct condition {
        int32_t first = 0;  // its members
        int32_t count = 0;
        bool combined = false;  // combine_cond: the members that fail counted against from..to
        int32_t from = 0;
        int32_t to = 0;
        bool when_met = true;   // the verdict when combine_cond gives 1
        bool when_not = false;  // .. and 0
        uint32_t shapes = 0;    // bit s: a member reads shape s
    };

    // The numbers of candidates lie in low..high at positions 1..k; the pool's lanes are made.
    folded_conditions(const expression_pool& pool, int low, int high, int k);

    // Folds the condition whose lowered expression is `root` and whose verdict on its value is
    // `accepts`; its index, or -1 when it reads more than one feature, something on the placeholder
    // draw, a sum without a lane, spans too many values or raises on one of them.
    int32_t fold(int32_t root, const std::function<bool(int32_t)>& accepts);
    // Folds a condition on lane `lane` whose verdict on the lane's value is `accepts`.
    int32_t fold_lane(int32_t lane, const std::function<bool(int32_t)>& accepts);

    const condition& at(int32_t i) const { return conditions_[static_cast<std::size_t>(i)]; }
    const member& first_member(const condition& c) const { return members_[static_cast<std::size_t>(c.first)]; }
    // The member's bit for the features of a candidate whose numbers lie in low..high: a member's
    // range bounds every value such a candidate's feature can take, so the value needs no check.
    bool holds_in_range(const member& m, const int32_t* features) const {
        const auto i = static_cast<uint32_t>(features[m.feature] - m.low);
        return ((words_[static_cast<std::size_t>(m.word) + i / 64] >> (i % 64)) & 1u) != 0;
    }
    bool accepts_in_range(const condition& c, const int32_t* features) const {
        const member* m = members_.data() + c.first;
        int32_t failed = 0;
        for (int32_t i = 0; i < c.count; ++i) failed += holds_in_range(m[i], features) ? 0 : 1;
        return c.from <= failed && failed <= c.to ? c.when_met : c.when_not;
    }
    // The member's bits: bit v - low for value v (one word when its span is 64 or less).
    const uint64_t* bits(const member& m) const { return words_.data() + m.word; }

private:
    struct value_range {
        int32_t low = 0;
        int32_t high = -1;
    };

    // The feature the expression reads (-1: none yet, -2: more than one or one that cannot fold).
    int32_t sole_feature(int32_t node) const;
    value_range range_of(int32_t feature) const;
    // A member over the feature that `node` reads, its bit set by verdict(value of node); -1 when
    // it does not fold.
    int32_t add_member(int32_t node, const std::function<bool(int32_t)>& verdict);
    int32_t add_member_over(int32_t feature, const std::function<std::optional<bool>(int32_t)>& verdict);

    const expression_pool& pool_;
    int low_;
    int high_;
    int k_;
    std::vector<member> members_;
    std::vector<uint64_t> words_;
    std::vector<condition> conditions_;
};
