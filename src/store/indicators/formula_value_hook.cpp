/*
 * Forwards formula text to the installed interpreter hook, raising the not-ready error while the
 * hook is null.
 */
#include "store/indicators/formula_value_hook.h"

#include "store/evaluation_state.h"

formula_value_fn formula_value_hook = nullptr;

bool evaluate_formula_text(std::string_view formula, int32_t& value) {
    if (formula_value_hook == nullptr) raise_evaluation_not_ready();
    return formula_value_hook(formula, value);
}
