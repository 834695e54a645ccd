/*
 * Keeps one image slot per ball picture and fills an empty slot with a drawn strip when the
 * picture is first asked for. A caller may put a loaded image into a slot at any time, and a null
 * image empties it, so the next request draws the strip again. The slots are shared by the whole
 * program without a lock.
 */
#include "store/ui/ball_pictures.h"

#include <QPainter>
#include <QRadialGradient>
#include <QString>
#include <array>

#include "store/paint/ball_painter.h"

namespace {

// Pictures 1..5 at 0..4.
std::array<QImage, ball_picture_count> ball_pictures;

// Out-of-range numbers give null, which set_ball_picture ignores and ball_picture answers with an
// empty image.
QImage* picture_slot(int n) {
    if (n < 1 || n > ball_picture_count) return nullptr;
    return &ball_pictures[static_cast<std::size_t>(n - 1)];
}

bool masked(int n) { return n == 2 || n == 4; }

}  // namespace

QRgb drawn_ball_color(int k) {
    static const std::array<QRgb, 10> colors{
        qRgb(214, 32, 32), qRgb(32, 84, 214), qRgb(24, 150, 60),   qRgb(236, 132, 0),  qRgb(140, 56, 196),
        qRgb(0, 150, 160), qRgb(200, 170, 0), qRgb(110, 110, 110), qRgb(226, 80, 150), qRgb(140, 84, 36)};
    // Colours repeat after ten: ball 12 takes index 2, the colour of ball 2.
    return colors[static_cast<std::size_t>(k) % colors.size()];
}

QImage make_ball_strip(int n) {
    const int s = ball_sprite_size(n);
    // A size of 0 means there is no such picture, and the null image tells the caller so.
    if (s == 0) return {};
    const int count = masked(n) ? drawn_masked_ball_sprites : drawn_ball_sprites;
    QImage strip(s * count, s, QImage::Format_RGB32);
    strip.fill(Qt::white);
    QPainter p(&strip);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    const qreal inset = s >= 25 ? 1.0 : 0.5;
    for (int k = 0; k < count; ++k) {
        const QRectF cell(k * s + inset, inset, s - 2 * inset, s - 2 * inset);
        if (masked(n) && k == ball_mask_sprite) {
            // OR-ing the mask whitens the disc and keeps the rest; AND-ing the sprite then colours it.
            p.fillRect(QRect(k * s, 0, s, s), Qt::black);
            p.setBrush(Qt::white);
            p.drawEllipse(cell);
            continue;
        }
        const QColor base = QColor::fromRgb(drawn_ball_color(k));
        // The centre sits above and to the left of the middle, so the light spot looks like a
        // shine on a ball.
        QRadialGradient g(cell.left() + cell.width() * 0.35, cell.top() + cell.height() * 0.3, cell.width() * 0.7);
        g.setColorAt(0.0, base.lighter(170));
        g.setColorAt(0.45, base);
        g.setColorAt(1.0, base.darker(150));
        p.setBrush(g);
        p.drawEllipse(cell);
    }
    p.end();
    return strip;
}

void set_ball_picture(int n, const QImage& image) {
    if (QImage* target = picture_slot(n))
        *target = image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB32);
}

// The reference is to the slot itself, so a later set_ball_picture changes the image behind it.
const QImage& ball_picture(int n) {
    static const QImage none;
    QImage* target = picture_slot(n);
    if (target == nullptr) return none;
    if (target->isNull())
        *target = make_ball_strip(n);
    else if (target->format() != QImage::Format_RGB32)
        // Loaded pictures may be palette bitmaps; the raster copies want plain 32-bit pixels.
        *target = target->convertToFormat(QImage::Format_RGB32);
    return *target;
}
