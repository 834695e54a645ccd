/*
 * Paints single grid cells; the text routine shrinks the canvas font until the text fits and puts
 * the old size back afterwards.
 */
#include "indicators/grid_cell_text.h"

void fill_cell(tcanvas& canvas, const trect& rect, tcolor color) {
    canvas.brush.set_color(color);
    canvas.fill_rect(rect);
}

void centred_cell_text(tcanvas& canvas, const trect& rect, const std::string& text, tcolor color) {
    if (text.empty()) return;
    const int32_t size = canvas.font.size;
    canvas.font.color = color;
    int32_t width = canvas.text_extent(text).width;
    while (width > rect.width() && canvas.font.size > 6) {
        --canvas.font.size;
        width = canvas.text_extent(text).width;
    }
    // Text still too wide at 6 points gets a negative offset and starts left of the cell.
    canvas.text_rect(rect, rect.left + (rect.width() - width) / 2, rect.top + 4, text);
    canvas.font.size = size;
}
