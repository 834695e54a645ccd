#pragma once
// Indicators that relate the current draw of the working set to the draws before it: omissions of
// the drawn numbers over all positions, repeats and neighbours of the previous draw, and the counts
// of cold, warm and hot numbers and tails over a window of earlier draws.
//
// Each one moves the cursor of active_work_set() and puts it back before returning, also when it
// raises. They never touch the table's state (browse, edit or set-key), so a caller that was
// editing can go on writing fields. On an empty set (no current row) nothing moves and the current
// row reads as zeros, like a first draw.
#include <cstdint>

#include "store/indicators/indicator_series.h"

// Omission of field N over every main position: draws back to the latest one holding the value.
int32_t zb_z_num1yl_toall();
int32_t zb_z_num2yl_toall();
int32_t zb_z_num3yl_toall();
int32_t zb_z_num4yl_toall();
int32_t zb_z_num5yl_toall();
int32_t zb_z_num6yl_toall();
int32_t zb_z_num7yl_toall();

// The same for the tail of field N against the tails of the main numbers.
int32_t zb_z_num1wsyl_toall();
int32_t zb_z_num2wsyl_toall();
int32_t zb_z_num3wsyl_toall();
int32_t zb_z_num4wsyl_toall();
int32_t zb_z_num5wsyl_toall();
int32_t zb_z_num6wsyl_toall();
int32_t zb_z_num7wsyl_toall();

// The first and second extra number against the extra numbers of earlier draws.
int32_t zb_f_num1yl_toall();
int32_t zb_f_num2yl_toall();

// Sum of the omissions of all main numbers.
int32_t zb_z_ylhz();
// Its amplitude. The formula "z_ylhz" whose amplitude the code names asks for nothing but this
// indicator, so the amplitude is taken directly (no interpreter, no text).
int32_t zb_z_ylhzzf();

// Relations to the previous draw (on the first draw the draw itself stands in, except for z_cmgs).
int32_t zb_z_cmgs();
int32_t zb_z_nmzs();
int32_t zb_z_twycgs();
int32_t zb_z_szycgs();
int32_t zb_z_zxlgs();
int32_t zb_z_yxlgs();
int32_t zb_z_xlgs();

// Cold, warm and hot main numbers by lwr_main_set, over the window of draws before the current one.
int32_t zb_z_lwr_lmgs();
int32_t zb_z_lwr_wmgs();
int32_t zb_z_lwr_rmgs();

// Cold, warm and hot tails by lwr_tail_set; _0 counts draws holding a tail, _1 every number with it.
int32_t zb_z_whlwr_lmgs_0();
int32_t zb_z_whlwr_wmgs_0();
int32_t zb_z_whlwr_rmgs_0();
int32_t zb_z_whlwr_lmgs_1();
int32_t zb_z_whlwr_wmgs_1();
int32_t zb_z_whlwr_rmgs_1();

// ---- Passes over a whole table (indicator_series.h) for the codes above ----

bool main_toall_series(int n, t_s_dm& table, series_fill& out);
template <int N>
bool main_toall_series_of(t_s_dm& table, series_fill& out) {
    return main_toall_series(N, table, out);
}

bool ylhz_series(t_s_dm& table, series_fill& out);
bool ylhzzf_series(t_s_dm& table, series_fill& out);

enum class lwr_class : uint8_t { cold, warm, hot };

bool main_lwr_series(lwr_class which, t_s_dm& table, series_fill& out);
template <lwr_class Which>
bool main_lwr_series_of(t_s_dm& table, series_fill& out) {
    return main_lwr_series(Which, table, out);
}

bool tail_lwr_series(lwr_class which, bool every_number, t_s_dm& table, series_fill& out);
template <lwr_class Which, bool EveryNumber>
bool tail_lwr_series_of(t_s_dm& table, series_fill& out) {
    return tail_lwr_series(Which, EveryNumber, table, out);
}
