#include "combination/quick_pick.h"

#include <algorithm>

#include "combination/value_choice.h"
#include "store/value_list.h"
#include "formula/tmycompiler.h"
#include "platform/errors.h"
#include "shell/dialog_requests.h"
#include "shell/text_numbers.h"

namespace {

void check_count(std::size_t n) {
    if (n > static_cast<std::size_t>(value_list::max_values))
        throw range_error("取值个数不能超过" + std::to_string(value_list::max_values) + "个");
}

}  // namespace

std::vector<int32_t> quick_pick_values(std::string_view text) {
    // One token more than a condition holds tells a text that is too long.
    std::vector<int32_t> out = parse_typed_values(text, static_cast<std::size_t>(value_list::max_values) + 1);
    check_count(out.size());
    return out;
}

void quick_pick_model::start(const quick_pick_request& request) {
    request_ = request;
    values_text = request.values_text;
    from_text = request.from_text;
    to_text = request.to_text;
}

void quick_pick_model::regular_range() {
    from_text = std::to_string(request_.range_min);
    to_text = std::to_string(request_.range_max);
}

quick_pick_result quick_pick_model::accept() const {
    quick_pick_result r;
    if (!range_mode_) {
        r.values = quick_pick_values(values_text);
        std::sort(r.values.begin(), r.values.end());
        return r;
    }
    // Converted as the typed values are, so both say the same of a text that is no number.
    const int32_t from = tmycompiler::to_integer(trimmed(from_text));
    const int32_t to = tmycompiler::to_integer(trimmed(to_text));
    if (to < from) return r;
    check_count(static_cast<std::size_t>(static_cast<int64_t>(to) - from + 1));
    for (int32_t v = from; v <= to; ++v) r.values.push_back(v);
    return r;
}

bool quick_pick_model::filter_assistant_available() { return is_provided<series_analysis_request>(); }

void quick_pick_model::filter_assistant() const {
    if (!filter_assistant_available()) return;
    // The window writes the series, takes the range (widened when it is constant), says "公式有误"
    // for a formula that does not compile and puts the cursor of work_set back.
    ask<series_analysis_request>({.formula = request_.formula,
                                  .caption = request_.indicator_name + quick_pick_assistant_suffix,
                                  .series_code = request_.indicator_name,
                                  .formula_text = request_.formula});
}
