/*
 * Sorts a range of numbers into classes held in one shared table, and finds the number at a given
 * position when the classes are laid end to end. The table must be built before a lookup, and each
 * rebuild replaces what holders of the reference see.
 */
#include "store/indicators/number_classes.h"

#include <string_view>

#include "store/indicators/indicators_sums.h"
#include "platform/errors.h"

tnumber_classes& number_classes() {
    static tnumber_classes value;
    return value;
}
uint8_t& number_classes_owner() {
    static uint8_t value = 0;
    return value;
}

namespace {
void add_member(int32_t class_index, int32_t n) {
    tnumber_class& c = number_classes().classes[static_cast<std::size_t>(class_index)];
    if (c.member_count >= number_class_member_max) throw range_error("号码分类成员超出范围");
    ++c.member_count;
    c.members[static_cast<std::size_t>(c.member_count)] = n;
}
}  // namespace

void build_number_classes(uint8_t mode, int32_t low, int32_t high) {
    // Only the counts are reset; old members stay in the arrays, so entries past member_count are
    // stale.
    for (auto& c : number_classes().classes) c.member_count = 0;
    number_classes().class_count = 0;
    if (mode >= 2 && mode <= number_class_max && low < 0 && low <= high)
        throw range_error("负数没有余数分类");  // a negative remainder names no class
    if (mode == 0) {
        number_classes().class_count = 1;
        // The 64-bit counter lets the loop end when high is the largest 32-bit value.
        for (int64_t n = low; n <= high; ++n) add_member(1, static_cast<int32_t>(n));
    } else if (mode == 1) {
        number_classes().class_count = 2;
        for (int64_t n = low; n <= high; ++n)
            add_member(is_prime(static_cast<int32_t>(n)) ? 1 : 2, static_cast<int32_t>(n));
    } else if (mode <= number_class_max) {
        number_classes().class_count = mode;
        for (int64_t n = low; n <= high; ++n) add_member(static_cast<int32_t>(n % mode) + 1, static_cast<int32_t>(n));
    }
    int32_t total = 0;
    for (int32_t i = 1; i <= number_classes().class_count; ++i) {
        total += number_classes().classes[static_cast<std::size_t>(i)].member_count;
        // Running totals: mode 3 over 1..7 gives the classes 3 6, 1 4 7 and 2 5, with totals 2, 5,
        // 7.
        number_classes().class_totals[static_cast<std::size_t>(i)] = total;
    }
}

int32_t class_order_number(int32_t pos) {
    const int32_t count = number_classes().class_count;
    if (count == 0) return 1;
    if (pos >= 1) {
        for (int32_t c = 1; c <= count; ++c) {
            const int32_t total = number_classes().class_totals[static_cast<std::size_t>(c)];
            if (pos <= total) {
                const tnumber_class& cls = number_classes().classes[static_cast<std::size_t>(c)];
                // The distance back from the class's end picks the member: in that example
                // position 4 falls under total 5, so index 3 - (5 - 4) = 2 of the second class
                // gives 4.
                return cls.members[static_cast<std::size_t>(cls.member_count - (total - pos))];
            }
        }
    }
    throw range_error("分类序号超出范围");
}

void chinese_numeral(uint8_t n, std::string& text) {
    static constexpr std::string_view numerals[] = {"0",  "一", "二", "三",   "四",   "五",   "六",   "七",
                                                    "八", "九", "十", "十一", "十二", "十三", "十四", "十五"};
    if (n < std::size(numerals)) text = numerals[n];
}
