#pragma once
// The identifiers of the formula languages and the indicator function each one is bound to (the
// entries of the indicator registry known to the formulas). Both the condition-formula compiler
// and the float formula engine look identifiers up here.
#include <cstdint>
#include <span>
#include <string_view>

#include "store/indicators/indicator_fn.h"

struct formula_identifier {
    std::string_view name;
    indicator_fn fn;
};

// The 122 bindings, in registry order.
std::span<const formula_identifier> formula_identifiers();

// The indicator bound to name (exact, case-sensitive); nullptr when the language has no such
// identifier.
indicator_fn find_formula_identifier(std::string_view name);

// The indicator an unknown identifier stands for: it never has a value, so the compiler refuses it.
int32_t zb_no_value();
