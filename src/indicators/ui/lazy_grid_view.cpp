/*
 * Shows a grid_source as a table whose header rows and columns stay put, painting only the rows in
 * view. relayout measures the columns into widths_ and lefts_, which the scroll ranges, hit tests
 * and painting all index by column, so it must run again whenever the source's shape or widths
 * change. The vertical bar's value is the index of the first scrolling row and the horizontal
 * bar's is a pixel offset; no other scroll position is kept. A paint composes the picture in
 * buffer_ and then copies it to the viewport in one go.
 */
#include "indicators/ui/lazy_grid_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <set>

namespace {
const QColor grid_line_color(192, 192, 192);
}  // namespace

lazy_grid_view::lazy_grid_view(QWidget* parent) : QAbstractScrollArea(parent) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // paintEvent covers the viewport with the whole buffer, so Qt need not erase it first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    horizontalScrollBar()->setSingleStep(20);
}

// The view keeps the bare pointer and does not own it: the source must outlive its use here.
void lazy_grid_view::set_source(const grid_source* source) {
    source_ = source;
    relayout();
}

void lazy_grid_view::relayout() {
    widths_.clear();
    lefts_.clear();
    if (source_ != nullptr) {
        // Widths may depend on text measured on a canvas, and a canvas needs a painter; this
        // one-pixel image exists only to supply one.
        QImage probe(1, 1, QImage::Format_RGB32);
        QPainter p(&probe);
        qt_canvas canvas(p, &texts_);
        int x = 0;
        for (int32_t c = 0; c < source_->columns(); ++c) {
            const int w = std::max(0, source_->column_width(c, canvas));
            lefts_.push_back(x);
            widths_.push_back(w);
            // Widths 20, 0 and 30 give left edges 0, 21 and 21 and a total of 52: a hidden column
            // takes no room, not even its line.
            x += w == 0 ? 0 : w + 1;  // one pixel of grid line after a column in view
        }
        // The extra entry is the total width. It also lets fixed_width index by the number of
        // fixed columns when every column is fixed.
        lefts_.push_back(x);
    }
    update_scroll_ranges();
    viewport()->update();
}

int lazy_grid_view::fixed_width() const {
    if (source_ == nullptr || lefts_.empty()) return 0;
    return lefts_[static_cast<std::size_t>(std::min<int32_t>(source_->fixed_columns(), source_->columns()))];
}

int32_t lazy_grid_view::rows_in_view() const {
    if (source_ == nullptr) return 0;
    const int scrolling_height = viewport()->height() - source_->fixed_rows() * (row_height + 1);
    // Counts whole rows below the header: a 230 pixel viewport with one fixed row leaves 207,
    // which is 9 rows of 23. At least 1 is returned, so a tiny viewport still scrolls.
    return std::max(1, scrolling_height / (row_height + 1));
}

void lazy_grid_view::update_scroll_ranges() {
    if (source_ == nullptr || source_->rows() == 0) {
        verticalScrollBar()->setRange(0, 0);
        horizontalScrollBar()->setRange(0, 0);
        return;
    }
    const int32_t fixed = source_->fixed_rows();
    // With 100 rows, 1 fixed and 9 in view the last top row is 91, which shows rows 91 to 99. A
    // grid shorter than the view gets an empty range at the first scrolling row.
    const int32_t last_top = std::max(fixed, source_->rows() - rows_in_view());
    verticalScrollBar()->setRange(fixed, last_top);
    verticalScrollBar()->setPageStep(rows_in_view());
    verticalScrollBar()->setSingleStep(1);
    const int scrolling_width = lefts_.back() - fixed_width();
    const int room = viewport()->width() - fixed_width();
    horizontalScrollBar()->setRange(0, std::max(0, scrolling_width - room));
    horizontalScrollBar()->setPageStep(std::max(1, room));
}

int32_t lazy_grid_view::top_row() const { return verticalScrollBar()->value(); }

void lazy_grid_view::set_top_row(int32_t row) { verticalScrollBar()->setValue(row); }

void lazy_grid_view::scroll_to_bottom() { verticalScrollBar()->setValue(verticalScrollBar()->maximum()); }

int lazy_grid_view::column_x(int32_t column) const {
    const int x = lefts_[static_cast<std::size_t>(column)];
    return column < source_->fixed_columns() ? x : x - horizontalScrollBar()->value();
}

std::optional<trect> lazy_grid_view::rect_of(grid_cell cell) const {
    if (source_ == nullptr || cell.column < 0 || cell.column >= source_->columns() || cell.row < 0 ||
        cell.row >= source_->rows())
        return std::nullopt;
    const int32_t fixed = source_->fixed_rows();
    int y = 0;
    if (cell.row < fixed) {
        y = cell.row * (row_height + 1);
    } else {
        // With one fixed row and top row 91, row 93 lies at (1 + 93 - 91) * 23 = 69. Rows above
        // the top row get a y behind the header or below zero, which paint_over relies on for
        // lines that enter the view from outside.
        y = (fixed + cell.row - top_row()) * (row_height + 1);
    }
    const int x = column_x(cell.column);
    const int w = widths_[static_cast<std::size_t>(cell.column)];
    // The right and bottom edges leave out the pixel of grid line that follows the cell.
    return trect{x, y, x + w, y + row_height};
}

