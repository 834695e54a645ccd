#pragma once
// Hit statistics over the working set, walking back from the current draw.
//
// Formula routines: a draw hits when any of formulas[0..k-1] evaluates to v on it (k beyond the
// span is a range error). Field routines: a draw hits when its field f, clamped into low..high,
// equals v. A walk tests the current draw, then each earlier one, and ends after the stop record s
// or after record 1, whichever comes first; it examines nothing in an empty table. The cursor is
// put back on its row before returning (an error raised on the way leaves it where it happened).
#include <cstdint>
#include <span>

#include "formula/tnode_cell.h"

using formula_span = std::span<const tnode_cell>;

// Number of draws that hit.
int32_t count_hits_by_formula(int32_t v, formula_span formulas, int32_t k, int32_t s);
int32_t count_hits_by_field(int32_t v, int f, int32_t s, int32_t low, int32_t high);

// Number of draws before the first hit (0 when the current draw hits).
int32_t current_omission_by_formula(int32_t v, formula_span formulas, int32_t k, int32_t s);
int32_t current_omission_by_field(int32_t v, int f, int32_t s, int32_t low, int32_t high);

// Longest run of consecutive hits; at least 1, also when nothing hits.
int32_t longest_hit_run_by_formula(int32_t v, formula_span formulas, int32_t k, int32_t s);
int32_t longest_hit_run_by_field(int32_t v, int f, int32_t s, int32_t low, int32_t high);

// The walk cut into gaps (misses before each hit, and the misses after the last hit up to the end
// of the walk). max_gap: the largest gap, the current omission included (-999999999 when nothing
// was walked). average_gap: the gaps after the first, summed and divided by the number of hits,
// truncated; 0 when nothing hits.
void omission_stats_by_formula(int32_t v, formula_span formulas, int32_t k, int32_t s, int32_t& max_gap,
                               int32_t& average_gap);
void omission_stats_by_field(int32_t v, int f, int32_t s, int32_t low, int32_t high, int32_t& max_gap,
                             int32_t& average_gap);

// rows[x] := record number of the newest draw at or before the start record that hits with x, for
// every x in low_value..high_value; 1 when none does (0 in an empty table). A start beyond the
// table counts as its last record, one before record 1 as record 1. rows is indexed by value; a
// value beyond it is a range error raised before anything is walked.
void last_hit_rows_by_formula(std::span<int32_t> rows, int32_t start, formula_span formulas, int32_t k,
                              int32_t low_value, int32_t high_value);
void last_hit_rows_by_field(std::span<int32_t> rows, int32_t start, int f, int32_t low_value, int32_t high_value);
