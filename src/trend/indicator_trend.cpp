/*
 * Evaluates one indicator over the draws, derives a feature series from it and prepares both as
 * charts with a common window. load_indicator has to succeed first, since apply_feature reads the
 * indicator's points and the kept code; after that layout places the charts and prepare_draw
 * settles window, ranges and scales before painting. Scrolling and zooming change just the window,
 * so prepare_draw has to run again for the ranges and scales to follow. The free functions at the
 * top build the texts and formulas that describe the same feature choice to the filter.
 */
#include "trend/indicator_trend.h"

#include <algorithm>
#include <cstdlib>

#include "formula/draw_values.h"
#include "formula/tmycompiler.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "store/draw_tables.h"
#include "store/indicators/indicators_sums.h"
#include "store/lottery_types.h"

std::optional<int32_t> whole_number_at_least(const std::string& text, int32_t minimum) {
    // Nine digits at most keep the sum inside int32_t: 999999999 fits, while ten digits might not.
    // Signs and blanks are refused by the digit test below.
    if (text.empty() || text.size() > 9) return std::nullopt;
    int32_t v = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    if (v < minimum) return std::nullopt;
    return v;
}

std::string trend_feature_name(const trend_feature_choice& choice) {
    switch (choice.source) {
    case trend_feature_source::big_small: return "大小";
    case trend_feature_source::remainder: return "除" + std::to_string(choice.divisor) + "余数";
    case trend_feature_source::feature: break;
    }
    // An index outside 0..7 is clamped to the nearest name, so the array is never read out of
    // bounds.
    return trend_feature_names[static_cast<std::size_t>(std::clamp(choice.feature, 0, 7))];
}

feature_filter feature_filter_of(const std::string& code, const std::string& title,
                                 const trend_feature_choice& choice) {
    // The comparison is strict, hence middle - 1: with 17 as the middle the formula is
    // "if(code>16,0,1)", so 17 itself counts as big. The picker items are listed by result, 0
    // first.
    if (choice.source == trend_feature_source::big_small)
        return {"if(" + code + ">" + std::to_string(choice.middle - 1) + ",0,1)",
                title + "大小(" + std::to_string(choice.middle) + "是中间值)",
                {"0= 大", "1= 小"}};
    if (choice.source == trend_feature_source::remainder)
        return {"(" + code + ")%" + std::to_string(choice.divisor),
                title + "除" + std::to_string(choice.divisor) + "余数",
                {}};
    const std::string caption = title + trend_feature_name(choice);
    switch (choice.feature) {
    case 0: return {"sj(" + code + ")", caption, {"0= 升", "1= 降"}};
    case 1: return {"jo(" + code + ")", caption, {"0= 奇", "1= 偶"}};
    case 2: return {"zh(" + code + ")", caption, {"0= 质", "1= 合"}};
    case 3: return {code + "%3", caption, {}};
    case 4: return {code + "%10", caption, {}};
    case 5: return {"zf(" + code + ")", caption, {}};
    case 6: return {"ylz(" + code + ")", caption, {}};
    default: return {"zf(ylz(" + code + "))", caption, {}};
    }
}

// Values 1 and 3 with tolerance give "1  3  " followed by "  容错", so four blanks stand before the
// last word.
std::string picked_condition_line(const std::string& caption, const std::vector<int32_t>& values, bool tolerance) {
    std::string line = caption + "  取值: ";
    for (const int32_t v : values) line += std::to_string(v) + "  ";
    if (tolerance) line += "  容错";
    return line;
}

std::string picked_condition_message(const std::string& caption, bool main_zone, const std::string& extra_label) {
    if (main_zone) return caption + "的过滤取值已设置好,可在vava的自定义指标中查看";
    return caption + "的过滤取值已设置好,可在vava的" + extra_label + "定义指标中查看";
}