std::optional<grid_cell> lazy_grid_view::cell_at(QPoint p) const {
    if (source_ == nullptr) return std::nullopt;
    const int32_t fixed = source_->fixed_rows();
    const int32_t slot = p.y() / (row_height + 1);
    // The inverse of rect_of: y = 70 is slot 3, and with one fixed row and top row 91 that is row
    // 93.
    const int32_t row = slot < fixed ? slot : top_row() + slot - fixed;
    if (row >= source_->rows()) return std::nullopt;
    for (int32_t c = 0; c < source_->columns(); ++c) {
        if (widths_[static_cast<std::size_t>(c)] == 0) continue;
        const int x = column_x(c);
        if (c >= source_->fixed_columns() && x < fixed_width()) continue;
        // The added pixel gives the grid line to the column on its left, so neighbouring columns
        // leave no gap.
        if (p.x() >= x && p.x() < x + widths_[static_cast<std::size_t>(c)] + 1) return grid_cell{c, row};
    }
    return std::nullopt;
}

void lazy_grid_view::paintEvent(QPaintEvent*) {
    const QSize size = viewport()->size();
    if (buffer_.size() != size) buffer_ = QImage(size, QImage::Format_RGB32);
    buffer_.fill(Qt::white);
    if (source_ != nullptr && source_->rows() > 0) {
        QPainter p(&buffer_);
        // Grid lines show between the cells; beyond the last column and row the ground stays white.
        const int grid_width = std::min(size.width(), lefts_.back() - horizontalScrollBar()->value());
        const int grid_height =
            std::min(size.height(), (source_->fixed_rows() + source_->rows() - top_row()) * (row_height + 1));
        // The line colour is laid down as one block and cells are painted over it; the pixel left
        // free beside each cell becomes the grid line.
        p.fillRect(QRect(0, 0, grid_width, grid_height), grid_line_color);
        qt_canvas canvas(p, &texts_);
        const int32_t fixed_rows = source_->fixed_rows();
        const int32_t fixed_columns = source_->fixed_columns();
        // One row more than the whole rows in view, so that a row cut off at the bottom is painted
        // too.
        const int32_t last_row = std::min(source_->rows() - 1, top_row() + rows_in_view());
        const auto paint_row = [&](int32_t row) {
            // Spans already painted in this row, by first column: the first column that reaches
            // the painting draws the full group, and the others skip it.
            std::set<int32_t> spans_done;
            for (int32_t c = 0; c < source_->columns(); ++c) {
                const int w = widths_[static_cast<std::size_t>(c)];
                if (w == 0) continue;
                const int x = column_x(c);
                if (x >= size.width()) {
                    // Scrolling columns run left to right, so once one starts past the right edge
                    // the later ones do too.
                    if (c >= fixed_columns) break;
                    continue;
                }
                const std::optional<trect> cell = rect_of({c, row});
                if (!cell) continue;
                trect r = *cell;
                const auto [first, last] = source_->span(c, row);
                if (first != last) {
                    if (!spans_done.insert(first).second) continue;
                    // The group's own edges are used even when its first column is scrolled away,
                    // so its rectangle does not shift with the column that triggers it.
                    r.left = column_x(first);
                    r.right = column_x(last) + widths_[static_cast<std::size_t>(last)];
                }
                if (r.right <= fixed_width() && c >= fixed_columns) continue;
                // A scrolling cell may start behind the fixed columns; the clip stops it from
                // painting over them.
                p.setClipRect(c < fixed_columns ? QRect(0, 0, size.width(), size.height())
                                                : QRect(fixed_width(), 0, size.width() - fixed_width(), size.height()));
                source_->paint_cell(canvas, c, row, r);
            }
        };
        for (int32_t row = 0; row < fixed_rows && row < source_->rows(); ++row) paint_row(row);
        for (int32_t row = top_row(); row <= last_row; ++row) paint_row(row);
        // The overlay is kept off the header rows and the fixed columns, since its cells may lie
        // behind either.
        p.setClipRect(QRect(fixed_width(), fixed_rows * (row_height + 1), size.width() - fixed_width(),
                            size.height() - fixed_rows * (row_height + 1)));
        source_->paint_over(canvas, top_row(), last_row, [this](grid_cell c) { return rect_of(c); });
    }
    QPainter out(viewport());
    out.drawImage(0, 0, buffer_);
}

void lazy_grid_view::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // A new size changes how many rows and pixels fit, and with them the furthest scroll
    // positions.
    update_scroll_ranges();
}

void lazy_grid_view::mousePressEvent(QMouseEvent* event) {
    const std::optional<grid_cell> cell = cell_at(event->position().toPoint());
    if (cell) emit cell_pressed(*cell, event->button(), event->globalPosition().toPoint());
}

// The whole viewport is repainted rather than shifted, because the header rows and fixed columns
// must not move with the rest.
void lazy_grid_view::scrollContentsBy(int, int) { viewport()->update(); }
