// The system indicator sets of a play-way shape hold only the indicators a draw of that shape has.
#include "formula/codes/system_indicator_sets.h"

#include <string>

#include <gtest/gtest.h>

namespace {

TEST(system_indicator_sets, an_indicator_fits_a_shape_only_where_its_positions_and_zone_exist) {
    // The zones are counted separately: z_num7 is refused for 6+1 although that draw holds seven
    // numbers, and z_num5yl for 4+2. f_cz needs two extra numbers, so 6+1 refuses it while f_hz
    // fits there.
    const struct {
        const char* code;
        int main_count;
        int extra_count;
        bool fits;
    } cases[] = {
        {"z_hz", 1, 0, true},      {"z_num6", 6, 0, true}, {"z_num7", 6, 1, false}, {"z_num7_w", 7, 0, true},
        {"z_num5yl", 4, 2, false}, {"xh61", 6, 1, true},   {"xh76", 6, 1, false},   {"xc21", 1, 0, false},
        {"xc21zf", 2, 0, true},    {"f_hz", 6, 0, false},  {"f_hz", 6, 1, true},    {"f_num2", 6, 1, false},
        {"f_num2yl", 5, 2, true},  {"f_cz", 6, 1, false},  {"f_czzf", 3, 2, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(indicator_fits_shape(c.code, c.main_count, c.extra_count), c.fits)
            << c.code << " in " << c.main_count << "+" << c.extra_count;
    }
}

TEST(system_indicator_sets, a_shape_without_a_second_zone_has_no_second_zone_set_and_others_end_with_it) {
    for (int m : {0, 1, 3}) {
        const std::vector<tzbcollect_node> sets = system_indicator_sets(6, m);
        // Stops the test here when there are no sets, since front() and back() on an empty vector
        // are undefined.
        ASSERT_FALSE(sets.empty());
        EXPECT_EQ(sets.front().name, "主区常用指标");
        // Comparing two booleans checks both directions: with m 0 the last set must not carry this
        // name, with 1 or 3 it must.
        EXPECT_EQ(sets.back().name == "副区指标", m > 0) << m;
        for (const tzbcollect_node& set : sets) {
            // An empty set would pass the loop below without checking a single code.
            EXPECT_GT(set.entry_count, 0) << set.name;
            for (int32_t i = 0; i < set.entry_count; ++i)
                EXPECT_TRUE(indicator_fits_shape(set.entries[static_cast<std::size_t>(i)].code, 6, m));
        }
    }
    // One main number has no lines between positions.
    for (const tzbcollect_node& set : system_indicator_sets(1, 0)) EXPECT_NE(set.name, "主区线和线差");
}

}  // namespace
