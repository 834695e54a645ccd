#pragma once
// Every candidate bet of a type, in the order the enumerator visits them. A combination game
// (lotto-style byte 1) draws k different numbers of low..high, visited in ascending lexicographic
// order with the numbers ascending (1 2 3 4 5 6, 1 2 3 4 5 7, ..); a digit game has k positions
// each over low..high, the first position outermost (000, 001, ..).
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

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
};

// The candidate at `index` (0-based) of the visiting order, in the combo_candidate layout; index
// must lie below count().
std::array<uint8_t, 8> candidate_at(const candidate_space& s, int64_t index);

// A worker's share of the candidates: those that begin with the given one or two numbers (the
// whole space for a share of length 0). Shares of two numbers are small enough that eight
// workers taking them one at a time stay busy to the end.
struct candidate_share {
    int length = 0;
    std::array<uint8_t, 2> prefix{};
};

// The shares that together hold every candidate once, in visiting order.
std::vector<candidate_share> candidate_shares(const candidate_space& s);

// The walks keep the candidate in one 64-bit word, byte p = position p.
namespace candidate_word {
inline int byte_at(uint64_t w, int p) { return static_cast<int>((w >> (8 * p)) & 0xffu); }
inline void put(uint64_t& w, int p, int v) {
    w = (w & ~(uint64_t{0xff} << (8 * p))) | (static_cast<uint64_t>(v & 0xff) << (8 * p));
}
// The share's first candidate into w (byte 0 = k for a combination game); false when the share holds
// none (a prefix outside low..high or out of order, or too few numbers left after it). Needs
// 0 <= share.length <= k <= 7.
inline bool first_of_share(const candidate_space& s, const candidate_share& share, uint64_t& w) {
    const int k = s.k;
    const int fixed = share.length;
    for (int p = 1; p <= fixed; ++p) {
        const int v = share.prefix[static_cast<std::size_t>(p - 1)];
        if (v < s.low || v > s.high) return false;
        put(w, p, v);
    }
    if (!s.combination_game) {
        for (int p = fixed + 1; p <= k; ++p) put(w, p, s.low);
        return true;
    }
    if (fixed == 2 && share.prefix[1] <= share.prefix[0]) return false;
    put(w, 0, k);
    for (int p = fixed + 1; p <= k; ++p) {
        const int v = p == 1 ? s.low : byte_at(w, p - 1) + 1;
        if (v > s.high) return false;  // not enough numbers left
        put(w, p, v);
    }
    return true;
}
}  // namespace candidate_word

// Visits the candidates of a share in order. visit(bytes) gets the combo_candidate layout:
// bytes[1..k] the numbers, bytes[0] = k for a combination game. A visit returning false stops the
// walk; the result is false then.
//
// The walk keeps the candidate in one 64-bit word (byte p = position p) and hands it over with one
// store, so the visitor's reads of the array are served from that store without a stall.
template <class Visit>
bool visit_share(const candidate_space& s, const candidate_share& share, Visit&& visit) {
    std::array<uint8_t, 8> c{};
    const int k = s.k;
    const int fixed = share.length;
    if (k < 0 || k > 7 || fixed < 0 || fixed > 2 || fixed > k) return true;
    if (k == 0) return s.combination_game ? static_cast<bool>(visit(c)) : true;
    using namespace candidate_word;
    const auto hand_over = [&](uint64_t w) {
        std::memcpy(c.data(), &w, sizeof w);
        return static_cast<bool>(visit(c));
    };
    uint64_t w = 0;
    if (!first_of_share(s, share, w)) return true;
    if (s.combination_game) {
        for (;;) {
            if (!hand_over(w)) return false;
            // The rightmost free position that can still grow; the ones after it follow right behind it.
            int p = k;
            while (p > fixed && byte_at(w, p) >= s.high - (k - p)) --p;
            if (p == fixed) return true;
            w += uint64_t{1} << (8 * p);
            for (int q = p + 1; q <= k; ++q) put(w, q, byte_at(w, q - 1) + 1);
        }
    }
    for (;;) {
        if (!hand_over(w)) return false;
        int p = k;
        while (p > fixed && byte_at(w, p) == s.high) put(w, p--, s.low);
        if (p == fixed) return true;
        w += uint64_t{1} << (8 * p);
    }
}

// Every candidate of the space, in order.
template <class Visit>
bool visit_candidates(const candidate_space& s, Visit&& visit) {
    return visit_share(s, candidate_share{}, visit);
}

// Most candidates visit_share_in_batches hands over at once.
constexpr int candidate_batch_size = 64;

// The candidates of a share in the order of visit_share, handed over in batches of neighbours:
// visit(c, n) gets n candidates (1..candidate_batch_size) in c[0..n-1]; every batch but the last one
// of the share is full. A visit returning false stops the walk; the result is false then.
//
// The last position runs over its values in a tight loop that writes whole words, so walking
// costs little beside what the visitor does with the batch.
template <class Visit>
bool visit_share_in_batches(const candidate_space& s, const candidate_share& share, Visit&& visit) {
    std::array<std::array<uint8_t, 8>, candidate_batch_size> batch{};
    int n = 0;
    const auto flush = [&] {
        const int filled = n;
        n = 0;
        return filled == 0 ||
               static_cast<bool>(visit(static_cast<const std::array<uint8_t, 8>*>(batch.data()), filled));
    };
    const int k = s.k;
    const int fixed = share.length;
    if (k < 0 || k > 7 || fixed < 0 || fixed > 2 || fixed > k || k == fixed) {
        // No free position (or nothing to walk): at most one candidate, the one visit_share gives.
        return visit_share(s, share, [&](const std::array<uint8_t, 8>& c) {
            batch[static_cast<std::size_t>(n++)] = c;
            return flush();
        });
    }
    using namespace candidate_word;
    uint64_t w = 0;
    if (!first_of_share(s, share, w)) return true;
    const uint64_t last_step = uint64_t{1} << (8 * k);
    for (;;) {
        // Every value of the last position from where it stands up to the largest.
        int left = s.high - byte_at(w, k) + 1;
        while (left > 0) {
            const int take = std::min(left, candidate_batch_size - n);
            for (int i = 0; i < take; ++i) {
                const uint64_t word = w + static_cast<uint64_t>(i) * last_step;
                std::memcpy(batch[static_cast<std::size_t>(n + i)].data(), &word, sizeof word);
            }
            n += take;
            left -= take;
            w += static_cast<uint64_t>(take - (left == 0 ? 1 : 0)) * last_step;
            if (n == candidate_batch_size && !flush()) return false;
        }
        // The rightmost earlier position that can still grow; the ones after it restart.
        int p = k - 1;
        if (s.combination_game) {
            while (p > fixed && byte_at(w, p) >= s.high - (k - p)) --p;
            if (p == fixed) break;
            w += uint64_t{1} << (8 * p);
            for (int q = p + 1; q <= k; ++q) put(w, q, byte_at(w, q - 1) + 1);
        } else {
            put(w, k, s.low);
            while (p > fixed && byte_at(w, p) == s.high) put(w, p--, s.low);
            if (p == fixed) break;
            w += uint64_t{1} << (8 * p);
        }
    }
    return flush();
}
