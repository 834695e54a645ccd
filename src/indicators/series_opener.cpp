/*
 * Prepares the analysis window for one series before anything is shown. The values come ready in
 * the request or from evaluating its formula; they go into the value column of work_set, and the
 * range is then taken from the request or from what was written. The checks that can refuse the
 * request come before the first write, and the cursor is moved last.
 */
#include "indicators/series_opener.h"

#include <algorithm>
#include <limits>

#include "store/analysis_fields.h"
#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "indicators/analysis_series.h"
#include "platform/errors.h"
#include "platform/messages.h"

namespace {

// Where the dialog opens: the 37th draw from the newest, the start of the image trend tabs.
constexpr int32_t rows_back_on_open = 36;

series_range range_of(const std::vector<int32_t>& written) {
    // An empty series keeps the start values, so the range lists nothing.
    int64_t low = 999999999;
    // Low starts above high so that the first value can replace both; 64 bits leave room for the
    // widening below.
    int64_t high = -999999999;
    for (int32_t v : written) {
        low = std::min<int64_t>(low, v);
        high = std::max<int64_t>(high, v);
    }
    // A constant series would give a range of one value. With a work_main_count of 5, a series of
    // only 7s gets the range 7..11; the next line caps the sum at the int32_t maximum.
    if (low == high) high = low + work_main_count - 1;
    high = std::min<int64_t>(high, std::numeric_limits<int32_t>::max());
    return {static_cast<int32_t>(low), static_cast<int32_t>(high)};
}

}  // namespace

bool prepare_series(analysis_window_model& window, const series_analysis_request& request) {
    if (!analysis_fields_free(work_main_count, work_extra_count)) throw range_error(analysis_fields_taken_text);
    // Declared outside the if because the reference values may bind to its content and is read
    // until the copy is done.
    std::optional<std::vector<int32_t>> evaluated;
    if (!request.values) {
        evaluated = formula_series(request.formula);
        if (!evaluated) {
            show_message(formula_error_text);
            return false;
        }
    }
    const std::vector<int32_t>& values = request.values ? *request.values : *evaluated;

    const auto field = static_cast<std::size_t>(window.value_column());
    // Sized by the table and zero-filled, so rows without a value overwrite whatever an earlier
    // series left in the column.
    std::vector<int32_t> written(static_cast<std::size_t>(work_set.record_count()), 0);
    std::copy_n(values.begin(), std::min(values.size(), written.size()), written.begin());
    for (int32_t r = 1; r <= work_set.record_count(); ++r)
        work_set.row(r).fields[field] = written[static_cast<std::size_t>(r - 1)];

    const series_range range = request.range ? *request.range : range_of(written);
    window.value_min = range.low;
    window.value_max = range.high;
    window.caption = request.caption;
    window.series_code = request.series_code;
    zbpxz_zb_code() = request.formula_text ? *request.formula_text : request.formula;
    // "的信号图" as the window first opens; reopened on another page, the status names that page.
    if (request.status_shows_signal_chart)
        window.status_text =
            request.caption + "的" + std::string(analysis_pages[static_cast<std::size_t>(window.shown_page())].caption);
    window.filter_export_enabled = request.filter_export_enabled;

    work_set.last();
    if (request.instance == analysis_instance::page) work_set.move_by(-rows_back_on_open);
    return true;
}
