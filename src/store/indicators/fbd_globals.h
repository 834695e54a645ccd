#pragma once
// What the trend window hands to the distribution-chart functions (fbd_ of the formulas). The trend
// window writes these on the GUI thread before it evaluates a column's classifier formula (per
// cell while it draws the vertical trend chart, per selected row in selection mode); the fbd_
// functions only read them, so formulas may evaluate on several threads between two writes.
// Windows write them through the setters below, which refuse with state_error while a job runs
// (its workers read them).
#include <array>
#include <cstdint>
#include <vector>

// The value to classify: a column formula's value on the current draw, or in selection mode the
// position of a selected row.
extern int32_t fbd_cur_value;
// 1 while the window evaluates a column over the rows the user selected, 0 while it draws.
extern uint8_t fbd_sel_active;
// First and last row position of the chart's row range (0..2000) in selection mode.
extern int32_t fbd_sel_from;
extern int32_t fbd_sel_to;
// 1 for each selected row position in fbd_sel_from..fbd_sel_to.
constexpr int32_t fbd_sel_max = 2000;
extern std::array<uint8_t, fbd_sel_max + 1> fbd_sel_flags;

// fbd_cur_value := value.
void set_fbd_value(int32_t value);
// Selection mode over the row positions from..to (0..fbd_sel_max), the given positions selected;
// range_error for a range outside 0..fbd_sel_max.
void set_fbd_selection(int32_t from, int32_t to, const std::vector<int32_t>& selected);
// Out of selection mode (the window draws again).
void end_fbd_selection();
