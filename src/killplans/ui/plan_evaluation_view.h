#pragma once
// The evaluations of the kill-number page's tabs: the tab's controls read, the plan evaluated on
// all cores with the tab's progress bar following it (a cancel keeps the grid it had), the result
// shown in the tab's grid and the run's message shown once.
#include "killplans/plan_evaluation.h"
#include "killplans/plan_grid_look.h"

class QTableView;
class Tf_tdsh;
class kill_plans_model;
class plan_grid_model;

// The evaluation of the tab (the frame's tdsh_evaluation of every tab).
void run_tab_evaluation(Tf_tdsh& window, plan_kind kind);
// The result grid into the view's model, with the column widths and current cell it asks for.
void show_plan_grid(QTableView* table, plan_grid_model* model, plan_grid grid, plan_grid_style style);
// How the tab's grid paints for the tab's present style choice.
plan_grid_style grid_style_of(const kill_plans_model& model, plan_kind kind);
// Registers run_tab_evaluation for the eight tabs.
void register_tab_evaluations();
