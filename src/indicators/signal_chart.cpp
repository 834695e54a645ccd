/*
 * Derives the chart data from the series in one table column. build_view_series transforms the raw
 * values for the chosen view, stores the result in each row's view field and returns it with the
 * labels. build_signal_grid takes such values, classifies each draw in two kinds through
 * signal_kind_of and stacks equal neighbours into columns; view_threshold supplies a limit between
 * big and small to suit the view. signal_chart_paging separately tracks which stretch of points is
 * visible, and its open must run before scrolling or zooming.
 */
#include "indicators/signal_chart.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <unordered_map>

#include "store/indicators/indicators_sums.h"
#include "store/analysis_fields.h"
#include "store/tdm_record.h"

namespace {

// The difference of two int32_t values can exceed the type, so it arrives in 64 bits and is capped
// at the maximum.
int32_t absolute(int64_t v) { return static_cast<int32_t>(std::min<int64_t>(std::llabs(v), INT32_MAX)); }

// Draws back from the one before i to the latest with the value, for every draw.
std::vector<int32_t> omissions(const std::vector<int32_t>& series) {
    std::vector<int32_t> out(series.size());
    std::unordered_map<int32_t, int32_t> last_seen;
    last_seen.reserve(series.size());
    for (std::size_t i = 0; i < series.size(); ++i) {
        const auto it = last_seen.find(series[i]);
        const auto index = static_cast<int32_t>(i);
        // A first occurrence counts all draws before it; a later one counts the draws in between.
        // The series 4, 7, 4 gives 0, 1, 1. The map keeps this to a single pass.
        out[i] = it == last_seen.end() ? index : index - it->second - 1;
        last_seen[series[i]] = index;
    }
    return out;
}

std::vector<int32_t> amplitudes(const std::vector<int32_t>& series) {
    std::vector<int32_t> out(series.size());
    // The first draw is compared with 0, so its entry is its own absolute value: 12, 9 gives 12,
    // 3.
    int32_t previous = 0;
    for (std::size_t i = 0; i < series.size(); ++i) {
        out[i] = absolute(int64_t{series[i]} - previous);
        previous = series[i];
    }
    return out;
}

}  // namespace

int32_t half_of(int64_t h) {
    // A positive odd number is halved upward, so a range 0..9 gives the threshold 5 in the regular
    // view.
    return static_cast<int32_t>(std::clamp<int64_t>(h / 2 + (h % 2 != 0 ? 1 : 0), INT32_MIN, INT32_MAX));
}

int32_t view_threshold(signal_view view, int32_t value_min, int32_t value_max, int32_t divisor) {
    switch (view) {
    case signal_view::regular: return half_of(int64_t{value_min} + value_max);
    case signal_view::amplitude: return half_of(int64_t{value_max} - value_min);
    case signal_view::omission:
    case signal_view::omission_amplitude: return 20;
    case signal_view::tail: return 5;
    case signal_view::remainder: return half_of(divisor - 1);
    }
    return 0;
}

int32_t view_divisor(const std::string& text) {
    int32_t n = 0;
    for (char c : text) {
        // The size test comes before the multiplication, so a long run of digits falls back to the
        // default divisor instead of overflowing n. Signs and spaces fall back too.
        if (c < '0' || c > '9' || n > last_view_divisor) return first_view_divisor;
        n = n * 10 + (c - '0');
    }
    return n >= first_view_divisor && n <= last_view_divisor ? n : first_view_divisor;
}

std::string view_name(signal_view view, int32_t divisor) {
    switch (view) {
    case signal_view::regular: return "常规图";
    case signal_view::amplitude: return "振幅图";
    case signal_view::omission: return "遗漏图";
    case signal_view::omission_amplitude: return "遗漏振幅图";
    case signal_view::tail: return "尾数图";
    case signal_view::remainder: return "除" + std::to_string(divisor) + "余数图";
    }
    return {};
}

std::string signal_chart_title(const std::string& caption, signal_view view, int32_t divisor) {
    return caption + view_name(view, divisor) + "的走势图";
}

view_series build_view_series(t_s_dm& table, int value_column, signal_view view, int32_t divisor) {
    const int32_t n = table.record_count();
    // The whole column is copied before any row is written, so the transformations work on the
    // unmodified series.
    std::vector<int32_t> series(static_cast<std::size_t>(n));
    for (int32_t r = 1; r <= n; ++r)
        series[static_cast<std::size_t>(r - 1)] = table.row(r).fields[static_cast<std::size_t>(value_column)];

    view_series out;
    switch (view) {
    case signal_view::regular: out.values = series; break;
    case signal_view::amplitude: out.values = amplitudes(series); break;
    case signal_view::omission: out.values = omissions(series); break;
    // The change in omission from draw to draw. The first omission is 0, so the first entry is 0
    // as well.
    case signal_view::omission_amplitude: out.values = amplitudes(omissions(series)); break;
    case signal_view::tail:
        out.values = series;
        for (int32_t& v : out.values) v %= 10;
        break;
    case signal_view::remainder:
        out.values = series;
        // The divisor must not be 0 here; view_divisor is the function that turns the typed text
        // into one within its limits.
        for (int32_t& v : out.values) v %= divisor;
        break;
    }
    out.labels.reserve(static_cast<std::size_t>(n));
    for (int32_t r = 1; r <= n; ++r) {
        tdm_record& row = table.row(r);
        row.fields[analysis_view_field] = out.values[static_cast<std::size_t>(r - 1)];
        out.labels.push_back(row.fields[0] == forecast_issue ? std::string(forecast_label)
                                                             : std::to_string(row.fields[0]));
    }
    return out;
}

