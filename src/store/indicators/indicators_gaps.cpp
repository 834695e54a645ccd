/*
 * Measures how the main numbers of one draw sit next to each other and returns a single count,
 * length or gap per call. Each function takes a fresh view of the current row and works on n[1] to
 * n[k] as stored, without sorting, so the order of the numbers affects most results. The four
 * indicators that test neighbours share one loop and differ only in the test they pass. No state
 * is kept between calls, and too many numbers for a fixed table is raised before the table is
 * filled.
 */
#include "store/indicators/indicators_gaps.h"

#include <array>
#include <bit>

#include "store/indicators/indicators_main_numbers.h"
#include "store/indicators/indicators_sums.h"
#include "platform/checked_int.h"

namespace {

// Number of neighbouring pairs (n[i-1], n[i]) that pass test.
template <class Test>
int32_t count_pairs(Test test) {
    // Starting at 2 keeps n[0], the issue, out of the pairs; with fewer than two numbers the loop
    // never runs and the count is 0.
    const main_numbers_view m = current_main_numbers();
    int32_t count = 0;
    for (int32_t i = 2; i <= m.k; ++i) {
        if (test(m.n[i - 1], m.n[i])) ++count;
    }
    return count;
}

// The gaps are kept in byte tables sized for at most seven numbers.
constexpr int32_t gap_table_size = 6;
constexpr int32_t ac_table_size = 7;
}  // namespace

// Pairs overlap, so 4 5 6 counts 2. The difference is signed: 6 5 counts nothing.
int32_t zb_z_lmzs() {
    return count_pairs([](int32_t a, int32_t b) { return checked_sub(b, a) == 1; });
}

int32_t zb_z_jhlx() {
    return count_pairs([](int32_t a, int32_t b) { return is_odd(a) && is_odd(b); });
}

int32_t zb_z_ohlx() {
    return count_pairs([](int32_t a, int32_t b) { return is_even(a) && is_even(b); });
}

int32_t zb_z_zhlx() {
    return count_pairs([](int32_t a, int32_t b) { return is_prime(a) && is_prime(b); });
}

// Counts by what is_prime rejects, so a pair with one prime belongs neither here nor to zb_z_zhlx.
int32_t zb_z_hhlx() {
    return count_pairs([](int32_t a, int32_t b) { return !is_prime(a) && !is_prime(b); });
}

int32_t zb_z_zdjj() {
    const main_numbers_view m = current_main_numbers();
    // Starting at 1 sets the floor: a draw with only repeated numbers, or with fewer than two,
    // still gives 1.
    int32_t largest = 1;
    for (int32_t i = 2; i <= m.k; ++i) {
        const int32_t g = checked_gap(m.n[i], m.n[i - 1]);
        if (g > largest) largest = g;
    }
    return largest;
}

int32_t zb_z_zxjj() {
    const main_numbers_view m = current_main_numbers();
    // The start value is also the answer with fewer than two numbers, and it caps larger gaps.
    int32_t smallest = 999;
    for (int32_t i = 2; i <= m.k; ++i) {
        const int32_t g = checked_gap(m.n[i], m.n[i - 1]);
        if (g < smallest) smallest = g;
    }
    return smallest;
}

int32_t zb_z_jjgs() {
    const main_numbers_view m = current_main_numbers();
    if (m.k < 2) return 1;
    // Must come before the copy, which would otherwise write past the six entries.
    if (m.k - 1 > gap_table_size) throw range_error("间距个数超出范围");
    std::array<uint8_t, gap_table_size> gaps{};
    const int32_t count = m.k - 1;
    for (int32_t i = 0; i < count; ++i)
        gaps[static_cast<std::size_t>(i)] = checked_byte(checked_gap(m.n[i + 2], m.n[i + 1]));
    // Count each gap value at its last occurrence.
    int32_t distinct = 1;
    // The last gap has nothing after it and is already counted by the initial 1. For 1 3 5 8 the
    // gaps are 2 2 3: the first 2 recurs, the second does not, so the result is 2.
    for (int32_t i = 0; i < count - 1; ++i) {
        bool again = false;
        for (int32_t j = i + 1; j < count && !again; ++j)
            again = gaps[static_cast<std::size_t>(i)] == gaps[static_cast<std::size_t>(j)];
        if (!again) ++distinct;
    }
    return distinct;
}

