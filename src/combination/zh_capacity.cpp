/*
 * Builds the messages for full condition lists and a full bet list, and checks a wanted number of
 * bets against the bet list's capacity.
 */
#include "combination/zh_capacity.h"

#include "platform/messages.h"

namespace {
std::string at_most(int32_t n, const char* what) { return "最多可添加" + std::to_string(n) + what; }
}  // namespace

std::string custom_indicator_full_text() { return at_most(custom_indicator_capacity, "个自定义指标条件"); }
std::string number_group_full_text() { return at_most(number_group_capacity, "个自设条件"); }
std::string tail_group_full_text() { return at_most(tail_group_capacity, "个出号条件"); }
std::string advanced_full_text() { return at_most(advanced_part_capacity, "个高级条件"); }

std::string bet_list_full_text(int64_t n) {
    return "组合数" + std::to_string(n) + "超出投注列表的容量（最多" + std::to_string(bet_list_capacity) + "注）";
}

bool bet_list_has_room(int64_t n) {
    // n is the total after the add, and a total of exactly 13983816 still fits.
    if (n <= bet_list_capacity) return true;
    show_message(bet_list_full_text(n));
    return false;
}
