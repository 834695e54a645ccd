#pragma once
// Spreadsheet exports as .xlsx workbooks (libxlsxwriter). Every cell is written as a string, so a
// text that starts with "=", "+", "-" or "@" stays text and is never taken for a formula; each
// column is as wide as its longest text (the library cannot fit widths itself).
#include <string>
#include <string_view>
#include <vector>

struct xlsx_sheet {
    std::string name;
    std::vector<std::vector<std::string>> rows;  // rows[r][c]: the text of row r + 1, column c + 1
};

// The width of a column that shows the text, in the spreadsheet's character units: a wide
// (CJK) character counts two, and a little room is added.
double xlsx_column_width(std::string_view text);

// Writes the sheets as a workbook at path: to a temporary name beside it, renamed over path when
// complete. Raises io_error naming the file when it cannot be written; the old file then stays.
void write_xlsx(const std::string& path, const std::vector<xlsx_sheet>& sheets);
