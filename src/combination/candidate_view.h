#pragma once
// One candidate bet as the tester reads it: the numbers in the layout of combo_candidate (bytes
// 1..k), with the bit masks the group conditions test against, made once per candidate and shared
// by every condition.
#include <array>
#include <bit>
#include <cstdint>

struct candidate_view {
    std::array<uint8_t, 8> bytes{};  // bytes[1..k]: the numbers by position
    int k = 0;
    uint64_t number_mask = 0;  // bit v for every number v below 64
    uint16_t tail_mask = 0;    // bit d for every last digit d
    bool all_small = true;     // every number below 64
    bool distinct = true;      // all_small and no number twice: the masks count exactly

    void set(const std::array<uint8_t, 8>& candidate, int pick_count) {
        bytes = candidate;
        k = pick_count;
        number_mask = 0;
        tail_mask = 0;
        all_small = true;
        for (int p = 1; p <= k; ++p) {
            const uint8_t v = bytes[static_cast<std::size_t>(p)];
            if (v < 64) number_mask |= uint64_t{1} << v;
            else all_small = false;
            tail_mask = static_cast<uint16_t>(tail_mask | (1u << (v % 10)));
        }
        distinct = all_small && std::popcount(number_mask) == k;
    }
};