// Compiles before touching any member, so a refused code leaves the former indicator and its
// charts usable. The feature chart is not refreshed here; apply_feature must follow to bring it in
// line with the new series.
bool indicator_trend_model::load_indicator(const std::string& code, const std::string& title) {
    tnode_cell compiled;
    try {
        compiled = formula_compiler.compile(code);
    } catch (const orvanta_error&) {
        // A compile error is turned into a nil node, so both kinds of failure share the message
        // and return below.
        compiled = tnode_cell{};
    }
    if (compiled.is_nil()) {
        show_message(trend_refused_text);
        return false;
    }
    value_series<int32_t> series = series_of(compiled, work_set);
    code_ = code;
    title_ = title;
    values_ = std::move(series.values);
    issues_.resize(values_.size());
    // Rows of work_set count from 1 and the vectors from 0, so element i belongs to row i + 1;
    // field 0 is the issue.
    for (std::size_t i = 0; i < values_.size(); ++i) issues_[i] = work_set.row(static_cast<int32_t>(i) + 1).fields[0];
    // The rise values belong to the previous code. apply_feature compares sizes alone, and two
    // indicators over the same draws have equal sizes, so without this clearing the old values
    // would be reused.
    rises_.clear();
    const auto n = static_cast<int32_t>(values_.size());
    indicator.resize(n);
    // Chart points are 1-based, and the chart takes the absolute value while values_ keeps the
    // sign.
    for (int32_t i = 1; i <= n; ++i)
        indicator.points[static_cast<std::size_t>(i)] = {issues_[static_cast<std::size_t>(i - 1)],
                                                         std::abs(values_[static_cast<std::size_t>(i - 1)])};
    indicator.caption = title;
    return true;
}

// Rebuilds the feature points from the indicator's points, keeping their x so that both charts
// line up draw by draw. Labelled features are stored as label positions starting at 1, not as the
// raw result of the filter formula.
void indicator_trend_model::apply_feature(const trend_feature_choice& choice) {
    choice_ = choice;
    const auto n = static_cast<int32_t>(values_.size());
    feature.resize(n);
    feature.use_labels = false;
    feature.label_count = 0;
    const auto set_labels = [this](std::initializer_list<const char*> texts) {
        feature.use_labels = true;
        feature.label_count = 0;
        for (const char* t : texts) feature.labels[static_cast<std::size_t>(++feature.label_count)] = t;
    };
    const bool by_feature = choice.source == trend_feature_source::feature;
    if (by_feature && choice.feature == 0) {
        set_labels({"降", "升"});
        // A size difference means the rise test has not been evaluated for this indicator yet;
        // later calls reuse the result.
        if (rises_.size() != values_.size()) {
            tnode_cell rise;
            try {
                rise = formula_compiler.compile("sj(" + code_ + ")");
            } catch (const orvanta_error&) {
                rise = tnode_cell{};
            }
            // If the rise formula does not compile, a 1 for each draw stands in, which the loop
            // below turns into label 1, "降".
            rises_ = rise.is_nil() ? std::vector<int32_t>(values_.size(), 1) : series_of(rise, work_set).values;
        }
    } else if (by_feature && choice.feature == 1) {
        set_labels({"偶", "奇"});
    } else if (by_feature && choice.feature == 2) {
        set_labels({"合", "质"});
    } else if (by_feature && choice.feature == 3) {
        set_labels({"0", "1", "2"});
    } else if (choice.source == trend_feature_source::big_small) {
        set_labels({"小", "大"});
    }
    // A divisor of zero or less becomes 1, which avoids a division by zero and makes each
    // remainder 0.
    const int32_t divisor = std::max(choice.divisor, 1);
    for (int32_t i = 1; i <= n; ++i) {
        const int32_t a = indicator.points[static_cast<std::size_t>(i)].y;
        int32_t f = 0;
        if (choice.source == trend_feature_source::big_small) {
            // With 17 as the middle, 16 gives 1, "小", and 17 gives 2, "大".
            f = a < choice.middle ? 1 : 2;
        } else if (choice.source == trend_feature_source::remainder) {
            f = a % divisor;
        } else {
            switch (choice.feature) {
            // The formula yields 0 for a rise and 1 for a fall, while the labels run from the
            // bottom up: |0 - 2| = 2 is "升" and |1 - 2| = 1 is "降".
            case 0: f = std::abs(rises_[static_cast<std::size_t>(i - 1)] - 2); break;
            case 1: f = a % 2 + 1; break;
            case 2: f = is_prime(a) ? 2 : 1; break;
            // The added 1 moves the remainder to its label position: 5 % 3 = 2 becomes 3, the
            // label "2".
            case 3: f = a % 3 + 1; break;
            case 4: f = a % 10; break;
            // This and the two omission cases ask the indicator chart, so its points have to be
            // complete before the loop starts.
            case 5: f = indicator.amplitude_at(i); break;
            case 6: f = indicator.omission_at(i); break;
            default: f = indicator.omission_change_at(i); break;
            }
        }
        feature.points[static_cast<std::size_t>(i)] = {indicator.points[static_cast<std::size_t>(i)].x, f};
    }
    feature.caption = title_ + "的" + trend_feature_name(choice);
}

