#pragma once
// Line and point charts drawn through a tcoordinate: the frame with caption, grid lines, axis labels
// and axes, and one dot per draw. When the newest row of the working draw set is the placeholder of
// the next issue, its column is framed as the forecast zone.
#include <string>

#include "store/paint/t_s_grid_canvas.h"
#include "store/paint/tcoordinate.h"

// Text written in place of the placeholder issue's label.
inline constexpr const char* forecast_zone_label = "预测区";

// Draws the frame with the canvas's current pen and font; fills the derived fields first.
void coord_draw_frame(tcoordinate& co, tcanvas& canvas, const std::string& caption);

// Pixel centre of a value on the chart.
tpoint coord_point_of(const tcoordinate& co, int32_t x, int32_t y);

// Draws one dot of radius r (and the forecast frame when the working set stands on its placeholder
// row) and returns its centre, for the caller to join consecutive dots.
tpoint coord_draw_point(const tcoordinate& co, tcanvas& canvas, int32_t x, int32_t y, int32_t r);

// Whether the working set's cursor stands on its last row and that row is the placeholder issue.
bool on_forecast_row();
