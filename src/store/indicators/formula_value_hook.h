#pragma once
// The door through which the indicator library evaluates prediction-formula text (the formula
// families, formula_amplitude). The interpreter sits above this library, so preparing the
// evaluation context installs it here; until then a formula cannot be evaluated.
#include <cstdint>
#include <string_view>

// Evaluates the formula on the current row of active_work_set() with a fresh interpreter of its
// own (the caller may itself be inside an evaluation of the shared one), puts the cursor back, and
// returns the interpreter's success flag. value starts with what the caller put there and receives
// whatever the interpreter wrote, also on failure. Raised errors reach the caller.
using formula_value_fn = bool (*)(std::string_view formula, int32_t& value);

extern formula_value_fn formula_value_hook;

// formula_value_hook's answer; state_error (the evaluation context is not ready) when no
// interpreter is installed.
bool evaluate_formula_text(std::string_view formula, int32_t& value);
