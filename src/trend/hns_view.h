#pragma once
// The number matrix as the "行列式" tab shows it: the matrix (size, static order), whether the
// order is ranked per draw, and tail mode; the page of matrices painted from it; and what its three
// filter pages build from it (the picked numbers of chosen rows and columns, their count series,
// the empty-line and pattern formulas, the group conditions for the combination window).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "store/condition_records.h"
#include "store/paint/t_s_grid_canvas.h"
#include "store/t_s_dm.h"
#include "trend/hns_matrix.h"

// The picks of the selection zone, by number 0..99: -1 picked, 0 not.
using hns_picks = std::array<int32_t, 100>;

struct hns_view {
    hns_matrix matrix{};
    bool dynamic = false;
    hns_dynamic_order how{};  // how.tail is the tail mode, static or dynamic

    bool tail() const { return how.tail; }
    // The cell order of the matrix of work_set's row (1-based), or of the draw to come. In dynamic
    // mode the ranking is made once for the matrix; the cursor goes back.
    number_order order_at(int32_t row, bool next_draw) const;
};

// ---- The page ----
enum class hns_display : uint8_t { main, extra, both };

struct hns_page_settings {
    int32_t page = 16;     // matrices on a page ("每页个数")
    int32_t per_line = 8;  // matrices in a line ("每排个数")
    hns_display display = hns_display::main;
};

struct hns_page_geometry {
    int32_t lines = 1;  // at least one, also for a page smaller than a line
    int32_t gap_x = 0, gap_y = 0;
    int32_t matrix_width = 0, matrix_height = 0, cell_size = 0;
};
hns_page_geometry hns_page_layout(int32_t width, int32_t height, const hns_page_settings& s, int32_t columns,
                                  int32_t rows);

// What a paint leaves for the mouse: where the selection matrix stands.
struct hns_painted {
    bool has_selection = false;
    trect selection{};
    int32_t cell_size = 0;
    std::vector<std::string> captions{};  // under each matrix, in order
};

// Where a page starts: a row of work_set with the table cursor's rules (moves clamp to the rows,
// a move past the last row stays on it with eof set, which starts the page at the selection zone).
// The tab keeps its own, so another tab moving work_set's cursor does not move its page.
struct hns_cursor {
    int32_t row = 0;
    bool eof = false;
    // The row the page starts on: one past the last row when eof is set.
    int32_t first_row() const;
    void last();
    void prior();
    void move_by(int32_t n);
    // Onto the row of the issue; false (nothing moves) when no row has it.
    bool go_to_issue(int32_t issue);
};

// Paints a page of matrices from the first row on: one per draw, left to right and line by line,
// and after the last draw the selection matrix ("选号区"), which ends the page. work_set's cursor
// stays where it was.
hns_painted paint_hns_page(tcanvas& canvas, int32_t width, int32_t height, const hns_view& view,
                           const hns_page_settings& s, const hns_picks& picks, int32_t first_row);

// The selection zone under a press at (x, y): the number of the cell, or -1 outside its cells.
int32_t hns_selection_number(const hns_view& view, const hns_painted& painted, int32_t x, int32_t y);

// ---- 出号个数 (the count of drawn numbers in chosen rows and columns) ----
struct hns_lines_ticked {
    std::array<bool, 11> rows{};
    std::array<bool, 11> columns{};
    // Whether a ticked row or column lies within the matrix.
    bool any_within(const hns_matrix& m) const;
};
// The numbers of the cells of the ticked rows and columns, ascending, each once, empty cells left out.
std::vector<int32_t> hns_picked_numbers(const hns_matrix& m, const number_order& order, const hns_lines_ticked& t);
// How many of the row's main numbers fall into the picked set; in tail mode by last digit, each
// digit at most once with `digit_once`.
int32_t hns_count_in(const t_s_dm& table, int32_t row, const std::vector<int32_t>& picked, bool tail, bool digit_once);
// The count for every row of work_set, each with the order as of its own draw.
std::vector<int32_t> hns_count_series(const hns_view& view, const hns_lines_ticked& t, bool digit_once);
// "行：1,3, 列：2, 的奖号出现个数走势图（过滤助手）" and the tail forms.
std::string hns_count_caption(const hns_lines_ticked& t, const hns_matrix& m, bool tail, bool digit_once);
// Every k in 0..main_count whose decimal text occurs in the text.
std::vector<int32_t> hns_hit_counts(const std::string& text, int32_t main_count);

struct hns_group_export {
    tgroup_cond condition{};
    std::string line{};
    std::string message{};
    bool tail = false;  // to the tail-group list, else the number-group list
};
hns_group_export hns_build_group(const std::vector<int32_t>& picked, const std::vector<int32_t>& counts, bool tail,
                                 bool tolerance, bool digit_once, bool lotto_style);

// ---- 空行空列 and 行列形态 ----
enum class hns_formula_page : uint8_t { empty_lines, patterns };
struct hns_formula_texts {
    std::string caption{};
    std::string formula{};
};
// The texts as shown: the dynamic combo's text ("按遗漏值排序" / "按出现次数排序"), the draws text
// and the direction text ("升序" / "降序"). kind 0 rows, 1 columns, 2 both.
struct hns_dynamic_texts {
    std::string method{};
    std::string draws{};
    std::string direction{};
};
hns_formula_texts hns_filter_formula(const hns_view& view, hns_formula_page page, int32_t kind, int32_t columns,
                                     int32_t rows, const hns_dynamic_texts& texts);
