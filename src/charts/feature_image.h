#pragma once
// The picture of "特性分布": one group per number position, one column per value of the chosen
// attribute (tail digit, odd/even, prime/composite, remainder by 3 .. 9), and in each draw row a
// ball in the column of the position's value.
#include <cstdint>
#include <string>

#include "charts/image_chart.h"

// The ten radios in their order: 尾号图, 奇偶, 质合, 除三余数 .. 除九余数.
enum class feature_kind : uint8_t { tails, parity, prime, mod3, mod4, mod5, mod6, mod7, mod8, mod9 };
inline constexpr int feature_kind_count = 10;

// Values of a group (columns), column width and border width of a kind.
struct feature_columns {
    int32_t values = 10;
    int32_t width = 20;
    int32_t border = 1;
};
feature_columns feature_columns_of(feature_kind k);

// The value of a number under the kind: its column offset in the group.
int32_t feature_value(feature_kind k, int32_t number);
// The label of a value: "奇"/"偶", "质"/"合", or the digit.
std::string feature_label(feature_kind k, int32_t value);
// The ball picture of group g: g mod 9 for the tails, g itself for the other kinds.
int32_t feature_ball_index(feature_kind k, int32_t g);

// The groups of the current play way's positions (main numbers, then extra numbers) that fit.
image_frame feature_frame(feature_kind k);

// Builds the picture in the grid over active_work_set() within the bounds (see fill_image_rows).
image_grid_place lay_feature_image(t_s_grid& g, feature_kind k, const trect& bounds);

// How a pick in the selection row is labelled.
image_pick_style feature_pick_style(feature_kind k);
