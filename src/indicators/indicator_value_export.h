#pragma once
// "导出指标值": the analysed series of every working draw as a text file, one line per draw from
// the oldest: the issue, four blanks, the value.
#include <optional>
#include <string>

#include "indicators/series_statistics.h"

// The file's text: every row of the table, lines ended by CR LF.
std::string indicator_values_text(const analysed_series& s);
// Asks for the file ("导出指标值", "指标值(*.txt)|*.txt", from the program folder) and writes it.
// The name written, nothing when the user cancelled; io_error when it cannot be written. The
// cursor of the table does not move.
std::optional<std::string> export_indicator_values(const analysed_series& s);
