/*
 * Draws one grid cell in separate steps (background with borders, link line, shape, text), so that
 * the grid can run each step over many cells before the next. All steps place themselves by extent
 * and centre, which widen a merged cell to the far edge of its last cell. They need the positions
 * set by the grid's layout and a canvas, and return without drawing when the canvas is null.
 */
#include "store/paint/t_s_cell.h"

#include "store/paint/ball_painter.h"

void t_s_cell::set_defaults() {
    align_left = 0;
    height = 20;
    font.name = "MS Sans Serif";
    font.size = 8;
    font.color = clr_window_text;
    lines = 1;
    back_color = clr_white;
    visible = 1;
    merged = 0;
    link_pen.color = clr_black;
    link_pen.width = 1;
    link_pen.style = pen_solid;
    clear();
}

// Only link_on is reset and link_target keeps its pointer; the grid's link pass tests link_on
// first, so the old target is not used.
void t_s_cell::clear() {
    shape_kind = 0;
    link_on = 0;
    text.clear();
    tag = 0;
}

tsize t_s_cell::extent() const {
    if (merged == 0 || merge_last == nullptr) return {width, height};
    // With left 40 and a last cell at left 100 that is 30 wide, the merged width is 100 + 30 - 40
    // = 90. Both cells must already have been laid out.
    return {merge_last->left + merge_last->width - left, merge_last->top + merge_last->height - top};
}

tpoint t_s_cell::centre() const {
    const tsize e = extent();
    return {left + e.width / 2, top + e.height / 2};
}

int ball_style_of_set(uint8_t ball_set) {
    if (ball_set == 0) return 1;
    if (ball_set == 1) return 4;
    return 5;
}

void t_s_cell::draw_background() {
    if (visible == 0 || canvas == nullptr) return;
    tcanvas& c = *canvas;
    const tsize e = extent();
    c.brush.set_color(back_color);
    c.pen.style = pen_clear;
    c.pen.width = 1;
    // The clear pen fills one pixel short, so +1 covers the whole cell.
    c.rectangle({left, top, left + e.width + 1, top + e.height + 1});
    if (lines == 0) return;
    c.pen = border_left;
    c.line({left, top}, {left, top + e.height});
    // The right border lies on left + width, the first pixel column beyond the cell: x = 70 for
    // left 40 and width 30. A neighbour painted later draws over it; the bottom border works the
    // same way.
    c.pen = border_right;
    c.line({left + e.width, top}, {left + e.width, top + e.height});
    c.pen = border_top;
    c.line({left, top}, {left + e.width, top});
    c.pen = border_bottom;
    c.line({left, top + e.height}, {left + e.width, top + e.height});
}

void t_s_cell::draw_link() {
    if (canvas == nullptr || link_target == nullptr) return;
    tcanvas& c = *canvas;
    const t_s_cell& t = *link_target;
    c.pen.width = link_pen.width;
    c.pen.color = link_pen.color;
    c.pen.style = pen_solid;
    c.line(centre(), {t.left + t.width / 2, t.top + t.height / 2});
}

void t_s_cell::draw_shape() {
    if (visible == 0 || canvas == nullptr) return;
    tcanvas& c = *canvas;
    const tsize e = extent();
    const tpoint m = centre();
    switch (shape_kind) {
    case 1: draw_ball(c, {left, top, left + e.width, top + e.height}, ball_style_of_set(ball_set), ball_index); break;
    case 2:
    case 3: {
        c.pen = shape_pen;
        c.brush.set_color(shape_brush_color);
        // Both halves are rounded down, so an odd size loses its last pixel: a width of 25 runs
        // from left to left + 24.
        const trect r{m.x - e.width / 2, m.y - e.height / 2, m.x + e.width / 2, m.y + e.height / 2};
        if (shape_kind == 2)
            c.ellipse(r);
        else
            c.rectangle(r);
        break;
    }
    default: break;
    }
}

void t_s_cell::draw_text() {
    if (visible == 0 || canvas == nullptr) return;
    tcanvas& c = *canvas;
    // A clear brush keeps the shape or ball drawn just before visible behind the letters.
    c.brush.clear = true;
    c.font = font;
    const tsize e = extent();
    const tpoint m = centre();
    const tsize t = c.text_extent(text);
    if (align_left == 0)
        c.text_out(m.x - t.width / 2, m.y - t.height / 2, text);
    else
        c.text_rect({left, top, left + e.width, top + e.height}, left + 2, m.y - t.height / 2, text);
}
