#pragma once
// The picture of "田野走势图" and its matrix styles. Every drawn position gets a block of columns as
// wide as the style's matrix, headed by the matrix itself; in each draw row the position's number
// is a ball in the matrix column that holds it. The styles are the lines of "save/tyzsdstyle.txt";
// style i keeps its matrix in "save/mb_tyd<i>.jz" (the ".jz" matrix files of the trend page, at
// most 10 columns by 10 rows here).
#include <cstdint>
#include <string>
#include <vector>

#include "charts/image_chart.h"
#include "trend/hns_dialogs.h"
#include "trend/hns_matrix.h"

inline constexpr int32_t field_matrix_side = 10;

// app_dir + "save/mb_tyd" + style + ".jz"
std::string field_matrix_file(int32_t style);
// The matrix of a fresh style: its name, 6 x 6, the numbers 01 .. 36 row by row.
hns_matrix default_field_matrix(const std::string& name);
// The style's matrix, its file first written with the default matrix when it is missing. A file
// that cannot be read or is no matrix of at most 10 x 10 is refused with a message.
hns_file_read load_field_matrix(int32_t style, const std::string& style_name);
// Rewrites "save/tyzsdstyle.txt" with the style names, one a line.
void save_tyzsd_styles(const std::vector<std::string>& styles);

// "修改": the dialog filled from a matrix ("空" for an empty cell) ...
jzset_request field_matrix_request(const hns_matrix& m);
// ... and what its answer makes: the matrix and the text of its file (every value with two digits,
// "空" written as 99), or the message that refuses a cell that is no number 0 .. 99.
struct field_matrix_edit {
    hns_matrix matrix{};
    std::string text{};
    std::string error{};
};
field_matrix_edit field_matrix_from_dialog(const jzset_result& typed);
// "另存为": the matrix in plain decimal values.
std::string field_matrix_plain_text(const hns_matrix& m);
// "载入": the text the style's file gets from a chosen file: its name line, the two counts and the
// first rows-many of the (at most 10) lines after them, as they stand; refused like a style's file.
struct field_matrix_load {
    hns_matrix matrix{};
    std::string text{};
    std::string error{};
};
field_matrix_load field_matrix_from_file(const std::string& path);

// The blocks of the drawn positions that fit beside the issue column.
image_frame field_frame(const hns_matrix& m);
// The matrix column holding the number (columns left to right, each top down); the last column
// for a number the matrix does not hold.
int32_t field_column_of(const hns_matrix& m, int32_t number);
// Builds the picture in the grid over active_work_set(); with `tails` every number is looked up and
// shown by its last digit and the block titles end in "尾".
image_grid_place lay_field_image(t_s_grid& g, const hns_matrix& m, bool tails, const trect& bounds);
image_pick_style field_pick_style();
