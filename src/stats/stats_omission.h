#pragma once
// Omission counts of the numbers, counted back from the current draw of the working set, and the
// spread of one draw's main numbers.
#include <array>
#include <cstdint>
#include <span>

// counts[n] := how many draws back from the current one number n last appeared, for n in
// main_min..main_max (0 for a number of the current draw and for one that never appears). The
// span is indexed by number; a number beyond it or above 49 is a range error. The cursor and the
// table state are as before the call.
void main_number_omissions(std::span<int32_t> counts);
// The same over the extra fields and the numbers 1..type_extra_max.
void extra_number_omissions(std::span<int32_t> counts);

// The main numbers of one draw as bytes in slots 1..7 (slot 0 unused).
using draw_number_bytes = std::array<uint8_t, 8>;

// Mean and population standard deviation of numbers[1..work_main_count], in single precision.
// A work_main_count above 7 is a range error; 0 is a float error (no numbers to average).
void draw_mean_stddev(float& mean, float& deviation, const draw_number_bytes& numbers);
