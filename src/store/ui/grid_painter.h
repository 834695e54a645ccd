#pragma once
// Paints a t_s_grid onto a target: the cells go into an off-screen bitmap, then the header columns
// are copied in place and the other columns shifted by the grid's scroll_x. The owner keeps one
// grid_painter per grid so the bitmap is reused between paints.
#include <QImage>
#include <QPainter>

#include "store/paint/t_s_grid.h"
#include "store/ui/qt_canvas.h"

class grid_painter {
public:
    // Rows below this height of the bitmap are not shown: the screen height that the main window
    // noted, or the primary screen's, unless set here.
    void set_screen_height(int height) { screen_height_ = height; }
    int screen_height() const;

    // Lays out and paints the grid into its bounds on the target.
    void paint(t_s_grid& grid, QPainter& target);

    // The bitmap of the last paint (for tests and exports).
    const QImage& bitmap() const { return bitmap_; }

private:
    QImage bitmap_;
    qt_text_cache texts_;
    int screen_height_ = 0;
};

// One paint with a bitmap of its own.
void paint_grid(t_s_grid& grid, QPainter& target);
