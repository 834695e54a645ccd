/*
 * Holds a grid's cells in one array, column after column, works out their pixel positions and
 * paints them into an off-screen bitmap. The owner fills the cells, sets cols_drawn and calls
 * set_bounds, which derives the number of rows to draw. paint_cells then runs layout before it
 * draws, and copy_blocks and cell_at rely on the header width, cell positions and bounds left by
 * those calls. Row and column setters change the cells directly, so new widths move nothing until
 * the next layout. Bad indexes and foreign cell references end in a range error.
 */
#include "store/paint/t_s_grid.h"

#include <algorithm>

#include "platform/checked_int.h"
#include "platform/errors.h"

namespace {

// Copies what a row shows, not where or how it is framed: position, size, background, borders,
// merge, link and visibility stay as they are in the target. A saved row can therefore be restored
// into a different row.
void copy_row_fields(const t_s_cell& from, t_s_cell& to) {
    to.text = from.text;
    to.tag = from.tag;
    to.font = from.font;
    to.shape_brush_color = from.shape_brush_color;
    to.shape_pen = from.shape_pen;
    to.shape_kind = from.shape_kind;
    to.ball_set = from.ball_set;
    to.ball_index = from.ball_index;
}

void raise_widths(tcell_pen& top_pen, tcell_pen& left_pen, tcell_pen& bottom_pen, tcell_pen& right_pen, int32_t top,
                  int32_t left, int32_t bottom, int32_t right) {
    if (top > 0) top_pen.width = top;
    if (left > 0) left_pen.width = left;
    if (bottom > 0) bottom_pen.width = bottom;
    if (right > 0) right_pen.width = right;
}

}  // namespace

// An index must lie below both the fixed limit and the number of cells created, so a count that
// was changed from outside cannot lift the limit.
void t_s_grid::check_col(int32_t col, int32_t count) {
    if (col < 0 || col >= grid_max_cols || col >= count) throw range_error("表格列号超出范围");
}

void t_s_grid::check_row(int32_t row, int32_t count) {
    if (row < 0 || row >= grid_max_rows || row >= count) throw range_error("表格行号超出范围");
}

void t_s_grid::create(int32_t columns, int32_t rows) {
    if (columns < 0 || columns > grid_max_cols || rows < 0 || rows > grid_max_rows)
        throw range_error("表格大小超出范围");
    col_count = columns;
    row_count = rows;
    palette1.count = 10;
    // clang-format off
    palette1.colors = {rgb(166, 202, 240), rgb(255, 142, 98),  rgb(0, 255, 0),   rgb(255, 255, 0),
                       rgb(222, 142, 253), rgb(204, 255, 128), rgb(0, 128, 0),   rgb(255, 255, 255),
                       rgb(125, 3, 171),   rgb(255, 0, 255),   0};
    palette2.count = 7;
    palette2.colors = {rgb(255, 228, 225), rgb(255, 202, 202), rgb(209, 221, 233), rgb(240, 254, 239),
                       rgb(216, 156, 248), rgb(255, 228, 225), rgb(252, 235, 154), 0, 0, 0, 0};
    // clang-format on
    palette3 = {};
    palette4 = {};
    // This replaces every cell, so references from cell() and pointers kept as merge ends or link
    // targets must be set again after create.
    cells_.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), t_s_cell{});
    row_buffer_.assign(static_cast<std::size_t>(columns), t_s_cell{});
    // reset leaves the drawn counts and palettes alone, so create clears the counts itself;
    // nothing is laid out until the owner sets them again.
    cols_drawn = 0;
    rows_drawn = 0;
    reset();
}

// Returns to the top left with no highlight or accent and default cells. Column widths and borders
// survive, because set_defaults does not touch them.
void t_s_grid::reset() {
    fixed_rows = 1;
    fixed_cols = 1;
    scroll_x = 0;
    top_row = 0;
    hl_row = 0;
    accent_col = -1;
    accent_row = -1;
    data_info.item_count = 0;
    for (t_s_cell& c : cells_) c.set_defaults();
    for (t_s_cell& c : row_buffer_) c.set_defaults();
}

t_s_cell& t_s_grid::cell(int32_t col, int32_t row) {
    check_col(col, col_count);
    check_row(row, row_count);
    return cells_[index(col, row)];
}

const t_s_cell& t_s_grid::cell(int32_t col, int32_t row) const {
    check_col(col, col_count);
    check_row(row, row_count);
    return cells_[index(col, row)];
}

t_s_cell& t_s_grid::row_buffer(int32_t col) {
    check_col(col, col_count);
    return row_buffer_[static_cast<std::size_t>(col)];
}

