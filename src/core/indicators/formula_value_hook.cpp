/*
 * Passes formula text to the installed evaluator; with none installed, it returns false and leaves
 * value untouched.
 */
#include "core/indicators/formula_value_hook.h"

formula_value_fn formula_value_hook = nullptr;

bool evaluate_formula_text(std::string_view formula, int32_t& value) {
    return formula_value_hook != nullptr && formula_value_hook(formula, value);
}
