#pragma once
// The charts that the analysis window draws itself on a picture, through the coordinate system of
// store/paint/trend_painter.h: the omission trend of one value ("单个取值遗漏走势"), the segment
// trend ("按期数分段走势") and the mean trend ("均值走势图"), and what the picture charts of the
// trend tabs share (trend_charts.h). Each drawing paints a W x H picture that the caller cleared.
// Charts that walk the draws stand the cursor of the series' table on each draw they plot (the
// forecast frame of coord_draw_point reads it) and put it back.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "store/paint/t_s_grid_canvas.h"
#include "store/paint/tcoordinate.h"
#include "indicators/series_statistics.h"

// The dotted middle line of every picture chart.
inline constexpr tcolor chart_middle_line_color = rgb(128, 0, 128);

// Where a chart sits in its picture and what its axes span; steps in value units.
struct chart_frame {
    int32_t left = 30;
    int32_t bottom = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t x_from = 0, x_to = 0, x_minor = 1, x_major = 1;
    int32_t y_from = 0, y_to = 0, y_minor = 1, y_major = 1;
};
// The frame of a chart over the draws start_row .. start_row+periods (a tick a draw, a label every
// third) in a picture of width x height, its values still to be set.
chart_frame draws_frame(int32_t width, int32_t height, int32_t start_row, int32_t periods);

// The coordinate system of a frame: ticks 5 and 10 pixels long, labels placed by the widths of
// "2006001" and "160" on the canvas. Labels are 1-based, as coord_draw_frame reads them.
tcoordinate chart_coordinate(tcanvas& canvas, const chart_frame& frame, const std::vector<std::string>& x_labels,
                             const std::vector<std::string>& y_labels);
// The dotted purple line across the plot at the height of y (value units, fractions allowed).
void draw_middle_line(tcanvas& canvas, const tcoordinate& co, double y);
// A number written above a point: centred on it, its bottom 5 pixels above the point.
void write_above(tcanvas& canvas, tpoint p, const std::string& text);

// The omission trend of one value: the runs from index first (0-based, 36 of them) as omissions
// in the upper chart and as their changes in the lower one, each under "<value>的遗漏走势" and
// "<value>的遗漏振幅走势", with the issue of each run under its point.
void draw_value_omission_trend(tcanvas& canvas, int32_t width, int32_t height, const value_runs& runs,
                               std::size_t first, const std::string& value_text);
// The y step of that chart: a tenth of the largest omission, plus one.
int32_t omission_trend_step(const value_runs& runs);

// The segment trend: 20 positions from the oldest shown segment (view_end, 1-based; segment 1 is
// the newest) to the newer ones, each with its value, oldest issue, newest issue and draw count.
void draw_segment_trend(tcanvas& canvas, int32_t width, int32_t height, const std::vector<tsegment>& segments,
                        int32_t view_end);
// The oldest segment shown for a position of the segment scroll bar.
int32_t segment_view_end_of(int32_t segment_count, int32_t scroll_position);

// Which lines the mean trend draws: the series and its 2-, 3-, 4-, 5- and 10-draw means.
struct mean_lines {
    std::array<bool, 6> shown{true, true, false, false, false, false};
};
// Colours of those lines.
extern const std::array<tcolor, 6> mean_line_colors;
// The legend under the mean trend.
inline constexpr const char* mean_trend_legend =
    "黑色:常规线    绿色：二期均值    紫色：三期均值    橙色：四期均值    红色:五期均期    蓝色:十期均期   ";

// Value axis of the mean trend for a series range, in tenths.
struct mean_axis {
    int32_t major = 10;
    int32_t minor = 10;
    std::vector<std::string> labels;
};
mean_axis mean_trend_axis(int32_t value_min, int32_t value_max);

// The mean trend over periods + 1 draws from start_row (fewer near the newest draw): the series in
// tenths and its moving means, the lines chosen, each point's value written in its line's colour.
void draw_mean_trend(tcanvas& canvas, int32_t width, int32_t height, const analysed_series& s, int32_t start_row,
                     int32_t periods, int32_t value_min, int32_t value_max, const mean_lines& lines);

// X labels of a trend over draws: label k is the issue 3k draws after start_row, while draws remain.
std::vector<std::string> issue_labels_every_third(const analysed_series& s, int32_t start_row, int32_t periods);
