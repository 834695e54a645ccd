#pragma once
// How nodes that look at other draws move the cursor of active_work_set() and put it back.
//  - Restoring: remember the row number, set it back before returning (this also clears the begin
//    and end flags). On an error the cursor stays where the error happened, so no destructor
//    restores it; callers that catch put it back themselves.
//  - Relative moves: n draws back with clamping at the first row, so on the first draw the
//    previous draw is the draw itself.
//  - Backward walks: step to the prior row; the walk ends once the begin flag is set (a step was
//    tried at the first row, which stays current).
#include <cstdint>

// The current row number, to be given back to restore_row.
int32_t current_row();
void restore_row(int32_t row);
// Moves n draws back (n may be negative: forward), clamped to the table; no move without a
// current row.
void move_back(int32_t n);
// One step of a backward walk; false once the begin flag is set.
bool step_back();
