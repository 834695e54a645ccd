#pragma once
// One cell of the self-drawn grid: text, font, colours, borders, an optional shape or ball picture
// and an optional link line to another cell. The grid positions the cell and hands it the canvas of
// its off-screen bitmap for the length of a paint.
#include <cstdint>
#include <string>

#include "store/paint/t_s_grid_canvas.h"

class t_s_cell {
public:
    uint8_t align_left = 0;  // 0: centred; other: 2 px from the left edge, clipped to the cell
    uint8_t tag = 0;         // the owner's byte; the grid copies and clears it, never reads it
    std::string text;
    t_s_font font;
    tcell_pen border_left, border_right, border_top, border_bottom;
    tcell_pen link_pen{clr_black, 1, pen_solid};
    tcanvas* canvas = nullptr;  // valid only while the grid paints
    tcolor back_color = clr_white;
    int32_t left = 0, top = 0;
    int32_t width = 0, height = 20;
    uint8_t link_on = 0;
    t_s_cell* link_target = nullptr;
    tcolor shape_brush_color = 0;
    tcell_pen shape_pen;
    uint8_t shape_kind = 0;  // 0 none, 1 ball picture, 2 ellipse, 3 rectangle
    uint8_t ball_set = 0;    // 0: ball style 1, 1: style 4, other: style 5
    uint8_t ball_index = 0;
    uint8_t visible = 1;  // 0 for cells covered by a merge
    uint8_t lines = 1;
    uint8_t merged = 0;
    t_s_cell* merge_last = nullptr;

    t_s_cell() { set_defaults(); }

    // Resets what a new picture sets again; width, borders, font style, shape colours and pens,
    // ball fields and references keep their values.
    void set_defaults();
    void clear();

    // Size including a merge, and the centre of that area.
    tsize extent() const;
    tpoint centre() const;

    void draw_background();
    void draw_link();
    void draw_shape();
    void draw_text();
};

// Ball style that a ball shape of the given set is drawn with.
int ball_style_of_set(uint8_t ball_set);
