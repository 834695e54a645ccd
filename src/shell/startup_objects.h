#pragma once
// Objects the main window sets up when it is created and that live until the program ends.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// screen_width() and screen_height() live with the painters, which size their bitmaps by them.
#include "store/paint/screen_size.h"

// Five highlight colours, (red, green, blue) with red in the low byte; fixed.
extern const std::array<uint32_t, 5> cell_colors;

// One component of the analysis window's characteristics tab; the tab's component dialog adds up to
// 50, with first columns running on from 1.
struct tzbpxz_zj1 {
    std::string name;
    int32_t class_count = 0;
    int32_t first_column = 0;
};
constexpr std::size_t zbpxz_zj1_capacity = 50;
extern std::array<tzbpxz_zj1, zbpxz_zj1_capacity> zbpxz_zj1_list;
extern int32_t zbpxz_zj1_count;

// State of the data view: 0 = untransformed draws, n = transform n; 1 while a play-way change runs.
extern uint8_t data_transform_index;
uint8_t& playway_changing();

// Fills zbpxz_zj1_list and resets the data-view state.
void init_startup_objects();
