/*
 * Turns the table of draws into a grid of texts that classifies numbers and the gaps between them.
 * build_combined_pattern takes the zone bounds once, then for each row collects the main numbers,
 * passes them to draw_gaps and sends both numbers and gaps through pattern_value. Headers, column
 * kinds and row texts are built separately, so a change to the column order must be made in all
 * three. The shape is read from the working globals by current_pattern_shape; the other functions
 * take what they need as arguments.
 */
#include "charts/combined_pattern.h"

#include <cstdlib>

#include "charts/combo_number.h"

#include "store/indicators/indicators_sums.h"
#include "store/indicators/zones.h"
#include "store/lottery_types.h"
#include "store/t_s_dm.h"

const std::array<tcolor, 10> pattern_value_colors{
    rgb(166, 202, 240), rgb(255, 255, 0), rgb(255, 0, 0),     rgb(0, 128, 0),     rgb(255, 255, 255),
    rgb(0, 255, 0),     rgb(255, 165, 0), rgb(221, 160, 221), rgb(192, 192, 192), rgb(175, 238, 238)};

pattern_draw_shape current_pattern_shape() {
    pattern_draw_shape shape;
    shape.main_count = work_main_count;
    shape.extra_count = work_extra_count;
    shape.main_min = main_min;
    shape.main_max = main_max;
    // The remainder keeps the index below the number of type slots.
    const tcpstyle& type = lottery_types[cur_lottery_type % lottery_type_slots];
    shape.main_label = type.main_label;
    shape.extra_label = type.extra_label;
    return shape;
}

std::optional<int32_t> parse_pattern_divisor(const std::string& text) {
    const std::optional<int32_t> n = whole_number_in(text);
    // whole_number_in also accepts 0 and negative numbers, so the lower limit has to be tested
    // here.
    if (!n || *n < 1) return std::nullopt;
    return n;
}

std::vector<int32_t> draw_gaps(const std::vector<int32_t>& main_numbers, int32_t main_min, int32_t main_max) {
    std::vector<int32_t> gaps;
    if (main_numbers.empty()) return gaps;
    for (std::size_t i = 0; i + 1 < main_numbers.size(); ++i)
        gaps.push_back(std::abs(main_numbers[i + 1] - main_numbers[i]) - 1);
    gaps.push_back((main_max - main_numbers.back()) + (main_numbers.front() - main_min));
    return gaps;
}

std::string gap_text(const std::vector<int32_t>& gaps, bool tail_mode) {
    std::string text;
    for (const int32_t gap : gaps) text += tail_mode ? std::to_string(gap % 10) + "  " : format_ball_number(gap) + " ";
    return text;
}

// Element k of each array is read as the last number of zone k. The bound of the last zone is
// dropped, because whatever lies above the other bounds belongs to it.
pattern_bounds pattern_bounds_of(int32_t main_min, int32_t main_max) {
    std::array<int32_t, 3> two{};
    std::array<int32_t, 4> three{};
    partition_range(2, main_min, main_max, two);
    partition_range(3, main_min, main_max, three);
    return {two[1], three[1], three[2]};
}

std::string pattern_value(int32_t x, const pattern_options& options, const pattern_bounds& bounds) {
    const bool tail = options.tail_mode;
    const int32_t digit = x % 10;
    // The remainders and the prime test work on v, so the mode changes their result: 17 by mod3 is
    // 2 as a number, but 7 % 3 = 1 as a last digit.
    const int32_t v = tail ? digit : x;
    int32_t value = 0;
    switch (options.kind) {
    case pattern_kind::big_small: value = tail ? (digit < 5 ? 0 : 1) : (x > bounds.half ? 1 : 0); break;
    case pattern_kind::big_mid_small:
        // The ten last digits do not split evenly: 0..2 and 3..5 hold three digits, 6..9 holds
        // four.
        if (tail)
            value = digit <= 2 ? 0 : (digit <= 5 ? 1 : 2);
        else
            value = x <= bounds.third_low ? 0 : (x <= bounds.third_high ? 1 : 2);
        break;
    // Comparing with 0 rather than 1 also classes a gap of -1 as odd, since its remainder is -1.
    case pattern_kind::odd_even:
        value = x % 2 != 0 ? 0 : 1;  // the last digit has the number's parity
        break;
    case pattern_kind::prime_composite: value = is_prime(v) ? 0 : 1; break;
    case pattern_kind::mod3: value = v % 3; break;
    case pattern_kind::mod4: value = v % 4; break;
    case pattern_kind::mod5: value = v % 5; break;
    // A divisor below 1 is replaced by 1, which avoids a division by zero and gives the value 0.
    case pattern_kind::mod_n: value = v % (options.divisor >= 1 ? options.divisor : 1); break;
    }
    return std::to_string(value);
}

