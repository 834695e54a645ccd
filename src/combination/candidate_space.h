#pragma once
// Every candidate bet of a type, in the order the enumerator visits them. A combination game
// (lotto-style byte 1) draws k different numbers of low..high, visited in ascending lexicographic
// order with the numbers ascending (1 2 3 4 5 6, 1 2 3 4 5 7, ..); a digit game has k positions
// each over low..high, the first position outermost (000, 001, ..).
#include <array>
#include <cstdint>

struct candidate_space {
    bool combination_game = true;
    int k = 0;     // numbers per candidate, 0..7
    int low = 1;   // smallest number
    int high = 0;  // largest number

    // The space of the current type: the lotto-style byte of lottery_types[cur_lottery_type],
    // work_main_count and main_min..main_max.
    static candidate_space current();

    // C(high - low + 1, k) or (high - low + 1)^k; a combination game of 0 numbers has the one empty
    // candidate, a digit game of 0 positions none. Saturates at INT64_MAX.
    int64_t count() const;
    // The values the first number takes, in visiting order (a worker's share is one of them);
    // first_high() < first_low() when there is no candidate.
    int first_low() const { return low; }
    int first_high() const { return combination_game ? high - k + 1 : high; }
};

// Visits every candidate whose first number is `first` (all candidates when k is 0), in order.
// visit(bytes) gets the combo_candidate layout: bytes[1..k] the numbers, bytes[0] = k for a
// combination game. A visit returning false stops the walk; the result is false then.
template <class Visit>
bool visit_candidates_from(const candidate_space& s, int first, Visit&& visit) {
    std::array<uint8_t, 8> c{};
    const int k = s.k;
    if (k < 0 || k > 7) return true;
    if (k == 0) return s.combination_game ? static_cast<bool>(visit(c)) : true;
    if (first < s.first_low() || first > s.first_high()) return true;
    if (s.combination_game) {
        c[0] = static_cast<uint8_t>(k);
        for (int p = 1; p <= k; ++p) c[static_cast<std::size_t>(p)] = static_cast<uint8_t>(first + p - 1);
        if (c[static_cast<std::size_t>(k)] > s.high) return true;
        for (;;) {
            if (!visit(c)) return false;
            // The rightmost position that can still grow, then the ones after it right behind it.
            int p = k;
            while (p > 1 && c[static_cast<std::size_t>(p)] >= s.high - (k - p)) --p;
            if (p == 1) return true;
            ++c[static_cast<std::size_t>(p)];
            for (int q = p + 1; q <= k; ++q) c[static_cast<std::size_t>(q)] = static_cast<uint8_t>(c[static_cast<std::size_t>(q - 1)] + 1);
        }
    }
    c[1] = static_cast<uint8_t>(first);
    for (int p = 2; p <= k; ++p) c[static_cast<std::size_t>(p)] = static_cast<uint8_t>(s.low);
    for (;;) {
        if (!visit(c)) return false;
        int p = k;
        while (p > 1 && c[static_cast<std::size_t>(p)] == s.high) c[static_cast<std::size_t>(p--)] = static_cast<uint8_t>(s.low);
        if (p == 1) return true;
        ++c[static_cast<std::size_t>(p)];
    }
}

// Every candidate of the space, in order.
template <class Visit>
bool visit_candidates(const candidate_space& s, Visit&& visit) {
    if (s.k == 0) return visit_candidates_from(s, s.low, visit);
    for (int first = s.first_low(); first <= s.first_high(); ++first)
        if (!visit_candidates_from(s, first, visit)) return false;
    return true;
}
