/*
 * Carries out the core's drawing calls on a QPainter, turning its pen, brush, font and colours
 * into Qt ones just before they are needed. The use_ methods remember the last state and return
 * early when it is unchanged, which holds only while nobody else changes the pen or brush of that
 * painter. Text takes another path: it is rendered once into a small transparent image in the
 * cache and copied from there, so the target painter's own font is never set.
 */
#include "store/ui/qt_canvas.h"

#include <QGuiApplication>
#include <QPalette>
#include <algorithm>

#include "store/ui/ball_pictures.h"

QColor qcolor_of(tcolor c) {
    if (is_system_color(c)) {
        const QPalette pal = QGuiApplication::palette();
        // The low byte of a system colour is its index; indexes without a case fall back to the
        // window text colour.
        switch (c & 0xFF) {
        case 5:  // window
            return pal.color(QPalette::Base);
        case 8:  // window text
            return pal.color(QPalette::WindowText);
        case 13:  // highlight
            return pal.color(QPalette::Highlight);
        case 14:  // highlight text
            return pal.color(QPalette::HighlightedText);
        case 15:  // button face
            return pal.color(QPalette::Button);
        case 18:  // button text
            return pal.color(QPalette::ButtonText);
        default: return pal.color(QPalette::WindowText);
        }
    }
    return QColor(red_of(c), green_of(c), blue_of(c));
}

// Adds half the divisor to round to the nearest pixel: 8 points give 804 / 72 = 11. The floor of 1
// is there because Qt rejects pixel sizes of 0 or less.
int font_pixel_size(int32_t points) {
    const int px = (points * 96 + 36) / 72;
    return px < 1 ? 1 : px;
}

int qt_text_cache::font_id(const t_s_font& f) {
    for (std::size_t i = 0; i < faces_.size(); ++i)
        if (faces_[i].size == f.size && faces_[i].style == f.style && faces_[i].name == f.name)
            return static_cast<int>(i);
    // An id is an index into faces_ and must fit the single key byte. Both containers are emptied
    // together, since ids start again at 0 and old entries would otherwise answer for a different
    // font.
    if (faces_.size() >= 250) {
        faces_.clear();
        entries_.clear();
    }
    faces_.push_back({f.name, f.size, f.style});
    return static_cast<int>(faces_.size() - 1);
}

// The key is one font byte, the four colour bytes, then the text. The fixed five-byte prefix keeps
// different fonts, colours and texts from producing the same key.
void qt_text_cache::make_key(int font, QRgb color, const std::string& text) {
    key_.assign(1, static_cast<char>(font));
    key_.append(reinterpret_cast<const char*>(&color), sizeof color);
    key_.append(text);
}

qt_text_cache::entry& qt_text_cache::get(int font, const QFontMetrics& metrics, const std::string& text) {
    // Measuring does not depend on the colour; such entries carry colour 0 in their key.
    make_key(font, 0, text);
    auto it = entries_.find(key_);
    if (it != entries_.end()) return it->second;
    // Emptying the map destroys its entries, so a reference from an earlier call must not be kept
    // across this one.
    if (entries_.size() >= max_entries) entries_.clear();
    entry e;
    e.width = metrics.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    return entries_.emplace(key_, std::move(e)).first->second;
}

const qt_text_cache::entry& qt_text_cache::rendered(int font, const QFont& qfont, const QFontMetrics& metrics,
                                                    QRgb color, const std::string& text) {
    // The width is fetched first because get overwrites key_ and may empty the map.
    const int width = get(font, metrics, text).width;
    make_key(font, color | 0x01000000u, text);  // never equal to a measuring key
    auto it = entries_.find(key_);
    if (it != entries_.end()) return it->second;
    entry e;
    e.width = width;
    e.rendered = true;
    const QString q = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // Italic and overhanging glyphs may reach past the advance; leave room for them.
    const QRect ink = metrics.boundingRect(q);
    // With an advance of 20 and ink reaching column 22, the picture is max(20, 23, 1) + 2 = 25
    // wide.
    const int w = std::max({width, ink.right() + 1, 1}) + 2;
    e.picture = QImage(w, std::max(metrics.height(), 1), QImage::Format_ARGB32_Premultiplied);
    e.picture.fill(Qt::transparent);
    QPainter p(&e.picture);
    p.setFont(qfont);
    p.setPen(QColor::fromRgb(color));
    // drawText takes the baseline, so the ascent as y puts the top of the line at row 0.
    p.drawText(0, metrics.ascent(), q);
    p.end();
    return entries_.emplace(key_, std::move(e)).first->second;
}

