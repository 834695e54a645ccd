#pragma once
// Range of a compiled formula's values over a stretch of records of the working set.
#include <cstdint>

#include "formula/tnode_cell.h"

// The values a range walk starts from; an empty stretch leaves them.
constexpr int32_t range_start_max = -999999999;
constexpr int32_t range_start_min = 999999999;

// Smallest and largest value of the formula on records from..to (record numbers; a from before
// record 1 starts at record 1, a to beyond the table ends at the last record). The cursor returns
// to its row; an error raised by the formula leaves it where it happened.
void formula_range_min_max(const tnode_cell& formula, int32_t from, int32_t to, int32_t& min, int32_t& max);
