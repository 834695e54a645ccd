#pragma once
// The draw-order dialog "开奖号码排列顺序设置": the drawn order or ascending order of the main
// numbers of the working set (b_permstyle of the current type).
#include <cstdint>

inline constexpr const char* draw_order_caption = "开奖号码排列顺序设置";
inline constexpr const char* draw_order_group = "排列方式";
inline constexpr const char* draw_order_as_drawn = "单选排列方式，即按开奖号码实际顺序排列";
inline constexpr const char* draw_order_ascending = "组选排列方式，即按从小到大方式排列";

struct draw_order_request {
    uint8_t permstyle = 0;  // 0 checks "单选", anything else "组选"
};
struct draw_order_result {
    uint8_t permstyle = 0;  // 0 drawn order, 1 ascending
};
