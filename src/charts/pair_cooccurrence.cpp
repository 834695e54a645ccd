/*
 * Counts in how many draws of a window two numbers came together, then sorts the pairs into two
 * lists by their thresholds. count_pairs fills the square table that classify_pairs reads; the
 * parsers turn the page's texts into the window and the thresholds.
 */
#include "charts/pair_cooccurrence.h"

#include <algorithm>

#include "charts/combo_number.h"
#include "store/t_s_dm.h"

// An inverted range is cut to high = low - 1, which gives a side of 0 and an empty table instead
// of a negative size.
pair_counts::pair_counts(int32_t low, int32_t high)
    : low_(low),
      high_(std::max(high, low - 1)),
      counts_(static_cast<std::size_t>(high_ - low_ + 1) * static_cast<std::size_t>(high_ - low_ + 1), 0) {}

int32_t pair_counts::at(int32_t a, int32_t b) const {
    if (!in_range(a) || !in_range(b)) return 0;
    return counts_[index(a, b)];
}

pair_counts count_pairs(const t_s_dm& draws, int32_t main_count, int32_t low, int32_t high, pair_window window) {
    pair_counts counts(low, high);
    const int32_t last = std::min(window.last_row, draws.record_count());
    // Measured from the requested last row, not the clipped one: last row 12 and count 5 over 10
    // draws covers rows 8 to 10.
    const int32_t first = std::max<int32_t>(1, window.last_row - window.count + 1);
    std::vector<int32_t> present;
    for (int32_t r = last; r >= first; --r) {
        // A number drawn twice in one row still counts the draw once.
        present.clear();
        const auto& fields = draws.row(r).fields;
        for (int32_t i = 1; i <= main_count && i < static_cast<int32_t>(fields.size()); ++i) {
            const int32_t n = fields[static_cast<std::size_t>(i)];
            if (counts.in_range(n) && std::find(present.begin(), present.end(), n) == present.end())
                present.push_back(n);
        }
        // Runs over both orders and over a number paired with itself.
        for (const int32_t a : present)
            for (const int32_t b : present) counts.add(a, b);
    }
    return counts;
}

pair_lists classify_pairs(const pair_counts& counts, int32_t xs, int32_t xk) {
    pair_lists lists;
    for (int32_t a = counts.low(); a <= counts.high(); ++a) {
        // Staying below a visits each pair once, smaller number first, and leaves out a number
        // with itself: "3:7==>5次".
        for (int32_t b = counts.low(); b < a; ++b) {
            const int32_t c = counts.at(a, b);
            const pair_mark mark = mark_of_pair(c, xs, xk);
            if (mark == pair_mark::plain) continue;
            std::string line = std::to_string(b) + ":" + std::to_string(a) + "==>" + std::to_string(c) + "次";
            (mark == pair_mark::sheng ? lists.sheng : lists.ke).push_back(std::move(line));
        }
    }
    return lists;
}

std::optional<int32_t> parse_recent_window(const std::string& text, int32_t draw_count) {
    if (text == "所有") return draw_count;
    const std::optional<int32_t> n = whole_number_in(text);
    // Zero passes, and so does a window longer than the history, which the counting loops cut at
    // row 1.
    if (!n || *n < 0) return std::nullopt;
    return n;
}

// Unlike the window, a threshold isn't checked for its sign here.
std::optional<int32_t> parse_pair_threshold(const std::string& text) { return whole_number_in(text); }