std::string_view signal_entry_text(signal_kind kind, uint8_t entry_kind, bool words) {
    if (!words) return entry_kind == 0 ? "O" : "X";
    switch (kind) {
    case signal_kind::rise_fall: return entry_kind == 0 ? "降" : "升";
    case signal_kind::odd_even: return entry_kind == 0 ? "奇" : "偶";
    case signal_kind::prime_composite: return entry_kind == 0 ? "质" : "合";
    case signal_kind::big_small: return entry_kind == 0 ? "大" : "小";
    }
    return {};
}

uint8_t signal_kind_of(signal_kind kind, int32_t p, int32_t w, int32_t threshold) {
    switch (kind) {
    // Needs a strict rise over the previous draw p; an unchanged value counts as kind 0, the same
    // as a fall.
    case signal_kind::rise_fall: return p < w ? 1 : 0;
    case signal_kind::odd_even: return w % 2 == 1 ? 0 : 1;
    case signal_kind::prime_composite: return is_prime(w) ? 0 : 1;
    case signal_kind::big_small: return w >= threshold ? 0 : 1;
    }
    return 0;
}

std::vector<signal_column> build_signal_grid(const t_s_dm& table, const std::vector<int32_t>& view_values,
                                             signal_kind kind, int32_t threshold) {
    // Column 0 is an empty placeholder, and it is all that comes back when there are no draws.
    // Entries go into later columns.
    std::vector<signal_column> columns(1);
    const int32_t n = std::min(table.record_count(), static_cast<int32_t>(view_values.size()));
    if (n == 0) return columns;
    // The first draw is compared with itself, so for rise_fall it is of kind 0.
    int32_t previous = view_values.front();
    uint8_t current = 0;
    // The first column stands ready for a run of kind 0.
    columns.emplace_back();
    for (int32_t r = 1; r <= n; ++r) {
        const tdm_record& row = table.row(r);
        const int32_t w = view_values[static_cast<std::size_t>(r - 1)];
        const uint8_t s = signal_kind_of(kind, previous, w, threshold);
        // A column ends when the kind changes or when it is full, so a long run continues in the
        // next column. If the first draw is of kind 1, the prepared column stays empty: the
        // odd_even values 2, 4, 3 fill column 2 with two entries and column 3 with one.
        if (s != current || static_cast<int>(columns.back().kinds.size()) >= signal_run_rows) columns.emplace_back();
        current = s;
        signal_column& c = columns.back();
        if (c.kinds.empty()) c.issue = std::to_string(row.fields[0]);
        c.kinds.push_back(s);
        previous = w;
    }
    return columns;
}

void signal_chart_paging::open(int32_t points) {
    // points_per_page isn't reset here, so a width set by zooming also applies at the next
    // opening. With 100 points and 30 per page the scroll range is 0..99 and the axis starts at
    // 71..100.
    paged = points - 1 >= points_per_page;
    if (paged) {
        scroll_min = 0;
        scroll_max = points - 1;
        scroll_position = points - points_per_page + 1;
        axis_min = scroll_position;
        axis_max = points;
    } else {
        scroll_min = scroll_max = scroll_position = 0;
        axis_min = 0;
        axis_max = std::max(0, points - 1);
    }
}

void signal_chart_paging::scroll_to(int32_t position) {
    // std::clamp requires an upper bound no lower than the lower one, which the inner max ensures.
    scroll_position = std::clamp(position, scroll_min, std::max(scroll_min, scroll_max));
    if (!paged) return;
    axis_min = scroll_position;
    // Keeps the window points_per_page wide: position 71 with 30 per page gives 71..100 again, the
    // stretch that open showed.
    axis_max = scroll_position + scroll_min + points_per_page - 1;
}

bool signal_chart_paging::zoom_in() {
    // A chart that isn't paged has scroll_max and axis_min at 0, so a positive step is refused
    // here and nothing changes.
    if (scroll_max < axis_min + zoom_step) return false;
    axis_min += zoom_step;
    // The right end stays fixed while the left one moves. With a step of 10, 71..100 becomes
    // 81..100, and the page width of 20 is stored so that later scrolling keeps the zoom.
    points_per_page = axis_max - axis_min + 1;
    scroll_position = axis_min;
    return true;
}

bool signal_chart_paging::zoom_out() {
    // Refused as a whole when a full step would put the left end before scroll_min; there is no
    // partial step.
    if (scroll_min > axis_min - zoom_step) return false;
    axis_min -= zoom_step;
    points_per_page = axis_max - axis_min + 1;
    // Keeps the scroll position equal to the left end of the axis, the relation scroll_to relies
    // on. With a step of 10, 71..100 becomes 61..100 and the position 61.
    scroll_position = axis_min;
    return true;
}
