/*
 * Turns typed text into numbers for two uses: the forecast row of the working set, and a selection
 * condition on a formula's values. For the first, the parser splits the text at the separators
 * that the mask puts in, and the numbers go into the record's fields by position. For the second,
 * the typed integers become a table of flags that is matched against the range the formula reaches
 * over the working set.
 */
#include "trend/vertical_chart_forecast.h"

#include <algorithm>

#include "combination/zh_bet_commands.h"
#include "formula/tmycompiler.h"
#include "platform/errors.h"
#include "shell/text_numbers.h"
#include "stats/stats_ranges.h"
#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "store/tdm_record.h"

namespace {

std::string joined_digit_places(int32_t count) {
    std::string s;
    for (int32_t k = 0; k < count; ++k) s += k == 0 ? "00" : "-00";
    return s;
}

}  // namespace

// The main numbers are served first and the extra ones get what is left of the limit of 9: 6 and 1
// give "00-00-00-00-00-00:00;_", while 12 and 2 give nine main places and no extra part.
std::string forecast_input_mask(int32_t main_count, int32_t extra_count) {
    const int32_t main = std::clamp(main_count, int32_t{1}, forecast_number_limit);
    const int32_t extra = std::clamp(extra_count, int32_t{0}, forecast_number_limit - main);
    std::string mask = joined_digit_places(main);
    if (extra > 0) mask += ":" + joined_digit_places(extra);
    return mask + ";_";
}

std::vector<int32_t> parse_forecast_numbers(const std::string& text) {
    // Starting with one piece makes an empty text fail as an empty number instead of giving an
    // empty list.
    std::vector<std::string> pieces(1);
    for (char ch : text) {
        if (ch == '-' || ch == ':')
            pieces.emplace_back();
        else
            pieces.back() += ch;
    }
    std::vector<int32_t> numbers;
    for (const std::string& piece : pieces) {
        // The mask's blank places read as blanks.
        std::string p = piece;
        std::replace(p.begin(), p.end(), '_', ' ');
        p = trimmed(p);
        if (p.empty()) throw orvanta_error("所有号码格不能为空或字符");
        // Converted before the limit is checked, so a tenth piece that is no integer still raises.
        const int32_t v = text_to_int(p);
        if (static_cast<int32_t>(numbers.size()) < forecast_number_limit) numbers.push_back(v);
    }
    return numbers;
}

void set_forecast_numbers(const std::vector<int32_t>& numbers) {
    const t_s_dm::cursor_state cursor = work_set.save_cursor();
    tdm_record& r = forecast_record();
    const int32_t fields = std::min(work_main_count + work_extra_count, int32_t{50});
    // With 7 fields and 3 numbers, fields 4 to 7 become 0, so nothing of an earlier forecast
    // stays.
    for (int32_t p = 1; p <= fields; ++p)
        r.fields[static_cast<std::size_t>(p)] =
            p <= static_cast<int32_t>(numbers.size()) ? numbers[static_cast<std::size_t>(p - 1)] : 0;
    r.fields[0] = forecast_issue;
    work_set.restore_cursor(cursor);
}

std::vector<int32_t> typed_values(const std::string& text) {
    std::vector<int32_t> values;
    std::string number;
    auto flush = [&] {
        if (!number.empty()) values.push_back(text_to_int(number));
        number.clear();
    };
    for (char ch : text) {
        if ((ch >= '0' && ch <= '9') || ch == '-' || ch == '.')
            number += ch;
        else
            flush();
    }
    flush();
    return values;
}

selection_condition build_selection_condition(const std::string& formula, const std::string& caption,
                                              const std::string& typed, bool exclude, bool tolerance) {
    if (trimmed(typed).empty()) throw orvanta_error(no_values_typed);
    const std::vector<int32_t> numbers = typed_values(trimmed(typed) + " ");
    if (numbers.empty()) throw orvanta_error(no_values_typed);
    std::vector<uint8_t> chosen(value_list::max_values, 0);
    for (int32_t v : numbers)
        if (v >= 0 && v < value_list::max_values) chosen[static_cast<std::size_t>(v)] = 1;
    tnode_cell tree;
    try {
        tree = formula_compiler.compile(formula);
    } catch (const orvanta_error&) {
        tree = {};
    }
    if (!tree) throw orvanta_error("无权限使用该指标，或指标有误");
    int32_t low = 0;
    int32_t high = 0;
    formula_range_min_max(tree, 1, work_set.record_count(), low, high);

    selection_condition c;
    c.entry.formula = formula;
    c.entry.caption = caption;
    c.entry.tolerance = tolerance ? 1 : 0;
    c.main_zone = formula.find("f_num") == std::string::npos;
    c.line = caption + (tolerance ? "  容错" : "") + "  取值: ";
    // A value is kept when its flag differs from `exclude`: for a formula running from 0 to 4 and
    // typed 1, 3 and 9, that is 1 and 3, or with `exclude` 0, 2 and 4. The 9 lies above the range
    // and drops out without an error.
    for (int32_t v = std::max(low, 0); v <= high && v < value_list::max_values; ++v) {
        if ((chosen[static_cast<std::size_t>(v)] == 1) == exclude) continue;
        c.entry.values.push_back(v);
        c.line += std::to_string(v) + "  ";
    }
    return c;
}
