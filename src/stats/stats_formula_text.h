#pragma once
// Statistics over formula texts: condition formulas compiled here, prediction formulas run by an
// interpreter of the routine's own (never the shared formula_calc(), so walks may run on workers).
#include <cstdint>
#include <string>

// formula_range_min_max after compiling the text; the tree is freed afterwards. A text that does
// not compile (nil, or a compile that raises) leaves the start values -999999999 / 999999999.
void formula_text_range_min_max(const std::string& text, int32_t from, int32_t to, int32_t& min, int32_t& max);

// The range walk with an interpreter of its own. A text containing "[q]" loses its first three characters
// first (callers put "[q]" in front). The walk ends at the first record on which the formula fails.
void tgs_range_min_max(const std::string& text, int32_t from, int32_t to, int32_t& min, int32_t& max);

// True when no value of the formula is over-represented: over all records, for every value x from
// the smallest to the largest seen, (share of x - 1 / number of values) x 100 stays at or below the
// allowed deviation (percentage points). False when the text does not compile. A value outside
// 0..2000 is a range error. The cursor returns to its row.
bool check_formula_balance(const std::string& text, int32_t allowed_deviation);
