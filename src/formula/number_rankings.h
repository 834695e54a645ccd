#pragma once
// The possible numbers ordered by how often or how recently they were drawn before the current draw
// of active_work_set(). The number-matrix functions lay their dynamic matrices out in this order,
// and the trend analysis window draws the same matrices with it.
//
// The values are main_min..main_max, or the tails 0..9 when tail is set. They are sorted by their
// count (or omission) with a stable sort, ascending unless descending is set, equal counts keeping
// the order of the values, and written to out[0], out[1], ...; the entries after the last value up
// to out[high] are 99. range_error when high lies outside out or the values do not fit out[0..high].
//
// Both put the cursor back on the current row (which clears the begin and end flags), allocate
// nothing and keep their scratch space per thread.
#include <array>
#include <cstdint>
#include <span>

// The order list of the matrices: index 0..99.
constexpr int32_t number_order_size = 100;
using number_order = std::array<int32_t, number_order_size>;
// What an order entry past the ranked values holds.
constexpr int32_t number_order_filler = 99;

// By how often each value occurs among the main numbers (or their tails) of at most n draws,
// walking back from the previous draw and stopping at the first draw.
void rank_by_frequency(std::span<int32_t> out, int32_t high, bool descending, int32_t n, bool tail);

// By omission: walking back from the previous draw, the number of draws passed before the first
// draw that holds the value (0 when the previous draw holds it); -1 for a value not drawn before the
// current draw, so such values come first in ascending order.
void rank_by_omission(std::span<int32_t> out, int32_t high, bool descending, bool tail);
