#pragma once
// Number-group (出号设置) and tail-group (尾号设置) conditions: how many hits a candidate scores and
// whether the group accepts it.
//
// hits, for a candidate c1..ck: a number group counts, for every group number, the positions that
// hold it; a tail group counts, for every group digit, the positions whose last digit it is; a tail
// group with same_digit_once counts the group digits that are the last digit of some position. The
// group accepts the candidate when the hits are one of its hit counts (none: it accepts nothing).
#include <array>
#include <cstdint>

#include "combination/candidate_view.h"
#include "store/condition_records.h"

enum class group_kind : uint8_t { number_group, tail_group };

// The hits as the definition counts them, from numbers[1..k] (the combo_candidate layout).
int32_t group_hits(const tgroup_cond& g, group_kind kind, const std::array<uint8_t, 8>& numbers, int k);

// A group compiled for a run: a mask of numbers (or of digits) where that counts the same as the
// definition, the definition otherwise; the accepted hit counts as a bit set. Testing allocates
// nothing.
class group_test {
public:
    group_test(const tgroup_cond& g, group_kind kind);

    int32_t hits(const candidate_view& c) const;
    bool accepts(const candidate_view& c) const { return accepts_hits(hits(c)); }
    bool accepts_hits(int32_t h) const {
        return h >= 0 && h < max_hits && ((accepted_[static_cast<std::size_t>(h) / 64] >> (h % 64)) & 1u) != 0;
    }
    // How many of hits_of(0) .. hits_of(n - 1) it does not accept, in one loop without branches.
    template <class Hits>
    int32_t refusals(int n, Hits&& hits_of) const {
        const std::array<uint64_t, max_hits / 64> bits = accepted_;
        int32_t refused = 0;
        for (int i = 0; i < n; ++i) {
            const auto h = static_cast<uint32_t>(hits_of(i));  // a negative count lies beyond max_hits here
            const uint64_t inside = h < static_cast<uint32_t>(max_hits) ? 1 : 0;
            const uint64_t word = bits[inside != 0 ? h / 64 : 0];
            refused += static_cast<int32_t>(1 - ((word >> (h % 64)) & inside));
        }
        return refused;
    }
    uint8_t tolerance() const { return tolerance_; }
    // Whether the hits add up per position (every group but a tail group counting each digit once),
    // and what the number v then scores at any position.
    bool scores_per_position() const { return !(kind_ == group_kind::tail_group && same_digit_once_); }
    int32_t score_of(int v) const;

private:
    // 7 positions x 49 group numbers at most.
    static constexpr int32_t max_hits = 384;
    enum class way : uint8_t { number_mask, digit_mask, definition };

    int32_t hits_by_definition(const candidate_view& c) const;

    way way_ = way::definition;
    group_kind kind_;
    uint8_t same_digit_once_ = 0;
    uint8_t tolerance_ = 0;
    uint8_t number_count_ = 0;
    uint64_t mask_ = 0;
    std::array<uint8_t, tgroup_cond::max_numbers> numbers_{};
    std::array<uint64_t, max_hits / 64> accepted_{};
};
