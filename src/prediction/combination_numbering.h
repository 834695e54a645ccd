#pragma once
// The numbering of every k-combination of 1..n in lexicographic order, the order in which
// enum_main_combinations lists them (row 1 is 1,2,..,k). Ranks and rows are computed, so a lookup
// costs k steps instead of a walk over the list; for up to `table_limit` rows the bit masks of all
// rows are kept in a table.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

class combination_numbering {
public:
    static constexpr int max_n = 63;  // numbers are bits of a 64-bit mask
    static constexpr int64_t table_limit = 16'000'000;

    // range_error when n is outside 0..63 or k outside 0..8, or the count passes the 32-bit range.
    combination_numbering(int n, int k);

    int32_t count() const { return count_; }
    int k() const { return k_; }
    // Row 1..count of the numbers (ascending, each in 1..n), 0 when they are not such a
    // combination (unsorted, repeated or out of range), as a search of the list would find none.
    int32_t rank(std::span<const int32_t> numbers) const;
    // Bit v set for every number v of row r (1..count).
    uint64_t mask(int32_t r) const { return masks_.empty() ? unrank_mask(r) : masks_[static_cast<std::size_t>(r - 1)]; }
    // The numbers of row r, ascending, into out[0..k-1].
    void numbers(int32_t r, std::array<uint8_t, 8>& out) const;

private:
    uint64_t unrank_mask(int32_t r) const;
    int64_t binom(int a, int b) const {
        return (a < 0 || b < 0 || b > a) ? 0 : binom_[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
    }

    int n_ = 0;
    int k_ = 0;
    int32_t count_ = 0;
    std::array<std::array<int64_t, 9>, max_n + 1> binom_{};
    std::vector<uint64_t> masks_;
};
