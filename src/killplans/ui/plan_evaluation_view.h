#pragma once
// The evaluations of the kill-number page's tabs: the tab's controls read, the plan evaluated on
// all cores with the tab's progress bar following it (a cancel keeps the grid it had), the result
// shown in the tab's grid and the run's message shown once.
#include "killplans/plan_evaluation.h"

class QTableWidget;
class Tf_tdsh;

// The evaluation of the tab (the frame's tdsh_evaluation of every tab).
void run_tab_evaluation(Tf_tdsh& window, plan_kind kind);
// The result grid's texts, sizes, column widths and current cell into the table.
void show_plan_grid(QTableWidget* table, const plan_grid& grid);
// Registers run_tab_evaluation for the eight tabs.
void register_tab_evaluations();
