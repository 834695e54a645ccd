/*
 * Carries the series shown in the analysis window over to a filter condition or to an own
 * indicator. Both button handlers first wrap the series formula and its name for the current view,
 * so the text they pass on computes what the chart shows. The filter path then compiles the
 * formula to find its range, lets the user narrow it and sends the surviving values as a request.
 * The code path goes through a dialog and stores the result in an own set; the set chosen there is
 * remembered in a variable of this file.
 */
#include "indicators/filter_export.h"

#include "store/indicators/indicators_sums.h"
#include "store/draw_tables.h"
#include "store/formula_text.h"
#include "store/lottery_types.h"
#include "store/value_list.h"
#include "stats/stats_ranges.h"
#include "formula/tmycompiler.h"
#include "indicators/own_indicators.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "shell/store_edit_guard.h"
#include "shell/text_numbers.h"

namespace {

// The own set "指标操作" had chosen when it last closed.
int code_dialog_set_index = 0;

// The range the user typed; nothing after a message.
std::optional<std::pair<int32_t, int32_t>> typed_range(const analysis_filter_settings& o) {
    const std::string from = trimmed(o.from_text);
    const std::string to = trimmed(o.to_text);
    // Both ends are required; one empty field is refused before any conversion is tried.
    if (from.empty() || to.empty()) {
        show_message(empty_range_text);
        return std::nullopt;
    }
    int32_t low = 0, high = 0;
    try {
        low = text_to_int(from);
        high = text_to_int(to);
    } catch (const conversion_error& e) {
        show_message(e.what());
        return std::nullopt;
    }
    // Equal ends pass and give a range of one value.
    if (high < low) {
        show_message(inverted_range_text);
        return std::nullopt;
    }
    return std::pair{low, high};
}

}  // namespace

// Wraps the formula as text, without parsing it. The parentheses before % make the remainder apply
// to the whole formula: "a+b" becomes "(a+b)%10", not "a+b%10". The divisor matters only for the
// remainder view.
std::string view_formula(std::string_view formula, signal_view view, int32_t divisor) {
    const std::string f(formula);
    switch (view) {
    case signal_view::regular: return f;
    case signal_view::amplitude: return "zf(" + f + ")";
    case signal_view::omission: return "ylz(" + f + ")";
    case signal_view::omission_amplitude: return "zf(ylz(" + f + "))";
    case signal_view::tail: return "(" + f + ")%10";
    case signal_view::remainder: return "(" + f + ")%" + std::to_string(divisor);
    }
    return f;
}

std::string view_caption(std::string_view caption, signal_view view, int32_t divisor) {
    const std::string c(caption);
    switch (view) {
    case signal_view::regular: return c;
    case signal_view::amplitude: return c + "振幅";
    case signal_view::omission: return c + "遗漏";
    case signal_view::omission_amplitude: return c + "遗漏振幅";
    case signal_view::tail: return c + "尾数";
    case signal_view::remainder: return c + "除" + std::to_string(divisor) + "余数";
    }
    return c;
}

// An unset filter lets every value through; set ones must all agree. "Not rising" includes a value
// equal to the last one. For 1 .. 6 with last value 3, rising and odd keep only 5.
std::vector<int32_t> filtered_values(int32_t low, int32_t high, const analysis_filter_settings& filters,
                                     int32_t last_view_value) {
    std::vector<int32_t> kept;
    // A 64-bit counter, because an int32_t one would overflow when high is the largest int32_t.
    for (int64_t v64 = low; v64 <= high; ++v64) {
        const auto v = static_cast<int32_t>(v64);
        if (filters.rising && *filters.rising != (v > last_view_value)) continue;
        // Tests for even rather than for a remainder of 1, since -3 % 2 is -1 in C++ and negative
        // odd values must count as odd.
        if (filters.odd && *filters.odd == (v % 2 == 0)) continue;
        if (filters.prime && *filters.prime != is_prime(v)) continue;
        kept.push_back(v);
    }
    return kept;
}

// The formula decides first, the number of extra numbers second: a main-zone formula goes to the
// custom list however many extra numbers there are.
indicator_condition_list export_list_of(std::string_view formula, int extra_count) {
    if (is_main_zone_formula(formula) || extra_count < 1) return indicator_condition_list::custom;
    return extra_count == 1 ? indicator_condition_list::blue : indicator_condition_list::extra;
}

