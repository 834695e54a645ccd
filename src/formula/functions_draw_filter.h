#pragma once
// The draw filter functions of the condition-formula language (names beginning with "e_"): one
// property of the main numbers of the current draw of active_work_set() (fields 1 to
// work_main_count) such as how many fall into a zone, a number group, a tail group or a residue
// class; pairs with a given difference or sum, within the draw or against the previous draw;
// omissions, frequencies and repeats of the drawn numbers; the zone or group of a value.
//
// Functions that look at earlier draws read those rows directly and leave the cursor on the
// current row with the begin and end flags cleared, as a walk that sets the row number back does;
// the ones that evaluate a formula on earlier draws (e_zblwr, e_zbcs) move the cursor and put it
// back by row number. Errors are the typed errors of the engines; no argument value hangs a walk.

// Binds the twenty names in the function table, each with the number of arguments it reads.
void register_draw_filter_functions();
