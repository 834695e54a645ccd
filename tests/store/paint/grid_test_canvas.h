#pragma once
// A canvas that records every drawing call with the state it was made in, for the geometry tests of
// the grid, the ball painter and the chart painter. Text is 6 pixels a byte wide and 13 high.
#include <string>
#include <vector>

#include "store/paint/t_s_grid_canvas.h"

struct canvas_call {
    enum class kind_t { rectangle, ellipse, fill, line, text, text_clipped, picture } kind;
    trect rect;       // rectangle, ellipse, fill, clip of text_clipped, dest of picture
    tpoint from, to;  // line; from = position of a text
    trect source;     // picture
    int picture_no = 0;
    std::string text;
    tcell_pen pen;
    tbrush brush;
    t_s_font font;
    uint32_t copy_mode = 0;
};

class recording_canvas : public tcanvas {
public:
    std::vector<canvas_call> calls;

    void rectangle(const trect& r) override { add(canvas_call::kind_t::rectangle).rect = r; }
    void ellipse(const trect& r) override { add(canvas_call::kind_t::ellipse).rect = r; }
    void fill_rect(const trect& r) override { add(canvas_call::kind_t::fill).rect = r; }
    void line(tpoint from, tpoint to) override {
        canvas_call& c = add(canvas_call::kind_t::line);
        c.from = from;
        c.to = to;
    }
    tsize text_extent(const std::string& text) override { return {6 * static_cast<int32_t>(text.size()), 13}; }
    // Like the real canvases, an empty text draws nothing.
    void text_out(int32_t x, int32_t y, const std::string& text) override {
        if (text.empty()) return;
        canvas_call& c = add(canvas_call::kind_t::text);
        c.from = {x, y};
        c.text = text;
    }
    void text_rect(const trect& clip, int32_t x, int32_t y, const std::string& text) override {
        if (text.empty()) return;
        canvas_call& c = add(canvas_call::kind_t::text_clipped);
        c.rect = clip;
        c.from = {x, y};
        c.text = text;
    }
    void copy_picture(int picture, const trect& source, const trect& dest) override {
        canvas_call& c = add(canvas_call::kind_t::picture);
        c.picture_no = picture;
        c.source = source;
        c.rect = dest;
    }

    std::vector<canvas_call> of_kind(canvas_call::kind_t k) const {
        std::vector<canvas_call> out;
        for (const canvas_call& c : calls)
            if (c.kind == k) out.push_back(c);
        return out;
    }

private:
    canvas_call& add(canvas_call::kind_t k) {
        calls.push_back(canvas_call{k, {}, {}, {}, {}, 0, {}, pen, brush, font, copy_mode});
        return calls.back();
    }
};
