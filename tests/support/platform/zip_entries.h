#pragma once
// Reads the files of a zip archive (a written .xlsx workbook) into memory, through its central
// directory; stored and deflated entries. Test failures for anything else.
#include <map>
#include <string>

std::map<std::string, std::string> read_zip_entries(const std::string& path);
