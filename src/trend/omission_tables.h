#pragma once
// The omission tables of the trend page (遗漏图表, 蓝号遗漏图表, 尾号遗漏图表): one row per draw of an
// issue range, one column per number (or tail digit), each cell the number where the draw holds it
// and otherwise the draws since it last occurred; a selection row and five statistics rows close
// the table. A build walks the draws once and keeps, per row, the numbers text and one small count
// per column; a cell's text and picture are made when the grid asks for it.
//
// Columns: 0 issue, 1 .. K the numbers in the chosen order, K + 1 the draw's numbers text.
// Rows: 0 header, 1 .. R-7 draws, R-6 "选号区", R-5 .. R-1 statistics.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "store/paint/t_s_grid_canvas.h"

class t_s_dm;

enum class omission_kind : uint8_t { main, extra, tail };
// The radio buttons "主号" / "特码" / "主号和特码" (the tail table knows the first and the last).
enum class omission_numbers : uint8_t { main, extra, main_and_extra };

struct omission_table_settings {
    omission_kind kind = omission_kind::main;
    omission_numbers numbers = omission_numbers::main;
    int from_index = 0;  // item indexes of the two issue combos
    int to_index = 0;
    std::string from_issue;
    std::string to_issue;
    uint8_t class_order = 0;  // "按类型排序" (main and tail tables)
    int filter = 0;           // item of "按类型显示": all, odd, even, prime, composite, n mod 3 = 0, 1, 2
    int32_t zone_count = 3;   // "常规顺序分区" / "分区"
};

struct omission_column_stat {
    int32_t hits = 0;
    int32_t max_gap = -1;
    int32_t gap_sum = 0;  // the average after a build
    int32_t last_gap = 0;
};

// What the user picked in the selection rows: per main number (indexed by the number, sized by
// the type's range) a flag, and per tail digit 0..3.
struct omission_selection {
    std::vector<uint8_t> main_flags;
    std::array<uint8_t, 10> tail_counts{};
    // Sized for main_min .. main_max and cleared.
    void reset();
    bool main_selected(int32_t n) const;
    void toggle_main(int32_t n);
    void cycle_tail(int32_t digit);
    void clear_tail() { tail_counts.fill(0); }
    void clear_main() { std::fill(main_flags.begin(), main_flags.end(), uint8_t{0}); }
};

// The average of completed omissions: the sum over the hits, halves rounded to even.
int32_t average_halves_to_even(int32_t sum, int32_t count);
// The issue texts of every row of the table, and the default range over them: the last 100
// (from = count - 100 when more than 100, else 0; to = the last).
std::vector<std::string> issue_items(const t_s_dm& draws);
int default_range_start(int count);

class trend_omission_table {
public:
    // Walks the draws from the start issue (where the table's cursor stands when it is not found)
    // for as many rows as the two combo positions are apart, stopping at the end issue or the
    // table's end; the cursor is not moved.
    void build(const t_s_dm& draws, const omission_table_settings& settings);
    void clear();

    const omission_table_settings& settings() const { return settings_; }
    int32_t row_count() const { return rows_; }
    int32_t column_count() const { return rows_ == 0 ? 0 : k_ + 2; }
    int32_t number_count() const { return k_; }
    int32_t pick_row() const { return rows_ - 6; }
    int32_t last_draw_row() const { return rows_ - 7; }
    int32_t filled_rows() const { return filled_; }
    // The number (or digit) a column 1 .. K stands for.
    int32_t number_of_column(int32_t column) const { return numbers_[static_cast<std::size_t>(column - 1)]; }
    const omission_column_stat& stat(int32_t column) const { return stats_[static_cast<std::size_t>(column - 1)]; }
    // The occurrences of the column's number in a draw row (0 for a miss, up to 3 and more for tails).
    int32_t hits_at(int32_t column, int32_t row) const;

    std::string text(int32_t column, int32_t row) const;
    int32_t column_width(int32_t column, tcanvas& canvas, int32_t client_width) const;
    void paint_cell(tcanvas& canvas, int32_t column, int32_t row, const trect& rect, uint8_t display_mode,
                    const omission_selection& selection) const;

private:
    bool is_filled(int32_t row) const { return row >= 1 && row <= filled_; }
    int32_t cell(int32_t column, int32_t row) const {
        return cells_[static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(k_) +
                      static_cast<std::size_t>(column - 1)];
    }
    std::string number_text(int32_t n) const;
    bool filter_shows(int32_t n) const;
    void paint_picture(tcanvas& canvas, const trect& rect, int32_t sprite, const std::string& text, uint8_t mode,
                       tcolor text_color) const;

    omission_table_settings settings_;
    int32_t rows_ = 0;
    int32_t k_ = 0;
    int32_t filled_ = 0;
    std::vector<int32_t> numbers_;    // by column - 1
    std::vector<int32_t> zone_;       // by column - 1: 1-based zone or class, 0 = none
    std::vector<int32_t> issues_;     // by row - 1
    std::vector<std::string> texts_;  // by row - 1
    std::vector<int32_t> cells_;      // by row: > 0 the omission, <= 0 minus the occurrences
    std::vector<omission_column_stat> stats_;
};
