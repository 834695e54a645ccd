// Number-group and tail-group conditions: the hits the definition gives, the bit-mask way of the
// run against that definition, and the accepted hit counts.
#include "combination/group_test.h"

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "condition_builders.h"

namespace {

// Compares two ways of counting a group's hits: group_hits, which follows the definition over the
// candidate's bytes, and group_test, which the run uses. This helper builds the candidate both
// take, with the numbers in bytes 1 to k and byte 0 left at zero, so it has room for at most seven
// numbers. Worked cases fix the counts by hand, the acceptance test checks which counts pass, and
// random groups then hold the two ways against each other.
candidate_view candidate(std::vector<uint8_t> numbers) {
    std::array<uint8_t, 8> bytes{};
    for (std::size_t p = 0; p < numbers.size(); ++p) bytes[p + 1] = numbers[p];
    candidate_view c;
    c.set(bytes, static_cast<int>(numbers.size()));
    return c;
}

// One worked case: hits is the count both ways must give, and once goes into the group as
// same_digit_once.
struct group_case {
    const char* what;
    group_kind kind;
    std::vector<uint8_t> numbers;
    bool once;
    std::vector<uint8_t> candidate;
    int32_t hits;
};

TEST(group_conditions, count_hits_as_defined) {
    const std::vector<group_case> cases = {
        {"tail 3, each position", group_kind::tail_group, {3}, false, {3, 13, 23, 33, 4, 5}, 4},
        {"tail 3, once", group_kind::tail_group, {3}, true, {3, 13, 23, 33, 4, 5}, 1},
        {"tail 3, two positions", group_kind::tail_group, {3}, false, {3, 13, 24, 25, 26, 27}, 2},
        {"tail 3 and 4, once", group_kind::tail_group, {3, 4}, true, {3, 13, 24, 25, 26, 27}, 2},
        {"number group 1 2 3", group_kind::number_group, {1, 2, 3}, false, {1, 5, 3, 20, 30, 33}, 2},
        {"number group listing 5 twice", group_kind::number_group, {5, 5}, false, {1, 5, 6, 7, 8, 9}, 2},
        {"tail listing 7 twice", group_kind::tail_group, {7, 7}, false, {7, 17, 1, 2, 3, 4}, 4},
        {"digit game repeats a number", group_kind::number_group, {3}, false, {3, 3, 3}, 3},
        {"digit game, tail once", group_kind::tail_group, {0, 3}, true, {3, 3, 0}, 2},
        {"digit 13 is nobody's last digit", group_kind::tail_group, {13}, false, {3, 13, 23}, 0},
    };
    // Repeats count on both sides. A group listing 5 twice scores 2 on a single 5, and tail 7
    // listed twice scores 4 on 7 and 17. A mask that only records presence would give too few.
    // With once set, 3 3 0 against {0, 3} scores 2, one for each digit.
    for (const group_case& c : cases) {
        SCOPED_TRACE(c.what);
        // The groups have no hit counts, which does not matter here: counting hits is independent
        // of accepting them.
        const tgroup_cond g = group(c.numbers, {}, c.once);
        const candidate_view v = candidate(c.candidate);
        EXPECT_EQ(group_hits(g, c.kind, v.bytes, v.k), c.hits);
        EXPECT_EQ(group_test(g, c.kind).hits(v), c.hits);
    }
}

TEST(group_conditions, accept_exactly_their_hit_counts) {
    const group_test none_of_123(group({1, 2, 3}, {0}), group_kind::number_group);
    EXPECT_TRUE(none_of_123.accepts(candidate({4, 5, 6, 7, 8, 9})));
    EXPECT_FALSE(none_of_123.accepts(candidate({1, 5, 6, 7, 8, 9})));
    // The refused number sits in the last position here and in the first above, so both ends of
    // the candidate are looked at.
    EXPECT_FALSE(none_of_123.accepts(candidate({4, 5, 6, 7, 8, 3})));

    // The tail group {3} with hit count 1 refuses 03 13 24 25 26 27 (2 hits) unless each digit counts once.
    const candidate_view two_threes = candidate({3, 13, 24, 25, 26, 27});
    EXPECT_FALSE(group_test(group({3}, {1}), group_kind::tail_group).accepts(two_threes));
    EXPECT_TRUE(group_test(group({3}, {1}, true), group_kind::tail_group).accepts(two_threes));

    // No hit counts: nothing is accepted, whatever the hits.
    const group_test empty(group({1, 2, 3}, {}), group_kind::number_group);
    for (const auto& c : {candidate({1, 2, 3, 4, 5, 6}), candidate({7, 8, 9, 10, 11, 12})})
        EXPECT_FALSE(empty.accepts(c));

    // Hit counts nobody can score are harmless.
    const group_test odd(group({1}, {-1, 5000, 1}), group_kind::number_group);
    // The candidate holds 1 and scores one hit; the counts -1 and 5000 in the same list must not
    // disturb the valid 1.
    EXPECT_TRUE(odd.accepts(candidate({1, 2, 3})));
    EXPECT_FALSE(odd.accepts(candidate({4, 2, 3})));

    // Counted over a batch of hits, each as accepts_hits judges it, up to and beyond the last count.
    const group_test some(group({1, 2, 3}, {0, 2, 63, 64, 383}), group_kind::number_group);
    // The values lie on and beside the listed counts. 63 and 64 fall on the two sides of a 64-bit
    // word boundary, and 383 is the last bit of a sixth word. Negative hits and 5000 have to be
    // refused without being used as a bit position.
    const std::vector<int32_t> hits = {0, 1, 2, 3, 62, 63, 64, 65, 382, 383, 384, 5000, -1, -64, -2147483647 - 1};
    int32_t refused = 0;
    for (const int32_t h : hits) refused += some.accepts_hits(h) ? 0 : 1;
    // Of the fifteen values only 0, 2, 63, 64 and 383 are accepted, which leaves ten refusals.
    // refusals must reach the same ten in one pass, fetching each hit through the callback.
    EXPECT_EQ(refused, static_cast<int32_t>(hits.size()) - 5);
    EXPECT_EQ(some.refusals(static_cast<int>(hits.size()), [&](int i) { return hits[static_cast<std::size_t>(i)]; }),
              refused);
}

TEST(group_conditions, the_run_s_masks_count_as_the_definition_on_random_groups) {
    // The fixed seed repeats the same trials at each run, so the trial number in a failure message
    // is enough to find the case again.
    std::mt19937 random(20240611);
    const auto pick = [&random](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    for (int trial = 0; trial < 20000; ++trial) {
        // Every third trial is a digit game while the kind alternates with every trial, so digit
        // games meet both kinds of group.
        const bool digit_game = trial % 3 == 0;
        const int high = digit_game ? 9 : (trial % 2 ? 49 : 33);
        const int k = digit_game ? pick(1, 7) : pick(1, 7);
        std::vector<uint8_t> numbers;
        std::vector<bool> used(static_cast<std::size_t>(high) + 1);
        // Numbers are drawn until there are k of them. Outside digit games a repeat is thrown
        // away; this ends because k is at most 7 and there are at least 33 numbers to choose from.
        while (static_cast<int>(numbers.size()) < k) {
            const int v = pick(digit_game ? 0 : 1, high);
            if (!digit_game && used[static_cast<std::size_t>(v)]) continue;
            used[static_cast<std::size_t>(v)] = true;
            numbers.push_back(static_cast<uint8_t>(v));
        }
        // Digit games keep the order drawn, since their positions are not sorted.
        if (!digit_game) std::sort(numbers.begin(), numbers.end());
        const group_kind kind = trial % 2 ? group_kind::number_group : group_kind::tail_group;
        std::vector<uint8_t> members;
        // Groups may be empty, may list a number twice and may hold values no candidate has: tails
        // 10 and 11, or numbers up to two above the highest. Such members must add nothing in
        // either way of counting.
        for (int i = pick(0, 12); i > 0; --i)
            members.push_back(static_cast<uint8_t>(kind == group_kind::tail_group ? pick(0, 11) : pick(0, high + 2)));
        const tgroup_cond g = group(members, {}, pick(0, 1) == 1);
        const candidate_view v = candidate(numbers);
        ASSERT_EQ(group_test(g, kind).hits(v), group_hits(g, kind, v.bytes, v.k)) << "trial " << trial;
    }
}

}  // namespace