// The cache_ reference may bind to own_cache_, which is declared before it and so already exists
// here.
qt_canvas::qt_canvas(QPainter& painter, qt_text_cache* cache)
    : p_(painter), cache_(cache != nullptr ? *cache : own_cache_), metrics_(QFont()) {
    p_.setRenderHint(QPainter::Antialiasing, false);
}

QColor qt_canvas::color(tcolor c) {
    if (!is_system_color(c)) return QColor(red_of(c), green_of(c), blue_of(c));
    // Only the last system colour is kept, which spares the palette look-up while it repeats; the
    // isValid test covers the first call.
    if (c != system_color_ || !system_qcolor_.isValid()) {
        system_color_ = c;
        system_qcolor_ = qcolor_of(c);
    }
    return system_qcolor_;
}

void qt_canvas::use_pen() {
    if (pen_valid_ && line_pen_ == pen) return;
    pen_valid_ = true;
    line_pen_ = pen;
    if (pen.style == pen_clear) {
        p_.setPen(Qt::NoPen);
        return;
    }
    QPen qp(color(pen.color));
    // Width 0 and 1 are the one-pixel cosmetic line; wider lines get round ends like the wide GDI pens.
    qp.setWidth(pen.width <= 1 ? 0 : pen.width);
    qp.setCapStyle(pen.width <= 1 ? Qt::FlatCap : Qt::RoundCap);
    switch (pen.style) {
    case pen_dash: qp.setStyle(Qt::DashLine); break;
    case pen_dot: qp.setStyle(Qt::DotLine); break;
    default: qp.setStyle(Qt::SolidLine); break;
    }
    p_.setPen(qp);
}

void qt_canvas::use_brush() {
    // Two clear brushes count as equal whatever their colours, as neither paints anything.
    if (brush_valid_ && brush_used_.clear == brush.clear && (brush.clear || brush_used_.color == brush.color)) return;
    brush_valid_ = true;
    brush_used_ = brush;
    if (brush.clear)
        p_.setBrush(Qt::NoBrush);
    else
        p_.setBrush(color(brush.color));
}

void qt_canvas::use_font() {
    // The font's colour is left out of the comparison: draw_text passes it to the cache
    // separately, so a new colour needs no new QFont.
    if (font_valid_ && font_used_.size == font.size && font_used_.style == font.style && font_used_.name == font.name)
        return;
    font_used_ = font;
    font_valid_ = true;
    font_id_ = cache_.font_id(font);
    // The classic dialog font becomes the application font, which covers Chinese.
    if (font.name == "MS Sans Serif")
        qfont_ = QGuiApplication::font();
    else
        qfont_ = QFont(QString::fromStdString(font.name));
    qfont_.setPixelSize(font_pixel_size(font.size));
    qfont_.setBold((font.style & font_bold) != 0);
    qfont_.setItalic((font.style & font_italic) != 0);
    qfont_.setUnderline((font.style & font_underline) != 0);
    qfont_.setStrikeOut((font.style & font_strike_out) != 0);
    metrics_ = QFontMetrics(qfont_);
}

