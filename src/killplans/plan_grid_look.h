#pragma once
// How a cell of a tab's result grid is painted, read from the grid's texts as the tab's painter
// reads them: the title and accuracy rows, the row background (green where no formula was wrong on
// 蓝码杀号, 形态 and 自定义杀, by the verdict on 大底推荐), the coloured issue columns, the "正确"
// cells, and the kill or fixed list drawn item by item, red where the item came in the draw.
// Plain data for the delegate that paints it, so the rules are checked without a window.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "killplans/plan_evaluation.h"

struct plan_rgb {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const plan_rgb&) const = default;
};

struct plan_list_item {
    std::string text;
    bool red = false;  // the item came in the draw (a wrong kill, a fixed number that was drawn)
};

struct plan_cell_look {
    std::optional<plan_rgb> background;  // none: the cell is not filled (the grid's white shows)
    plan_rgb text;
    // A list cell is drawn item by item from `first_left` pixels; each next item `step_sample`'s
    // width further on, or with an empty sample after the previous item and two blanks.
    bool list = false;
    std::vector<plan_list_item> items;
    int first_left = 2;
    std::string step_sample;
};

struct plan_grid_style {
    plan_kind kind = plan_kind::hmsh;
    bool xtjs_pair = false;  // 形态: the 组选二码 style, whose items are digit pairs
};

// The column of the kill or fixed list; none on 大底推荐 (or a grid too narrow for one).
std::optional<int32_t> plan_list_column(plan_kind kind, const plan_grid& grid);

plan_cell_look plan_cell_looks(const plan_grid_style& style, const plan_grid& grid, int32_t row, int32_t col);
