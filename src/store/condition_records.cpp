/*
 * Defines the condition lists and the candidate buffer that the combination window's code shares,
 * and gives every list one common place to report a bad index.
 */
#include "store/condition_records.h"

#include <string>

#include "platform/errors.h"

tselfzb custom_indicator_conds;
tselfzb regular_indicator_conds;
tselfzb blue_indicator_conds;
tselfzb extra_indicator_conds;
tselfzb cond_group_members;
tnumber_group_list number_group_conds;
ttail_group_list tail_group_conds;
tnumber_group_list number_group_conds_tmp;
std::array<uint8_t, 8> combo_candidate{};

void throw_condition_index(int32_t i, int32_t capacity) {
    throw range_error("条件序号" + std::to_string(i) + "超出范围（1.." + std::to_string(capacity) + "）");
}

// The bound is the fixed capacity of 49, not number_count, so slots past the live numbers can be
// written while a group is being filled.
uint8_t& tgroup_cond::number(int i) {
    if (i < 1 || i > max_numbers) throw range_error("号码组序号超出范围");
    return numbers[static_cast<std::size_t>(i - 1)];
}

uint8_t tgroup_cond::number(int i) const {
    if (i < 1 || i > max_numbers) throw range_error("号码组序号超出范围");
    return numbers[static_cast<std::size_t>(i - 1)];
}