// With left 10 and right 20 the QRect is 9 wide, and a one-pixel outline covers columns 10 to 19.
// With a clear pen the fill alone covers 10 to 18.
void qt_canvas::rectangle(const trect& r) {
    if (r.right - r.left <= 1 || r.bottom - r.top <= 1) return;
    // GDI leaves out the right and bottom edge; Qt's outline includes them.
    const QRect q(r.left, r.top, r.right - r.left - 1, r.bottom - r.top - 1);
    if (pen.style == pen_clear) {
        if (!brush.clear) p_.fillRect(q, color(brush.color));
        return;
    }
    use_pen();
    use_brush();
    p_.drawRect(q);
}

void qt_canvas::ellipse(const trect& r) {
    if (r.right - r.left <= 1 || r.bottom - r.top <= 1) return;
    use_pen();
    use_brush();
    p_.drawEllipse(QRect(r.left, r.top, r.right - r.left - 1, r.bottom - r.top - 1));
}

// Fills the full width and height, unlike rectangle, and leaves the painter's pen and brush alone,
// so the remembered state stays true.
void qt_canvas::fill_rect(const trect& r) {
    if (r.right <= r.left || r.bottom <= r.top) return;
    p_.fillRect(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top), color(brush.color));
}

void qt_canvas::line(tpoint from, tpoint to) {
    if (pen.style == pen_clear || from == to) return;
    use_pen();
    // A one-pixel line with flat caps leaves out its end point as GDI does, so it is drawn to the
    // end point as given; wider lines end in round caps like the wide GDI pens.
    p_.drawLine(from.x, from.y, to.x, to.y);
}

tsize qt_canvas::text_extent(const std::string& text) {
    use_font();
    // Empty text still has the height of a line, and needs no cache entry.
    if (text.empty()) return {0, metrics_.height()};
    return {cache_.get(font_id_, metrics_, text).width, metrics_.height()};
}

// The caller must have run use_font, since the font id, QFont and metrics are taken as they stand.
void qt_canvas::draw_text(int32_t x, int32_t y, const std::string& text, const trect* clip) {
    const qt_text_cache::entry& e = cache_.rendered(font_id_, qfont_, metrics_, color(font.color).rgb(), text);
    QRect area(x, y, e.picture.width(), e.picture.height());
    if (clip != nullptr) area &= QRect(clip->left, clip->top, clip->right - clip->left, clip->bottom - clip->top);
    if (area.isEmpty()) return;
    if (!brush.clear) {
        // The background spans the advance only, while the picture may be wider to hold
        // overhanging ink.
        QRect back(x, y, e.width, metrics_.height());
        if (clip != nullptr) back &= area;
        p_.fillRect(back, color(brush.color));
    }
    // Moving the area back by the text position gives the part of the picture to copy: text at x
    // 50 clipped from 60 starts at picture column 10.
    p_.drawImage(area.topLeft(), e.picture, area.translated(-x, -y));
}

void qt_canvas::text_out(int32_t x, int32_t y, const std::string& text) {
    if (text.empty()) return;
    use_font();
    draw_text(x, y, text, nullptr);
}

void qt_canvas::text_rect(const trect& clip, int32_t x, int32_t y, const std::string& text) {
    if (text.empty()) return;
    use_font();
    draw_text(x, y, text, &clip);
}

void qt_canvas::copy_picture(int picture, const trect& source, const trect& dest) {
    const QImage& img = ball_picture(picture);
    if (img.isNull() || dest.right <= dest.left || dest.bottom <= dest.top) return;
    switch (copy_mode) {
    case copy_paint: p_.setCompositionMode(QPainter::RasterOp_SourceOrDestination); break;
    case copy_and: p_.setCompositionMode(QPainter::RasterOp_SourceAndDestination); break;
    default: p_.setCompositionMode(QPainter::CompositionMode_Source); break;
    }
    p_.drawImage(QRect(dest.left, dest.top, dest.right - dest.left, dest.bottom - dest.top), img,
                 QRect(source.left, source.top, source.right - source.left, source.bottom - source.top));
    // Later drawing relies on normal blending: text pictures have transparent ground that must let
    // the cells show through.
    p_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}
