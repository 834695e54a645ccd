#pragma once
// Parameterised indicator families: codes that carry their own parameters, such as c_fq_0_4_2 (the
// count of main numbers in zone 2 of 4). The eleven numeric families count or sum main numbers of
// the current draw under a condition, some against earlier draws; the three formula families
// reduce the values of prediction formulas to a shape code or a statistic.
//
// Families that look at earlier draws move the cursor of active_work_set() and put it back on the
// row they started from; they never change the table's state (browse, edit or set-key). An error
// raised on the way leaves the cursor where it happened.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "store/indicators/indicator_series.h"
#include "store/t_s_dm.h"

// Longest formula list of c_zhfx.
constexpr int zhfx_max_formulas = 20;

// Hands the code to the first family whose prefix occurs anywhere in it, in the fixed family order,
// parses its parameters (text after the prefix and one separator character) and evaluates it.
// False, value untouched, when no prefix occurs. Bad parameters raise conversion_error or
// range_error.
bool evaluate_indicator_family(std::string_view code, int32_t& value);

// The family code's pass over the whole table (indicator_series.h): false when its family has
// none, its parameters do not convert (every draw raises in the door) or the pass does not apply.
bool indicator_family_series(std::string_view code, t_s_dm& table, series_fill& out);

// ---- Numeric families; results 0..255 (range_error above) except c_same ----
// mode 0 counts the numbers that meet the condition, any other mode sums them.

int32_t zb_c_cz(uint8_t difference);                        // pairs of main numbers with that difference
int32_t zb_c_hz(uint8_t sum);                               // pairs of main numbers with that sum
int32_t zb_c_xw_cz(uint8_t difference);                     // pairs (previous draw, this draw) with that difference
int32_t zb_c_xw_hz(uint8_t sum);                            // pairs (previous draw, this draw) with that sum
int32_t zb_c_ylz(uint8_t mode, uint8_t low, uint8_t high);  // omission within low..high
// Numbers also drawn first_skip + 1 .. last_skip + 1 draws back.
int32_t zb_c_gqch(uint8_t mode, int32_t first_skip, int32_t last_skip);
// Positions whose number shares an attribute (kind 0..4) with the number skip + 1 draws back.
int32_t zb_c_twyc(uint8_t mode, uint8_t kind, int32_t skip);
int32_t zb_c_fq(uint8_t mode, uint8_t zones, uint8_t zone);         // numbers in one zone
int32_t zb_c_ys(uint8_t mode, uint8_t divisor, uint8_t remainder);  // n mod divisor = remainder
int32_t zb_c_lwr(int32_t draws, int32_t low, int32_t high);         // drawn low..high times before
// Earlier draws (of the last `draws`) sharing at least `minimum` main numbers with this one.
int32_t zb_c_same(uint8_t ignored, int32_t draws, uint8_t minimum);

// Passes of the families that look back over earlier draws.
bool c_ylz_series(uint8_t mode, uint8_t low, uint8_t high, t_s_dm& table, series_fill& out);
bool c_gqch_series(uint8_t mode, int32_t first_skip, int32_t last_skip, t_s_dm& table, series_fill& out);
bool c_lwr_series(int32_t draws, int32_t low, int32_t high, t_s_dm& table, series_fill& out);

// ---- Formula families (formulas evaluated through the formula hook) ----

// A failed formula gives 0.
int32_t zb_c_2zbzh(std::string_view formula1, std::string_view formula2, uint8_t kind);
int32_t zb_c_3zbzh(const std::array<std::string_view, 3>& formulas, uint8_t kind);
// 1..20 formulas; a failed formula or a negative value gives -1.
int32_t zb_c_zhfx(std::span<const std::string_view> formulas, uint8_t kind);
