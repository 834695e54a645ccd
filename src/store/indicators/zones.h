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

// The working main range split into 2 .. 15 zones, filled by build_zone_tables when the evaluation
// context is prepared: at start-up and again after every change of the play way or type.
extern std::array<int32_t, 3> zone_bounds_2;
extern std::array<int32_t, 4> zone_bounds_3;
extern std::array<int32_t, 5> zone_bounds_4;
extern std::array<int32_t, 6> zone_bounds_5;
extern std::array<int32_t, 7> zone_bounds_6;
extern std::array<int32_t, 8> zone_bounds_7;
extern std::array<int32_t, 9> zone_bounds_8;
extern std::array<int32_t, 10> zone_bounds_9;
extern std::array<int32_t, 11> zone_bounds_10;
extern std::array<int32_t, 12> zone_bounds_11;
extern std::array<int32_t, 13> zone_bounds_12;
extern std::array<int32_t, 14> zone_bounds_13;
extern std::array<int32_t, 15> zone_bounds_14;
extern std::array<int32_t, 16> zone_bounds_15;

// Fills zone_bounds_2 .. zone_bounds_15 over main_min..main_max.
void build_zone_tables();

// zone_bounds_<k> as a span, for callers that choose k at run time (2..15, else range_error).
std::span<const int32_t> zone_bounds(int32_t k);
