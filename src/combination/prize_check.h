#pragma once
// 对奖: the bets against a drawn result. The bet list gets each bet's count of main numbers drawn,
// and the list ordered by it, most hits first; the double-zone list gets prize levels by the fixed
// table (laid out for six main numbers and one second-zone number), winners first from level 1
// down. Both orders keep bets of equal standing in their order, as repeated neighbour exchanges
// would; a counting sort gets there in one pass over the 13,983,816 bets of the largest list.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "combination/double_zone.h"
#include "store/combo_list.h"

// Hit count of rows 1..count (bytes 0..k-1 against the drawn main numbers, each bet number counted
// once) into byte k, then the rows by hit count descending, equal counts in their order.
void check_bet_hits(tcombo_list& rows, int32_t count, int k, std::span<const int32_t> drawn);

// The level of h main and e second-zone matches: 1 (6+1) .. 6 (only the second zone), 0 none.
int32_t prize_level(int32_t h, int32_t e);
// "未中奖", "一等奖" .. "六等奖".
std::string prize_level_text(int32_t level);

using prize_counters = std::array<int32_t, 11>;
// Every row's level (byte k+m) against the drawn numbers, the rows by level (1 first, 0 last, equal
// levels in their order), and the rows per level.
prize_counters check_double_zone_prizes(std::vector<tdouble_zone_row>& rows, int k, int m,
                                        std::span<const int32_t> drawn_main, std::span<const int32_t> drawn_extra);
// "一等奖:" + c1 + "个;二等奖:" .. "个;未中奖:" + c0 + "个".
std::string prize_count_line(const prize_counters& c);
