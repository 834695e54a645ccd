#pragma once
// The core's canvas on a QPainter. Ball-picture copies use raster operations, which only the raster
// engine supports: paint into a QImage (Format_RGB32), never straight onto a widget.
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QImage>
#include <QString>
#include <string>
#include <unordered_map>
#include <vector>

#include "store/paint/t_s_grid_canvas.h"

// A colour of the core as a QColor; system colours come from the application palette.
QColor qcolor_of(tcolor c);

// Pixel size of a point size on the 96-dpi screen the sizes were chosen for.
int font_pixel_size(int32_t points);

// Rendered texts by font and colour, kept between paints: a grid shows the same few numbers
// thousands of times, and rendering a text once and copying it per cell is most of a paint's speed
// (and keeps the paint from allocating).
class qt_text_cache {
public:
    struct entry {
        int width = 0;   // advance, as the font metrics give it
        QImage picture;  // the text on transparent ground, top-left at the text's position
        bool rendered = false;
    };
    // Id of the face (name, size, style) of a font; the colour does not matter.
    int font_id(const t_s_font& f);
    // The entry of a text in a font; measured on first use.
    entry& get(int font, const QFontMetrics& metrics, const std::string& text);
    // The entry with its picture in the colour, rendered on first use.
    const entry& rendered(int font, const QFont& qfont, const QFontMetrics& metrics, QRgb color,
                          const std::string& text);

private:
    struct face {
        std::string name;
        int32_t size;
        uint8_t style;
    };
    static constexpr std::size_t max_entries = 16384;
    std::vector<face> faces_;
    std::unordered_map<std::string, entry> entries_;
    std::string key_;  // reused, so a look-up allocates nothing
    void make_key(int font, QRgb color, const std::string& text);
};

class qt_canvas : public tcanvas {
public:
    // Without a cache of its own caller, the canvas keeps one for its lifetime.
    explicit qt_canvas(QPainter& painter, qt_text_cache* cache = nullptr);

    void rectangle(const trect& r) override;
    void ellipse(const trect& r) override;
    void fill_rect(const trect& r) override;
    void line(tpoint from, tpoint to) override;
    tsize text_extent(const std::string& text) override;
    void text_out(int32_t x, int32_t y, const std::string& text) override;
    void text_rect(const trect& clip, int32_t x, int32_t y, const std::string& text) override;
    void copy_picture(int picture, const trect& source, const trect& dest) override;

private:
    QColor color(tcolor c);
    void use_pen();
    void use_brush();
    void use_font();
    void draw_text(int32_t x, int32_t y, const std::string& text, const trect* clip);

    QPainter& p_;
    qt_text_cache own_cache_;
    qt_text_cache& cache_;
    // What the painter was last given, so unchanged state costs nothing per cell.
    bool pen_valid_ = false;
    tcell_pen line_pen_;
    bool brush_valid_ = false;
    tbrush brush_used_;
    bool font_valid_ = false;
    t_s_font font_used_;
    int font_id_ = 0;
    QFont qfont_;
    QFontMetrics metrics_;
    tcolor system_color_ = 0;
    QColor system_qcolor_;
};