int32_t zb_z_maxlh() {
    const main_numbers_view m = current_main_numbers();
    int32_t longest = 1;
    for (int32_t i = 1; i < m.k; ++i) {
        // Each number is compared with the start of the run, not with its neighbour. For 3 4 5 9
        // from i = 1, the differences 1 and 2 match the distance, 6 against 3 does not, and the
        // length is 3.
        int32_t j = i + 1;
        while (j <= m.k && checked_sub(m.n[j], m.n[i]) == j - i) ++j;
        if (j - i > longest) longest = j - i;
    }
    return longest;
}

// Number of distinct absolute differences over all pairs, less k - 1. For 1 2 4 the differences
// are 1, 2 and 3, so the result is 3 - 2 = 1; a single number gives 0.
int32_t zb_z_ac() {
    const main_numbers_view m = current_main_numbers();
    if (m.k < 1 || m.k > ac_table_size) throw range_error("号码个数超出范围");
    // Numbers within 0..63 as a bit set: shifted down by each number, it holds the differences to
    // the numbers above it; a difference of 0 counts where a number repeats.
    uint64_t numbers = 0;
    uint32_t any = 0;
    for (int32_t i = 1; i <= m.k; ++i) {
        any |= static_cast<uint32_t>(m.n[i]);
        // The mask keeps the shift defined for any number. A bit set wrongly by a number outside
        // 0..63 does no harm, because any then exceeds 63 and this set is not used.
        numbers |= uint64_t{1} << (static_cast<uint32_t>(m.n[i]) & 63u);
    }
    if (any <= 63u) {
        uint64_t differences = 0;
        for (int32_t i = 1; i <= m.k; ++i) differences |= numbers >> m.n[i];
        // Equal numbers share one bit, so fewer bits than numbers means a repeat. Bit 0 is set by
        // every number meeting itself, hence it is masked out and a real difference of 0 is added
        // here.
        const int repeated = std::popcount(numbers) < m.k ? 1 : 0;
        return std::popcount(differences & ~uint64_t{1}) + repeated - m.k + 1;
    }
    std::array<uint64_t, 4> seen{};  // one bit per difference 0..255
    bool bytes = true;
    for (int32_t i = 1; i <= m.k; ++i) bytes = bytes && m.n[i] >= 0 && m.n[i] <= 255;
    if (bytes) {  // every difference is a byte: nothing to check on the way
        for (int32_t i = 1; i < m.k; ++i) {
            for (int32_t j = i + 1; j <= m.k; ++j) {
                const int32_t d = m.n[j] > m.n[i] ? m.n[j] - m.n[i] : m.n[i] - m.n[j];
                seen[static_cast<std::size_t>(d >> 6)] |= uint64_t{1} << (d & 63);
            }
        }
        const int distinct =
            std::popcount(seen[0]) + std::popcount(seen[1]) + std::popcount(seen[2]) + std::popcount(seen[3]);
        return distinct - m.k + 1;
    }
    int32_t distinct = 0;
    for (int32_t i = 1; i < m.k; ++i) {
        for (int32_t j = i + 1; j <= m.k; ++j) {
            // Numbers outside 0..255 can still lie close together, so here each difference is
            // checked by itself instead of the numbers.
            const uint8_t d = checked_byte(checked_gap(m.n[j], m.n[i]));
            uint64_t& word = seen[d >> 6];
            const uint64_t bit = uint64_t{1} << (d & 63);
            if ((word & bit) == 0) {
                word |= bit;
                ++distinct;
            }
        }
    }
    return distinct - m.k + 1;
}
