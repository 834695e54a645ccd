#pragma once
// A grid that paints only the cells in view, asking its source for each one: fixed header rows and
// columns that stay in place, rows that scroll one at a time (the top row is what the auto-scroll
// moves) and columns that scroll by pixels. The omission and characteristics tables are sources;
// their cells are never built up front, whatever the issue range holds.
#include <QAbstractScrollArea>
#include <QImage>
#include <functional>
#include <optional>
#include <vector>

#include "store/ui/qt_canvas.h"
#include "indicators/omission_table.h"

class grid_source {
public:
    virtual ~grid_source() = default;
    virtual int32_t rows() const = 0;
    virtual int32_t columns() const = 0;
    virtual int32_t fixed_rows() const = 0;
    virtual int32_t fixed_columns() const = 0;
    virtual int32_t column_width(int32_t column, tcanvas& canvas) const = 0;
    // The columns one cell covers (a group header); the cell itself by default.
    virtual std::pair<int32_t, int32_t> span(int32_t column, int32_t row) const { return {column, column}; }
    virtual void paint_cell(tcanvas& canvas, int32_t column, int32_t row, const trect& rect) const = 0;
    // Drawn over the scrolling cells of the rows in view, with the rectangle of any cell (rows
    // scrolled out of view lie above or below the viewport).
    using cell_rect = std::function<std::optional<trect>(grid_cell)>;
    virtual void paint_over(tcanvas& canvas, int32_t first_row, int32_t last_row, const cell_rect& rect_of) const {}
};

class lazy_grid_view : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr int row_height = 22;

    explicit lazy_grid_view(QWidget* parent = nullptr);

    void set_source(const grid_source* source);
    // Takes the source's rows, columns and widths again (after a build).
    void relayout();
    int32_t top_row() const;
    void set_top_row(int32_t row);
    void scroll_to_bottom();
    // The cell under a point of the viewport.
    std::optional<grid_cell> cell_at(QPoint p) const;

signals:
    void cell_pressed(grid_cell cell, Qt::MouseButton button, QPoint global);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void update_scroll_ranges();
    int fixed_width() const;
    int32_t rows_in_view() const;
    std::optional<trect> rect_of(grid_cell cell) const;
    int column_x(int32_t column) const;

    const grid_source* source_ = nullptr;
    std::vector<int> widths_;
    std::vector<int> lefts_;  // x of each column in the whole grid
    QImage buffer_;
    qt_text_cache texts_;
};
