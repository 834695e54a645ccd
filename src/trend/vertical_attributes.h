#pragma once
// The attribute classes a vertical trend-chart column can show instead of its values: their labels
// (indexed by attribute kind 1..11) and how a draw's value is classed.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

constexpr int32_t vertical_attribute_kinds = 11;

// Labels of attribute kind 1..11 ("奇","偶"; .. "冷","温","热"); kind 0 and others: none.
const std::vector<std::string>& attribute_value_names(int32_t kind);
// The highest label index of the kind: 1 for two labels, 2 for three; -1 without labels.
int32_t attribute_highest_label(int32_t kind);

// The class of value v under kinds 1..10, given the values of the draw before (p) and two before
// (p2); kind 0 keeps v. Kind 11 (冷温热) is the value of its own formula and is not handled here.
int32_t attribute_class(int32_t kind, int32_t v, int32_t p, int32_t p2);
