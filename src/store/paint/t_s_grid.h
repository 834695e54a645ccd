#pragma once
// A grid that paints itself cell by cell. It is not a control: the owning window fills the cells,
// tells the grid where it is shown (set_bounds), paints it from its paint event and asks cell_at
// from its mouse events. The grid draws into an off-screen bitmap; a block of header columns stays
// in place while the other columns scroll sideways by scroll_x pixels. Vertical scrolling is the
// owner's: it refills the data rows from top_row on.
//
// Here lives the model and its geometry; the Qt side (store/ui/grid_painter.h) supplies the bitmap
// and copies the two blocks out.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "store/paint/t_s_cell.h"
#include "store/paint/t_s_grid_canvas.h"
#include "store/paint/t_s_grid_records.h"

constexpr int32_t grid_max_cols = 300;
constexpr int32_t grid_max_rows = 150;
constexpr int32_t grid_bitmap_width = 6000;  // wider columns are not shown
constexpr tcolor grid_highlight_color = rgb(0, 128, 192);

// Answer of cell_at: -1 in a coordinate that hits no cell.
struct tgrid_hit {
    int32_t col = -1;
    int32_t row = -1;
    friend bool operator==(const tgrid_hit&, const tgrid_hit&) = default;
};

// One block copied from the off-screen bitmap to the target.
struct tgrid_copy {
    trect source;
    trect dest;
};

class t_s_grid {
public:
    int32_t col_count = 0;
    int32_t row_count = 0;
    tgrid_palette palette1, palette2, palette3, palette4;
    tdata_info data_info;
    int32_t total_width = 0;
    int32_t visible_rows = 0;
    trect bounds;
    int32_t scroll_x = 0;
    int32_t top_row = 0;
    int32_t hl_row = 0;
    int32_t accent_col = -1;
    int32_t accent_row = -1;
    int32_t data_rows = 0;
    uint8_t buffer_used = 0;
    int32_t cols_drawn = 0;
    int32_t rows_drawn = 0;
    int32_t fixed_rows = 1;
    int32_t fixed_cols = 1;

    t_s_grid() = default;
    t_s_grid(int32_t columns, int32_t rows) { create(columns, rows); }
    // Cells and link references point into the grid, so it is never copied.
    t_s_grid(const t_s_grid&) = delete;
    t_s_grid& operator=(const t_s_grid&) = delete;

    // Creates columns x rows cells (at most 300 x 150) and one row-buffer cell per column, then reset.
    void create(int32_t columns, int32_t rows);
    void reset();

    // Cell [col][row]; a range error outside the created cells.
    t_s_cell& cell(int32_t col, int32_t row);
    const t_s_cell& cell(int32_t col, int32_t row) const;
    t_s_cell& row_buffer(int32_t col);
    // Whether c is one of this grid's cells (merge ends and link targets must be).
    bool owns(const t_s_cell* c) const;

    void set_bounds(const trect& r);
    void layout();

    // Steps of a paint that draw into the off-screen bitmap of the given size: white fill, layout,
    // backgrounds and borders, link lines, shapes and texts.
    void paint_cells(tcanvas& bitmap, tsize bitmap_size);
    // The two blocks that a paint copies to the target after paint_cells: the header columns in
    // place, and the rest shifted by scroll_x (starting one pixel left of the first scrolled column).
    std::array<tgrid_copy, 2> copy_blocks() const;
    // Width of the header columns in the bitmap (valid after layout).
    int32_t header_width() const { return header_width_; }

    std::string get_text(int32_t col, int32_t row) const;
    void set_text(int32_t col, int32_t row, const std::string& text);
    int32_t col_width(int32_t col) const;
    int32_t row_height(int32_t row) const;
    void set_col_width(int32_t col, int32_t width);
    void set_col_color(int32_t col, tcolor color);
    void set_row_color(int32_t row, tcolor color);
    // Each width greater than 0 replaces that border's width; 0 or less keeps it.
    void set_row_border_widths(int32_t row, int32_t top, int32_t left, int32_t bottom, int32_t right);
    void set_col_border_widths(int32_t col, int32_t top, int32_t left, int32_t bottom, int32_t right);
    void set_col_borders(int32_t col, const tcell_pen& pen);
    void set_col_visible(int32_t col, uint8_t flag);
    void set_col_lines(int32_t col, uint8_t flag);
    // Cells first + 1 .. last are hidden; the first spans to last_cell (the owner passes the cell at
    // the last column of that row, or the last row of that column).
    void merge_in_row(int32_t row, int32_t first_col, int32_t last_col, t_s_cell& last_cell);
    void merge_in_col(int32_t col, int32_t first_row, int32_t last_row, t_s_cell& last_cell);
    void clear_cells();

    // The cell under a point of the target canvas (positions of the last layout).
    tgrid_hit cell_at(tpoint p) const;

    void save_row(int32_t row);
    void restore_row(int32_t row);
    void clear_row_buffer();

private:
    static void check_col(int32_t col, int32_t count);
    static void check_row(int32_t row, int32_t count);
    std::size_t index(int32_t col, int32_t row) const {
        return static_cast<std::size_t>(col) * static_cast<std::size_t>(row_count) + static_cast<std::size_t>(row);
    }
    void check_drawn() const;
    // Every cell of a column, or of a row, after checking the index; the setters share them.
    template <class Change>
    void change_col(int32_t col, Change change) {
        check_col(col, col_count);
        for (int32_t r = 0; r < row_count; ++r) change(cells_[index(col, r)]);
    }
    template <class Change>
    void change_row(int32_t row, Change change) {
        check_row(row, row_count);
        for (int32_t c = 0; c < col_count; ++c) change(cells_[index(c, row)]);
    }
    // The merge of a row's or a column's run: the `hidden` cells after first (each `stride` cells on
    // from first_index) are hidden and first spans to last_cell, which must be one of this grid's.
    void merge_run(t_s_cell& first, t_s_cell& last_cell, std::size_t first_index, std::size_t stride, int32_t hidden);

    std::vector<t_s_cell> cells_;  // [col * row_count + row]
    std::vector<t_s_cell> row_buffer_;
    int32_t header_width_ = 0;
};
