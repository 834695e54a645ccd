/*
 * Paints lottery balls by copying square sprites from picture strips onto a canvas. draw_ball
 * picks the source square by style and index and the destination by fitting the caller's
 * rectangle, then makes one plain copy or a masked pair. draw_ball_cell builds on it for a
 * numbered ball: sprite first, then the optional red disc, then the number on top. The calls
 * change the canvas's copy mode, brush and font and do not restore the earlier values.
 */
#include "store/paint/ball_painter.h"

#include "platform/checked_int.h"

int32_t ball_sprite_size(int style) {
    switch (style) {
    case 1:
    case 4:
    case 5: return 18;
    case 2: return 46;
    case 3: return 25;
    default: return 0;
    }
}

trect ball_sprite_rect(int style, int32_t index) {
    const int32_t s = ball_sprite_size(style);
    return {index * s, 0, index * s + s, s};
}

trect ball_fit_square(const trect& r) {
    const int32_t w = r.right - r.left;
    const int32_t h = r.bottom - r.top;
    if (h >= w) {
        // Half the spare height goes above the square: a 20 x 50 rectangle at the origin gives top
        // 15 and the square (0, 15, 20, 35).
        const int32_t top = r.top + (h - w) / 2;
        return {r.left, top, r.left + w, top + w};
    }
    const int32_t left = r.left + (w - h) / 2;
    return {left, r.top, left + h, r.top + h};
}

trect ball_target_rect(int style, const trect& r) {
    const trect sq = ball_fit_square(r);
    switch (style) {
    case 1:
    case 3: return r;
    case 5: return {sq.left + 1, sq.top + 1, sq.right - 1, sq.bottom - 1};
    case 2:
    case 4: return sq;
    default: return {};
    }
}

void draw_ball(tcanvas& canvas, const trect& r, int style, int32_t index) {
    if (style < 1 || style > ball_picture_count) return;
    const uint8_t sprite = checked_byte(index);
    const trect dest = ball_target_rect(style, r);
    if (style == 2 || style == 4) {
        // The OR must come first: where the mask is white it turns the destination white, and the
        // AND then leaves the sprite's own colour there. Where the mask is black and the sprite
        // white, the background survives both copies.
        canvas.copy_mode = copy_paint;
        canvas.copy_picture(style, ball_sprite_rect(style, ball_mask_sprite), dest);
        canvas.copy_mode = copy_and;
        canvas.copy_picture(style, ball_sprite_rect(style, sprite), dest);
        return;
    }
    canvas.copy_mode = copy_src;
    canvas.copy_picture(style, ball_sprite_rect(style, sprite), dest);
}

std::string ball_cell_text(uint8_t plain_digits, int32_t number) {
    if (number == -1 || number == 99) return {};
    std::string text = std::to_string(number);
    // The size counts characters, sign included, so 7 becomes "07" while -5 stays "-5".
    if (plain_digits == 0 && text.size() == 1) text.insert(text.begin(), '0');
    return text;
}

void draw_ball_cell(tcanvas& canvas, uint8_t plain_digits, uint8_t red, int32_t number, int32_t index,
                    tcolor text_color, int32_t left, int32_t top, int32_t size) {
    draw_ball(canvas, {left, top, left + size, top + size}, 3, index);
    if (red != 0) {
        canvas.brush.set_color(clr_red);
        canvas.ellipse({left + 2, top + 2, left + size - 2, top + size - 2});
    }
    // This has to follow the disc, because set_color makes the brush solid again and the number
    // would then get an opaque box.
    canvas.brush.clear = true;
    canvas.font.size = 10;
    if (number == -1 || number == 99) return;
    canvas.font.color = text_color;
    const std::string text = ball_cell_text(plain_digits, number);
    // The number is deliberately written in 4-point type, small enough for the 25-pixel ball.
    canvas.font.size = 4;
    const tsize t = canvas.text_extent(text);
    canvas.text_out(left + (size - t.width) / 2, top + (size - t.height) / 2, text);
    canvas.font.size = 8;
    canvas.brush.clear = false;
}
