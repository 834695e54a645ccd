#pragma once
// The widths a plan grid asks of its view's columns, on the view's font.
#include <span>

#include "killplans/plan_evaluation.h"

class QTableView;

// Column c of the view takes widths[c]: a fixed width, or its sample's width (with the cell's
// margins); a column one pixel wide is hidden.
void set_plan_column_widths(QTableView* view, std::span<const plan_column_width> widths);
