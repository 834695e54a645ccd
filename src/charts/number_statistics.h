#pragma once
// The counts of the statistics page "统计区" without its widgets: over a range of draws of the
// working set, how often each main number appeared and how many draws it has been absent at the
// range's end, in number order and in the two sorted orders, with the bar labels.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class t_s_dm;

// The draws counted: `count` rows backwards from `end_row` (never before the first row; none when
// count is 0 or less).
struct statistics_range {
    int32_t end_row = 0;
    int32_t count = 0;
};

// "近 N 期" (a whole number, or "所有" for every draw) up to the newest draw; none for other text.
std::optional<statistics_range> recent_statistics_range(const std::string& text, int32_t draw_count);
// "自定义": the rows of the two issues; the count is r2 - r1 + 1 (0 or less when the end lies before
// the start). None when an issue is not a draw's.
std::optional<statistics_range> custom_statistics_range(const t_s_dm& draws, const std::string& from_issue,
                                                        const std::string& to_issue);
// "共N期" of the custom range.
std::string custom_range_text(const statistics_range& range);

struct number_tally {
    int32_t number = 0;
    int32_t appearances = 0;
    int32_t absence = 0;
};

// The tallies of main_min..main_max in number order over the working set. The absence counts back
// from the end row; the cursor of the working set is left on the end row (nothing moves when the
// set is empty). Main ranges past 49 are refused by the omission count (range_error).
std::vector<number_tally> tally_main_numbers(t_s_dm& draws, const statistics_range& range);

enum class tally_order { by_number, by_appearances, by_absence };
// Ascending by the chosen count, equal counts in number order.
std::vector<number_tally> ordered_tallies(std::vector<number_tally> tallies, tally_order order);

// The label of a bar: two digits for lotto types, plain decimal otherwise.
std::string tally_label(int32_t number, bool lotto);
// A bar's share of its series' total as a percentage, up to two decimals ("12.5%"); "0%" for a
// total of 0.
std::string tally_percent(int32_t value, int64_t total);

// The one part of the itemised statistics the page has always computed (its tabs are never shown):
// how many extra numbers of the range leave each remainder by 3, by 4 and by 5; the extra numbers
// are the fields after the main_count main numbers. The rows are read without the cursor.
struct extra_remainders {
    int32_t numbers = 0;  // extra numbers counted
    std::array<int32_t, 3> by3{};
    std::array<int32_t, 4> by4{};
    std::array<int32_t, 5> by5{};
};
extra_remainders count_extra_remainders(const t_s_dm& draws, const statistics_range& range, int32_t main_count,
                                        int32_t extra_count);
