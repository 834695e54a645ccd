#pragma once
// Counts of the main numbers of the current draw that have a property (0..k). Each zb_ function
// reads the current row of active_work_set() and never moves the cursor.
#include <cstdint>

int32_t zb_z_jsgs();  // odd numbers
int32_t zb_z_zsgs();  // primes (1 included)
int32_t zb_z_dsgs();  // big numbers: above (main_max - main_min + 1) div 2
int32_t zb_z_gwgs();  // high tails (5..9)
int32_t zb_z_wzgs();  // distinct tails
int32_t zb_z_c3y0();  // n mod 3 = 0
int32_t zb_z_c3y1();
int32_t zb_z_c3y2();
int32_t zb_z_c4y0();  // n mod 4 = 0
int32_t zb_z_c4y1();
int32_t zb_z_c4y2();
int32_t zb_z_c4y3();
int32_t zb_z_c5y0();  // n mod 5 = 0
int32_t zb_z_c5y1();
int32_t zb_z_c5y2();
int32_t zb_z_c5y3();
int32_t zb_z_c5y4();
int32_t zb_z_3fq_1qgs();  // in the first of three zones (and below)
int32_t zb_z_3fq_2qgs();  // in the second
int32_t zb_z_3fq_3qgs();  // in the third
