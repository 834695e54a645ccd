/*
 * Maps each control of the signal chart to the rebuild it needs. A view or y-axis change
 * recomputes the series and then the grid; signal, threshold and wording changes recompute only
 * the grid from the series already held. build_grid reads series.values, so it must follow
 * rebuild_view whenever the table or the view has changed.
 */
#include "indicators/signal_chart_model.h"

#include "store/draw_tables.h"
#include "platform/errors.h"
#include "shell/text_numbers.h"

std::string signal_chart_model::title() const { return signal_chart_title(window_.caption, view(), divisor()); }

std::optional<int32_t> signal_chart_model::y_max() const {
    if (!settings.limit_y) return std::nullopt;
    return optional_whole_number(settings.y_max_text);
}

void signal_chart_model::set_threshold(int32_t t) {
    threshold_ = t;
    settings.threshold_text = std::to_string(t);
}

void signal_chart_model::shown() {
    set_threshold(view_threshold(signal_view::regular, window_.value_min, window_.value_max, divisor()));
    refresh();
}

void signal_chart_model::choose_view(signal_view v) {
    window_.view = v;
    set_threshold(view_threshold(v, window_.value_min, window_.value_max, divisor()));
    refresh();
}

void signal_chart_model::set_divisor_text(const std::string& text) {
    settings.divisor_text = text;
    // Under another view the new divisor is only stored and takes effect when the remainder view
    // is next chosen.
    if (view() == signal_view::remainder) choose_view(signal_view::remainder);
}

void signal_chart_model::choose_signal(signal_kind kind) {
    window_.signal = kind;
    build_grid();
}

void signal_chart_model::set_threshold_text(const std::string& text) {
    settings.threshold_text = text;
    if (const auto n = optional_whole_number(text)) threshold_ = *n;
    build_grid();
}

void signal_chart_model::set_words(bool words) {
    settings.words = words;
    build_grid();
}

void signal_chart_model::set_limit_y(bool on) {
    settings.limit_y = on;
    refresh();
}

void signal_chart_model::set_y_max_text(const std::string& text) {
    settings.y_max_text = text;
    refresh();
}

void signal_chart_model::rebuild_view() {
    series = build_view_series(work_set, window_.value_column(), view(), divisor());
    // Opening the paging returns the chart to its newest page, so even a change of the y-axis
    // limit drops the scroll position.
    paging.open(static_cast<int32_t>(series.values.size()));
}

void signal_chart_model::refresh() {
    rebuild_view();
    build_grid();
}

void signal_chart_model::build_grid() { grid = build_signal_grid(work_set, series.values, signal(), threshold_); }
