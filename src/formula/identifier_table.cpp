// The identifier table, derived from the indicator registry, and a copy sorted by name for the
// lookup, both built at compile time.
#include "formula/identifier_table.h"

#include <algorithm>
#include <array>

#include "formula/codes/indicator_registry.h"

namespace {

// One predicate both sizes the array and selects its entries, so the two cannot disagree.
constexpr auto in_formulas = [](const indicator_entry& e) { return e.is_identifier(); };
constexpr auto identifiers =
    derive_from_registry<count_in_registry(in_formulas), formula_identifier>(in_formulas, [](const indicator_entry& e) {
        return formula_identifier{e.code, e.fn};
    });
// Pins the number of identifiers: a registry change that adds or drops one stops the build until
// this count is changed too.
static_assert(identifiers.size() == 122);

// Sorts a copy, because formula_identifiers must keep handing out registry order. The sort and the
// lookup compare names the same way, which the binary search needs.
constexpr auto by_name = [] {
    auto sorted = identifiers;
    std::sort(sorted.begin(), sorted.end(),
              [](const formula_identifier& a, const formula_identifier& b) { return a.name < b.name; });
    return sorted;
}();

}  // namespace

std::span<const formula_identifier> formula_identifiers() { return identifiers; }

indicator_fn find_formula_identifier(std::string_view name) {
    const auto it = std::lower_bound(by_name.begin(), by_name.end(), name,
                                     [](const formula_identifier& e, std::string_view n) { return e.name < n; });
    // lower_bound stops at the first name not below the wanted one, so a miss lands on a neighbour
    // or on the end.
    return (it != by_name.end() && it->name == name) ? it->fn : nullptr;
}

int32_t zb_no_value() { return indicator_no_value; }
