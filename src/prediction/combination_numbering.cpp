/*
 * Converts between a k-combination and its row number by counting how many combinations start with
 * each smaller number. The constructor fills the table of binomials first, since the count, rank
 * and numbers all read it. For short lists it then also steps through the combinations once and
 * stores their masks, which mask prefers over unrank_mask.
 */
#include "prediction/combination_numbering.h"

#include <limits>
#include <string>

#include "platform/errors.h"

combination_numbering::combination_numbering(int n, int k) : n_(n), k_(k) {
    if (n < 0 || n > max_n || k < 0 || k > 8)
        throw range_error("组合范围超出：" + std::to_string(k) + "/" + std::to_string(n));
    for (int a = 0; a <= max_n; ++a) {
        binom_[static_cast<std::size_t>(a)][0] = 1;
        // Pascal's rule: row a needs only row a - 1, which is already complete because a rises.
        for (int b = 1; b <= 8 && b <= a; ++b)
            binom_[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] =
                binom(a - 1, b - 1) + (b <= a - 1 ? binom(a - 1, b) : 0);
    }
    const int64_t c = binom(n, k);
    // The limits on n and k alone do not guarantee this: 8 of 63 gives 3872894697, above
    // 2147483647.
    if (c > std::numeric_limits<int32_t>::max()) throw range_error("组合数超出范围：" + std::to_string(c));
    count_ = static_cast<int32_t>(c);
    if (count_ <= table_limit && k > 0) {
        masks_.reserve(static_cast<std::size_t>(count_));
        std::array<int, 8> a{};
        for (int i = 0; i < k; ++i) a[static_cast<std::size_t>(i)] = i + 1;
        for (;;) {
            uint64_t m = 0;
            for (int i = 0; i < k; ++i) m |= uint64_t{1} << a[static_cast<std::size_t>(i)];
            masks_.push_back(m);
            // Find the last position still below its highest value n - k + 1 + i, raise it and
            // restart those after it just above. For 3 of 5, 1,4,5 becomes 2,3,4.
            int i = k - 1;
            while (i >= 0 && a[static_cast<std::size_t>(i)] == n - k + 1 + i) --i;
            if (i < 0) break;
            ++a[static_cast<std::size_t>(i)];
            for (int j = i + 1; j < k; ++j) a[static_cast<std::size_t>(j)] = a[static_cast<std::size_t>(j - 1)] + 1;
        }
    }
}

int32_t combination_numbering::rank(std::span<const int32_t> numbers) const {
    if (static_cast<int>(numbers.size()) != k_ || k_ == 0) return 0;
    int64_t r = 1;
    int prev = 0;
    for (int i = 0; i < k_; ++i) {
        const int a = numbers[static_cast<std::size_t>(i)];
        // The upper bound leaves room for the numbers that must follow; a <= prev catches zero,
        // negative, repeated and unsorted ones.
        if (a <= prev || a > n_ - (k_ - 1 - i)) return 0;
        // Rows that start like this one but put a smaller number at position i come first.
        for (int v = prev + 1; v < a; ++v) r += binom(n_ - v, k_ - 1 - i);
        prev = a;
    }
    return static_cast<int32_t>(r);
}

// The inverse of rank: skips whole blocks of rows that share a number at position i. For 3 of 5
// and r = 7, left is 6; the block of 1 has 6 rows, so left becomes 0 and 2,3,4 follows. r must be
// in 1..count, because the inner loop stops only at a block that covers left.
void combination_numbering::numbers(int32_t r, std::array<uint8_t, 8>& out) const {
    out = {};
    int64_t left = r - 1;
    int v = 1;
    for (int i = 0; i < k_; ++i) {
        for (;; ++v) {
            const int64_t block = binom(n_ - v, k_ - 1 - i);
            if (left < block) break;
            left -= block;
        }
        out[static_cast<std::size_t>(i)] = static_cast<uint8_t>(v);
        ++v;
    }
}

uint64_t combination_numbering::unrank_mask(int32_t r) const {
    std::array<uint8_t, 8> a{};
    numbers(r, a);
    uint64_t m = 0;
    for (int i = 0; i < k_; ++i) m |= uint64_t{1} << a[static_cast<std::size_t>(i)];
    return m;
}
