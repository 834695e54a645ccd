#pragma once
// A surface for the trend chart's tests: shapes and texts recorded by the grid tests' canvas (text
// 6 pixels a byte wide, 13 high), line pixels kept in a map over white ground.
#include <map>
#include <utility>

#include "store/paint/grid_test_canvas.h"
#include "trend/aa_line.h"
#include "trend/t_s_zsd.h"

class map_plane : public pixel_plane {
public:
    std::map<std::pair<int32_t, int32_t>, tcolor> pixels;
    tcolor pixel(int32_t x, int32_t y) override {
        const auto it = pixels.find({x, y});
        return it == pixels.end() ? clr_white : it->second;
    }
    void set_pixel(int32_t x, int32_t y, tcolor c) override { pixels[{x, y}] = c; }
};

class recording_zsd_surface : public zsd_surface {
public:
    recording_canvas recorded;
    map_plane lines;
    tcanvas& canvas() override { return recorded; }
    pixel_plane& plane() override { return lines; }

    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const canvas_call& c : recorded.of_kind(canvas_call::kind_t::text)) out.push_back(c.text);
        return out;
    }
};
