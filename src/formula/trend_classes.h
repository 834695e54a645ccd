#pragma once
// Classifications of argument formulas over recent draws, shared by the attribute-class and
// shape functions.
#include <array>
#include <cstdint>
#include <span>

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
// The same over any number of value cells; which picks the cell (1-based) whose current tail is
// classed. The one-formula class function uses a single cell.
int32_t tail_heat_class(std::span<const tnode_cell* const> cells, int32_t which, uint8_t count_mode, int32_t n,
                        int32_t cold, int32_t hot);

// The tail digit of v, 0..9; a negative tail raises range_error.
int tail_digit(int32_t v);
// The tails of the cells counted per digit over at most n draws, walking back from the current row:
// with look_first the current row is the first draw counted and the walk goes on while the begin
// flag is clear, else the walk steps back before looking (so it starts at the previous draw). Every
// occurrence counts, or each distinct tail once per draw. The cursor stays where the walk ended.
std::array<int32_t, 10> count_tails_back(std::span<const tnode_cell* const> cells, bool every_occurrence, int32_t n,
                                         bool look_first);
// 0 cold for a count k not above cold, 1 warm below hot, else 2 hot.
int32_t heat_class(int32_t k, int32_t cold, int32_t hot);
