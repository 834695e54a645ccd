#pragma once
// The pictures of "扩展图表": the counts of seven number properties per draw (个数图), the counts of
// main numbers in each of Z zones (分区出号个数), and the range of the main-number sum (和值分布).
// Two header columns: the issue and the draw's numbers; the groups follow without gaps.
#include <cstdint>
#include <string>

#include "charts/image_chart.h"
#include "store/tdm_record.h"

enum class extend_kind : uint8_t { counts, zones, sums };

// The text of the draw column: each main number and a blank, then "- " and each extra number and a
// blank when the type has extra numbers.
std::string extend_draw_text(const tdm_record& draw);
// The text whose width in the picture's font is the draw column's width.
inline constexpr const char* extend_draw_width_text = "   01 02 03 04 05 06 | 07   ";
// The sum ranges "40以下", "41-60", .., "161以上": the index of a sum.
int32_t extend_sum_range(int32_t sum);
// Value columns of a count group: 0 .. 6, or up to the main count when that is 7 or more.
int32_t extend_count_columns();

// The groups that fit; `zones` is the zone count of 分区出号个数.
image_frame extend_frame(extend_kind k, int32_t zones);
// Builds the picture in the grid over active_work_set(); `draw_width` is the draw column's width.
image_grid_place lay_extend_image(t_s_grid& g, extend_kind k, int32_t zones, int32_t draw_width, const trect& bounds);
// A pick's text is its offset in the group; its ball the group's (the range's in 和值分布).
image_pick_style extend_pick_style(extend_kind k);
