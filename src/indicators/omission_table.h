#pragma once
// The omission table of "遗漏分布图表": one row per draw of an issue range, one column per value
// of the series' range (in the chosen class order), each cell the value where the draw hit it and
// otherwise the draws since the value last occurred; six summary rows close it. The table is read
// cell by cell on demand: a build keeps the draws' values and, per value, the rows it hit, so a
// cell costs one search whatever the range holds.
//
// Columns: 0 issue, 1 drawn numbers, 2 value, 3 .. n+2 the values, n+3 and n+4 hidden (the hit
// column and the row index). Rows: 0 header, 1 .. R-7 draws, R-6 "选号区", R-5 .. R-1 summaries.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "store/paint/t_s_grid_canvas.h"
#include "indicators/series_statistics.h"

inline constexpr int32_t omission_value_limit = 200;
inline constexpr const char* omission_too_wide_text = "该指标取值范围太宽,不宜用图表显示，请选择取值范围小于200的指标";
inline constexpr const char* omission_counting_text = "正在统计中，请稍候...";

// Items of "按类型显示".
inline constexpr std::array<const char*, 8> omission_filters{"显示全部",   "显示奇数号", "显示偶数号", "显示质数号",
                                                             "显示合数号", "显示0路号",  "显示1路号",  "显示2路号"};
// Items of "按类型排序": "常规顺序", "按质合", "按奇偶", "按除3余数" .. "按除20余数"; the index is
// the class mode of build_number_classes.
std::vector<std::string> omission_class_orders();

// What the tab's controls hold.
struct omission_settings {
    int from_index = -1;  // item indexes of the issue combos
    int to_index = -1;
    std::string from_issue;
    std::string to_issue;
    uint8_t class_order = 0;
    std::string filter = omission_filters[0];
    int32_t zone_count = 2;  // "常规顺序分区"
    int32_t cell_width = 20;
    bool broken_line = false;
};

// Hit symbols and text of the display mode shared with the characteristics grid.
enum class ball_display : uint8_t { ball_number, ball, square_number, square };
// The picture style of draw_ball for a mode: 4 (ball) or 1 (square).
int ball_style_of(uint8_t display_mode);
// Whether the mode writes the value on the symbol.
bool ball_shows_number(uint8_t display_mode);

struct grid_cell {
    int32_t column = 0;
    int32_t row = 0;
    friend bool operator==(const grid_cell&, const grid_cell&) = default;
};

class omission_table {
public:
    // Builds the table over the draws of the range (from the start issue on, as many rows as the
    // two combo positions are apart) with the statistics of that range. More than 200 values: the
    // message, an empty table and false.
    bool build(const analysed_series& s, int32_t value_min, int32_t value_max, const omission_settings& settings,
               const value_stats_table& stats);
    void clear();

    bool empty() const { return rows_ == 0; }
    int32_t row_count() const { return rows_; }
    int32_t column_count() const { return empty() ? 0 : n_ + 5; }
    int32_t value_count() const { return n_; }
    int32_t fixed_columns() const { return 3; }
    int32_t pick_row() const { return rows_ - 6; }
    int32_t last_draw_row() const { return rows_ - 7; }
    const omission_settings& settings() const { return settings_; }

    std::string text(int32_t column, int32_t row) const;
    // The value a column stands for (columns 3 .. n+2).
    int32_t value_of_column(int32_t column) const;
    // Grid column of the row's hit, -1 when the row has none.
    int32_t hit_column(int32_t row) const;
    // Pixel width of a column; column 1 fits the widest drawn numbers, the hidden ones are 0 wide.
    int32_t column_width(int32_t column, tcanvas& canvas) const;

    // Paints one cell: the plain text, then colours, hit symbols, counts and the pick.
    void paint_cell(tcanvas& canvas, int32_t column, int32_t row, const trect& rect, uint8_t display_mode,
                    int32_t selected_number) const;
    // Segments of the broken line through the hits of the rows first .. last (and their neighbours):
    // from the hit cell of one row to that of the next.
    std::vector<std::pair<grid_cell, grid_cell>> broken_line(int32_t first_row, int32_t last_row) const;

    // A mouse button on a cell. In the pick row a left click picks the column's value when none is
    // picked, or clears the pick on the picked value; a right click clears it. Elsewhere a right
    // click asks for the display menu.
    enum class click_effect { none, repaint_cell, repaint_pick_row, display_menu };
    click_effect mouse_down(bool right_button, grid_cell cell, int32_t& selected_number) const;

private:
    int32_t draw_value(int32_t row) const { return values_[static_cast<std::size_t>(row - 1)]; }
    bool is_draw_row(int32_t row) const { return row >= 1 && row <= filled_; }
    int32_t omission_at(int32_t position, int32_t row) const;
    bool filter_shows(int32_t value) const;
    tcolor background_of(int32_t column) const;
    void paint_hit(tcanvas& canvas, const trect& rect, const std::string& text, uint8_t display_mode,
                   tcolor text_color) const;

    int32_t rows_ = 0;
    int32_t n_ = 0;
    int32_t value_min_ = 0;
    int32_t filled_ = 0;  // draw rows written
    omission_settings settings_;
    std::vector<int32_t> issues_;
    std::vector<std::string> numbers_;
    std::vector<int32_t> values_;
    std::vector<int32_t> column_values_;                        // by position 1..n (index 0 = position 1)
    std::vector<int32_t> position_of_value_;                    // by value - value_min: position, 0 = none
    std::vector<std::vector<int32_t>> hit_rows_;                // by position: rows the value hit, ascending
    std::vector<int32_t> class_of_position_;                    // class (class orders) or zone (regular order)
    std::array<tvalue_stats, omission_value_limit> summary_{};  // by position
};