bool t_s_grid::owns(const t_s_cell* c) const {
    if (cells_.empty() || c == nullptr) return false;
    // Compare as addresses: only a pointer into cells_ counts.
    const auto p = reinterpret_cast<std::uintptr_t>(c);
    const auto first = reinterpret_cast<std::uintptr_t>(cells_.data());
    const auto end = reinterpret_cast<std::uintptr_t>(cells_.data() + cells_.size());
    // The remainder test also rejects an address that falls inside a cell instead of at its start.
    return p >= first && p < end && (p - first) % sizeof(t_s_cell) == 0;
}

void t_s_grid::set_bounds(const trect& r) {
    bounds = r;
    // At least one row must exist below the fixed ones, because the height of the first such row
    // is the divisor further down.
    check_row(fixed_rows, row_count);
    int32_t header = 0;
    for (int32_t row = 0; row < fixed_rows; ++row) header = checked_add(header, row_height(row));
    // Only whole rows count, all taken to be as high as the first data row: a height of 410 with
    // one 20-pixel header and 20-pixel rows gives 390 / 20 = 19.
    visible_rows = checked_div(checked_sub(checked_sub(r.bottom, r.top), header), row_height(fixed_rows));
    // With only 15 rows created, those 19 become 14, and rows_drawn is 15 including the header.
    if (fixed_rows + visible_rows > row_count) visible_rows = row_count - fixed_rows;
    rows_drawn = visible_rows + fixed_rows;
}

// layout and the paint loops index cells_ directly, so the counts, which the owner can write, are
// checked here once beforehand. A negative rows_drawn passes, since its users raise it to 0.
void t_s_grid::check_drawn() const {
    if (cols_drawn < 0 || cols_drawn > col_count) throw range_error("绘制列数超出范围");
    if (rows_drawn > row_count) throw range_error("绘制行数超出范围");
    if (fixed_rows < 0 || fixed_cols < 0) throw range_error("固定行列数超出范围");
    // A column's width is read from its row-0 cell.
    if (cols_drawn > 0 && row_count == 0) throw range_error("表格行号超出范围");
}

void t_s_grid::layout() {
    check_drawn();
    const int32_t rows = std::max(rows_drawn, 0);
    int32_t x = 0;
    // -1 marks that no scrolled column has been reached yet. If all drawn columns are fixed, it is
    // still -1 after the loop and the header takes the total width.
    header_width_ = -1;
    for (int32_t c = 0; c < cols_drawn; ++c) {
        if (c == fixed_cols) header_width_ = x;
        t_s_cell* column = &cells_[index(c, 0)];
        // The cells of a column are adjacent, so column[r] is row r. Widths of 40, 30 and 30 give
        // lefts 0, 40 and 70 and a total of 100; with one fixed column the header is 40 wide.
        for (int32_t r = 0; r < rows; ++r) column[r].left = x;
        x = checked_add(x, column[0].width);
    }
    total_width = x;
    if (header_width_ < 0) header_width_ = x;

    int32_t y = 0;
    for (int32_t r = 0; r < rows; ++r) {
        // The cell in column 0 decides the height of the whole row, just as the row-0 cell decides
        // a column's width.
        const int32_t h = cells_[index(0, r)].height;
        for (int32_t c = 0; c < cols_drawn; ++c) cells_[index(c, r)].top = y;
        y = checked_add(y, h);
    }

    if (hl_row != 0) {
        // hl_row counts data rows and 0 means none. With top_row 10 and one fixed row, hl_row 12
        // gives i = 2 and grid row 3. The 64-bit subtraction cannot overflow for extreme values.
        const int64_t i = static_cast<int64_t>(hl_row) - top_row;
        if (i >= 0 && i < visible_rows) {
            const auto row = static_cast<int32_t>(i) + fixed_rows;
            check_row(row, row_count);
            for (int32_t c = 0; c < cols_drawn; ++c) {
                t_s_cell& cl = cells_[index(c, row)];
                // The highlight overwrites the cell's own colours, so it stays after hl_row moves
                // on until the owner sets those colours again.
                cl.back_color = grid_highlight_color;
                cl.font.color = clr_white;
            }
        }
    }
    // This runs after the highlight so that the accented cell is red even in a highlighted row,
    // where the text has just been made white.
    if (accent_row >= 1 && accent_col >= 0) {
        const int64_t i = static_cast<int64_t>(accent_row) - top_row;
        if (i >= 0 && i < visible_rows) cell(accent_col, static_cast<int32_t>(i) + fixed_rows).font.color = clr_red;
    }
}

