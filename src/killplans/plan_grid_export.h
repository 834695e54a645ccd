#pragma once
// What the export buttons of the kill-number tabs write: the whole result grid as a spreadsheet
// (蓝码杀号's neighbours 红码杀号, 定胆, 大底推荐, 自定义杀 and 形态), or for 蓝码杀号, 蓝码定胆 and 红码杀尾 a text
// file of the issue and the predicted value of each formula in use.
#include <cstdint>
#include <optional>
#include <string>

#include "killplans/plan_evaluation.h"
#include "platform/xlsx_writer.h"

// Grid cell (r, c) to sheet cell (r + 1, c + 1); a text holding " 正确" is cut before it and trimmed.
xlsx_sheet plan_grid_sheet(const plan_grid& grid);

// The save dialog and layout of a text export; none for the spreadsheet tabs.
std::optional<plan_text_export> plan_text_export_of(plan_kind kind);
// The export button of a tab ("b_hmsh_dcshsj") and its caption; 形态 exports from its grid menu.
std::string plan_export_button(plan_kind kind);
std::string plan_export_caption(plan_kind kind);

// The file's text (UTF-8, CR LF): the header " 期 数 公式1 公式2 .. ", then rows 1..n+1 with the issue,
// two blanks (three on the forecast row) and each of the k values cut to its width and followed by
// the blanks. Raises conversion_error when count_text is no whole number.
std::string plan_text_export_text(const plan_grid& grid, int32_t n, const std::string& count_text,
                                  const plan_text_export& layout);
