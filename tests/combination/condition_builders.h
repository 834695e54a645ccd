#pragma once
// Conditions as the tests write them: an indicator condition from its formula and values, a group
// from its numbers and hit counts.
#include <cstdint>
#include <string>
#include <vector>

#include "store/condition_records.h"

inline tselfzbnode indicator(const std::string& formula, std::vector<int32_t> values, const std::string& caption = "") {
    tselfzbnode e;
    e.caption = caption.empty() ? formula : caption;
    e.formula = formula;
    e.values.assign(values);
    return e;
}

inline tgroup_cond group(std::vector<uint8_t> numbers, std::vector<int32_t> hits, bool once = false) {
    tgroup_cond g;
    for (std::size_t i = 0; i < numbers.size(); ++i) g.numbers[i] = numbers[i];
    g.number_count = static_cast<uint8_t>(numbers.size());
    g.same_digit_once = once ? 1 : 0;
    g.hit_counts.assign(hits);
    return g;
}
