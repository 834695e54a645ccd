#pragma once
// What the signal chart tab's controls do, without the widgets: the view and signal choices with
// the threshold each proposes, the rebuild of the view series and the grid, the y-axis limit and
// the paging. The window model holds the view and the signal type, which reset_for_series sets back.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "indicators/analysis_window_model.h"
#include "indicators/signal_chart.h"

class signal_chart_model {
public:
    explicit signal_chart_model(analysis_window_model& window) : window_(window) {}

    signal_chart_settings settings;
    signal_chart_paging paging;
    view_series series;               // the chart's points
    std::vector<signal_column> grid;  // the signal grid's columns

    signal_view view() const { return window_.view; }
    signal_kind signal() const { return window_.signal; }
    int32_t divisor() const { return view_divisor(settings.divisor_text); }
    // The threshold of "大小图"; the last number its combo held when the text is no number.
    int32_t threshold() const { return threshold_; }
    std::string title() const;
    // The y axis' maximum while "限制y轴最大值" is ticked with a number.
    std::optional<int32_t> y_max() const;

    // The tab is shown (or a new series arrived while it is): the threshold from the middle of the
    // range, then both rebuilt.
    void shown();
    // A view button, or another divisor of "除 N 余数": the threshold the view proposes, both rebuilt.
    void choose_view(signal_view view);
    void set_divisor_text(const std::string& text);
    // A signal button, the threshold, or symbols/words: the grid rebuilt.
    void choose_signal(signal_kind kind);
    void set_threshold_text(const std::string& text);
    void set_words(bool words);
    // The y-axis limit and its maximum: both rebuilt.
    void set_limit_y(bool on);
    void set_y_max_text(const std::string& text);

    // The view series (into the view field of work_set) and the newest page, then the grid.
    void refresh();
    void build_grid();

private:
    void set_threshold(int32_t t);
    void rebuild_view();

    analysis_window_model& window_;
    int32_t threshold_ = 1;
};
