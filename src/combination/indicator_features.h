#pragma once
// What the filter knows of an indicator's value on a candidate without evaluating it there: most
// main-zone indicators add up what each position's number contributes (sums and counts of a kind
// of number, and against the history the omission sum, the repeats of the previous draw, the cold
// and hot counts); a few are the largest or smallest number, the span, the neighbouring pairs one
// apart, the AC value or the number of different last digits; a few do not depend on the candidate
// at all. Draw-filter functions over constant arguments that count or sum the numbers of a zone, a
// remainder or a list add up the same way.
//
// Each claim here is checked against the indicator itself on every candidate of the tests' types;
// an indicator not named here is evaluated on the placeholder draw as before.
#include <cstdint>
#include <string_view>

#include "store/indicators/indicator_fn.h"

enum class candidate_feature : uint8_t {
    none,
    additive,  // Σ over positions of a contribution of (position, number)
    largest,
    smallest,
    span,
    adjacent_pairs,
    ac_value,
    distinct_tails,
    sum_last_digit,  // the additive sum of z_hz, modulo 10
    fixed,           // the same on every candidate
};

candidate_feature feature_of(indicator_fn fn);

// A call of this function whose arguments are all numbers adds up per position. e_hmzh only counts
// the numbers of its list with a first argument of 0.
bool additive_function(std::string_view name, int32_t first_argument);

// The indicator of the sum (z_hz), for sum_last_digit.
indicator_fn sum_indicator();
