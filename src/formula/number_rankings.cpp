#include "formula/number_rankings.h"

#include <algorithm>

#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "store/tsortseqlist.h"
#include "formula/cursor_rules.h"
#include "platform/errors.h"

namespace {

// The values being ranked: low..low + count - 1.
struct value_range {
    int32_t low = 0;
    int32_t count = 0;
};

value_range ranked_values(bool tail) {
    if (tail) return {0, 10};
    return {main_min, std::max(main_max - main_min + 1, 0)};
}

// Checks high against out and the value count before anything is counted.
void check_room(std::span<int32_t> out, int32_t high, const value_range& values) {
    if (high < 0 || static_cast<std::size_t>(high) >= out.size()) throw range_error("排序表序号超出范围");
    if (values.count > high + 1) throw range_error("排序表容纳不下全部号码");
    if (values.count > tsortseqlist::capacity) throw range_error("排序列表已满（最多2000项）");
}

// Value index of a main number of a row, or -1 when it is not one of the ranked values.
int32_t value_index(int32_t number, bool tail, const value_range& values) {
    const int32_t v = tail ? number % 10 : number;
    const int32_t i = v - values.low;
    return i >= 0 && i < values.count ? i : -1;
}

// Sorts the per-value keys (stable) and writes the values in that order, then the filler.
void write_order(std::span<int32_t> out, int32_t high, bool descending, const value_range& values,
                 const int32_t* keys) {
    // 48 KB: kept per thread rather than on the stack or the heap.
    thread_local tsortseqlist ranking;
    ranking.clear();
    for (int32_t i = 0; i < values.count; ++i) ranking.add(static_cast<float>(keys[i]));
    ranking.sort(descending);
    for (int32_t i = 0; i < values.count; ++i)
        out[static_cast<std::size_t>(i)] = values.low + ranking.get(i + 1).seq - 1;
    for (int32_t i = values.count; i <= high; ++i) out[static_cast<std::size_t>(i)] = number_order_filler;
}

// Per-value keys; the value count is bounded by the order list it must fit.
using value_keys = std::array<int32_t, tsortseqlist::capacity>;

}  // namespace

void rank_by_frequency(std::span<int32_t> out, int32_t high, bool descending, int32_t n, bool tail) {
    const value_range values = ranked_values(tail);
    check_room(out, high, values);
    value_keys counts;
    std::fill_n(counts.begin(), values.count, 0);

    const t_s_dm& table = active_work_set();
    const int32_t row = current_row();
    // The walk from the previous draw over at most n draws, read row by row.
    const int32_t oldest = n > 0 ? std::max(1, row - n) : row;
    for (int32_t r = row - 1; r >= oldest; --r) {
        const tdm_record& draw = table.row(r);
        for (int f = 1; f <= work_main_count; ++f) {
            const int32_t i = value_index(draw.fields[static_cast<std::size_t>(f)], tail, values);
            if (i >= 0) ++counts[static_cast<std::size_t>(i)];
        }
    }
    restore_row(row);
    write_order(out, high, descending, values, counts.data());
}

void rank_by_omission(std::span<int32_t> out, int32_t high, bool descending, bool tail) {
    const value_range values = ranked_values(tail);
    check_room(out, high, values);
    value_keys omissions;
    std::fill_n(omissions.begin(), values.count, -1);

    const t_s_dm& table = active_work_set();
    const int32_t row = current_row();
    int32_t unseen = values.count;
    for (int32_t r = row - 1; r >= 1 && unseen > 0; --r) {
        const tdm_record& draw = table.row(r);
        for (int f = 1; f <= work_main_count; ++f) {
            const int32_t i = value_index(draw.fields[static_cast<std::size_t>(f)], tail, values);
            if (i >= 0 && omissions[static_cast<std::size_t>(i)] < 0) {
                omissions[static_cast<std::size_t>(i)] = row - 1 - r;
                --unseen;
            }
        }
    }
    restore_row(row);
    write_order(out, high, descending, values, omissions.data());
}
