#pragma once
// Classifications of argument formulas over recent draws, shared by the attribute-class and
// shape functions.
#include <cstdint>

#include "formula/tnode_cell.h"

// The formula one draw back (clamped) against the current draw: 0 when the earlier value is
// smaller, else 1.
int32_t rise_or_not(const tnode_cell& cell);
// 0 when the earlier value is smaller, 1 when equal, 2 when larger.
int32_t rise_flat_fall(const tnode_cell& cell);

// Cold (0), warm (1) or hot (2) class of the tail of a, b or c (which = 1..3) on the current draw.
// Walking back from the previous draw over at most n draws, the tails of a, b and c are counted
// per digit: every occurrence with count_mode 1, else each distinct tail once per draw. A count not
// above cold is 0, below hot is 1, else 2. A negative tail or another `which` is a range error.
int32_t tail_heat_class(const tnode_cell& a, const tnode_cell& b, const tnode_cell& c, int32_t which,
                        uint8_t count_mode, int32_t n, int32_t cold, int32_t hot);
