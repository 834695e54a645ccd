#pragma once
// The shapes of a draw that the filter can remove and the condition check judges: equally spaced
// numbers (去除等间距组合), special runs of consecutive numbers (去除特殊连号: two runs of three,
// three pairs, or a run of four or more), and a draw of the history (不允许和历史相同).
// Numbers are read at d[1..k], by position.
#include <cstdint>
#include <vector>

#include "store/t_s_dm.h"

// Every step d[i+1] - d[i] equals d[2] - d[1]; also true below three numbers.
template <class Number>
bool equally_spaced(const Number* d, int k) {
    if (k < 3) return true;
    const int64_t step = static_cast<int64_t>(d[2]) - d[1];
    for (int i = 3; i <= k; ++i)
        if (static_cast<int64_t>(d[i]) - d[i - 1] != step) return false;
    return true;
}

// On d1..d6: |d3 - d1| = 2 and |d6 - d4| = 2, or |d2 - d1|, |d4 - d3| and |d6 - d5| all 1, or any
// of |d4 - d1|, |d5 - d2|, |d6 - d3| is 3. Only the k numbers are read: a position beyond k matches
// nothing; a seventh number takes no part.
template <class Number>
bool special_consecutive(const Number* d, int k) {
    const auto apart = [&](int a, int b, int64_t by) {
        if (a > k || b > k) return false;
        const int64_t diff = static_cast<int64_t>(d[a]) - d[b];
        return diff == by || diff == -by;
    };
    if (apart(3, 1, 2) && apart(6, 4, 2)) return true;
    if (apart(2, 1, 1) && apart(4, 3, 1) && apart(6, 5, 1)) return true;
    return apart(4, 1, 3) || apart(5, 2, 3) || apart(6, 3, 3);
}

// The main numbers of the drawn history, to refuse a candidate that repeats one of them: as a set
// for a combination game, by position for a digit game.
class history_draws {
public:
    history_draws() = default;
    // Rows 1..rows of the table, fields 1..k.
    history_draws(const t_s_dm& table, int32_t rows, int k, bool combination_game);
    bool contains(const uint8_t* d, int k) const;

private:
    uint64_t key(const int32_t* d, int k) const;
    bool combination_game_ = true;
    std::vector<uint64_t> keys_;  // sorted
};
