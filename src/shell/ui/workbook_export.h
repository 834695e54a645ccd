#pragma once
// Hands an exported workbook to the user, as the spreadsheet exports of the trend and kill-number
// windows do: the workbook is written to a temporary file and opened with the desktop's program
// for .xlsx files, unsaved in the user's hands. When nothing opens it the user may save it under
// a name of his choice: the program writes the file itself, no spreadsheet program is needed.
#include <vector>

#include "platform/xlsx_writer.h"

// True when the desktop opened the workbook. A workbook that cannot be written shows its error.
bool open_workbook(const std::vector<xlsx_sheet>& sheets);
