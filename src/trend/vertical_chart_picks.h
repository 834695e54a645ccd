#pragma once
// What a click on the drawn vertical trend chart means: the chart column under a grid column, the
// formula and title a column hands on, and the picks in the selection row "选号区". Picks are
// cells of that row with a ball, a text and the tag 1; after each click the row goes into the
// grid's row buffer, from which every drawing restores it.
#include <cstdint>
#include <string>
#include <vector>

#include "store/paint/t_s_grid.h"
#include "trend/vertical_chart_data.h"

inline constexpr const char* selection_row_text = "选号区";

// The chart column whose grid columns hold grid column `col` (as the layout placed them); index
// -1 on a fixed column or beyond the last chart column.
struct vertical_column_hit {
    int32_t index = -1;
    int32_t first = 0;   // its first grid column
    int32_t offset = 0;  // col - first
    bool found() const { return index >= 0; }
};
vertical_column_hit vertical_column_at(const t_s_grid& grid, const vertical_chart_data& d, int32_t col);

// The grid row of the selection row in the last drawing, -1 when none was drawn.
int32_t vertical_selection_row(const t_s_grid& grid);

// The formula a column hands on: its code wrapped by the attribute kind; for a 分组图 column the
// group formula at the offset (empty when there is none).
std::string vertical_column_formula(const titem_data_info& c, int32_t offset);
// Its title: caption and attribute name; for a 分组图 column caption + "第n列(列名:label)".
std::string vertical_column_title(const titem_data_info& c, int32_t offset);

// "转至过滤" on a column whose values carry labels: the lines of the value picker, or none for a
// column of plain numbers (its values are picked as numbers). Attribute kind: "0= 奇", "1= 偶" ..;
// replacement texts (more than one): "k = text"; digits (not for 分组图): the values low..high
// padded with "0" to the digits, or no line at all when the high value passes 2000 (the command
// then does nothing). `indexed` tells that a ticked line stands for its index; else it stands for
// the number it shows.
struct vertical_picker_lines {
    bool labelled = false;
    std::vector<std::string> lines;
    bool indexed = false;
};
vertical_picker_lines vertical_column_picker_lines(const titem_data_info& c);

enum class vertical_pick_kind : uint8_t {
    none,          // the cell takes no pick (another kind, a gap cell)
    removed,       // a picked cell was cleared
    trend,         // a value of a 走势图 column was picked
    distribution,  // a value of a 分布图 column was picked
    bad_colour,    // the 分布图 colour formula does not compile: "函数指标有误!"
};
struct vertical_pick {
    vertical_pick_kind kind = vertical_pick_kind::none;
    int32_t value = 0;  // 走势图: the value, or the label index of an attribute column
    std::string formula;
    std::string title;
};

// A left click on cell (col, row) of the selection row. The row buffer takes the row afterwards.
vertical_pick click_selection_cell(t_s_grid& grid, const vertical_chart_data& d, int32_t col, int32_t row);

// The values picked in 分布图 column `hit` of the selection row, ascending.
std::vector<int32_t> picked_distribution_values(const t_s_grid& grid, const vertical_chart_data& d,
                                                const vertical_column_hit& hit, int32_t row);
// The colours of those picks again, from the column's colour formula in selection mode; false
// when that formula does not compile.
bool colour_distribution_picks(t_s_grid& grid, const vertical_chart_data& d, const vertical_column_hit& hit,
                               int32_t row);
