/*
 * Keeps one tick per offered value in a vector parallel to the value texts. start() has to come
 * first, as it sizes the ticks that the later calls index; result() turns them into indexes, and
 * the filter assistant passes formula and name on as a request.
 */
#include "shell/value_picker.h"

#include "shell/dialog_requests.h"

void value_picker_model::start(const value_pick_request& request) {
    values_ = request.values;
    ticks_.assign(values_.size(), false);
    formula_ = request.formula;
    name_ = request.name;
    tolerance_ = false;
}

void value_picker_model::invert() {
    for (std::size_t i = 0; i < ticks_.size(); ++i) ticks_[i] = !ticks_[i];
}

value_pick_result value_picker_model::result() const {
    value_pick_result r;
    for (std::size_t i = 0; i < ticks_.size(); ++i) {
        if (ticks_[i]) r.ticked.push_back(static_cast<int>(i));
    }
    r.name = name_;
    r.tolerance = tolerance_;
    return r;
}

bool value_picker_model::filter_assistant_available() { return is_provided<series_analysis_request>(); }

void value_picker_model::filter_assistant() const {
    // Without a provider the request has nobody to answer it, so the call does nothing.
    if (!filter_assistant_available()) return;
    ask<series_analysis_request>(
        {.formula = formula_, .caption = formula_ + filter_assistant_suffix, .series_code = name_});
}
