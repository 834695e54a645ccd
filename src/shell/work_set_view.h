#pragma once
// The one rebuild of the working set and the evaluation context. Start-up, the commands that change
// the type, play way, number order, interval or transformation (with the interval and
// transformation views they open, charts/interval_view.h and charts/data_transform.h), and the
// draw-change service (shell/draw_changes.h) are its only callers: everything else that changes the
// stored draws goes through that service.

// Rebuilds work_set from base_set for the current settings and readies the evaluation of
// indicators and formulas for it (the registered rebuild step does both). Its errors travel to the
// caller.
void rebuild_view_and_context();
// Readies the evaluation for work_set as it stands (after a window transformed it).
void prepare_context();