void indicator_trend_model::layout(int32_t w, int32_t h, int32_t text_h) {
    // Label position 2 needs room above the plot: a text height of 12 gives a top of 39 instead of
    // 22.
    const int32_t top = indicator.x_label_position == 2 ? 2 * text_h + 15 : text_h + 10;
    const auto plot_of = [&](const trect& area) {
        return trect{30, top, area.width() - 20, area.height() - text_h - 10};
    };
    if (show_mode == trend_show_mode::both) {
        indicator.area_rect = {10, 10, w - 20, h / 2 - 20};
        feature.area_rect = {10, h / 2 + 10, w - 20, h - 20};
        // One plot rectangle serves both charts although their areas start at different heights,
        // because it is measured from the corner of its area.
        indicator.plot_rect = feature.plot_rect = plot_of(indicator.area_rect);
    } else {
        // The hidden chart keeps its former rectangles; its visible flag below is what takes it
        // off the picture.
        t_s_zsd& shown = show_mode == trend_show_mode::indicator_only ? indicator : feature;
        shown.area_rect = {10, 10, w - 20, h - 20};
        shown.plot_rect = plot_of(shown.area_rect);
    }
    indicator.visible = show_mode != trend_show_mode::feature_only;
    feature.visible = show_mode != trend_show_mode::indicator_only;
}

// Mode 1 scales to the visible points, the other modes to the whole series. The window is read
// from the indicator even for the feature chart. Mode 2 then replaces the maximum but keeps the
// minimum found in the data.
void indicator_trend_model::range_of(t_s_zsd& chart) const {
    const int32_t n = chart.point_count;
    value_bounds b{};
    if (chart.y_range_mode == 1)
        b = chart.min_max(indicator.first_visible, std::min(indicator.first_visible + indicator.visible_count - 1, n));
    else
        b = chart.min_max(1, n);
    chart.y_max = b.max;
    chart.y_min = b.min;
    if (chart.y_range_mode == 2)
        chart.y_max = chart.y_fixed_max;
    else if (chart.y_max == chart.y_min)
        chart.y_max = chart.y_min + work_main_count - 1;
}

void indicator_trend_model::prepare_draw() {
    const int32_t n = indicator.point_count;
    // A first_visible of 0 means not placed yet. With 100 points and 30 visible the window starts
    // at 71; a series shorter than the window starts at 1.
    if (indicator.first_visible == 0) indicator.first_visible = std::max(n - indicator.visible_count + 1, 1);
    feature.first_visible = indicator.first_visible;
    feature.visible_count = indicator.visible_count;
    range_of(indicator);
    range_of(feature);
    if (indicator.y_max == 999 && indicator.y_min == 999) {
        show_message(trend_inaccessible_text);
        indicator.y_min = 0;
    }
    if (feature.use_labels) {
        // Labels stand at 1..label_count, so this range leaves one free step below and above them.
        // It overrides whatever range_of found, a fixed maximum included.
        feature.y_min = 0;
        feature.y_max = feature.label_count + 1;
    }
    // An empty series or a flat one of a single main number still needs a range to scale.
    for (t_s_zsd* chart : {&indicator, &feature}) {
        if (chart->point_count == 0) {
            chart->y_min = 0;
            chart->y_max = 1;
        }
        // Scales come last, after the corrections to y_min and y_max above.
        chart->calc_scales();
    }
}

