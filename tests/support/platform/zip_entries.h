#pragma once
// Reads the files of a zip archive (a written .xlsx workbook) into memory, through its central
// directory; stored and deflated entries. Test failures for anything else.
#include <map>
#include <string>
#include <vector>

std::map<std::string, std::string> read_zip_entries(const std::string& path);

// Sheet 1 of a written workbook as row-major texts; an empty cell between written ones reads as "".
std::vector<std::vector<std::string>> read_xlsx_first_sheet(const std::string& path);