void t_s_grid::paint_cells(tcanvas& bitmap, tsize bitmap_size) {
    for (t_s_cell& c : cells_) c.canvas = &bitmap;
    bitmap.brush.set_color(clr_white);
    bitmap.fill_rect({0, 0, bitmap_size.width, bitmap_size.height});
    try {
        // layout must come first: it checks the drawn counts that the loops below index by, and
        // sets the positions that each drawing step reads.
        layout();
        const int32_t rows = std::max(rows_drawn, 0);
        // Merge ends and link targets are set by the owner; one that points outside this grid would
        // be read after its grid is gone.
        for (int32_t c = 0; c < cols_drawn; ++c) {
            const t_s_cell* column = &cells_[index(c, 0)];
            for (int32_t r = 0; r < rows; ++r) {
                const t_s_cell& cl = column[r];
                if ((cl.merged != 0 && cl.merge_last != nullptr && !owns(cl.merge_last)) ||
                    (cl.link_on != 0 && cl.link_target != nullptr && !owns(cl.link_target)))
                    throw range_error("单元格引用不属于本表格");
            }
        }
        // Each pass covers all drawn cells before the next starts. A link line crosses other
        // cells, so a background painted after it would wipe it out; shapes and texts come last
        // and lie over the line ends.
        for (int32_t c = 0; c < cols_drawn; ++c) {
            t_s_cell* column = &cells_[index(c, 0)];
            for (int32_t r = 0; r < rows; ++r) column[r].draw_background();
        }
        for (int32_t c = 0; c < cols_drawn; ++c) {
            t_s_cell* column = &cells_[index(c, 0)];
            for (int32_t r = 0; r < rows; ++r)
                if (column[r].link_on != 0) column[r].draw_link();
        }
        for (int32_t c = 0; c < cols_drawn; ++c) {
            t_s_cell* column = &cells_[index(c, 0)];
            for (int32_t r = 0; r < rows; ++r) {
                column[r].draw_shape();
                column[r].draw_text();
            }
        }
    } catch (...) {
        // The canvas pointers are dropped on failure too, since the bitmap may be gone once the
        // exception leaves.
        for (t_s_cell& c : cells_) c.canvas = nullptr;
        throw;
    }
    // The bitmap lives only for this paint; no cell keeps pointing at it.
    for (t_s_cell& c : cells_) c.canvas = nullptr;
}

std::array<tgrid_copy, 2> t_s_grid::copy_blocks() const {
    const int32_t f = header_width_;
    const int32_t w = bounds.right - bounds.left;
    const int32_t h = bounds.bottom - bounds.top;
    tgrid_copy header{{0, 0, f, h}, {bounds.left, bounds.top, bounds.left + f, bounds.bottom}};
    // Source and target are both w - f wide, so nothing is stretched. With f = 40, scroll_x = 30
    // and w = 400, bitmap columns 69 to 429 land on 40 to 400, counted from bounds.left.
    tgrid_copy scrolled{{scroll_x + f - 1, 0, scroll_x + w - 1, h},
                        {bounds.left + f, bounds.top, bounds.right, bounds.bottom}};
    return {header, scrolled};
}

std::string t_s_grid::get_text(int32_t col, int32_t row) const { return cell(col, row).text; }

void t_s_grid::set_text(int32_t col, int32_t row, const std::string& text) { cell(col, row).text = text; }

int32_t t_s_grid::col_width(int32_t col) const { return cell(col, 0).width; }

int32_t t_s_grid::row_height(int32_t row) const { return cell(0, row).height; }

// The column is checked before the first write, and every row gets the width because merged
// extents and cell centres read it from the cell itself, not from row 0.
void t_s_grid::set_col_width(int32_t col, int32_t width) {
    change_col(col, [&](t_s_cell& cl) { cl.width = width; });
}

void t_s_grid::set_col_color(int32_t col, tcolor color) {
    change_col(col, [&](t_s_cell& cl) { cl.back_color = color; });
}

void t_s_grid::set_row_color(int32_t row, tcolor color) {
    change_row(row, [&](t_s_cell& cl) { cl.back_color = color; });
}

void t_s_grid::set_row_border_widths(int32_t row, int32_t top, int32_t left, int32_t bottom, int32_t right) {
    change_row(row, [&](t_s_cell& cl) {
        raise_widths(cl.border_top, cl.border_left, cl.border_bottom, cl.border_right, top, left, bottom, right);
    });
}