void indicator_trend_model::scroll_to(int32_t first) {
    // The lower limit also keeps 0 out, which prepare_draw would take as not placed and move to
    // the newest draws.
    indicator.first_visible = feature.first_visible = std::max(first, 1);
}

void indicator_trend_model::set_window(int32_t first, int32_t count) {
    for (t_s_zsd* chart : {&indicator, &feature}) {
        chart->first_visible = first;
        chart->visible_count = count;
    }
}

bool indicator_trend_model::zoom_out() {
    // Start and count change by the same 5, so the right end stays: 71 with 30 points becomes 66
    // with 35, both ending at 100. A start of 6 or less is refused.
    if (indicator.first_visible - 5 <= 1) return false;
    set_window(indicator.first_visible - 5, indicator.visible_count + 5);
    return true;
}

bool indicator_trend_model::zoom_in() {
    // Zooming in stops while more than one point would remain: a count of 7 shrinks to 2, a count
    // of 6 is refused.
    if (indicator.first_visible + 5 > indicator.point_count || indicator.visible_count - 5 <= 1) return false;
    set_window(indicator.first_visible + 5, indicator.visible_count - 5);
    return true;
}

bool indicator_trend_model::extend_to(int32_t n) {
    if (n <= 1 || n > indicator.point_count) return false;
    // The old end minus n gives the new start: 71 with 30 points widened to 50 starts at 51 and
    // still ends at 100.
    set_window(std::max(indicator.first_visible + indicator.visible_count - n, 1), n);
    return true;
}

std::pair<int32_t, int32_t> indicator_trend_model::statistics_range() const {
    const int32_t n = indicator.point_count;
    switch (indicator.stat_mode) {
    case 1: return {indicator.first_visible, std::min(indicator.first_visible + indicator.visible_count - 1, n)};
    case 2: return {std::max(indicator.stat_from, 1), std::min(indicator.stat_to, n)};
    default: return {1, n};
    }
}

namespace {
std::string statistics_line_of(const t_s_zsd& chart, int32_t from, int32_t to) {
    const value_bounds b = chart.min_max(from, to);
    const run_stats eq = chart.equal_runs(from, to);
    const run_stats up = chart.rising_runs(from, to);
    const run_stats down = chart.falling_runs(from, to);
    const auto s = [](int32_t v) { return std::to_string(v); };
    return chart.caption + "统计结果：" + "（最小值：" + s(b.min) + "；最大值：" + s(b.max) + "；中间值：" +
           s(static_cast<int32_t>((static_cast<int64_t>(b.min) + b.max) / 2)) + "）；" + "（最小遗传：" + s(eq.min) +
           "；最大遗传：" + s(eq.max) + "；当前遗传：" + s(eq.current) + "）；" + "（最小升序：" + s(up.min) +
           "；最大升序：" + s(up.max) + "；当前升序：" + s(up.current) + "）；" + "（最小降序：" + s(down.min) +
           "；最大降序：" + s(down.max) + "；当前降序：" + s(down.current) + "）；";
}
}  // namespace

std::vector<std::string> indicator_trend_model::statistics_lines() const {
    const auto [from, to] = statistics_range();
    // An index outside the points gives an empty text; an empty chart, whose default range is 1 to
    // 0, reaches this.
    const auto issue = [this](int32_t i) {
        return i >= 1 && i <= indicator.point_count ? std::to_string(indicator.points[static_cast<std::size_t>(i)].x)
                                                    : std::string();
    };
    return {statistics_line_of(indicator, from, to), statistics_line_of(feature, from, to),
            "（统计范围：从" + issue(from) + "至" + issue(to) + "）（在走势图上右键菜单中可进行转至过滤等操作）"};
}

bool indicator_trend_model::chart_shown(const t_s_zsd& chart) const {
    // Compared by address, so the argument must be one of the model's own charts; a copy of the
    // indicator would be treated as the feature.
    if (&chart == &indicator) return show_mode != trend_show_mode::feature_only;
    return show_mode != trend_show_mode::indicator_only;
}
