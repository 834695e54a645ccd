/*
 * Keeps the shared value sets and the result list in function-local statics, built at first use,
 * with the row count beside the fixed array. Rows at or beyond the count are leftovers, so
 * emptying the list means just setting the count to 0.
 */
#include "combination/extra_zone_data.h"

#include <algorithm>

#include "platform/errors.h"

textra_value_sets& blue_cond_values() {
    static textra_value_sets value;
    return value;
}
textra_value_sets& extra_cond_values() {
    static textra_value_sets value;
    return value;
}
std::array<textra_result, extra_result_capacity>& extra_result_list() {
    static std::array<textra_result, extra_result_capacity> value{};
    return value;
}
int32_t& extra_result_count() {
    static int32_t value = 0;
    return value;
}

const textra_result& extra_result(int32_t r) {
    if (r < 1 || r > extra_result_count()) throw range_error("副区结果的序号超出范围");
    return extra_result_list()[static_cast<std::size_t>(r - 1)];
}

bool append_extra_result(uint8_t first, uint8_t second) {
    if (extra_result_count() >= extra_result_capacity) return false;
    extra_result_list()[static_cast<std::size_t>(extra_result_count())] = {first, second};
    ++extra_result_count();
    return true;
}

void remove_extra_result(int32_t r) {
    if (r < 1 || r > extra_result_count()) throw range_error("副区结果的序号超出范围");
    auto* rows = extra_result_list().data();
    // With five rows and r = 2, indexes 2..4 move to 1..3, and the count then drops to 4.
    std::move(rows + r, rows + extra_result_count(), rows + r - 1);
    --extra_result_count();
}
