#pragma once
// What the image tabs of the extra charts page share (特性分布, 扩展图表, 田野走势图): a picture of
// the draws laid into an off-screen grid, one row per draw, groups of value columns with a ball in
// the column of each draw's value, lines joining the balls of consecutive rows down each group, and
// below the newest draw the selection row "选号区", kept in the grid's row buffer between redraws.
//
// The builders lay the header and then hand each shown draw to a row filler; these steps choose
// the first draw shown, fill the rows, restore the selection row and draw the lines. A cell holding
// a ball or a pick carries the tag image_picked.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "charts/moredb_state.h"
#include "store/paint/t_s_grid.h"

inline constexpr uint8_t image_picked = 1;
inline constexpr tcolor image_border_color = rgb(163, 204, 207);
inline constexpr tcolor image_title_color = rgb(29, 108, 103);
inline constexpr tcolor image_label_color = rgb(2, 122, 185);
inline constexpr const char* image_pick_title = "选号区";
inline constexpr const char* image_forecast_title = "预测区";
// Ball pictures of the small style exist for the indexes 0 .. 8; higher indexes get a plain disc.
inline constexpr int32_t image_ball_sprites = 9;

// One group of value columns.
struct image_group {
    int32_t first = 0;  // first column
    int32_t count = 0;  // value columns
};

// Where the groups of a picture lie. `positions` is how many groups the picture would have;
// groups.size() of them fit in the grid.
struct image_frame {
    int32_t fixed_rows = 2;
    int32_t fixed_cols = 1;
    int32_t used_cols = 0;
    std::vector<image_group> groups;
    int32_t positions = 0;
    // The group holding a column, -1 for none (the issue column, a gap).
    int32_t group_of(int32_t col) const;
};

// What a tab shows beside its picture when not every group fits: empty when all fit.
std::string image_cut_note(const image_frame& f);

// How many groups of `columns_each` value columns (with `gap` columns between them) fit beside
// `fixed_cols` header columns in the grid.
int32_t image_groups_that_fit(int32_t wanted, int32_t columns_each, int32_t gap, int32_t fixed_cols);
// The frame of a picture with one group of `columns_each` columns per drawn number (main and second
// zone), a gap column between groups, one issue column and `fixed_rows` header rows.
image_frame number_groups_frame(int32_t fixed_rows, int32_t columns_each);

// Makes the cell a ball of the given index (a plain disc beyond the ball pictures) with the text in
// white, tagged as picked.
void put_image_ball(t_s_cell& cell, int32_t index, const std::string& text);
// Clears a cell's ball or pick: text, shape and tag.
void clear_image_ball(t_s_cell& cell);

// The title of group g of the number positions: the main label + (g + 1), then the extra label alone
// when there is one extra number, else the extra label + its number from 1.
std::string image_position_title(int32_t g);

// Header work every picture does: sizes of columns 0 .. used-1 reset to the given width and border,
// the issue column 60 pixels wide, white, without lines, and every cell's text white of 10 points
// (black in the issue column).
void lay_image_columns(t_s_grid& g, const image_frame& f, int32_t width, int32_t border_width);
// Merges row 0 over each group and writes its title.
void title_image_group(t_s_grid& g, const image_group& group, const std::string& title);

// Fills the cells of one draw row; the draw is record `record` of active_work_set(), which is
// current while the filler runs.
using image_row_filler = std::function<void(t_s_grid& g, int32_t row, int32_t record)>;

// Lays the draws into the grid: the drawing bounds, the first draw shown (g.top_row; 0 places the
// newest draw in the second-last row and the selection row in the last, or the first draw when
// all fit), one row per draw with its issue ("预测区" for the forecast row), the selection row from
// the row buffer, and the lines. The cursor of the working set returns to its row.
image_grid_place fill_image_rows(t_s_grid& g, const image_frame& f, const trect& bounds, const image_row_filler& fill);

// A mouse press on the picture at the cell `hit`.
enum class image_press { nothing, highlighted, picked };
// The label of a value picked at the offset from its group's first column; its ball index.
struct image_pick_style {
    std::function<std::string(int32_t group, int32_t offset)> text;
    std::function<int32_t(int32_t group, int32_t offset)> ball_index;
};
// A draw row or the header (any button): that draw becomes the highlighted one. The selection row,
// left button: a picked cell is unpicked; any other cell of a group becomes the group's only pick.
// The row is then kept in the row buffer.
image_press press_image(t_s_grid& g, const image_frame& f, tgrid_hit hit, bool left_button,
                        const image_pick_style& style);
