#pragma once
// One candidate bet as the tester reads it: the numbers in the layout of combo_candidate (bytes
// 1..k), with the bit masks the group conditions test against, made once per candidate and shared
// by every condition.
#include <array>
#include <cstdint>

// Set bits of x, without a call into the compiler's support library (the build targets processors
// without a population-count instruction).
constexpr int bit_count(uint64_t x) {
    x = x - ((x >> 1) & 0x5555555555555555u);
    x = (x & 0x3333333333333333u) + ((x >> 2) & 0x3333333333333333u);
    x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0fu;
    return static_cast<int>((x * 0x0101010101010101u) >> 56);
}

struct candidate_view {
    std::array<uint8_t, 8> bytes{};  // bytes[1..k]: the numbers by position
    int k = 0;
    uint64_t number_mask = 0;  // bit v for every number v below 64
    uint16_t tail_mask = 0;    // bit d for every last digit d
    bool all_small = true;     // every number below 64
    bool distinct = true;      // all_small and no number twice: the masks count exactly

    void set(const std::array<uint8_t, 8>& candidate, int pick_count) { set(candidate, pick_count, nullptr); }

    // The same, also writing the numbers into fields[1..k] (the placeholder draw's fields).
    void set(const std::array<uint8_t, 8>& candidate, int pick_count, int32_t* fields) {
        bytes = candidate;
        k = pick_count;
        uint64_t numbers = 0;
        unsigned tails = 0;
        unsigned large = 0;
        for (int p = 1; p <= pick_count; ++p) {
            const unsigned v = candidate[static_cast<std::size_t>(p)];
            if (fields) fields[p] = static_cast<int32_t>(v);
            numbers |= uint64_t{1} << (v & 63u);
            large |= v >> 6;  // non-zero for a number of 64 or more
            tails |= tail_bits[v];
        }
        all_small = large == 0;
        number_mask = all_small ? numbers : 0;
        tail_mask = static_cast<uint16_t>(tails);
        distinct = all_small && bit_count(numbers) == pick_count;
    }

private:
    // Bit v mod 10 for every byte v.
    static constexpr std::array<uint16_t, 256> tail_bits = [] {
        std::array<uint16_t, 256> bits{};
        for (unsigned v = 0; v < 256; ++v) bits[v] = static_cast<uint16_t>(1u << (v % 10));
        return bits;
    }();
};
