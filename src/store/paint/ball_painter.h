#pragma once
// Lottery balls painted from sprite strips. Picture n (1..5) is a strip of square sprites of side
// ball_sprite_size(n) laid side by side; pictures 2 and 4 are drawn through a mask, sprite 9 of the
// same strip, so their balls are sprites 0..8.
#include <cstdint>
#include <string>

#include "store/paint/t_s_grid_canvas.h"

constexpr int ball_picture_count = 5;
constexpr int ball_mask_sprite = 9;

// Side of one sprite of the picture that the style draws from; 0 for a style that does not exist.
int32_t ball_sprite_size(int style);

// Source rectangle of sprite index in the strip of the style.
trect ball_sprite_rect(int style, int32_t index);

// The largest square that fits in r, centred along its longer side.
trect ball_fit_square(const trect& r);

// Where draw_ball puts the sprite of the style inside r (styles 1 and 3 stretch over r, style 5 over
// the square shrunk by one pixel, styles 2 and 4 over the square); an empty rectangle for any
// other style.
trect ball_target_rect(int style, const trect& r);

// Copies sprite index of ball picture style (1..5) into r; any other style draws nothing.
// Styles 2 and 4 OR the mask, then AND the sprite, and leave the canvas in the AND copy mode.
void draw_ball(tcanvas& canvas, const trect& r, int style, int32_t index);

// A numbered ball of picture 3 filling the square (left, top, left + size, top + size), optionally
// with a red disc, and the number in small type ("07" unless plain_digits; none for -1 and 99).
void draw_ball_cell(tcanvas& canvas, uint8_t plain_digits, uint8_t red, int32_t number, int32_t index,
                    tcolor text_color, int32_t left, int32_t top, int32_t size);

// The text draw_ball_cell writes for a number; empty when it writes none.
std::string ball_cell_text(uint8_t plain_digits, int32_t number);
