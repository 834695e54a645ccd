#pragma once
// The steps a lowered expression takes on a candidate's numbers, shared by the evaluator of one
// candidate and the one of a batch so that both compute exactly the same.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "combination/candidate_expression.h"
#include "combination/candidate_view.h"
#include "formula/operator_nodes.h"
#include "platform/checked_int.h"
#include "platform/rounded_quotient.h"

inline int32_t apply_operator(char op, int32_t l, int32_t r) {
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

inline int32_t absolute_value(int32_t v) { return v < 0 ? checked_neg(v) : v; }

// A shape of the numbers c[1..k] (largest, smallest, span, adjacent_pairs, ac_value,
// distinct_tails), as the indicators compute it.
[[gnu::always_inline]] inline int32_t shape_value(cexpr_kind shape, const uint8_t* c, int k) {
    switch (shape) {
    case cexpr_kind::largest: return *std::max_element(c + 1, c + k + 1);
    case cexpr_kind::smallest: return *std::min_element(c + 1, c + k + 1);
    case cexpr_kind::span: {
        int largest = c[1], smallest = c[1];
        for (int p = 2; p <= k; ++p) {
            largest = std::max<int>(largest, c[p]);
            smallest = std::min<int>(smallest, c[p]);
        }
        return largest - smallest;
    }
    case cexpr_kind::adjacent_pairs: {
        int32_t pairs = 0;
        for (int p = 2; p <= k; ++p) pairs += c[p] - c[p - 1] == 1 ? 1 : 0;
        return pairs;
    }
    case cexpr_kind::ac_value: {
        // The distinct differences between two positions, less k - 1. Numbers below 64 take their
        // differences from one mask: the numbers' mask shifted down by each number holds every
        // difference to a larger one; equal numbers (a digit game) add the difference 0.
        uint64_t numbers = 0;
        bool small = true;
        for (int p = 1; p <= k; ++p) {
            small = small && c[p] < 64;
            numbers |= uint64_t{1} << (c[p] & 63);
        }
        if (small) {
            uint64_t differences = 0;
            for (int p = 1; p <= k; ++p) differences |= numbers >> c[p];
            const int repeated = bit_count(numbers) < k ? 1 : 0;
            return bit_count(differences & ~uint64_t{1}) + repeated - k + 1;
        }
        std::array<uint64_t, 4> seen{};
        for (int i = 1; i < k; ++i)
            for (int j = i + 1; j <= k; ++j) {
                const int d = c[j] > c[i] ? c[j] - c[i] : c[i] - c[j];
                seen[static_cast<std::size_t>(d >> 6)] |= uint64_t{1} << (d & 63);
            }
        const int distinct = bit_count(seen[0]) + bit_count(seen[1]) + bit_count(seen[2]) + bit_count(seen[3]);
        return distinct - k + 1;
    }
    case cexpr_kind::distinct_tails: {
        unsigned tails = 0;
        for (int p = 1; p <= k; ++p) tails |= 1u << (c[p] % 10);
        return bit_count(tails);
    }
    default: return 0;
    }
}

// The shapes of a candidate whose numbers all lie below 64, from the mask of its numbers: the same
// values as shape_value, without a loop over the positions for most of them, so a batch makes a
// shape for each of its candidates in a few instructions.
class small_number_shapes {
public:
    explicit small_number_shapes(int k) : k_(k) {
        // The bytes j = 1 .. k - 1 of the neighbours' differences (position j + 1 less position j).
        for (int j = 1; j < k && j < 8; ++j) pair_bytes_ |= uint64_t{0xff} << (8 * j);
        for (int j = 1; j <= k && j < 8; ++j) number_bytes_ |= uint64_t{0xff} << (8 * j);
        for (int j = 1; j < k && j < 8; ++j) head_bytes_ |= uint64_t{0xff} << (8 * j);
        for (unsigned t = 0; t < tail_counts_.size(); ++t) tail_counts_[t] = static_cast<uint8_t>(bit_count(t));
    }
    // The mask of the numbers c[1..k], or 0 when one of them is 64 or more (or k is 0).
    uint64_t mask_of(const uint8_t* c) const {
        uint64_t numbers = 0;
        unsigned high = 0;
        for (int p = 1; p <= k_; ++p) {
            high |= c[p];
            numbers |= uint64_t{1} << (c[p] & 63);
        }
        return high < 64 ? numbers : 0;
    }
    // mask_of for candidates taken one after another: the mask of positions 1..k - 1 is kept
    // while they stay the same (in the enumeration's order mostly only the last number changes).
    struct head {
        uint64_t word = 0;  // the candidate the mask was made for
        uint64_t mask = 0;  // of its numbers 1..k - 1
        bool small = true;  // they are all below 64
        bool made = false;
    };
    uint64_t mask_after(const uint8_t* c, head& h) const {
        if (k_ < 1) return 0;
        uint64_t word = 0;
        std::memcpy(&word, c, sizeof word);
        if (!h.made || ((word ^ h.word) & head_bytes_) != 0) {
            unsigned high = 0;
            h.mask = 0;
            for (int p = 1; p < k_; ++p) {
                high |= c[p];
                h.mask |= uint64_t{1} << (c[p] & 63);
            }
            h.small = high < 64;
            h.word = word;
            h.made = true;
        }
        const unsigned last = c[k_];
        return h.small && last < 64 ? h.mask | (uint64_t{1} << last) : 0;
    }
    template <cexpr_kind shape>
    [[gnu::always_inline]] int32_t value(const uint8_t* c, uint64_t numbers) const {
        if constexpr (shape == cexpr_kind::largest) {
            return 63 - __builtin_clzll(numbers);
        } else if constexpr (shape == cexpr_kind::smallest) {
            return __builtin_ctzll(numbers);
        } else if constexpr (shape == cexpr_kind::span) {
            return 63 - __builtin_clzll(numbers) - __builtin_ctzll(numbers);
        } else if constexpr (shape == cexpr_kind::adjacent_pairs) {
            // Byte j of the positions' numbers (all below 64) against byte j of the next ones:
            // 0x80 + next - here in each byte, with no borrow between bytes; 0x81 is a step of one up.
            uint64_t here = 0;
            std::memcpy(&here, c, sizeof here);
            here &= number_bytes_;  // whatever lies beside the numbers borrows nothing
            const uint64_t next = here >> 8;
            const uint64_t steps = ((next | high_bits) - here) ^ (high_bits | low_bits);
            const uint64_t zero = ~(((steps & ~high_bits) + ~high_bits) | steps) & high_bits & pair_bytes_;
            return static_cast<int32_t>(((zero >> 7) * low_bits) >> 56);
        } else if constexpr (shape == cexpr_kind::ac_value) {
            uint64_t differences = 0;
            for (int p = 1; p <= k_; ++p) differences |= numbers >> c[p];
            const int repeated = bit_count(numbers) < k_ ? 1 : 0;
            return bit_count(differences & ~uint64_t{1}) + repeated - k_ + 1;
        } else {
            static_assert(shape == cexpr_kind::distinct_tails);
            // The numbers' bits ten by ten laid over one another: bit t for every number ending in t.
            uint64_t tails = numbers;
            for (int tens = 1; tens <= 6; ++tens) tails |= numbers >> (10 * tens);
            return tail_counts_[tails & 0x3ff];
        }
    }

private:
    static_assert(std::endian::native == std::endian::little, "position j is byte j of the word");
    static constexpr uint64_t high_bits = 0x8080'8080'8080'8080u;
    static constexpr uint64_t low_bits = 0x0101'0101'0101'0101u;
    int k_;
    uint64_t pair_bytes_ = 0;
    uint64_t number_bytes_ = 0;                // bytes 1 .. k
    uint64_t head_bytes_ = 0;                  // bytes 1 .. k - 1
    std::array<uint8_t, 1024> tail_counts_{};  // set bits of each ten-bit mask
};

// The value of a lowered node. What the candidate's numbers or the placeholder draw give (the table
// sums, the shapes, the indicators and formula nodes) comes from leaf(node); everything above them
// is computed here, so the evaluator of one candidate and the folding of a condition onto the
// values of what it reads compute exactly the same.
template <class Leaf>
int32_t evaluate_lowered(const expression_pool& pool, int32_t index, Leaf& leaf) {
    const cexpr_node& n = pool.nodes[static_cast<std::size_t>(index)];
    const auto arg = [&](int32_t i) {
        return evaluate_lowered(pool, pool.args[static_cast<std::size_t>(n.first + i)], leaf);
    };
    switch (n.kind) {
    case cexpr_kind::constant: return n.value;
    case cexpr_kind::positional_sum:
    case cexpr_kind::largest:
    case cexpr_kind::smallest:
    case cexpr_kind::span:
    case cexpr_kind::adjacent_pairs:
    case cexpr_kind::ac_value:
    case cexpr_kind::distinct_tails:
    case cexpr_kind::indicator:
    case cexpr_kind::general: return leaf(n);
    case cexpr_kind::binary: {
        const int32_t l = arg(0);
        const int32_t r = arg(1);
        return apply_operator(n.op, l, r);
    }
    case cexpr_kind::abs: return absolute_value(arg(0));
    case cexpr_kind::if_then_else: return arg(0) != 0 ? arg(1) : arg(2);
    case cexpr_kind::max: {
        int32_t best = n.value;
        for (int32_t i = 0; i < n.count; ++i) best = std::max(best, arg(i));
        return best;
    }
    case cexpr_kind::min: {
        int32_t best = n.value;
        for (int32_t i = 0; i < n.count; ++i) best = std::min(best, arg(i));
        return best;
    }
    case cexpr_kind::aver: {
        int32_t sum = 0;
        for (int32_t i = 0; i < n.count; ++i) sum = checked_add(sum, arg(i));
        return rounded_quotient(sum, n.count);
    }
    case cexpr_kind::range: {
        const int32_t x = arg(0);
        const int32_t low = arg(1);
        const int32_t high = arg(2);
        return low <= x && x <= high ? 1 : 0;
    }
    case cexpr_kind::in_set: return pool.sets[static_cast<std::size_t>(n.table)].accepts(arg(0)) ? 1 : 0;
    case cexpr_kind::combine_cond: {
        const int32_t members = n.count - 2;
        const int32_t low = arg(members);
        const int32_t high = arg(members + 1);
        int32_t failed = 0;
        for (int32_t i = 0; i < members; ++i) {
            if (arg(i) != 0) continue;
            if (++failed > high) return 0;
        }
        return failed >= low ? 1 : 0;
    }
    case cexpr_kind::zf: return absolute_value(checked_sub(arg(0), n.value));
    case cexpr_kind::omission: return pool.omissions[static_cast<std::size_t>(n.table)].passed(arg(0));
    case cexpr_kind::omission_limit: {
        const int32_t passed = pool.omissions[static_cast<std::size_t>(n.table)].passed(arg(0));
        return std::min(passed, std::max(arg(1), 0));
    }
    case cexpr_kind::window_sum: return checked_add(n.value, arg(0));
    case cexpr_kind::window_count: return n.value + (arg(0) != 0 ? 1 : 0);
    case cexpr_kind::window_mean: return rounded_quotient(checked_add(n.value, arg(0)), n.limit);
    }
    return 0;
}
