/*
 * Describes the candidates of a lottery type and divides or indexes them. A combination game has
 * ascending distinct numbers; otherwise each position takes any number of the range independently.
 * current reads the type from the global state, count gives the size, candidate_shares splits the
 * space by leading numbers for workers, and candidate_at turns an index into its candidate.
 */
#include "combination/candidate_space.h"

#include <limits>

#include "store/combo_list.h"
#include "store/lottery_types.h"

candidate_space candidate_space::current() {
    candidate_space s;
    s.combination_game = lottery_types[cur_lottery_type].lotto_style == 1;
    s.k = work_main_count;
    s.low = main_min;
    s.high = main_max;
    return s;
}

int64_t candidate_space::count() const {
    const int64_t n = static_cast<int64_t>(high) - low + 1;
    if (k < 0 || n < 0) return 0;
    if (combination_game) return combination_count(n, k);
    if (k == 0) return 0;
    int64_t total = 1;
    for (int p = 0; p < k; ++p) {
        // Checked before multiplying, so a product too large for 64 bits is reported as the
        // maximum. Three positions of 0..9 give 1000.
        if (n != 0 && total > std::numeric_limits<int64_t>::max() / n) return std::numeric_limits<int64_t>::max();
        total *= n;
    }
    return total;
}

std::vector<candidate_share> candidate_shares(const candidate_space& s) {
    std::vector<candidate_share> shares;
    if (s.k < 0 || s.k > 7 || s.count() == 0) return shares;
    if (s.k == 0) return {candidate_share{}};
    // The largest first (and second) number that still leaves room for the rest.
    const int last_first = s.combination_game ? s.high - s.k + 1 : s.high;
    // With high 33 and k = 6 the first number ends at 28 and the second at 29, leaving 30..33 for
    // the other four.
    const int last_second = s.combination_game ? s.high - s.k + 2 : s.high;
    for (int a = s.low; a <= last_first; ++a) {
        if (s.k == 1) {
            shares.push_back({1, {static_cast<uint8_t>(a), 0}});
            continue;
        }
        for (int b = s.combination_game ? a + 1 : s.low; b <= last_second; ++b)
            shares.push_back({2, {static_cast<uint8_t>(a), static_cast<uint8_t>(b)}});
    }
    return shares;
}

// The index counts from 0 and must be below count(). For two numbers of 1..5, index 5 passes the
// four candidates that begin with 1, leaving 1. Three begin with 2, so 2 is fixed; then 3 is
// passed and the result is 2 4.
std::array<uint8_t, 8> candidate_at(const candidate_space& s, int64_t index) {
    std::array<uint8_t, 8> c{};
    if (s.combination_game) {
        c[0] = static_cast<uint8_t>(s.k);
        int v = s.low;
        for (int p = 1; p <= s.k; ++p) {
            // Candidates that put v at position p: the rest chosen from the numbers above v.
            for (;; ++v) {
                const int64_t with_v = combination_count(static_cast<int64_t>(s.high) - v, s.k - p);
                if (index < with_v) break;
                index -= with_v;
            }
            c[static_cast<std::size_t>(p)] = static_cast<uint8_t>(v++);
        }
        return c;
    }
    const int64_t n = static_cast<int64_t>(s.high) - s.low + 1;
    for (int p = s.k; p >= 1; --p) {
        // The index is read as digits in base n from the last position backwards, so the last
        // number varies fastest: over 0..9 with k = 3, index 127 gives 1 2 7.
        c[static_cast<std::size_t>(p)] = static_cast<uint8_t>(s.low + index % n);
        index /= n;
    }
    return c;
}
