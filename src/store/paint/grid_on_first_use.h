#pragma once
// Grids whose cells are created when they are first drawn: a tab that the program builds at its
// start but that is never shown then holds no cells.
#include <cstdint>

#include "store/paint/t_s_grid.h"

// Creates grid's cells (columns x rows) unless it has them already; the scroll position and the
// highlighted row set before are kept. Whether it created them (a caller then sets its palettes).
inline bool create_grid_once(t_s_grid& grid, int32_t columns, int32_t rows) {
    if (grid.col_count != 0) return false;
    const int32_t top = grid.top_row;
    const int32_t x = grid.scroll_x;
    const int32_t highlighted = grid.hl_row;
    grid.create(columns, rows);
    grid.top_row = top;
    grid.scroll_x = x;
    grid.hl_row = highlighted;
    return true;
}
