#pragma once
// The export buttons of the kill-number tabs and "导出杀号数据" of the 形态 grid's menu: the
// spreadsheet tabs open their grid as a workbook, the text tabs save a text file.
#include "killplans/plan_tables.h"

class Tf_tdsh;

void export_plan_grid(Tf_tdsh& page, plan_kind kind);
// Registers the commands of the seven buttons and of "n_dcsj".
void register_plan_grid_exports();
