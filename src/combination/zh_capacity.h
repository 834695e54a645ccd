#pragma once
// How much each list of the combination window holds, and what the user is told when an add would
// pass it. The add buttons carry the same texts as their hints.
#include <cstdint>
#include <string>

constexpr int32_t custom_indicator_capacity = 2000;  // 自定义指标 (also the second-zone lists)
constexpr int32_t number_group_capacity = 1000;      // 出号设置
constexpr int32_t tail_group_capacity = 500;         // 尾号设置
constexpr int32_t advanced_part_capacity = 100;      // 高级条件
// The bet list: every 6-of-49 ticket, the most any filter run may leave.
constexpr int64_t bet_list_capacity = 13'983'816;
// Bets shown on one page of the bet grid.
constexpr int32_t bets_per_page = 10'000;

// "最多可添加" + capacity + what the list holds.
std::string custom_indicator_full_text();  // 最多可添加2000个自定义指标条件
std::string number_group_full_text();      // 最多可添加1000个自设条件
std::string tail_group_full_text();        // 最多可添加500个出号条件
std::string advanced_full_text();          // 最多可添加100个高级条件

// The refusal of a bet list of n rows: "组合数" + n + "超出投注列表的容量（最多13983816注）".
std::string bet_list_full_text(int64_t n);
// Shows the refusal and returns false when n bets do not fit, else true.
bool bet_list_has_room(int64_t n);
