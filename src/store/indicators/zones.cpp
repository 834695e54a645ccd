/*
 * Divides the main number range into 2 to 15 zones and keeps the bounds of each division in its
 * own table. build_zone_tables must run before zone_bounds gives useful figures, since the tables
 * start as zeros, and again whenever main_min or main_max changes.
 */
#include "store/indicators/zones.h"

#include "store/evaluation_state.h"
#include "store/lottery_types.h"
#include "platform/checked_int.h"
#include "platform/errors.h"

// Zone i covers bounds[i-1] + 1 to bounds[i]. Splitting 1..10 into 4 gives q = 2, r = 2 and bounds
// 0, 2, 4, 7, 10. With fewer numbers than zones, the first zones are empty.
void partition_range(int32_t k, int32_t low, int32_t high, std::span<int32_t> bounds) {
    const int32_t n = checked_add(checked_sub(high, low), 1);
    const int32_t q = checked_div(n, k);
    const int32_t r = checked_mod(n, k);
    // A split into k zones needs k + 1 entries; this is tested before the first write.
    if (bounds.empty() || (k > 0 && static_cast<std::size_t>(k) >= bounds.size())) throw range_error("分区数超出范围");
    bounds[0] = checked_sub(low, 1);
    for (int32_t i = 1; i <= k; ++i) {
        // The extra numbers of an uneven split go to the last zones.
        bounds[static_cast<std::size_t>(i)] =
            checked_add(bounds[static_cast<std::size_t>(i - 1)], k - i < r ? q + 1 : q);
    }
}

namespace {
// The tables themselves are the store's: the rest of the program reads them through zone_bounds.
std::array<int32_t, 3> zone_bounds_2{};
std::array<int32_t, 4> zone_bounds_3{};
std::array<int32_t, 5> zone_bounds_4{};
std::array<int32_t, 6> zone_bounds_5{};
std::array<int32_t, 7> zone_bounds_6{};
std::array<int32_t, 8> zone_bounds_7{};
std::array<int32_t, 9> zone_bounds_8{};
std::array<int32_t, 10> zone_bounds_9{};
std::array<int32_t, 11> zone_bounds_10{};
std::array<int32_t, 12> zone_bounds_11{};
std::array<int32_t, 13> zone_bounds_12{};
std::array<int32_t, 14> zone_bounds_13{};
std::array<int32_t, 15> zone_bounds_14{};
std::array<int32_t, 16> zone_bounds_15{};

// The span carries the table's length, k + 1, which partition_range checks against.
std::span<int32_t> zone_table(int32_t k) {
    switch (k) {
    case 2: return zone_bounds_2;
    case 3: return zone_bounds_3;
    case 4: return zone_bounds_4;
    case 5: return zone_bounds_5;
    case 6: return zone_bounds_6;
    case 7: return zone_bounds_7;
    case 8: return zone_bounds_8;
    case 9: return zone_bounds_9;
    case 10: return zone_bounds_10;
    case 11: return zone_bounds_11;
    case 12: return zone_bounds_12;
    case 13: return zone_bounds_13;
    case 14: return zone_bounds_14;
    case 15: return zone_bounds_15;
    default: throw range_error("分区数超出范围");
    }
}
}  // namespace

// The frozen check comes first, so a refused call leaves the tables as they were.
void build_zone_tables() {
    require_type_state_unfrozen();
    for (int32_t k = 2; k <= 15; ++k) partition_range(k, main_min, main_max, zone_table(k));
}

// The view refers to the shared table, so a later rebuild shows through it.
std::span<const int32_t> zone_bounds(int32_t k) { return zone_table(k); }
