#pragma once
// The patterns of the distribution chart "关联分布": which drawn numbers of neighbouring draws form
// runs, repeats, diagonals or triangles, as one code per cell of a hit matrix, and the colour level
// each code gets under the chosen marking.
#include <array>
#include <cstdint>

inline constexpr int32_t pattern_rows = 45;     // rows 1..45 of draws
inline constexpr int32_t pattern_numbers = 50;  // numbers 0..49

// [row][number]; row 0 unused.
using hit_matrix = std::array<std::array<bool, pattern_numbers>, pattern_rows + 1>;
using pattern_matrix = std::array<std::array<uint8_t, pattern_numbers>, pattern_rows + 1>;

// Items of "cb_fbd" by index.
inline constexpr std::array<const char*, 13> distribution_marks{"标识二个以上连号,重号,斜连号",
                                                                "标识三个以上连号,重号,斜连号",
                                                                "左斜连号",
                                                                "右斜连号",
                                                                "斜连号",
                                                                "连号",
                                                                "重号",
                                                                "左上三角",
                                                                "右上三角",
                                                                "左下三角",
                                                                "右下三角",
                                                                "三角",
                                                                "取消标识"};

// Codes of the combined marking: 1 consecutive pair, 4 run of three or more, 2 repeat pair,
// 5 repeat over three or more draws, 3 diagonal pair, 6 diagonal run of three or more.
pattern_matrix combined_patterns(const hit_matrix& hits, int32_t low, int32_t high);
// One kind: 1 连号, 2 重号, 3 左斜连号, 4 右斜连号, 5 斜连号, 6 左上三角, 7 右上三角, 8 左下三角,
// 9 右下三角, 10 三角; the cells of each found pattern hold the kind.
pattern_matrix single_pattern(const hit_matrix& hits, int32_t kind, int32_t low, int32_t high);
// The single kind an item of cb_fbd stands for; 0 for the two combined items and "取消标识".
int32_t kind_of_mark(int mark);
// The patterns the marking needs (combined or one kind; none for "取消标识").
pattern_matrix patterns_for_mark(const hit_matrix& hits, int mark, int32_t low, int32_t high);
// The sprite level (0 strongest .. 2 plain) of a drawn cell holding `code` under the marking.
int32_t mark_level(int mark, uint8_t code);
