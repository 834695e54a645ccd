/*
 * Evaluates one formula over the rows of work_set into a line series and an amplitude bar series,
 * then places a window of page_points over them. A fill replaces the points before it sets the
 * window, because the window depends on their count. Scrolling and zooming move only the axis
 * limits, page size and scroll position, and a page size changed by zooming also applies to the
 * next fill.
 */
#include "trend/series_chart_model.h"

#include <cmath>

#include "formula/compile_or_nil.h"
#include "formula/draw_values.h"
#include "formula/tmycompiler.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "store/tdm_record.h"
#include "trend/indicator_trend.h"

namespace {

// A point's x is its index from 0, so row r lands at x = r - 1; labels must hold at least one
// entry per value.
std::vector<series_point> series_points(const tnode_cell& tree, const std::vector<std::string>& labels) {
    const value_series<int32_t> values = series_of(tree, work_set);
    std::vector<series_point> out;
    out.reserve(values.values.size());
    for (std::size_t i = 0; i < values.values.size(); ++i)
        out.push_back({static_cast<double>(i), static_cast<double>(values.values[i]), labels[i]});
    return out;
}

}  // namespace

bool series_chart_model::fill(const std::string& formula, const std::string& chart_title) {
    line.clear();
    bar.clear();
    const tnode_cell tree = compile_or_nil_on_any_error(formula);
    if (tree.is_nil()) {
        show_message(trend_refused_text);
        return false;
    }
    std::vector<std::string> labels;
    const t_s_dm& rows = work_set;
    for (int32_t r = 1; r <= rows.record_count(); ++r) {
        const int32_t issue = rows.row(r).fields[0];
        labels.push_back(issue == forecast_issue ? forecast_label : format_ball_number(issue));
    }
    line = series_points(tree, labels);
    const tnode_cell amplitude = compile_or_nil_on_any_error("zf(" + formula + ")");
    // A formula whose "zf(" form does not compile still counts as filled; only the bars stay
    // empty.
    if (!amplitude.is_nil()) bar = series_points(amplitude, labels);
    title = chart_title;
    set_window_after_fill();
    return true;
}

void series_chart_model::set_window_after_fill() {
    const auto n = static_cast<int32_t>(line.size());
    // With 100 points and a page of 70 the position becomes 31 and the axis 31 to 100, one past
    // the last x of 99. With 70 points or fewer the scroll range is zeroed and the axis limits
    // stay as they were.
    if (n - 1 >= page_points) {
        scroll = {n + 1 - page_points, 0, n - 1};
        axis_min = n + 1 - page_points;
        axis_max = n;
    } else {
        scroll = {0, 0, 0};
    }
}

void series_chart_model::scroll_to(int32_t position) {
    scroll.position = position;
    axis_min = position;
    // Position 10 with a page of 70 and minimum 0 shows 10 to 79.
    axis_max = position + page_points - 1 + scroll.minimum;
}

// Only the left edge moves: 31 to 100 becomes 36 to 100, and the page shrinks from 70 to 65.
bool series_chart_model::zoom_in() {
    if (scroll.maximum < static_cast<int32_t>(std::trunc(axis_min + 5.0))) return false;
    axis_min += 5.0;
    page_points = static_cast<int32_t>(std::trunc(axis_max - axis_min + 1.0));
    scroll.position = static_cast<int32_t>(std::trunc(axis_min));
    return true;
}

bool series_chart_model::zoom_out() {
    if (static_cast<int32_t>(std::trunc(axis_min - 5.0)) < scroll.minimum) return false;
    axis_min -= 5.0;
    page_points = static_cast<int32_t>(std::trunc(axis_max - axis_min + 1.0));
    scroll.position = static_cast<int32_t>(std::trunc(axis_min));
    return true;
}

int32_t series_chart_model::forecast_point() const {
    if (line.empty()) return -1;
    double largest = line.front().x;
    for (const series_point& p : line) largest = std::max(largest, p.x);
    const auto k = static_cast<int32_t>(std::trunc(largest));
    // The x doubles as an index into line, so it is checked against the size first; a lone point
    // at x = 0 gives -1.
    if (k < 1 || k >= static_cast<int32_t>(line.size())) return -1;
    return line[static_cast<std::size_t>(k)].label == forecast_label ? k : -1;
}
