#pragma once
// Indicators that read the current draw of the working set without moving its cursor: single
// fields, tails, line sums and differences of two positions, the extra numbers, and the main
// numbers read as the digits of one number as the digit games do.
//
// Each reads the current row of active_work_set(); an empty set reads as a row of zeros.
// Arithmetic that leaves 32 bits raises overflow_error; a number built from digits that leaves
// 32 bits raises range_error, as do more than seven numbers where a seven-entry table is kept.
#include <cstdint>

#include "store/indicators/indicator_fn.h"
#include "store/analysis_fields.h"

// Separator of argument groups in formula argument lists.
constexpr int32_t group_separator_value = 2000000000;

// Fields 1..7 whatever the main count is, the extra numbers, the analysed value, the row number.
int32_t zb_z_num1();
int32_t zb_z_num2();
int32_t zb_z_num3();
int32_t zb_z_num4();
int32_t zb_z_num5();
int32_t zb_z_num6();
int32_t zb_z_num7();
int32_t zb_f_num1();
int32_t zb_f_num2();
int32_t zb_test();
int32_t zb_zqs();
int32_t zb_jgf();

// Tail (mod 10) of fields 1..7.
int32_t zb_z_num1_w();
int32_t zb_z_num2_w();
int32_t zb_z_num3_w();
int32_t zb_z_num4_w();
int32_t zb_z_num5_w();
int32_t zb_z_num6_w();
int32_t zb_z_num7_w();

// Line sums "xh" a b = field a + field b.
int32_t zb_xh21();
int32_t zb_xh32();
int32_t zb_xh43();
int32_t zb_xh54();
int32_t zb_xh65();
int32_t zb_xh76();
int32_t zb_xh31();
int32_t zb_xh42();
int32_t zb_xh53();
int32_t zb_xh64();
int32_t zb_xh75();
int32_t zb_xh41();
int32_t zb_xh52();
int32_t zb_xh63();
int32_t zb_xh74();
int32_t zb_xh51();
int32_t zb_xh62();
int32_t zb_xh61();
int32_t zb_xh73();
int32_t zb_xh72();
int32_t zb_xh71();

// Line differences "xc" a b = field a - field b (signed).
int32_t zb_xc21();
int32_t zb_xc32();
int32_t zb_xc43();
int32_t zb_xc54();
int32_t zb_xc65();
int32_t zb_xc76();
int32_t zb_xc31();
int32_t zb_xc42();
int32_t zb_xc53();
int32_t zb_xc64();
int32_t zb_xc75();
int32_t zb_xc41();
int32_t zb_xc52();
int32_t zb_xc63();
int32_t zb_xc74();
int32_t zb_xc51();
int32_t zb_xc62();
int32_t zb_xc61();
int32_t zb_xc73();
int32_t zb_xc72();
int32_t zb_xc71();

int32_t zb_f_hz();  // sum of the extra numbers
int32_t zb_f_cz();  // second extra number minus the first

// The main numbers as the digits of one number, n_1 first.
int32_t zb_z_dxhm();
int32_t zb_z_zds();   // largest main number; indicator_no_value without main numbers
int32_t zb_z_zxs();   // smallest main number; 999999999 without main numbers
int32_t zb_z_kd();    // span, z_zds - z_zxs
int32_t zb_z_zjs();   // first number nearest the mean; indicator_no_value without main numbers
int32_t zb_z_zxhm();  // digits in ascending order as one number (smallest and largest when k != 3)
// The number formed by the tails, mod 3, 4, 6, 7, 8, 9.
int32_t zb_z_c3ys();
int32_t zb_z_c4ys();
int32_t zb_z_c6ys();
int32_t zb_z_c7ys();
int32_t zb_z_c8ys();
int32_t zb_z_c9ys();
int32_t zb_z_ymgs();  // numbers with a yin tail (1, 2, 5, 8, 9)
int32_t zb_z_dds();   // changes between neighbouring numbers
int32_t zb_z_dxmj();  // largest of n_1 + 9 - n_k and the neighbour gaps, stored order
int32_t zb_z_zxmj();  // the same over the numbers sorted ascending
int32_t zb_z_js();    // product of the main numbers
int32_t zb_z_wjh();   // sum of i * n_i
int32_t zb_z_fwjh();  // sum of (k - i + 1) * n_i
int32_t zb_z_jwh();   // sum over pairs of (n_i * n_j) mod 10
