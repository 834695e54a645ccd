/*
 * Turns finished counts into the bars, labels and pages of a chart pair. count_chart and
 * itemised_chart collect bars in ascending position order and hand them to paged(), which adds the
 * total and the scroll range. bar_mark divides by that total; page_at needs both the order and the
 * scroll range to cut out a page.
 */
#include "indicators/count_charts.h"

#include <algorithm>
#include <cstdio>

#include "formula/tmycompiler.h"

namespace {

count_chart_pair paged(std::vector<chart_bar> bars, int32_t per_page, bool percent, bool three_d) {
    count_chart_pair pair;
    pair.per_page = per_page;
    pair.percent = percent;
    pair.three_d = three_d;
    // Summed over every bar, not one page, so a bar's share stays the same while scrolling.
    for (const chart_bar& b : bars) pair.total += b.count;
    if (!bars.empty()) {
        // The scroll range is in bar positions, not indexes. At 20 bars a page, positions 0 .. 27
        // give 19 < 27 and a range of 0 .. 27; positions 0 .. 19 leave it at 0 .. 0.
        const int32_t first = bars.front().position;
        const int32_t last = bars.back().position;
        pair.scroll_min = pair.scroll_max = pair.scroll_position = first;
        // A scroll bar only when a page does not hold every bar.
        if (per_page > 0 && int64_t{first} + per_page - 1 < last) pair.scroll_max = last;
    }
    pair.bars = std::move(bars);
    return pair;
}

}  // namespace

count_chart_pair count_chart(const std::vector<tvalue_count>& counts, int32_t value_min, int32_t value_max,
                             bool all_on_one_page, bool percent, bool three_d) {
    std::vector<chart_bar> bars;
    // The 64-bit counter lets the loop end even if value_max is the largest int32_t. Positions
    // without an entry in counts get no bar, not a zero bar.
    for (int64_t p = value_min; p <= value_max; ++p) {
        if (p < 0 || p >= static_cast<int64_t>(counts.size())) continue;
        const tvalue_count& c = counts[static_cast<std::size_t>(p)];
        bars.push_back({static_cast<int32_t>(p), c.count, std::to_string(c.value)});
    }
    return paged(std::move(bars), all_on_one_page ? 0 : bars_per_page, percent, three_d);
}

count_chart_pair itemised_chart(const itemised_counts& counts, bool percent, bool three_d) {
    std::vector<chart_bar> bars;
    for (int32_t c = counts.first_class; c <= counts.last_class; ++c) {
        const auto i = static_cast<std::size_t>(c - counts.first_class);
        // The counts are indexed by the class number itself, the labels from 0 at first_class:
        // with first_class 1, class 3 takes counts[3] and labels[2]. A class without a label still
        // gets its bar.
        bars.push_back(
            {c, counts.counts[static_cast<std::size_t>(c)], i < counts.labels.size() ? counts.labels[i] : ""});
    }
    return paged(std::move(bars), bars_per_page, percent, three_d);
}

std::string bar_mark(const count_chart_pair& pair, const chart_bar& bar) {
    if (!pair.percent) return std::to_string(bar.count);
    if (pair.total == 0) return "0%";
    char text[32];
    // 1 of 8 prints "12.50" and ends as "12.5"; 1 of 4 prints "25.00", loses both zeros and then
    // the point. The point stops the loop, so "100.00" keeps the zeros of its whole part.
    std::snprintf(text, sizeof text, "%.2f", 100.0 * bar.count / static_cast<double>(pair.total));
    std::string s = text;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s + "%";
}

std::string slice_mark(const count_chart_pair& pair, const chart_bar& bar) {
    return bar.label + " " + bar_mark(pair, bar);
}

bar_page page_at(const count_chart_pair& pair, int32_t scroll_position) {
    const std::size_t n = pair.bars.size();
    if (pair.per_page <= 0 || n == 0) return {0, n};
    // The page starts at the bar of the scroll position; at the scroll bar's minimum it is the first page.
    const int32_t start = std::clamp(scroll_position, pair.scroll_min, std::max(pair.scroll_min, pair.scroll_max));
    // Finds the first bar at or after start. The last page may be short: with bars at 0 .. 27,
    // position 27 shows a single bar.
    const auto from =
        static_cast<std::size_t>(std::lower_bound(pair.bars.begin(), pair.bars.end(), start,
                                                  [](const chart_bar& b, int32_t p) { return b.position < p; }) -
                                 pair.bars.begin());
    return {std::min(from, n), std::min(n, from + static_cast<std::size_t>(pair.per_page))};
}

std::string range_draws_label(const analysed_series& s, const std::string& from_issue, const std::string& to_issue) {
    const int32_t r1 = s.row_of_issue(tmycompiler::to_integer(from_issue));
    const int32_t r2 = s.row_of_issue(tmycompiler::to_integer(to_issue));
    return "共" + std::to_string(r2 - r1 + 1) + "期";
}

std::vector<std::string> near_draw_choices() {
    std::vector<std::string> items;
    for (int n = 5; n <= 300; n += 5) items.push_back(std::to_string(n));
    items.emplace_back("所有");
    return items;
}

int32_t near_draws(const analysed_series& s, const std::string& text) {
    return text == "所有" ? s.rows() : tmycompiler::to_integer(text);
}
