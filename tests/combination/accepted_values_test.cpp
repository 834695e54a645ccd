// The values an indicator condition accepts, whichever way they are kept: none (every value), close
// together (bits inside the object), spread wider (a bit vector), spread very wide (sorted); the
// values just beside and far outside the accepted ones are refused, one by one and counted over a
// batch.
#include <cstdint>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "combination/accepted_values.h"

namespace {

constexpr int32_t lowest = std::numeric_limits<int32_t>::min();
constexpr int32_t highest = std::numeric_limits<int32_t>::max();

TEST(accepted_values_test, accepts_exactly_the_listed_values_however_far_they_spread) {
    struct case_t {
        value_list values;
        std::vector<int32_t> accepted, refused;
    };
    const std::vector<case_t> cases = {
        {{}, {lowest, -1, 0, 7, highest}, {}},
        {{5}, {5}, {4, 6, lowest, highest, 5 + 256, 5 - 256}},
        {{-3, 0, 252}, {-3, 0, 252}, {-4, -2, 1, 251, 253, 255}},  // 256 apart: inside the object
        {{-3, 253}, {-3, 253}, {-4, -2, 252, 254}},                // 257 apart: a bit vector
        {{10, 70'000}, {10, 70'000}, {9, 11, 69'999, 70'001}},     // too far for bits: sorted
        {{lowest, highest}, {lowest, highest}, {lowest + 1, 0, highest - 1}},
    };
    for (const case_t& c : cases) {
        const accepted_values a(c.values);
        for (int32_t v : c.accepted) EXPECT_TRUE(a.accepts(v)) << v;
        for (int32_t v : c.refused) EXPECT_FALSE(a.accepts(v)) << v;
        // Counted over a batch, each value as accepts judges it.
        std::vector<int32_t> batch = c.refused;
        batch.insert(batch.end(), c.accepted.begin(), c.accepted.end());
        batch.insert(batch.end(), c.refused.begin(), c.refused.end());
        const auto at = [&](int i) { return batch[static_cast<std::size_t>(i)]; };
        EXPECT_EQ(a.refusals(static_cast<int>(batch.size()), at), 2 * static_cast<int32_t>(c.refused.size()));
        EXPECT_EQ(a.refusals(0, at), 0);
    }
}

}  // namespace
