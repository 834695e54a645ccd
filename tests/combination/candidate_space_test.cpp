// The candidates of a type: how many, and the order the enumerator visits them in (the order of
// the include-then-exclude recursion for combination games, first position outermost for digits).
#include "combination/candidate_space.h"

#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using bytes = std::array<uint8_t, 8>;

// Collects a copy of each candidate in visiting order. Returning true asks the walk to go on.
std::vector<bytes> all_of(const candidate_space& s) {
    std::vector<bytes> out;
    visit_candidates(s, [&out](const bytes& c) {
        out.push_back(c);
        return true;
    });
    return out;
}

// The recursion of the combination window over after+1..max: take the next number, then leave it out.
void recursion(int after, int max, int k, bytes& c, std::vector<bytes>& out) {
    // Slot 0 counts the numbers taken so far, and the numbers themselves follow from slot 1.
    const int chosen = c[0];
    // Gives up when the numbers still left cannot fill the bet: with 4 wanted, 1 taken and 2 left,
    // no full choice can follow.
    if ((max - after) + chosen < k) return;
    if (chosen == k) {
        out.push_back(c);
        return;
    }
    if (after == max) return;
    c[0] = static_cast<uint8_t>(chosen + 1);
    c[static_cast<std::size_t>(chosen + 1)] = static_cast<uint8_t>(after + 1);
    recursion(after + 1, max, k, c, out);
    // Putting the count back is enough to undo the choice. The number left in its slot is
    // overwritten by the next one taken, before a full bet is stored.
    c[0] = static_cast<uint8_t>(chosen);
    recursion(after + 1, max, k, c, out);
}

