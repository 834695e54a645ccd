#pragma once
// Lays an evaluated vertical trend chart into its self-drawn grid: two header rows, one row per
// shown draw with balls and omission counts, the selection row "选号区" from the grid's row buffer,
// the five statistics rows and the polylines. The grid then paints itself (store/ui/grid_painter.h).
#include <cstdint>
#include <functional>
#include <string>

#include "store/paint/t_s_grid.h"
#include "trend/vertical_chart_data.h"

constexpr int32_t vertical_grid_cols = 300;
constexpr int32_t vertical_grid_rows = 80;
constexpr tcolor vertical_line_color = rgb(150, 150, 150);
constexpr tcolor omission_bar_color = rgb(128, 128, 128);

// Column colours into palette 2, omission-count colours into palette 3, ball colours into
// palette 4; palette 1 keeps the grid's value backgrounds.
void set_vertical_palettes(t_s_grid& grid);

// Entry i of a palette, wrapped round its count (white for an empty palette).
tcolor vertical_palette_entry(const tgrid_palette& p, int32_t i);
// A ball in the cell: the colour without an outline, the text in white, the tag 1 (a hit or a pick).
void set_vertical_ball(t_s_cell& cell, tcolor colour, const std::string& text);

// The text of value v in column c: its replacement text, or the number padded to the digits.
std::string vertical_value_text(const titem_data_info& c, int32_t v);

// Grid columns a chart column occupies.
int32_t vertical_column_width(const titem_data_info& c);

// Font size of the draw rows for a cell side.
int32_t vertical_font_size(int32_t cell_size);

struct vertical_view {
    int32_t width = 0;  // the image's size in pixels
    int32_t height = 0;
    int32_t cell_size = 20;
};

// Text width in pixels in the given font, as the image canvas measures it.
using vertical_text_width = std::function<int32_t(const std::string& text, const t_s_font& font)>;

// Lays the chart out. grid.top_row is the first shown draw's record number; 0 places it: at the
// range's end with room for the selection and statistics rows below, or at the range's first draw
// when the whole range fits. An empty chart leaves no cells to draw. Only the columns that reach
// into the picture at the grid's horizontal offset are drawn. The cursor of the working set
// returns to its row. Answers the width of all columns in pixels (0 for an empty chart).
int32_t lay_vertical_chart(t_s_grid& grid, const vertical_chart_data& d, const vertical_view& view,
                           const vertical_text_width& text_width);
