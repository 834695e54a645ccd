#pragma once
// The bar and pie pair of the count chart ("出现次数统计图") and of the itemised statistics
// ("分项统计"): which bars the pair shows, how they are labelled and how the bar chart pages.
// The counting itself is in series_statistics.h; the Qt charts in indicators/ui read this.
#include <cstdint>
#include <string>
#include <vector>

#include "indicators/series_statistics.h"

// Bars the bar chart shows a page, unless "柱形图整页显示" shows them all.
inline constexpr int32_t bars_per_page = 20;

struct chart_bar {
    int32_t position = 0;  // x of the bar: a value, or a class index
    int32_t count = 0;
    std::string label;  // the value or class it counts
};

struct count_chart_pair {
    std::vector<chart_bar> bars;       // in position order
    int32_t per_page = bars_per_page;  // 0: every bar on one page
    // The bar chart's page scroll bar; all three equal when everything fits one page.
    int32_t scroll_min = 0;
    int32_t scroll_max = 0;
    int32_t scroll_position = 0;
    bool percent = false;  // "显示百分比例": labels show shares instead of counts
    bool three_d = true;   // "三维图"
    int64_t total = 0;     // sum of the counts, what the shares are of
};

// The pair of the count chart: one bar per position value_min .. value_max with the count entry of
// that position (after an ordered count the labels run in count order). An empty range gives no bar.
count_chart_pair count_chart(const std::vector<tvalue_count>& counts, int32_t value_min, int32_t value_max,
                             bool all_on_one_page, bool percent, bool three_d);
// The pair of the itemised statistics: one bar per class of the classification, labelled "奇", "偶",
// "1区", "余0" and so on; always paged by 20.
count_chart_pair itemised_chart(const itemised_counts& counts, bool percent, bool three_d);

// What a bar shows: its count, or its share of the total ("25%", "12.5%", "33.33%").
std::string bar_mark(const count_chart_pair& pair, const chart_bar& bar);
// What a pie slice shows: its label and the bar's mark.
std::string slice_mark(const count_chart_pair& pair, const chart_bar& bar);

// The bars the bar chart shows with its page scroll bar at position: per_page bars from the
// position (the first page at the scroll bar's minimum), every bar when per_page is 0. Indexes
// into pair.bars.
struct bar_page {
    std::size_t first = 0;
    std::size_t last = 0;  // one past the last shown bar
};
bar_page page_at(const count_chart_pair& pair, int32_t scroll_position);

// "共" + the draws from the row of from_issue to the row of to_issue + "期" (zero or less when the
// end lies before the start). An issue that is not in the table counts as its current row.
std::string range_draws_label(const analysed_series& s, const std::string& from_issue, const std::string& to_issue);

// Items of the "近" draw-count combos: "5" .. "300" by fives, then "所有".
std::vector<std::string> near_draw_choices();
// The draw count a "近" text stands for: every draw for "所有", else the number.
int32_t near_draws(const analysed_series& s, const std::string& text);