void t_s_grid::set_col_border_widths(int32_t col, int32_t top, int32_t left, int32_t bottom, int32_t right) {
    change_col(col, [&](t_s_cell& cl) {
        raise_widths(cl.border_top, cl.border_left, cl.border_bottom, cl.border_right, top, left, bottom, right);
    });
}

void t_s_grid::set_col_borders(int32_t col, const tcell_pen& pen) {
    change_col(col, [&](t_s_cell& cl) { cl.border_left = cl.border_right = cl.border_top = cl.border_bottom = pen; });
}

void t_s_grid::set_col_visible(int32_t col, uint8_t flag) {
    change_col(col, [&](t_s_cell& cl) { cl.visible = flag; });
}

void t_s_grid::set_col_lines(int32_t col, uint8_t flag) {
    change_col(col, [&](t_s_cell& cl) { cl.lines = flag; });
}

void t_s_grid::merge_in_row(int32_t row, int32_t first_col, int32_t last_col, t_s_cell& last_cell) {
    t_s_cell& first = cell(first_col, row);
    // A last_col at or before first_col hides nothing, but the first cell is still marked as
    // merged up to last_cell.
    if (last_col > first_col) check_col(last_col, col_count);
    // Neighbours in a row lie row_count cells apart: with 20 rows, column 2 of row 3 is cell 43
    // and column 3 is cell 63. In a column the step is 1.
    merge_run(first, last_cell, index(first_col, row), static_cast<std::size_t>(row_count), last_col - first_col);
}

void t_s_grid::merge_in_col(int32_t col, int32_t first_row, int32_t last_row, t_s_cell& last_cell) {
    t_s_cell& first = cell(col, first_row);
    if (last_row > first_row) check_row(last_row, row_count);
    merge_run(first, last_cell, index(col, first_row), 1, last_row - first_row);
}

void t_s_grid::merge_run(t_s_cell& first, t_s_cell& last_cell, std::size_t first_index, std::size_t stride,
                         int32_t hidden) {
    // Checked before any cell is hidden, so a refused merge changes nothing.
    if (!owns(&last_cell)) throw range_error("合并的末格不属于本表格");
    for (int32_t k = 1; k <= hidden; ++k) cells_[first_index + static_cast<std::size_t>(k) * stride].visible = 0;
    first.merged = 1;
    first.merge_last = &last_cell;
}

// Undoes merges by showing all cells again, which also cancels set_col_visible. Fonts, colours,
// sizes and borders stay.
void t_s_grid::clear_cells() {
    for (t_s_cell& c : cells_) {
        c.clear();
        c.visible = 1;
        c.merged = 0;
    }
}

tgrid_hit t_s_grid::cell_at(tpoint p) const {
    tgrid_hit hit;
    const int64_t x = static_cast<int64_t>(p.x) - bounds.left + scroll_x;
    // The owner may have changed cols_drawn since the last paint, so the loop also stops at the
    // created columns; the row loop does the same.
    for (int32_t c = 0; c < std::min(cols_drawn, col_count); ++c) {
        const t_s_cell& cl = cells_[index(c, 0)];
        // The right edge is exclusive, so a point on the border between two columns belongs to the
        // right-hand one, and a column of width 0 is never hit.
        if (cl.left <= x && x < static_cast<int64_t>(cl.left) + cl.width) {
            hit.col = c;
            break;
        }
    }
    const int64_t y = static_cast<int64_t>(p.y) - bounds.top;
    for (int32_t r = 0; r < std::min(rows_drawn, row_count); ++r) {
        if (col_count == 0) break;
        const t_s_cell& cl = cells_[index(0, r)];
        if (cl.top <= y && y < static_cast<int64_t>(cl.top) + cl.height) {
            hit.row = r;
            break;
        }
    }
    return hit;
}

// There is one buffer row, so a second save replaces the first. All created columns are copied,
// not only the drawn ones.
void t_s_grid::save_row(int32_t row) {
    check_row(row, row_count);
    for (int32_t c = 0; c < col_count; ++c)
        copy_row_fields(cells_[index(c, row)], row_buffer_[static_cast<std::size_t>(c)]);
}

void t_s_grid::restore_row(int32_t row) {
    check_row(row, row_count);
    for (int32_t c = 0; c < col_count; ++c)
        copy_row_fields(row_buffer_[static_cast<std::size_t>(c)], cells_[index(c, row)]);
}

// Fonts and shape colours stay in the buffer, so a restore after this empties the row's text and
// shapes but still brings back those settings.
void t_s_grid::clear_row_buffer() {
    for (t_s_cell& c : row_buffer_) {
        c.text.clear();
        c.tag = 0;
        c.shape_kind = 0;
    }
}
