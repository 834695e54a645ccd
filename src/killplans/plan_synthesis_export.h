#pragma once
// The spreadsheets of the plan synthesis window: the comparison as a title row and one row per
// plan (label and list), the combination as every grid cell or the four columns of the merged
// list (序号, 期号, the numbers, 方案组合). Every cell is the grid's text.
#include <string>
#include <utility>
#include <vector>

#include "platform/xlsx_writer.h"

// rows: the label and list of each grid row below the headers ("方案" + number, last "方案组合").
xlsx_sheet comparison_sheet(const std::string& type_text, const std::string& issue_text,
                            const std::vector<std::pair<std::string, std::string>>& rows);
// cells: the grid's rows, headers included; all: every column, else columns 0..2 and the last.
xlsx_sheet combination_sheet(const std::vector<std::vector<std::string>>& cells, bool all);
