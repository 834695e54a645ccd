// The indicators of one draw and of its relation to the draw before it, against their plain
// definitions on every draw of the real histories and of draws whose numbers leave 0..63 (where
// the bit sets give way to the general rule): spread, distance to the previous draw, AC value,
// repeats, neighbours, shared tails and the diagonal tail counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <vector>

#include "store/indicators/indicators_gaps.h"
#include "store/indicators/indicators_omission.h"
#include "store/indicators/indicators_spread.h"
#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "support/store/work_set_fixture.h"

namespace {

std::vector<int32_t> numbers_of(int32_t row, int first, int count) {
    std::vector<int32_t> n;
    for (int i = 0; i < count; ++i) n.push_back(work_set.row(row).fields[static_cast<std::size_t>(first + i)]);
    return n;
}

// Largest over a of the nearest distance to b (to the others of a when b is a), each at most 255.
int32_t largest_nearest(const std::vector<int32_t>& a, const std::vector<int32_t>& b, bool same_draw) {
    int32_t largest = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        int32_t nearest = 255;
        for (std::size_t j = 0; j < b.size(); ++j)
            if (!same_draw || i != j) nearest = std::min(nearest, std::abs(a[i] - b[j]));
        largest = std::max(largest, nearest);
    }
    return largest;
}

std::set<int32_t> tails(const std::vector<int32_t>& n) {
    std::set<int32_t> t;
    for (int32_t v : n) t.insert(v % 10);
    return t;
}

int32_t diagonal(const std::vector<int32_t>& now, const std::vector<int32_t>& before, int step) {
    const std::set<int32_t> b = tails(before);
    int32_t count = 0;
    for (int32_t d : tails(now)) count += d + step >= 0 && d + step <= 9 && b.count(d + step) != 0;
    return count;
}

class draw_relations_test : public work_set_fixture {
protected:
    // Every draw of work_set against the definitions.
    static void expect_definitions() {
        const int k = work_main_count;
        const int e = work_extra_count;
        for (int32_t r = 1; r <= work_set.record_count(); ++r) {
            SCOPED_TRACE(r);
            const std::vector<int32_t> now = numbers_of(r, 1, k);
            const std::vector<int32_t> before = numbers_of(r > 1 ? r - 1 : r, 1, k);
            work_set.set_rec_no(r);
            EXPECT_EQ(zb_z_sd(), k == 0 ? 0 : largest_nearest(now, now, true));
            EXPECT_EQ(zb_z_pd(), r == 1 ? 0 : largest_nearest(now, before, false));
            EXPECT_EQ(zb_f_pd(),
                      r == 1 ? 0 : largest_nearest(numbers_of(r, k + 1, e), numbers_of(r - 1, k + 1, e), false));
            std::set<int32_t> gaps;
            for (int i = 0; i < k; ++i)
                for (int j = i + 1; j < k; ++j)
                    gaps.insert(std::abs(now[static_cast<std::size_t>(j)] - now[static_cast<std::size_t>(i)]));
            EXPECT_EQ(zb_z_ac(), static_cast<int32_t>(gaps.size()) - k + 1);
            int32_t repeats = 0;
            int32_t neighbours = 0;
            int32_t shared_tails = 0;
            for (int32_t n : now) {
                repeats += std::count(before.begin(), before.end(), n) != 0;
                neighbours +=
                    std::any_of(before.begin(), before.end(), [n](int32_t p) { return std::abs(n - p) == 1; });
                shared_tails += tails(before).count(n % 10) != 0;
            }
            EXPECT_EQ(zb_z_cmgs(), r == 1 ? 0 : repeats);
            EXPECT_EQ(zb_z_nmzs(), neighbours);
            EXPECT_EQ(zb_z_szycgs(), shared_tails);
            EXPECT_EQ(zb_z_zxlgs(), diagonal(now, before, 1));
            EXPECT_EQ(zb_z_yxlgs(), diagonal(now, before, -1));
            EXPECT_EQ(zb_z_xlgs(), diagonal(now, before, 1) + diagonal(now, before, -1));
            EXPECT_EQ(work_set.rec_no(), r);
            if (::testing::Test::HasFailure()) return;
        }
    }
};

TEST_F(draw_relations_test, real_histories) {
    use_history("ssq.txt", 6, 1, 1, 33);
    expect_definitions();
    use_history("qlc.txt", 7, 1, 1, 30, 30);
    expect_definitions();
    use_history("fc3d.txt", 3, 0, 0, 9);
    expect_definitions();
}

TEST_F(draw_relations_test, numbers_beyond_sixty_three) {
    use_draws(6, 2,
              {{0, 1, 62, 63, 64, 65, 3, 70},
               {63, 64, 200, 201, 255, 3, 64, 3},
               {5, 5, 64, 64, 140, 141, 65, 66},
               {1, 2, 3, 4, 5, 6, 200, 0},
               {62, 63, 10, 11, 99, 98, 7, 7}},
              0, 255, 255);
    expect_definitions();
}

// Numbers at both ends of 0..63, repeated, and far from the draw before (the bit-set paths).
TEST_F(draw_relations_test, numbers_at_the_ends_of_zero_to_sixty_three) {
    use_draws(6, 2,
              {{0, 63, 0, 63, 0, 63, 1, 62},
               {63, 62, 61, 60, 59, 58, 0, 1},
               {0, 1, 2, 3, 4, 5, 63, 63},
               {32, 32, 32, 32, 32, 32, 0, 63},
               {0, 0, 0, 0, 0, 0, 31, 32},
               {63, 63, 63, 63, 63, 63, 0, 0}},
              0, 63, 63);
    expect_definitions();
}

}  // namespace
