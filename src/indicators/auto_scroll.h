#pragma once
// The auto-scroll of the analysis window's grids (menu "pm1") and picture charts (menu "pm_zsd"):
// the menu's ticks (running or stopped, direction, speed), the interval each speed sets on the
// active tab's timer, and where one tick moves the view.
#include <array>
#include <cstdint>

enum class scroll_speed : uint8_t { slow, mid, quick, very_quick };  // "慢速", "中速", "快速", "特快"

struct scroll_menu_state {
    bool running = false;  // "开始滚动" ticked, else "停止滚动"
    bool forward = true;   // "向下滚动" / "向右滚动"
    scroll_speed speed = scroll_speed::slow;
};

// Timer intervals in milliseconds: the grids' "特快" is 200 ms, the charts' 300 ms.
inline constexpr std::array<int, 4> grid_scroll_intervals{1000, 800, 500, 200};
inline constexpr std::array<int, 4> chart_scroll_intervals{1000, 800, 500, 300};
inline constexpr int initial_scroll_interval = 1000;

inline int interval_of(const std::array<int, 4>& intervals, scroll_speed speed) {
    return intervals[static_cast<std::size_t>(speed)];
}

// The grid's new top row after one tick: down while it is below row_count - 1, up while it is at
// least lowest_top_to_move (the first scrolling row + 1).
inline int32_t grid_top_after_tick(int32_t top, int32_t row_count, bool down, int32_t lowest_top_to_move) {
    if (down) return top < row_count - 1 ? top + 1 : top;
    return top >= lowest_top_to_move ? top - 1 : top;
}

// A chart's scroll bar after one tick: one position right or left, stopping at its ends.
inline int32_t chart_position_after_tick(int32_t position, int32_t minimum, int32_t maximum, bool right) {
    if (right) return position < maximum ? position + 1 : position;
    return position > minimum ? position - 1 : position;
}
