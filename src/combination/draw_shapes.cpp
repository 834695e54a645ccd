/*
 * Packs the numbers of each drawn row into one integer key, sorts the keys once, and finds a
 * repeated candidate by binary search. Both sides go through the same key function, so the
 * constructor and contains must be given the same k.
 */
#include "combination/draw_shapes.h"

#include <algorithm>
#include <array>

uint64_t history_draws::key(const int32_t* d, int k) const {
    std::array<int32_t, 8> n{};
    k = std::clamp(k, 0, 7);
    for (int p = 1; p <= k; ++p) n[static_cast<std::size_t>(p - 1)] = d[p];
    if (combination_game_) {
        // At most seven numbers: an insertion sort.
        for (int i = 1; i < k; ++i)
            for (int j = i; j > 0 && n[static_cast<std::size_t>(j - 1)] > n[static_cast<std::size_t>(j)]; --j)
                std::swap(n[static_cast<std::size_t>(j - 1)], n[static_cast<std::size_t>(j)]);
    }
    uint64_t key = 0;
    for (int p = 0; p < k; ++p) {
        // A number outside a byte matches no candidate: it gets a value no byte has.
        const uint64_t v = n[static_cast<std::size_t>(p)] >= 0 && n[static_cast<std::size_t>(p)] <= 255
                               ? static_cast<uint64_t>(n[static_cast<std::size_t>(p)])
                               : 0x100u;
        // Base 257 has a digit for each value 0..256, and seven digits fit in 64 bits, so
        // different lists of one length never share a key: 1, 2 gives 259 and 2, 1 gives 515.
        key = key * 0x101u + v;
    }
    return key;
}

history_draws::history_draws(const t_s_dm& table, int32_t rows, int k, bool combination_game)
    : combination_game_(combination_game) {
    keys_.reserve(static_cast<std::size_t>(std::max(0, rows)));
    for (int32_t r = 1; r <= rows; ++r) keys_.push_back(key(table.row(r).fields.data(), k));
    std::sort(keys_.begin(), keys_.end());
}

bool history_draws::contains(const uint8_t* d, int k) const {
    std::array<int32_t, 8> n{};
    k = std::clamp(k, 0, 7);
    for (int p = 1; p <= k; ++p) n[static_cast<std::size_t>(p)] = d[p];
    return std::binary_search(keys_.begin(), keys_.end(), key(n.data(), k));
}
