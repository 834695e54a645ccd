#pragma once
// What the tabs of the extra charts page "更多图表" share, without widgets: the three off-screen
// grids of the image tabs, the picked values of the association indicators, the issue lists of the
// 相生相克 range, the 田野走势图 style list, and the steps of the wheel and of the selection row.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "store/paint/t_s_grid.h"
#include "store/tseqlist.h"

class t_s_dm;

// The image grids are 92 columns by 40 rows each.
inline constexpr int32_t image_grid_columns = 92;
inline constexpr int32_t image_grid_rows = 40;

struct moredb_state {
    moredb_state();
    moredb_state(const moredb_state&) = delete;
    moredb_state& operator=(const moredb_state&) = delete;

    // Empty until their tab first draws (image_chart_tab::grid() creates the cells).
    t_s_grid grid_whfb;    // 特性分布
    t_s_grid grid_extend;  // 扩展图表
    t_s_grid grid_tyzsd;   // 田野走势图
    // Values picked for the association indicators 一, 二, 三, and which of them take part.
    std::array<tseqlist, 3> glfx_values;
    std::array<bool, 3> glfx_in_use{false, false, false};
    // The 田野走势图 styles of "save/tyzsdstyle.txt", in file order.
    std::vector<std::string> tyzsd_styles;
};

// The issues of every row as decimal texts, oldest first: the items of both 相生相克 issue combos.
std::vector<std::string> issue_texts(const t_s_dm& draws);
// The item the "from" combo selects: the 100th issue before the end, or the first of fewer.
int32_t default_from_item(int32_t item_count);

// "save/tyzsdstyle.txt": written with "田野走势图1" .. "田野走势图10" when it is not there, then
// read, one style name a line.
std::vector<std::string> load_tyzsd_styles();

// How one wheel action moves an image's vertical scroll bar: up for a turn away from the user
// (delta > 0), down towards the user, not at all for 0.
inline int32_t wheel_scroll_step(int32_t delta) { return delta > 0 ? -1 : (delta < 0 ? 1 : 0); }

// Where an image grid stands after its last drawing: the draws it shows from `first_row` on (record
// numbers) of `draw_count`, and the columns it uses.
struct image_grid_place {
    int32_t draw_count = 0;
    int32_t first_row = 0;
    int32_t used_cols = 0;
};
// The selection row "选号区" lies right below the newest draw. "清除选号区": when that row is on the
// grid its picks are cleared and kept in the row buffer; when the newest draw is scrolled out of
// view only the kept selection is emptied. Returns whether the row was on the grid.
bool clear_selection_row(t_s_grid& grid, const image_grid_place& place);
