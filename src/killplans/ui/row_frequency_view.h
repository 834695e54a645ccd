#pragma once
// The statistics buttons of the kill-number tabs ("频率统计"/"交集统计") and "当前行频率统计" of the
// two grid menus: the counts of the selected row in the result box f_resultjq.
#include "killplans/plan_tables.h"

class Tf_tdsh;

// Counts the selected row of the tab's grid and shows the two texts modally; a bad row, count or
// cell shows its message and no box.
void show_row_frequency(Tf_tdsh& page, plan_kind kind);
// Registers the eight buttons' commands, "n_currow_pltj" (the tab in front) and "N14".
void register_row_frequency_commands();
