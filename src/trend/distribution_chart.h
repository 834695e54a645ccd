#pragma once
// The distribution chart "分布图": the main numbers of consecutive draws, one row per draw and one
// column per number, painted through the self-drawn grid of 52 columns by 40 rows. "关联分布"
// colours the drawn numbers by the patterns they form with their neighbours (the picks of the
// "选号区" row below the newest draw take part as the next draw); "冷温热分布" colours every
// number by its cold, warm or hot class before the draw. The first shown draw, the horizontal
// offset, the highlighted draw and the picks last from one drawing to the next.
#include <array>
#include <cstdint>
#include <vector>

#include "store/paint/t_s_grid.h"
#include "trend/distribution_patterns.h"

class t_s_dm;

inline constexpr int32_t distribution_columns = 52;
inline constexpr int32_t distribution_rows = 40;

class distribution_chart {
public:
    enum class view : uint8_t { patterns, cold_hot };  // "关联分布", "冷温热分布"
    enum class click_effect { none, redraw, draw_menu, selection_menu };

    distribution_chart() : grid_(distribution_columns, distribution_rows) {}

    // Builds the grid for an image of the size: the rows from the first shown draw on (placed so
    // the newest draw sits above the "选号区" row at the first drawing), with the view's colours.
    // `display_mode` is the omission tables' ("球+数字", "球", "方块+数字", "方块").
    void draw(const t_s_dm& draws, tcanvas& measure, tsize image, view v, int mark, uint8_t display_mode);

    t_s_grid& grid() { return grid_; }
    const t_s_grid& grid() const { return grid_; }
    // The record number of the first shown draw (0 before the first drawing).
    int32_t first_draw() const { return first_draw_; }
    void set_first_draw(int32_t row) { first_draw_ = row; }
    int32_t highlighted_draw() const { return highlighted_; }
    void set_scroll_x(int32_t x) { grid_.scroll_x = x; }
    // The grid row of "选号区" in the last drawing, 0 when it was not shown.
    int32_t selection_row() const { return selection_row_; }
    // The draw rows shown by the last drawing (without the selection row).
    int32_t draw_rows_shown() const { return draw_rows_; }

    // A mouse button at a point of the image: in the selection row a left click on a number
    // toggles its pick, a right click asks for the selection menu; on another row a left click
    // highlights its draw and a right click asks for the display menu.
    click_effect click(tpoint p, bool right_button);

    bool picked(int32_t n) const { return n >= 0 && n < pattern_numbers && picks_[static_cast<std::size_t>(n)]; }
    void toggle_pick(int32_t n);
    void clear_picks() { picks_.fill(false); }
    // The picked numbers, ascending.
    std::vector<int32_t> picked_numbers() const;

    // The grid column of a number; numbers from 0 (digit games) get a column each as well.
    static int32_t column_of(int32_t n);

private:
    void prepare_cells(tcanvas& measure, tsize image);
    void paint_ball(t_s_cell& cell, int32_t n, int32_t level, uint8_t display_mode) const;

    t_s_grid grid_;
    int32_t first_draw_ = 0;
    int32_t highlighted_ = 0;
    int32_t selection_row_ = 0;
    int32_t draw_rows_ = 0;
    std::array<bool, pattern_numbers> picks_{};
};
