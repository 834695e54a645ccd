#pragma once
// Indicators derived from another indicator: its amplitude (change since the previous draw), its
// omission (draws since it last had the same value) and the change of that omission. Each moves
// the cursor of active_work_set() and puts it back; an error raised on the way leaves the cursor
// where it happened.
#include <cstdint>
#include <string_view>

#include "core/indicators/indicator_fn.h"

// |f on the current draw - f on the previous draw|; the previous value is 0 on the first draw.
int32_t zb_amplitude(indicator_fn f);

// The same for a prediction formula, evaluated by the formula hook; both values start at 0 and
// take what the interpreter writes, whatever its success flag says.
int32_t formula_amplitude(std::string_view formula);

// Draws passed, walking back from the previous draw, before the latest draw on which f had its
// current value; all earlier draws when none had it; 0 on the first draw.
int32_t indicator_omission(indicator_fn f);

// |indicator_omission on the current draw - on the previous draw|; the previous one is 0 on the
// first draw.
int32_t indicator_omission_change(indicator_fn f);

// The same three as indicator functions of a fixed base, for tables of function references.
template <indicator_fn F>
int32_t amplitude_of() { return zb_amplitude(F); }
template <indicator_fn F>
int32_t omission_of() { return indicator_omission(F); }
template <indicator_fn F>
int32_t omission_change_of() { return indicator_omission_change(F); }
