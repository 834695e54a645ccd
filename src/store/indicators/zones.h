#pragma once
// Zone partitions of a number range: k consecutive zones whose bounds the zone indicators, the
// zone family and the zone views share. bounds[0] = low - 1; zone i holds bounds[i-1]+1 .. bounds[i].
#include <array>
#include <cstdint>
#include <span>

// Splits low..high into k consecutive zones; the last (high - low + 1) mod k zones get one number
// more. k = 0 raises division_error, k above bounds' last index range_error (nothing written),
// k below 0 writes bounds[0] only.
void partition_range(int32_t k, int32_t low, int32_t high, std::span<int32_t> bounds);

// The working main range split into k = 2 .. 15 zones, filled by build_zone_tables when the
// evaluation context is prepared: at start-up and again after every change of the play way or type.
// Fills the tables over main_min..main_max.
void build_zone_tables();

// The bounds of the working main range split into k zones (2..15, else range_error): k + 1 values.
std::span<const int32_t> zone_bounds(int32_t k);