TEST(candidate_space, counts_every_candidate_of_the_common_types) {
    struct count_case {
        candidate_space space;
        int64_t count;
    };
    // The last entries are the edges: seven numbers out of six give none, a digit type without
    // positions gives none, but choosing no number at all counts as one way.
    const std::vector<count_case> cases = {
        {{true, 6, 1, 33}, 1'107'568},  {{true, 5, 1, 35}, 324'632}, {{true, 6, 1, 49}, 13'983'816},
        {{true, 7, 1, 49}, 85'900'584}, {{false, 3, 0, 9}, 1'000},   {{false, 5, 0, 9}, 100'000},
        {{false, 7, 0, 9}, 10'000'000}, {{true, 7, 1, 6}, 0},        {{false, 0, 0, 9}, 0},
        {{true, 0, 1, 33}, 1},
    };
    for (const count_case& c : cases) {
        SCOPED_TRACE(std::to_string(c.space.k) + " of " + std::to_string(c.space.high));
        EXPECT_EQ(c.space.count(), c.count);
        // The larger spaces are checked by their count alone, as walking up to 85 million
        // candidates would make the test slow.
        if (c.count <= 2'000'000) {
            int64_t visited = 0;
            visit_candidates(c.space, [&visited](const bytes&) { return ++visited, true; });
            EXPECT_EQ(visited, c.count);
        }
    }
}

TEST(candidate_space, combination_games_go_in_the_order_of_the_recursion) {
    // Besides the ordinary case these cover a single number, a range that does not start at 1, and
    // 3 out of 5..7, where the whole range is the one candidate.
    for (const auto& [k, low, high] :
         {std::array{4, 1, 9}, std::array{1, 1, 5}, std::array{6, 3, 11}, std::array{3, 5, 7}}) {
        std::vector<bytes> expected;
        bytes c{};
        // The recursion takes numbers above its first argument, so low - 1 lets it begin with low
        // itself.
        recursion(low - 1, high, k, c, expected);
        for (bytes& e : expected) e[0] = static_cast<uint8_t>(k);
        EXPECT_EQ(all_of({true, k, low, high}), expected) << k << " of " << low << ".." << high;
    }
    const std::vector<bytes> ssq = all_of({true, 6, 1, 33});
    // For combination games slot 0 holds how many numbers there are; for digit games it stays 0.
    EXPECT_EQ(ssq.front(), (bytes{6, 1, 2, 3, 4, 5, 6, 0}));
    EXPECT_EQ(ssq.back(), (bytes{6, 28, 29, 30, 31, 32, 33, 0}));
}

TEST(candidate_space, digit_games_turn_the_last_position_fastest) {
    const std::vector<bytes> three = all_of({false, 3, 0, 9});
    // With digits 0 to 9 the index of a candidate is the number it spells: index 10 is 010.
    ASSERT_EQ(three.size(), 1000u);
    EXPECT_EQ(three[0], (bytes{0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(three[1], (bytes{0, 0, 0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(three[10], (bytes{0, 0, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(three[999], (bytes{0, 9, 9, 9, 0, 0, 0, 0}));
    // A stop asked for by the visitor ends the walk.
    int seen = 0;
    EXPECT_FALSE(visit_candidates(candidate_space{false, 3, 0, 9}, [&seen](const bytes&) { return ++seen < 5; }));
    // The candidate at which the visitor says stop has been seen too: four calls return true, the
    // fifth returns false, and the walk reports false.
    EXPECT_EQ(seen, 5);
}

TEST(candidate_space, the_shares_hold_every_candidate_once_in_order) {
    for (const candidate_space& s :
         {candidate_space{true, 6, 1, 20}, candidate_space{true, 1, 1, 9}, candidate_space{true, 2, 3, 8},
          candidate_space{false, 3, 0, 9}, candidate_space{false, 1, 0, 9}, candidate_space{true, 0, 1, 9},
          candidate_space{true, 7, 1, 6}}) {
        SCOPED_TRACE(std::to_string(s.k) + " of " + std::to_string(s.low) + ".." + std::to_string(s.high));
        std::vector<bytes> joined;
        // The shares are joined in the order in which they are handed out. The comparison with the
        // full walk then shows that none is missing, doubled or out of place, so results worked
        // out share by share can be put together again.
        for (const candidate_share& share : candidate_shares(s)) {
            visit_share(s, share, [&](const bytes& c) {
                // Every candidate of a share begins with the share's prefix, whose first number
                // stands in slot 1.
                for (int i = 0; i < share.length; ++i)
                    EXPECT_EQ(c[static_cast<std::size_t>(i + 1)], share.prefix[static_cast<std::size_t>(i)]);
                joined.push_back(c);
                return true;
            });
        }
        EXPECT_EQ(joined, all_of(s));
        EXPECT_EQ(static_cast<int64_t>(joined.size()), s.count());
    }
    // For pairs out of 1..29 that is 29 * 28 / 2 = 406.
    EXPECT_EQ(candidate_shares({true, 6, 1, 33}).size(), 406u);  // pairs a < b <= 29: room for four more
}

TEST(candidate_space, a_share_that_holds_no_candidate_visits_nothing) {
    const auto visits = [](const candidate_space& s, candidate_share share) {
        int n = 0;
        visit_share(s, share, [&n](const bytes&) { return ++n, true; });
        return n;
    };
    EXPECT_EQ(visits({true, 3, 1, 7}, {1, {6, 0}}), 0);  // 6 7 has no third number
    EXPECT_EQ(visits({true, 3, 1, 7}, {2, {4, 3}}), 0);  // not ascending
    // 10 is above the highest digit.
    EXPECT_EQ(visits({false, 3, 0, 9}, {1, {10, 0}}), 0);
    // Only six numbers lie in 250..255. Counting on past 255 in a byte would come round to 0 and
    // find a seventh.
    EXPECT_EQ(visits({true, 7, 250, 255}, {}), 0);  // no byte wraps round
    // After 1 2 the third number can be 3, 4, 5, 6 or 7.
    EXPECT_EQ(visits({true, 3, 1, 7}, {2, {1, 2}}), 5);
}

TEST(candidate_space, batches_hold_the_candidates_of_a_share_in_order) {
    // Spaces whose last position turns more and fewer times than a batch holds, whole spaces and
    // shares of one and two numbers, shares that hold nothing, and numbers up to the byte's end.
    for (const candidate_space& s :
         {candidate_space{true, 6, 1, 20}, candidate_space{true, 3, 1, 80}, candidate_space{true, 1, 1, 9},
          candidate_space{true, 2, 3, 8}, candidate_space{true, 7, 249, 255}, candidate_space{true, 3, 200, 255},
          candidate_space{false, 3, 0, 9}, candidate_space{false, 2, 0, 99}, candidate_space{false, 1, 0, 9},
          candidate_space{false, 4, 250, 255}, candidate_space{true, 0, 1, 9}, candidate_space{false, 0, 0, 9},
          candidate_space{true, 7, 1, 6}}) {
        SCOPED_TRACE(std::to_string(s.k) + " of " + std::to_string(s.low) + ".." + std::to_string(s.high));
        std::vector<candidate_share> shares = candidate_shares(s);
        shares.push_back({});               // the whole space
        shares.push_back({1, {3, 0}});      // a share of one number
        shares.push_back({2, {250, 251}});  // out of the range of most
        for (const candidate_share& share : shares) {
            std::vector<bytes> one_by_one;
            visit_share(s, share, [&](const bytes& c) { return one_by_one.push_back(c), true; });
            std::vector<bytes> batched;
            std::vector<int> sizes;
            // The batch is a pointer and a length, copied here while the call is running.
            visit_share_in_batches(s, share, [&](const bytes* c, int n) {
                batched.insert(batched.end(), c, c + n);
                sizes.push_back(n);
                return true;
            });
            ASSERT_EQ(batched, one_by_one)
                << share.length << " " << int{share.prefix[0]} << " " << int{share.prefix[1]};
            // Every batch but the last is full. The bound is written as i + 1 < size because size
            // - 1 would wrap round for an empty vector.
            for (std::size_t i = 0; i + 1 < sizes.size(); ++i) EXPECT_EQ(sizes[i], candidate_batch_size);
            // A share without candidates makes no call at all, rather than one with an empty
            // batch.
            EXPECT_EQ(sizes.empty(), one_by_one.empty());
        }
    }
}

TEST(candidate_space, a_batch_refused_stops_the_walk) {
    int batches = 0;
    EXPECT_FALSE(visit_share_in_batches(candidate_space{true, 6, 1, 33}, {},
                                        [&batches](const bytes*, int) { return ++batches < 3; }));
    // The refused third batch is the last one delivered.
    EXPECT_EQ(batches, 3);
    // A walk that nobody stops reports true, here over the ten choices of 3 out of 5.
    EXPECT_TRUE(visit_share_in_batches(candidate_space{true, 3, 1, 5}, {}, [](const bytes*, int) { return true; }));
}

}  // namespace
