#include "combination/prize_check.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "platform/errors.h"

namespace {

// The rows in their new order before they are copied back. Kept for the program's life, one per
// row type: the largest list is 107 MB, and allocating and zero-filling that on every check cost
// more than the check itself. Only one check of a kind runs at a time.
template <class Row>
std::vector<Row>& sort_scratch(std::size_t count) {
    static std::vector<Row> scratch;
    if (scratch.size() < count) {
        scratch.clear();
        scratch.shrink_to_fit();
        scratch.resize(count);
    }
    return scratch;
}

template <class Row>
std::mutex& sort_scratch_guard() {
    static std::mutex guard;
    return guard;
}

// Where each key's rows start once the rows are ordered by key: start[key] after counting
// count[key + 1] rows per key.
template <std::size_t n>
void running_starts(std::array<std::size_t, n>& start) {
    for (std::size_t k = 1; k < n; ++k) start[k] += start[k - 1];
}

// Rows moved into the order of their keys, equal keys in their order; start as running_starts
// left it.
template <std::size_t n, class Row, class Key>
void move_by_key(Row* rows, std::size_t count, std::array<std::size_t, n> start, Key key_of) {
    const std::lock_guard lock(sort_scratch_guard<Row>());
    std::vector<Row>& sorted = sort_scratch<Row>(count);
    for (std::size_t i = 0; i < count; ++i) sorted[start[key_of(rows[i])]++] = rows[i];
    std::copy(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(count), rows);
}

// Hits of the rows with k numbers into byte k, the rows per key (key k - hits, most hits first)
// counted in the same pass; true when the keys never fall, so the rows are already in order.
template <std::size_t k>
bool count_hits(tcombo_row* rows, std::size_t count, const std::array<uint8_t, 256>& is_drawn,
                std::array<std::size_t, 17>& start) {
    bool ordered = true;
    std::size_t previous = 0;
    for (std::size_t i = 0; i < count; ++i) {
        std::array<uint8_t, tcombo_row::size>& bytes = rows[i].bytes;
        unsigned hits = 0;
        for (std::size_t j = 0; j < k; ++j) hits += is_drawn[bytes[j]];
        bytes[k] = static_cast<uint8_t>(hits);
        const std::size_t key = k - hits;
        ordered = ordered && key >= previous;
        previous = key;
        ++start[key + 1];
    }
    return ordered;
}

template <std::size_t... k>
bool count_hits_of(std::size_t numbers, std::index_sequence<k...>, tcombo_row* rows, std::size_t count,
                   const std::array<uint8_t, 256>& is_drawn, std::array<std::size_t, 17>& start) {
    bool ordered = true;
    ((numbers == k + 1 ? (ordered = count_hits<k + 1>(rows, count, is_drawn, start), 0) : 0), ...);
    return ordered;
}

}  // namespace

void check_bet_hits(tcombo_list& rows, int32_t count, int k, std::span<const int32_t> drawn) {
    if (k < 1 || k >= tcombo_row::size) throw range_error("投注号码个数超出范围");
    count = std::clamp(count, 0, rows.rows());
    std::array<uint8_t, 256> is_drawn{};
    for (const int32_t d : drawn)
        if (d >= 0 && d <= 255) is_drawn[static_cast<std::size_t>(d)] = 1;
    tcombo_row* data = rows.data();
    const auto at_k = static_cast<std::size_t>(k);
    const auto n = static_cast<std::size_t>(count);
    std::array<std::size_t, 17> start{};
    if (count_hits_of(at_k, std::make_index_sequence<tcombo_row::size - 1>{}, data, n, is_drawn, start)) return;
    running_starts(start);
    move_by_key(data, n, start, [at_k](const tcombo_row& r) { return at_k - r.bytes[at_k]; });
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
    const auto key_of = [level_at](const tdouble_zone_row& r) {
        const std::size_t level = r.numbers[level_at];
        return level == 0 ? std::size_t{6} : level - 1;
    };
    std::array<std::size_t, 17> start{};
    bool ordered = true;
    std::size_t previous = 0;
    for (const tdouble_zone_row& r : rows) {
        const std::size_t key = key_of(r);
        ordered = ordered && key >= previous;
        previous = key;
        ++start[key + 1];
    }
    if (!ordered) {
        running_starts(start);
        move_by_key(rows.data(), rows.size(), start, key_of);
    }
    return counters;
}

std::string prize_count_line(const prize_counters& c) {
    const auto n = [&](int level) { return std::to_string(c[static_cast<std::size_t>(level)]); };
    return "一等奖:" + n(1) + "个;" + "二等奖:" + n(2) + "个;三等奖:" + n(3) + "个;四等奖:" + n(4) + "个;" +
           "五等奖:" + n(5) + "个;六等奖:" + n(6) + "个;未中奖:" + n(0) + "个";
}
