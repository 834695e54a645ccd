#pragma once
// The map of the data transformation: for every working draw a row of transform_map_set whose
// fields 1..main_max list the numbers of the zone in the order that serves the next period (field p
// holds the drawn number that the transformed value p stands for).
//
// A map row starts as the draw's numbers shuffled by permute_numbers; the order pass then turns
// each row into the recency order of the draws before it: the numbers of the previous draw (as
// shuffled, in field order), then those of the draw before that not yet listed, and so on back to
// the first draw, then the numbers never drawn, ascending.
#include <array>
#include <cstdint>

#include "store/t_s_dm.h"

// Slot 0 holds the count n, slots 1..n the numbers.
using permute_slots = std::array<int32_t, 51>;

// Shuffles slots 1..n: slot index (1..n) changes place with slot 1, then for j = 2..n-1 slot j
// changes place with slot ((a - 1) mod (n - 1)) + 2, a being the value now in slot j - 1. The
// outcome depends on the numbers and the index only.
void permute_numbers(permute_slots& slots, int32_t index);

// The order pass over the shuffled rows of the map (fields 1..numbers_per_row of every row), in one
// forward walk that keeps the recency list. Each row gets fields 1..main_max.
void order_transform_map(t_s_dm& map, int numbers_per_row, int main_min, int main_max);

// The same order written as a walk back over all earlier rows for every row: the slow form, kept
// as the reference the one-pass form is checked against.
void order_transform_map_by_backward_walk(t_s_dm& map, int numbers_per_row, int main_min, int main_max);
