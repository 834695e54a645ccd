#pragma once
// Average, spread and distance to the previous draw of the main and extra numbers of the current
// draw of the working set. z_pd and f_pd step back to the previous row and forward again; the
// others never move the cursor.
#include <cstdint>

// truncate(sum / count + 0.5) in floating point; no numbers at all raise float_error (0/0).
int32_t zb_z_aver();
int32_t zb_f_aver();

// Largest of the distances from each number of this draw to the nearest number of the previous
// draw; 0 on the first draw. More than 7 numbers raise range_error.
int32_t zb_z_pd();
int32_t zb_f_pd();

// Largest of the distances from each main number to the nearest other main number of the draw;
// 255 for a single number, 0 for none.
int32_t zb_z_sd();