std::vector<std::string> combined_pattern_headers(const pattern_draw_shape& shape, bool tail_mode) {
    const std::string tail = tail_mode ? "尾" : "";
    std::vector<std::string> headers{"期号", "开奖号码"};
    for (int32_t i = 1; i <= shape.main_count; ++i) headers.push_back(shape.main_label + std::to_string(i) + tail);
    if (tail_mode) {
        // A single extra number gets its label without an index; several are numbered from 1.
        if (shape.extra_count == 1)
            headers.push_back(shape.extra_label + "尾");
        else
            for (int32_t i = 1; i <= shape.extra_count; ++i)
                headers.push_back(shape.extra_label + std::to_string(i) + "尾");
    }
    headers.push_back(tail_mode ? "间隔数的尾" : "间隔数");
    for (int32_t i = 1; i <= shape.main_count; ++i)
        headers.push_back(shape.main_label + "间" + std::to_string(i) + tail);
    return headers;
}

combined_pattern_table build_combined_pattern(const t_s_dm& draws, const pattern_draw_shape& shape,
                                              const pattern_options& options) {
    const int32_t m = shape.main_count;
    const int32_t e = shape.extra_count > 0 ? shape.extra_count : 0;
    // The extra numbers get pattern columns in tail mode alone; otherwise they appear just in the
    // numbers text.
    const int32_t k = options.tail_mode ? m + e : m;
    const pattern_bounds bounds = pattern_bounds_of(shape.main_min, shape.main_max);

    combined_pattern_table table;
    table.headers = combined_pattern_headers(shape, options.tail_mode);
    table.columns = {pattern_column::issue, pattern_column::numbers};
    table.columns.insert(table.columns.end(), static_cast<std::size_t>(k), pattern_column::position);
    table.columns.push_back(pattern_column::gap_text);
    table.columns.insert(table.columns.end(), static_cast<std::size_t>(m), pattern_column::gap);
    // Counted from 0: issue is 0, numbers is 1 and the positions are 2..k+1. With 6 main numbers
    // and 1 extra in tail mode, k is 7 and the gap text is column 9.
    table.gap_text_column = k + 2;

    const int32_t count = draws.record_count();
    table.rows.reserve(static_cast<std::size_t>(count));
    // Shared by all rows; each draw overwrites all m entries before draw_gaps reads them.
    std::vector<int32_t> mains(static_cast<std::size_t>(m));
    for (int32_t r = 1; r <= count; ++r) {
        const auto& fields = draws.row(r).fields;
        std::vector<std::string> row;
        row.reserve(table.columns.size());
        const int32_t issue = fields[0];
        row.push_back(issue == forecast_issue ? std::string(forecast_row_text) : std::to_string(issue));
        std::string numbers;
        for (int32_t i = 1; i <= m; ++i) {
            mains[static_cast<std::size_t>(i - 1)] = fields[static_cast<std::size_t>(i)];
            numbers += format_ball_number(fields[static_cast<std::size_t>(i)]) + " ";
        }
        if (e >= 1) {
            numbers += "-";
            for (int32_t i = m + 1; i <= m + e; ++i)
                numbers += format_ball_number(fields[static_cast<std::size_t>(i)]) + " ";
        }
        row.push_back(std::move(numbers));
        // The extras follow the mains in fields, so running i up to k reaches them in tail mode
        // without a separate loop.
        for (int32_t i = 1; i <= k; ++i)
            row.push_back(pattern_value(fields[static_cast<std::size_t>(i)], options, bounds));
        const std::vector<int32_t> gaps = draw_gaps(mains, shape.main_min, shape.main_max);
        // Hiding the gaps blanks this text but still pushes a cell, so the gap values after it
        // stay in their columns.
        row.push_back(options.hide_gaps ? std::string() : gap_text(gaps, options.tail_mode));
        for (const int32_t gap : gaps) row.push_back(pattern_value(gap, options, bounds));
        table.rows.push_back(std::move(row));
    }
    return table;
}
