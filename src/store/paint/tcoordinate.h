#pragma once
// The coordinate system of the line and point charts: the caller fills the inputs, coord_calc_scales
// the derived pixel scales; trend_painter.h draws with it.
#include <array>
#include <cstdint>
#include <string>

struct tcoordinate {
    int32_t origin_x = 0, origin_y = 0;         // plot's left edge and bottom edge (the minimum lies there)
    int32_t x_grid_step = 0, x_label_step = 0;  // value units between plain / labelled grid lines
    int32_t y_grid_step = 0, y_label_step = 0;
    float x_grid_step_px = 0, x_label_step_px = 0, y_grid_step_px = 0, y_label_step_px = 0;  // derived
    int32_t grid_line_len = 0, label_line_len = 0;
    int32_t x_min = 0, x_max = 0, y_min = 0, y_max = 0;
    std::array<std::string, 101> x_labels, y_labels;  // label i belongs to the i-th labelled line
    uint16_t x_label_count = 0, y_label_count = 0;
    float plot_width = 0, plot_height = 0;
    float x_scale = 0, y_scale = 0;                                                    // derived: pixels per value unit
    int32_t x_grid_count = 0, y_grid_count = 0, x_label_lines = 0, y_label_lines = 0;  // derived
    int32_t x_label_width = 0, y_label_width = 0;
    int32_t y_label_height = 0;
    int32_t x_ascending = 0, y_ascending = 0;  // derived: -1 when the minimum is below the maximum
};

// The integer nearest to v, halves to the even one; float_error when v is not a finite 32-bit value.
int32_t coord_near(double v);

// Fills the derived scales and grid counts. A range of width 0 gives an infinite scale; a step of 0
// raises division_error.
void coord_calc_scales(tcoordinate& co);

// "显示36期" -> 36 and so on: the number in the caption of a period-count choice; 0 when it has none.
int32_t period_count_of_caption(const std::string& caption);
