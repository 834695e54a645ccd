// Combination functions that look at the current draw only: group conditions, counts, number
// groups and the tail-digit number.
#include <cstdint>
#include <limits>

#include "store/indicators/indicators_position.h"
#include "formula/eval_scratch.h"
#include "formula/functions_combine.h"
#include "formula/functions_combine_support.h"
#include "formula/value_tables.h"
#include "platform/checked_int.h"

namespace {

// The conditions c1..cn against low and high (both evaluated first), lazily: a condition of value
// `missed` adds to the count and a count above high ends with 0 at once; with zero_removes a
// condition of 0 ends with 0 at once. At the end the group holds when the count reaches low.
int32_t tolerance_group(const tbtreenode& node, int32_t missed, bool zero_removes) {
    const int32_t n = formula_count(node, 2);
    const int32_t low = value_of(node, n);
    const int32_t high = value_of(node, n + 1);
    int32_t count = 0;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t c = value_of(node, i);
        if (zero_removes && c == 0) return 0;
        if (c != missed) continue;
        if (++count > high) return 0;
    }
    return count >= low ? 1 : 0;
}

}  // namespace

// A condition of 0 removes the draw whatever the range; 2 is a miss the group tolerates.
int32_t tbtreenode_combine_filter::evaluate() const { return tolerance_group(*this, 2, true); }

// Every condition of 0 is a failure; the group holds when the failures number from..to.
int32_t tbtreenode_combine_cond::evaluate() const { return tolerance_group(*this, 0, false); }

int32_t tbtreenode_combine_hmzh::evaluate() const {
    const int32_t mode = value_of(*this, 0);
    const int32_t once = value_of(*this, 1);
    const int32_t k = value_of(*this, 2);
    // No value to test: fewer than k + 4 arguments. A negative group count names no group.
    if (k < 0 || static_cast<int64_t>(argc()) < static_cast<int64_t>(k) + 4) return 0;
    const int32_t first_group = 3;
    const int32_t first_value = first_group + k;
    // A group number is taken for every value it is compared with; on one draw it is the same
    // each time, so it is evaluated on its first comparison and remembered (a group that is never
    // reached is never evaluated, as before).
    const scratch_values group_room(static_cast<std::size_t>(k));
    const scratch_values known_room(static_cast<std::size_t>(k));
    int32_t* group = group_room.data();
    int32_t* known = known_room.data();
    for (int32_t i = 0; i < k; ++i) known[i] = 0;
    const auto group_number = [&](int32_t i) {
        if (known[i] == 0) {
            group[i] = value_of(*this, first_group + i);
            known[i] = 1;
        }
        return group[i];
    };
    int32_t total = 0;
    for (int32_t j = first_value; j < argc(); ++j) {
        const int32_t w = value_of(*this, j);
        for (int32_t i = 0; i < k; ++i) {
            if (group_number(i) != w) continue;
            if (mode == 0) total = checked_add(total, 1);
            if (mode == 1) total = checked_add(total, w);
            if (once == 1) break;
        }
    }
    return total;
}

int32_t tbtreenode_combine_count::evaluate() const {
    const int32_t n = formula_count(*this, 2);
    const int32_t low = value_of(*this, n);
    const int32_t high = value_of(*this, n + 1);
    int32_t count = 0;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t v = value_of(*this, i);
        if (v >= low && v <= high) ++count;
    }
    return count;
}

int32_t tbtreenode_combine_count_v::evaluate() const {
    value_tables tables;
    const scratch_values formulas_room(static_cast<std::size_t>(argc()));
    int32_t* formulas = formulas_room.data();
    int32_t n = 0;
    for (; n < argc(); ++n) {
        const int32_t v = value_of(*this, n);
        if (v == group_separator_value) break;  // jgf
        formulas[n] = v;
    }
    if (n == argc()) return 0;  // no separator: no listed values
    for (int32_t j = n + 1; j < argc(); ++j) tables.set_flag(value_of(*this, j), true);
    int32_t count = 0;
    for (int32_t i = 0; i < n; ++i) {
        if (tables.flag(formulas[i])) ++count;
    }
    return count;
}

// The tails (value mod 10) written one after the other make a decimal text that is read back as
// a 32-bit integer; the result is its last three digits. The text is never built: only a first
// tail may carry a sign, and the number must fit 32 bits.
int32_t tbtreenode_combine_wdxt::evaluate() const {
    constexpr int64_t limit = static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1;
    bool negative = false;
    bool valid = argc() > 0;
    int64_t magnitude = 0;
    for (int32_t i = 0; i < argc(); ++i) {
        int32_t tail = value_of(*this, i) % 10;
        if (tail < 0) {
            if (i > 0) valid = false;  // a sign inside the text
            negative = true;
            tail = -tail;
        }
        if (valid && magnitude <= limit) magnitude = magnitude * 10 + tail;
    }
    if (!valid || magnitude > (negative ? limit : limit - 1)) throw conversion_error("不是有效的整数");
    const int64_t number = negative ? -magnitude : magnitude;
    return static_cast<int32_t>(number % 1000);
}
