/*
 * Draws the grid's cells into a private bitmap through a qt_canvas, then copies the blocks the
 * grid names from there to the target. The bitmap and the rendered texts outlive a paint, so
 * repeated paints of one grid reuse them.
 */
#include "store/ui/grid_painter.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "store/paint/screen_size.h"
#include "store/ui/qt_canvas.h"

namespace {

// The right and bottom of a trect are exclusive: left 10 and right 30 give a width of 20.
QRect qrect_of(const trect& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

}  // namespace

int grid_painter::screen_height() const {
    if (screen_height_ > 0) return screen_height_;
    // The :: picks the free function; without it the member would call itself without end.
    if (::screen_height() > 0) return ::screen_height();  // noted by the main window at start-up
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->geometry().height() : 1080;
}

void grid_painter::paint(t_s_grid& grid, QPainter& target) {
    const int view_w = std::max(grid.bounds.right - grid.bounds.left, 0);
    const int view_h = std::max(grid.bounds.bottom - grid.bounds.top, 0);
    // Only the part of the 6000-pixel-wide, screen-high bitmap that can be copied out is kept.
    const int w = std::clamp(std::max(grid.scroll_x, 0) + view_w, 1, grid_bitmap_width);
    const int h = std::clamp(std::min(view_h, screen_height()), 1, 1 << 15);
    // A view 800 wide scrolled by 300 needs 1100 columns; the bitmap is replaced only when its
    // size changes.
    if (bitmap_.width() != w || bitmap_.height() != h) bitmap_ = QImage(w, h, QImage::Format_RGB32);
    {
        // The block ends the painter on the bitmap before the bitmap is read as a source below.
        QPainter bp(&bitmap_);
        qt_canvas canvas(bp, &texts_);
        grid.paint_cells(canvas, {w, h});
    }

    const QRect view = qrect_of(grid.bounds);
    // The save and restore pair keeps the clip and composition mode from leaking into the caller's
    // painter.
    target.save();
    target.setClipRect(view, Qt::IntersectClip);
    const auto blocks = grid.copy_blocks();
    // Whatever lies beyond the bitmap shows white, like the unpainted rest of the bitmap.
    for (const tgrid_copy& block : blocks)
        if (block.source.left < 0 || block.source.top < 0 || block.source.right > w || block.source.bottom > h) {
            target.fillRect(view, Qt::white);
            break;
        }
    target.setCompositionMode(QPainter::CompositionMode_Source);
    for (const tgrid_copy& block : blocks) {
        if (block.dest.right <= block.dest.left || block.dest.bottom <= block.dest.top) continue;
        target.drawImage(qrect_of(block.dest), bitmap_, qrect_of(block.source));
    }
    target.restore();
}

// The bitmap and text cache die with the local painter, so repeated paints gain nothing from each
// other.
void paint_grid(t_s_grid& grid, QPainter& target) {
    grid_painter painter;
    painter.paint(grid, target);
}
