#pragma once
// Neighbouring pairs, gaps, runs and the AC value of the main numbers of the current draw, taken
// in stored order. Each zb_ function reads the current row of active_work_set() and never moves
// the cursor; differences that leave 32 bits raise overflow_error.
#include <cstdint>

int32_t zb_z_lmzs();   // pairs rising by exactly 1
int32_t zb_z_jhlx();   // pairs of two odd numbers
int32_t zb_z_ohlx();   // pairs of two even numbers
int32_t zb_z_zhlx();   // pairs of two primes
int32_t zb_z_hhlx();   // pairs of two composites
int32_t zb_z_zdjj();   // largest gap, at least 1
int32_t zb_z_zxjj();   // smallest gap, at most 999
int32_t zb_z_jjgs();   // distinct gaps; range_error above 7 numbers or for a gap above 255
int32_t zb_z_maxlh();  // longest run rising by 1, at least 1
int32_t zb_z_ac();     // AC value; range_error outside 1..7 numbers or for a difference above 255
