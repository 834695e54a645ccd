#pragma once
// The regular data tables of the trend page (常规数据表): every draw of work_set with a fixed set
// of properties. "数据表1": the numbers, span, counts, ratios and texts of the main numbers;
// "数据表2": zone and remainder ratios; "数据表3": the cold, warm and hot numbers of each draw.
// A build walks work_set once and puts its cursor back.
#include <cstdint>
#include <string>
#include <vector>

struct data_table {
    std::vector<std::string> captions;
    std::vector<std::vector<std::string>> rows;  // one per row of work_set, oldest first
    int32_t fixed_columns = 1;
    // The text whose width each column takes; empty: the column's own width.
    std::vector<std::string> width_texts;
    // Columns 1 .. main_columns hold main numbers, the next extra_columns extra numbers (painted
    // in their own colours); 0 for the cold/hot table.
    int32_t main_columns = 0;
    int32_t extra_columns = 0;
};

data_table build_data_table_1();
data_table build_data_table_2();
data_table build_data_table_3();

// The counts of the numbers per class, joined by ":" in class order.
std::string ratio_text(const std::vector<int32_t>& counts);

class tcanvas;
struct trect;
// Pixel width of a column: its width text, else the width of its caption and the form's minimum.
int32_t data_table_column_width(const data_table& t, int32_t column, tcanvas& canvas);
// Paints one cell (row 0 the captions): the header colour, the issue column, and the numbers'
// own colours in tables 1 and 2.
void paint_data_table_cell(const data_table& t, tcanvas& canvas, int32_t column, int32_t row, const trect& rect);
