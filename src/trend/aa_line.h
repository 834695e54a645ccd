#pragma once
// Anti-aliased lines after Xiaolin Wu, drawn pixel by pixel over whatever the picture holds: each
// line pixel is a blend of the line colour and the colour already there.
#include "store/paint/t_s_grid_canvas.h"

// A picture whose pixels can be read and written; a pixel outside it reads as white and is not
// written.
class pixel_plane {
public:
    virtual ~pixel_plane() = default;
    virtual tcolor pixel(int32_t x, int32_t y) = 0;
    virtual void set_pixel(int32_t x, int32_t y, tcolor c) = 0;
};

// Per channel round(a * w + b * (1 - w)).
tcolor blend_colour(tcolor a, tcolor b, double w);

// Nothing when both ends are the same point or the line is shorter than one pixel along its
// major axis.
void draw_aa_line(pixel_plane& plane, tcolor colour, float x1, float y1, float x2, float y2);
