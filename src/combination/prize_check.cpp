#include "combination/prize_check.h"

#include <algorithm>

#include "platform/errors.h"

namespace {

// Rows moved into the order of their keys 0..keys-1, equal keys in their order.
template <class Row, class Key>
void counting_sort(Row* rows, std::size_t count, std::size_t keys, Key key_of) {
    std::vector<std::size_t> start(keys + 1, 0);
    for (std::size_t i = 0; i < count; ++i) ++start[key_of(rows[i]) + 1];
    for (std::size_t k = 1; k <= keys; ++k) start[k] += start[k - 1];
    std::vector<Row> sorted(count);
    for (std::size_t i = 0; i < count; ++i) sorted[start[key_of(rows[i])]++] = rows[i];
    std::copy(sorted.begin(), sorted.end(), rows);
}

}  // namespace

void check_bet_hits(tcombo_list& rows, int32_t count, int k, std::span<const int32_t> drawn) {
    if (k < 1 || k >= tcombo_row::size) throw range_error("投注号码个数超出范围");
    count = std::clamp(count, 0, rows.rows());
    std::array<bool, 256> is_drawn{};
    for (const int32_t d : drawn)
        if (d >= 0 && d <= 255) is_drawn[static_cast<std::size_t>(d)] = true;
    tcombo_row* data = rows.data();
    const auto at_k = static_cast<std::size_t>(k);
    for (int32_t i = 0; i < count; ++i) {
        uint8_t hits = 0;
        for (std::size_t j = 0; j < at_k; ++j) hits += is_drawn[data[i].bytes[j]] ? 1 : 0;
        data[i].bytes[at_k] = hits;
    }
    // Most hits first: key k - hits.
    counting_sort(data, static_cast<std::size_t>(count), at_k + 1,
                  [at_k](const tcombo_row& r) { return at_k - r.bytes[at_k]; });
}

int32_t prize_level(int32_t h, int32_t e) {
    if (h == 6 && e == 1) return 1;
    if (h == 6) return 2;
    if (h == 5 && e == 1) return 3;
    if (h == 5 || (h == 4 && e == 1)) return 4;
    if (h == 4 || (h == 3 && e == 1)) return 5;
    if (e == 1) return 6;
    return 0;
}

std::string prize_level_text(int32_t level) {
    static const char* const texts[] = {"未中奖", "一等奖", "二等奖", "三等奖", "四等奖", "五等奖", "六等奖"};
    return level >= 0 && level <= 6 ? texts[level] : std::to_string(level);
}

prize_counters check_double_zone_prizes(std::vector<tdouble_zone_row>& rows, int k, int m,
                                        std::span<const int32_t> drawn_main, std::span<const int32_t> drawn_extra) {
    if (k < 0 || m < 0 || k + m >= static_cast<int>(tdouble_zone_row{}.numbers.size()))
        throw range_error("双区号码个数超出范围");
    // Equal pairs (bet number, drawn number): how often each value was drawn.
    std::array<int32_t, 256> main_drawn{}, extra_drawn{};
    for (const int32_t d : drawn_main)
        if (d >= 0 && d <= 255) ++main_drawn[static_cast<std::size_t>(d)];
    for (const int32_t d : drawn_extra)
        if (d >= 0 && d <= 255) ++extra_drawn[static_cast<std::size_t>(d)];
    prize_counters counters{};
    const auto level_at = static_cast<std::size_t>(k + m);
    for (tdouble_zone_row& r : rows) {
        int32_t h = 0, e = 0;
        for (int j = 0; j < k; ++j) h += main_drawn[r.numbers[static_cast<std::size_t>(j)]];
        for (int j = k; j < k + m; ++j) e += extra_drawn[r.numbers[static_cast<std::size_t>(j)]];
        const int32_t level = prize_level(h, e);
        r.numbers[level_at] = static_cast<uint8_t>(level);
        ++counters[static_cast<std::size_t>(level)];
    }
    // Level 1 first, no prize (0) last.
    counting_sort(rows.data(), rows.size(), 7, [level_at](const tdouble_zone_row& r) {
        const std::size_t level = r.numbers[level_at];
        return level == 0 ? std::size_t{6} : level - 1;
    });
    return counters;
}

std::string prize_count_line(const prize_counters& c) {
    const auto n = [&](int level) { return std::to_string(c[static_cast<std::size_t>(level)]); };
    return "一等奖:" + n(1) + "个;" + "二等奖:" + n(2) + "个;三等奖:" + n(3) + "个;四等奖:" + n(4) + "个;" +
           "五等奖:" + n(5) + "个;六等奖:" + n(6) + "个;未中奖:" + n(0) + "个";
}
