#pragma once
// Cell painting shared by the analysis window's grids: a cell filled with a colour, and a text
// centred 4 pixels below the cell's top. A text wider than its cell is written in a smaller size
// (down to 6 points) rather than cut, so a three-digit count fits a cell of 20 pixels.
#include <cstdint>
#include <string>

#include "store/paint/t_s_grid_canvas.h"

// What both grids paint alike: the fixed cells' ground, the issue and value columns' text, the two
// grounds that alternate by class or component, the text on a hit symbol, the width of a column
// the grids do not size.
inline constexpr tcolor grid_button_face = 0xFF00000Fu;
inline constexpr tcolor grid_issue_text = clr_blue;
inline constexpr tcolor grid_value_text = rgb(223, 95, 245);
inline constexpr tcolor grid_odd_fill = rgb(255, 219, 247);
inline constexpr tcolor grid_even_fill = rgb(231, 239, 255);
inline constexpr tcolor grid_text_on_symbol = rgb(252, 254, 216);
inline constexpr int32_t grid_default_column_width = 64;

void fill_cell(tcanvas& canvas, const trect& rect, tcolor color);
void centred_cell_text(tcanvas& canvas, const trect& rect, const std::string& text, tcolor color);
