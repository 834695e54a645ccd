#pragma once
// Screen size in pixels, noted by the main window at start-up. The grid painters size their
// off-screen bitmaps by it; 0 until the main window has noted it.
#include <cstdint>

int32_t& screen_width();
int32_t& screen_height();
