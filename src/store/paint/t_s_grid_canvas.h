#pragma once
// The drawing surface that the grid, the ball painter and the chart painter draw on. It keeps the
// state of a classic GDI canvas (pen, brush, font, copy mode) and leaves the pixels to an
// implementation: the Qt one in store/ui, a recording one in the tests.
//
// Rectangles follow GDI: right and bottom are exclusive. A rectangle drawn with the clear pen
// fills one pixel less on the right and at the bottom, which is why callers add 1 to fill a
// whole cell.
#include <cstdint>
#include <string>

// A colour with red in the low byte, then green, then blue. A top byte of 0xFF names a system colour
// (0xFF000008: window text).
using tcolor = uint32_t;

constexpr tcolor rgb(uint32_t r, uint32_t g, uint32_t b) { return r | (g << 8) | (b << 16); }
constexpr uint8_t red_of(tcolor c) { return static_cast<uint8_t>(c & 0xFF); }
constexpr uint8_t green_of(tcolor c) { return static_cast<uint8_t>((c >> 8) & 0xFF); }
constexpr uint8_t blue_of(tcolor c) { return static_cast<uint8_t>((c >> 16) & 0xFF); }
constexpr bool is_system_color(tcolor c) { return (c & 0xFF000000u) == 0xFF000000u; }

constexpr tcolor clr_black = rgb(0, 0, 0);
constexpr tcolor clr_white = rgb(255, 255, 255);
constexpr tcolor clr_red = rgb(255, 0, 0);
constexpr tcolor clr_blue = rgb(0, 0, 255);
constexpr tcolor clr_window_text = 0xFF000008u;

struct tpoint {
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const tpoint&, const tpoint&) = default;
};

struct tsize {
    int32_t width = 0;
    int32_t height = 0;
    friend bool operator==(const tsize&, const tsize&) = default;
};

struct trect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    int32_t width() const { return right - left; }
    int32_t height() const { return bottom - top; }
    friend bool operator==(const trect&, const trect&) = default;
};

// Pen styles as the files and the grid store them.
constexpr uint8_t pen_solid = 0;
constexpr uint8_t pen_dash = 1;
constexpr uint8_t pen_dot = 2;
constexpr uint8_t pen_clear = 5;

// A line's pen; width 0 draws a one-pixel line.
struct tcell_pen {
    tcolor color = clr_black;
    int32_t width = 0;
    uint8_t style = pen_solid;
    friend bool operator==(const tcell_pen&, const tcell_pen&) = default;
};

constexpr uint8_t font_bold = 1;
constexpr uint8_t font_italic = 2;
constexpr uint8_t font_underline = 4;
constexpr uint8_t font_strike_out = 8;

struct t_s_font {
    std::string name = "MS Sans Serif";
    int32_t size = 8;  // points
    tcolor color = clr_window_text;
    uint8_t style = 0;  // font_bold | font_italic | ...
    friend bool operator==(const t_s_font&, const t_s_font&) = default;
};

struct tbrush {
    tcolor color = clr_white;
    bool clear = false;  // clear: shapes are not filled and text is transparent

    // Setting a colour makes a clear brush solid again, as the classic canvas does.
    void set_color(tcolor c) {
        color = c;
        clear = false;
    }
};

// Raster codes of the picture copies.
constexpr uint32_t copy_src = 0x00CC0020u;    // plain copy
constexpr uint32_t copy_paint = 0x00EE0086u;  // source OR destination
constexpr uint32_t copy_and = 0x008800C6u;    // source AND destination

class tcanvas {
public:
    tcell_pen pen{clr_black, 1, pen_solid};
    tbrush brush;
    t_s_font font;
    uint32_t copy_mode = copy_src;

    virtual ~tcanvas() = default;

    // Outline with the pen, fill with the brush (unless clear).
    virtual void rectangle(const trect& r) = 0;
    virtual void ellipse(const trect& r) = 0;
    // Fills r with the brush colour, no outline.
    virtual void fill_rect(const trect& r) = 0;
    // A line with the pen; the end point itself is not drawn.
    virtual void line(tpoint from, tpoint to) = 0;
    // Size of the text in the current font.
    virtual tsize text_extent(const std::string& text) = 0;
    // Text with its top-left corner at (x, y); opaque on the brush colour unless the brush is clear.
    virtual void text_out(int32_t x, int32_t y, const std::string& text) = 0;
    // The same, clipped to clip.
    virtual void text_rect(const trect& clip, int32_t x, int32_t y, const std::string& text) = 0;
    // Copies source of ball picture 1..5, stretched over dest, combined by copy_mode.
    virtual void copy_picture(int picture, const trect& source, const trect& dest) = 0;
};
