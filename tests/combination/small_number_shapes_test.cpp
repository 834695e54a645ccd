// The shapes made from the mask of a candidate's numbers against the position-by-position ones, on
// random candidates of combination and digit games (numbers in any order, repeated, the bytes
// beside the numbers filled with noise).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>

#include "combination/expression_steps.h"

namespace {

struct shape_game {
    const char* name;
    int k;
    int low;
    int high;
    bool distinct_sorted;  // a combination game; otherwise any order, numbers may repeat
};

std::array<uint8_t, 8> random_shape_candidate(const shape_game& g, std::mt19937& random) {
    std::array<uint8_t, 8> c{};
    for (uint8_t& b : c) b = static_cast<uint8_t>(random());  // noise beside the numbers
    std::uniform_int_distribution<int> number(g.low, g.high);
    if (!g.distinct_sorted) {
        for (int p = 1; p <= g.k; ++p) c[static_cast<std::size_t>(p)] = static_cast<uint8_t>(number(random));
        return c;
    }
    std::array<uint8_t, 8> picked{};
    for (int p = 0; p < g.k;) {
        const auto v = static_cast<uint8_t>(number(random));
        if (std::find(picked.begin(), picked.begin() + p, v) != picked.begin() + p) continue;
        picked[static_cast<std::size_t>(p++)] = v;
    }
    std::sort(picked.begin(), picked.begin() + g.k);
    std::copy_n(picked.begin(), g.k, c.begin() + 1);
    return c;
}

template <cexpr_kind shape>
void expect_same_shape(const small_number_shapes& fast, const std::array<uint8_t, 8>& c, int k, uint64_t mask) {
    ASSERT_EQ(fast.value<shape>(c.data(), mask), shape_value(shape, c.data(), k))
        << "shape " << static_cast<int>(shape) << " of " << int(c[1]) << " " << int(c[2]) << " " << int(c[3]) << " "
        << int(c[4]) << " " << int(c[5]) << " " << int(c[6]) << " " << int(c[7]);
}

TEST(small_number_shapes, every_shape_is_the_one_counted_by_position) {
    const shape_game games[] = {
        {"6 of 33", 6, 1, 33, true},         {"6 of 49", 6, 1, 49, true},           {"5 of 35", 5, 1, 35, true},
        {"7 of 63", 7, 1, 63, true},         {"1 of 63", 1, 0, 63, true},           {"2 of 10 in a row", 2, 5, 8, true},
        {"3 digits", 3, 0, 9, false},        {"5 digits", 5, 0, 9, false},          {"7 digits", 7, 0, 9, false},
        {"4 of 0..63 any", 4, 0, 63, false}, {"6 of 60..63 any", 6, 60, 63, false},
    };
    std::mt19937 random(20261217);
    for (const shape_game& g : games) {
        SCOPED_TRACE(g.name);
        const small_number_shapes fast(g.k);
        for (int n = 0; n < 20'000; ++n) {
            const std::array<uint8_t, 8> c = random_shape_candidate(g, random);
            const uint64_t mask = fast.mask_of(c.data());
            ASSERT_NE(mask, 0u);
            expect_same_shape<cexpr_kind::largest>(fast, c, g.k, mask);
            expect_same_shape<cexpr_kind::smallest>(fast, c, g.k, mask);
            expect_same_shape<cexpr_kind::span>(fast, c, g.k, mask);
            expect_same_shape<cexpr_kind::adjacent_pairs>(fast, c, g.k, mask);
            expect_same_shape<cexpr_kind::ac_value>(fast, c, g.k, mask);
            expect_same_shape<cexpr_kind::distinct_tails>(fast, c, g.k, mask);
            if (HasFatalFailure()) return;
        }
    }
}

TEST(small_number_shapes, a_number_of_64_or_more_has_no_mask) {
    const small_number_shapes fast(3);
    for (const std::array<uint8_t, 8>& c : {std::array<uint8_t, 8>{0, 1, 2, 64}, std::array<uint8_t, 8>{0, 200, 2, 3},
                                            std::array<uint8_t, 8>{0, 5, 63, 255}})
        EXPECT_EQ(fast.mask_of(c.data()), 0u) << int(c[1]) << " " << int(c[2]) << " " << int(c[3]);
    EXPECT_NE(fast.mask_of(std::array<uint8_t, 8>{99, 0, 63, 7, 200}.data()), 0u);  // bytes beside the numbers
}

// Candidates one after another, mostly changing only the last number, now and then an earlier one
// or a number of 64 or more: the mask kept across them is always the candidate's own.
TEST(small_number_shapes, the_mask_kept_from_the_previous_candidate_is_the_candidates_own) {
    std::mt19937 random(17);
    for (const int k : {1, 2, 6, 7}) {
        SCOPED_TRACE(k);
        const small_number_shapes fast(k);
        small_number_shapes::head head;
        std::array<uint8_t, 8> c{static_cast<uint8_t>(k)};
        std::uniform_int_distribution<int> value(0, 70), position(1, 3 * k);
        for (int p = 1; p <= k; ++p) c[static_cast<std::size_t>(p)] = static_cast<uint8_t>(value(random));
        for (int n = 0; n < 5'000; ++n) {
            const int p = std::min(position(random), k);  // mostly the last one
            c[static_cast<std::size_t>(p)] = static_cast<uint8_t>(value(random));
            if (n % 97 == 0) {  // the bytes beside the numbers change nothing
                c[0] = static_cast<uint8_t>(value(random));
                if (k < 7) c[7] = static_cast<uint8_t>(value(random));
            }
            ASSERT_EQ(fast.mask_after(c.data(), head), fast.mask_of(c.data())) << "candidate " << n;
        }
    }
}

}  // namespace
