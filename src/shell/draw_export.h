#pragma once
// The draw export text file: one line per row of the table in table order, the issue, a blank and
// the numbers. A lotto-style type writes each number as two digits followed by a blank (the line
// ends in a blank); a digit type writes the numbers in decimal one after the other. CRLF line ends.
#include <cstdint>
#include <string>

#include "store/t_s_dm.h"

std::string draw_export_text(const t_s_dm& table, int number_count, bool lotto_style);

// Writes the export through a temporary file; raises io_error naming the file.
void write_draw_export(const std::string& path, const t_s_dm& table, int number_count, bool lotto_style);
