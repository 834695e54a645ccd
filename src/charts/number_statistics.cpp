/*
 * Works out which rows a statistic covers, counts over them and prepares the results for display.
 * A range comes from a recent window or from two issues and always runs backwards from its end
 * row. tally_main_numbers yields the tallies in number order, which ordered_tallies can then sort;
 * the remainder counts are a separate pass over the extra numbers.
 */
#include "charts/number_statistics.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "charts/combo_number.h"
#include "charts/pair_cooccurrence.h"
#include "stats/stats_omission.h"
#include "store/issue_row.h"
#include "store/lottery_types.h"
#include "store/t_s_dm.h"

std::optional<statistics_range> recent_statistics_range(const std::string& text, int32_t draw_count) {
    const auto n = parse_recent_window(text, draw_count);
    if (!n) return std::nullopt;
    return statistics_range{draw_count, *n};
}

std::optional<statistics_range> custom_statistics_range(const t_s_dm& draws, const std::string& from_issue,
                                                        const std::string& to_issue) {
    const auto from = whole_number_in(from_issue);
    const auto to = whole_number_in(to_issue);
    if (!from || !to) return std::nullopt;
    const int32_t r1 = row_of_issue(draws, *from);
    const int32_t r2 = row_of_issue(draws, *to);
    if (r1 == 0 || r2 == 0) return std::nullopt;
    // Rows 10 and 14 give end row 14 and count 5, both ends included; swapped, the count is -3 and
    // the tally finds no appearances.
    return statistics_range{r2, r2 - r1 + 1};
}

std::string custom_range_text(const statistics_range& range) { return "共" + std::to_string(range.count) + "期"; }

std::vector<number_tally> tally_main_numbers(t_s_dm& draws, const statistics_range& range) {
    std::vector<number_tally> tallies;
    for (int32_t n = main_min; n <= main_max; ++n) tallies.push_back({n, 0, 0});
    // Returns before the cursor is touched, with zeros for every number.
    if (tallies.empty() || range.end_row < 1 || range.end_row > draws.record_count()) return tallies;
    // End row 20 with count 5 starts at row 16; a count longer than the history stops at row 1.
    const int32_t first = std::max(1, range.end_row - std::max(range.count, 0) + 1);
    for (int32_t r = range.end_row; r >= first && range.count > 0; --r) {
        const tdm_record& draw = draws.row(r);
        for (int32_t i = 1; i <= work_main_count; ++i) {
            const int32_t n = draw.fields[static_cast<std::size_t>(i)];
            // The range test guards the index into tallies, where number n sits at n - main_min.
            if (n >= main_min && n <= main_max) ++tallies[static_cast<std::size_t>(n - main_min)].appearances;
        }
    }
    // The omission count takes no row argument and works from the cursor, so the cursor has to be
    // on the end row before the call.
    draws.set_rec_no(range.end_row);
    std::array<int32_t, 50> absence{};
    main_number_omissions(absence);
    for (number_tally& t : tallies) t.absence = absence[static_cast<std::size_t>(t.number)];
    return tallies;
}

std::vector<number_tally> ordered_tallies(std::vector<number_tally> tallies, tally_order order) {
    // The stable sort keeps equal counts in the order they arrived, which is number order for
    // fresh tallies.
    if (order == tally_order::by_appearances)
        std::stable_sort(tallies.begin(), tallies.end(),
                         [](const number_tally& a, const number_tally& b) { return a.appearances < b.appearances; });
    else if (order == tally_order::by_absence)
        std::stable_sort(tallies.begin(), tallies.end(),
                         [](const number_tally& a, const number_tally& b) { return a.absence < b.absence; });
    return tallies;
}

std::string tally_label(int32_t number, bool lotto) {
    return lotto ? format_ball_number(number) : std::to_string(number);
}

std::string tally_percent(int32_t value, int64_t total) {
    // Also avoids a division by zero.
    if (total <= 0) return "0%";
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", 100.0 * static_cast<double>(value) / static_cast<double>(total));
    std::string s = text;
    while (s.back() == '0') s.pop_back();
    // Stripping zeros stops at the decimal point, so 12.50 becomes 12.5, and 100.00 becomes "100."
    // and then 100, with the zeros of the whole part kept.
    if (s.back() == '.') s.pop_back();
    return s + "%";
}

extra_remainders count_extra_remainders(const t_s_dm& draws, const statistics_range& range, int32_t main_count,
                                        int32_t extra_count) {
    extra_remainders r;
    if (range.end_row < 1 || range.end_row > draws.record_count()) return r;
    // A count of 0 puts first one past the end row, so the loop doesn't run.
    const int32_t first = std::max(1, range.end_row - range.count + 1);
    for (int32_t row = range.end_row; row >= first; --row) {
        for (int32_t i = main_count + 1; i <= main_count + extra_count && i < 51; ++i) {
            const int32_t n = draws.row(row).fields[static_cast<std::size_t>(i)];
            // A negative field is skipped because its remainder could be negative and would index
            // outside the arrays.
            if (n < 0) continue;
            ++r.numbers;
            ++r.by3[static_cast<std::size_t>(n % 3)];
            ++r.by4[static_cast<std::size_t>(n % 4)];
            ++r.by5[static_cast<std::size_t>(n % 5)];
        }
    }
    return r;
}