std::string export_place_text(indicator_condition_list list) {
    switch (list) {
    case indicator_condition_list::custom: return "可在vava的自定义指标列表框中查看。";
    case indicator_condition_list::blue: return "可在vava的蓝号过滤自定义指标的列表框中查看。";
    case indicator_condition_list::extra: return "可在vava的副区过滤自定义指标的列表框中查看。";
    }
    return {};
}

void b_ftc_filterClick(const analysis_window_model& window, signal_view view, int32_t divisor,
                       const std::vector<int32_t>& view_values) {
    if (zbpxz_zb_code().empty()) {
        show_message(not_exportable_text);
        return;
    }
    const std::string formula = view_formula(zbpxz_zb_code(), view, divisor);
    const std::string caption = view_caption(window.series_code, view, divisor);
    int32_t low = 0, high = 0;
    {
        // The tree is needed only for the range, so it lives in this block and is gone before the
        // dialog opens.
        tnode_cell tree;
        try {
            tree = formula_compiler.compile(formula);
        } catch (const conversion_error&) {
        } catch (const range_error&) {  // both mean the text does not compile
        }
        // Covers a caught exception, which leaves the tree nil, as well as a nil result from
        // compile.
        if (tree.is_nil()) {
            show_message(not_exportable_text);
            return;
        }
        // Runs over draws 1 .. record_count; low and high become the dialog's initial texts, which
        // the user may change.
        formula_range_min_max(tree, 1, work_set.record_count(), low, high);
    }
    const indicator_condition_list list = export_list_of(formula, work_extra_count);

    const auto options = indicator_dialogs().filter_settings.run({std::to_string(low), std::to_string(high)});
    if (!options) return;
    const auto range = typed_range(*options);
    if (!range) return;

    work_set.last();
    // Taken from the chart's values, not from the cursor just moved, because the comparison is
    // with the view's value. Without values it compares with 0.
    const int32_t last_view_value = view_values.empty() ? 0 : view_values.back();
    std::vector<int32_t> values = filtered_values(range->first, range->second, *options, last_view_value);
    // Counts what is left after filtering, so a wide range can still pass if the filters thin it
    // out.
    if (static_cast<int64_t>(values.size()) > value_list::max_values) {
        show_message(too_many_values_text);
        return;
    }
    // The list itself is changed by whoever answers the request; success is reported only if the
    // answer is true. caption is copied here, so the message below can still use it.
    const bool added = ask<condition_export_request>({.list = list,
                                                      .caption = caption.empty() ? formula : caption,
                                                      .formula = formula,
                                                      .tolerance = options->tolerance,
                                                      .values = std::move(values)});
    if (added) show_message(caption + "过滤设置成功。" + export_place_text(list));
}

void b_zbcodeClick(const analysis_window_model& window, signal_view view, int32_t divisor) {
    indicator_code_request request{.code = view_formula(zbpxz_zb_code(), view, divisor),
                                   .name = view_caption(window.series_code, view, divisor),
                                   .set_names = own_set_names()};
    // The set list is read anew at each opening and may have become shorter, so a remembered index
    // that no longer fits falls back to the first set.
    if (code_dialog_set_index < 0 || code_dialog_set_index >= static_cast<int>(request.set_names.size()))
        code_dialog_set_index = 0;
    request.set_index = code_dialog_set_index;
    const auto saved = indicator_dialogs().indicator_code.run(request);
    if (!saved) return;
    // The dialog also shows the code to copy; only the save needs own sets whose edits are kept.
    if (!may_edit_store(store_id::indicator_sets)) return;
    // Remembered before the indicator is added, so the choice stays even if the add is refused.
    code_dialog_set_index = saved->set_index;
    const std::string code = trimmed(saved->code);
    const std::string name = trimmed(saved->name);
    // An empty name falls back to the code itself. A refused add returns here, so the change event
    // goes out only after a successful one.
    if (!add_own_indicator(saved->set_index, code, name.empty() ? code : name)) return;
    send_indicators_changed();
}
