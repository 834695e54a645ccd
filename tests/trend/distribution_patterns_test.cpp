// The patterns of the distribution chart over small hit matrices: runs, repeats, diagonals and
// triangles, and the colour levels the markings give them.
#include <gtest/gtest.h>

#include <vector>

#include "trend/distribution_patterns.h"

namespace {

// Rows 1.. of draws, each a list of numbers.
hit_matrix hits_of(const std::vector<std::vector<int32_t>>& draws) {
    hit_matrix h{};
    for (std::size_t r = 0; r < draws.size(); ++r)
        for (int32_t n : draws[r]) h[r + 1][static_cast<std::size_t>(n)] = true;
    return h;
}

int32_t level(const std::vector<std::vector<int32_t>>& draws, int mark, int32_t row, int32_t n) {
    const pattern_matrix m = patterns_for_mark(hits_of(draws), mark, 1, 33);
    return mark_level(mark, m[static_cast<std::size_t>(row)][static_cast<std::size_t>(n)]);
}

constexpr int two_or_more = 0, three_or_more = 1, cancelled = 12;

TEST(distribution_patterns, runs_in_one_draw) {
    for (int n : {7, 8, 9}) {
        EXPECT_EQ(level({{7, 8, 9, 20}}, two_or_more, 1, n), 0) << n;
        EXPECT_EQ(level({{7, 8, 9, 20}}, three_or_more, 1, n), 0) << n;
    }
    EXPECT_EQ(level({{7, 8, 20}}, two_or_more, 1, 7), 1);
    EXPECT_EQ(level({{7, 8, 20}}, three_or_more, 1, 8), 2);
    EXPECT_EQ(level({{7, 8, 20}}, two_or_more, 1, 20), 2);
    EXPECT_EQ(level({{7, 8, 20}}, cancelled, 1, 7), 2);
    // A run of four reads as a run all along.
    for (int n : {7, 8, 9, 10}) EXPECT_EQ(combined_patterns(hits_of({{7, 8, 9, 10}}), 1, 33)[1][n], 4) << n;
}

TEST(distribution_patterns, repeats_over_draws) {
    const std::vector<std::vector<int32_t>> three{{5, 20}, {5, 30}, {5, 12}};
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(level(three, two_or_more, r, 5), 0) << r;
    EXPECT_EQ(level({{5, 20}, {5, 30}}, two_or_more, 1, 5), 1);
    EXPECT_EQ(level({{5, 20}, {5, 30}}, two_or_more, 2, 5), 1);
    EXPECT_EQ(level({{5, 20}, {5, 30}}, three_or_more, 2, 5), 2);
}

TEST(distribution_patterns, a_pick_between_two_numbers_forms_both_diagonals) {
    // The newest draw holds 11 and 13; the pick 12 follows it.
    const std::vector<std::vector<int32_t>> draws{{11, 13, 30}, {12}};
    EXPECT_EQ(level(draws, two_or_more, 2, 12), 1);
    const hit_matrix h = hits_of(draws);
    EXPECT_EQ(single_pattern(h, 3, 1, 33)[2][12], 3);  // down-left from 13
    EXPECT_EQ(single_pattern(h, 3, 1, 33)[1][13], 3);
    EXPECT_EQ(single_pattern(h, 4, 1, 33)[1][11], 4);  // down-right from 11
    EXPECT_EQ(single_pattern(h, 5, 1, 33)[1][11], 5);
    EXPECT_EQ(single_pattern(h, 5, 1, 33)[1][13], 5);
    EXPECT_EQ(single_pattern(h, 5, 1, 33)[1][30], 0);
    // Three cells down-left in a row make a diagonal run.
    EXPECT_EQ(level({{14}, {13}, {12}}, two_or_more, 2, 13), 0);
}

TEST(distribution_patterns, triangles_take_three_cells_of_a_block) {
    struct triangle_case {
        int32_t kind;
        std::vector<std::vector<int32_t>> draws;
        std::vector<std::pair<int, int>> marked;
    };
    const std::vector<triangle_case> cases{
        {6, {{4, 5}, {4}}, {{1, 4}, {1, 5}, {2, 4}}},  {7, {{4, 5}, {5}}, {{1, 4}, {1, 5}, {2, 5}}},
        {8, {{4}, {4, 5}}, {{1, 4}, {2, 4}, {2, 5}}},  {9, {{5}, {4, 5}}, {{1, 5}, {2, 4}, {2, 5}}},
        {10, {{4, 5}, {5}}, {{1, 4}, {1, 5}, {2, 5}}},
    };
    for (const triangle_case& c : cases) {
        const pattern_matrix m = single_pattern(hits_of(c.draws), c.kind, 1, 33);
        int marked = 0;
        for (std::size_t r = 1; r <= 2; ++r)
            for (std::size_t n = 0; n < pattern_numbers; ++n) marked += m[r][n] != 0 ? 1 : 0;
        EXPECT_EQ(marked, 3) << c.kind;
        for (const auto& [r, n] : c.marked) EXPECT_EQ(m[r][n], c.kind) << c.kind << " " << r << "," << n;
    }
    // Two cells of a block are no triangle.
    const pattern_matrix none = single_pattern(hits_of({{4}, {5}}), 10, 1, 33);
    EXPECT_EQ(none[1][4], 0);
}

TEST(distribution_patterns, stay_inside_the_number_range) {
    // 1 under 33 is no diagonal even though 0 and 34 would neighbour them.
    const hit_matrix h = hits_of({{1, 33}, {1, 33}});
    EXPECT_EQ(single_pattern(h, 5, 1, 33)[1][1], 0);
    EXPECT_EQ(single_pattern(h, 2, 1, 33)[1][33], 2);
    EXPECT_EQ(combined_patterns(hits_of({{33}, {32}}), 1, 32)[1][33], 0);
}

}  // namespace
