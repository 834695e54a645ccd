/*
 * Turns a value into a small class index and supplies the labels those indexes stand for. The two
 * must agree: result 0 of attribute_class means the first label of the same kind, so reordering
 * labels means changing the matching case as well.
 */
#include "trend/vertical_attributes.h"

#include <cstdlib>

#include "store/indicators/indicators_sums.h"

const std::vector<std::string>& attribute_value_names(int32_t kind) {
    static const std::array<std::vector<std::string>, vertical_attribute_kinds + 1> names{{
        {},
        {"奇", "偶"},
        {"质", "合"},
        {"大", "小"},
        {"阴", "阳"},
        {"升", "降"},
        {"0", "1", "2"},
        {"大", "中", "小"},
        {"邻", "孤", "传"},
        {"复", "隔", "中"},
        {"升", "平", "降"},
        {"冷", "温", "热"},
    }};
    // The empty entry 0 also serves kinds out of range.
    if (kind < 0 || kind > vertical_attribute_kinds) return names[0];
    return names[static_cast<std::size_t>(kind)];
}

int32_t attribute_highest_label(int32_t kind) { return static_cast<int32_t>(attribute_value_names(kind).size()) - 1; }

int32_t attribute_class(int32_t kind, int32_t v, int32_t p, int32_t p2) {
    switch (kind) {
    case 1: return v % 2 != 0 ? 0 : 1;
    case 2: return is_prime(v) ? 0 : 1;
    case 3: return v % 10 >= 5 ? 0 : 1;
    // Judged by the last digit: 47 gives 0, 12 gives 1.
    case 4: return tail_yinyang(v % 10) == 1 ? 0 : 1;
    case 5: return v > p ? 0 : 1;
    case 6: return v % 3;
    case 7: {
        // Last digits 0 to 2 give 2, 3 to 5 give 1, 6 to 9 give 0.
        const int32_t t = v % 10;
        return t < 3 ? 2 : (t > 5 ? 0 : 1);
    }
    // Widened to 64 bits so that the difference cannot overflow.
    case 8: return v == p ? 2 : (std::abs(static_cast<int64_t>(v) - p) == 1 ? 0 : 1);
    case 9: return v == p ? 0 : (v == p2 ? 1 : 2);
    case 10: return v > p ? 0 : (v == p ? 1 : 2);
    default: return v;
    }
}
