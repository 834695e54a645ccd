#pragma once
// The number matrix of the trend page's "行列式" tab: the size, the cell order (which number stands
// in which cell), the ".jz" matrix files and the list of built-in order names "save/hnssort.txt".
//
// Cells are numbered row by row from 0: cell (r, c), both 0-based, is r * columns + c. A cell
// holding 99 is empty. At most 100 cells exist, so columns x rows never exceeds 100.
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "formula/number_rankings.h"

constexpr int32_t hns_max_cells = 100;
constexpr int32_t hns_empty_cell = 99;
// The name of the plain order: line 1 of "save/hnssort.txt" and the first entry of the list.
inline constexpr const char* hns_plain_order_name = "常规行列式";
// The name the list shows for an order in memory only (random, loaded, typed).
inline constexpr const char* hns_custom_order_name = "自定义行列式";

struct hns_matrix {
    int32_t columns = 6;
    int32_t rows = 6;
    number_order order{};
    std::string name{};

    int32_t cells() const { return columns * rows; }
    // The number in the cell (0-based index), 99 for an empty one.
    int32_t at(int32_t cell) const { return order[static_cast<std::size_t>(cell)]; }
};

// Whether a size fits the grid: at least one column and one row, at most 100 cells. The matrix
// dialog (10 x 10) and the file reader take the whole grid; the custom size boxes stop at 99 cells.
bool hns_size_fits(int32_t columns, int32_t rows);
// "行乘列不能大于100": the reader's message of a size beyond it.
std::string hns_size_limit_text();

// The plain order: entry k is k + 1, or k in tail mode (the digits fill the first ten cells); the
// last entry, 100, is empty (99) as a matrix file holds no number above 98.
number_order hns_plain_order(bool tail);

// The plain order with its first columns x rows entries shuffled: every position k swaps once with
// a position drawn uniformly from the whole range.
number_order hns_random_order(std::mt19937& engine, int32_t cells, bool tail);

// How the cells are ordered when the tab is in dynamic mode.
struct hns_dynamic_order {
    bool by_frequency = false;  // else by omission
    bool descending = true;
    int32_t draws = 5;  // counted for the frequency order
    bool tail = false;
};

// The order of the numbers as ranked before the current row of active_work_set(). With
// `for_next_draw` the ranking is that of the draw to come: an empty row is appended for the
// ranking and removed again, and the cursor goes back.
number_order hns_ranked_order(const hns_dynamic_order& how, bool for_next_draw);

// ---- Matrix files (".jz") ----
// Line 1 the name, line 2 the columns, line 3 the rows, then the cell values separated by white
// space (every value followed by a blank, one line per matrix row).

// What a matrix file holds; the message when it cannot be taken.
struct hns_file_read {
    std::optional<hns_matrix> matrix{};
    std::string error{};
};
// Parses the text of a matrix file (UTF-8). Refused: a size or value that is no decimal number, a
// size outside 1 column, 1 row, 100 cells, a value outside 0..99. Cells the file leaves out keep
// the values of `base`.
hns_file_read parse_hns_file(const std::string& text, const number_order& base);
// Reads the file (GBK on disk); an unreadable file is refused with a message as well.
hns_file_read read_hns_file(const std::string& path, const number_order& base);

// The text of a matrix file: each value in plain decimal ("保存行列式"), or the cell texts as the
// matrix dialog gives them ("设置行列式": each already two digits).
std::string hns_file_text(const std::string& name, const std::string& columns_text, const std::string& rows_text,
                          const std::vector<std::string>& row_lines);
std::string hns_plain_file_text(const hns_matrix& m, const std::string& columns_text, const std::string& rows_text);
// Writes the text as GBK, CR LF, through a temporary file.
void write_hns_file(const std::string& path, const std::string& text);

// The value of a cell text of the matrix dialog: "空" is 99, one character gets a "0" in front, a
// longer text keeps its last two characters. Empty when what remains is no number 0..99.
std::optional<int32_t> hns_cell_text_value(const std::string& text);
// The same, as the two-digit text the dialog's file form writes ("05", "99").
std::string hns_cell_text_two_digits(const std::string& text);

// ---- The order names ("save/hnssort.txt") ----
std::string hns_sort_file_name();  // app_dir + "save/hnssort.txt"
// The built-in order file of slot 1..10: app_dir + "save/inthns" + slot + ".jz".
std::string hns_builtin_file_name(int32_t slot);
// The eleven default lines: the plain order, then "内置行列式1" .. "内置行列式10".
std::vector<std::string> hns_default_sort_names();
// Reads the names, one a line (empty lines kept); writes the defaults first when the file is missing.
std::vector<std::string> load_hns_sort_names();
// Rewrites the file with the plain order's name and the ten slot names.
void save_hns_sort_names(const std::vector<std::string>& slot_names);
