/*
 * Turns the forecast of a plan grid, or codes and ticks picked by hand, into conditions, number
 * lists and bets with their display texts. Forecast integers, such as those forecast_cells reads,
 * go through flagged_values, which the transfer builders share: some keep the flagged values,
 * others keep the values of the range that are not flagged. The functions hold no state and add
 * nothing to a list themselves. A conversion error in a reader therefore comes before a builder
 * can have been given its input.
 */
#include "killplans/kill_transfers.h"

#include <algorithm>

#include "combination/condition_lines.h"
#include "killplans/plan_lines.h"
#include "platform/text_codec.h"
#include "store/lottery_types.h"
#include "shell/text_numbers.h"

// Sorting serves two ends: std::unique drops only neighbouring duplicates, and callers run
// binary_search on the result. With 1..33, the forecast 7, 3, 40, 7 becomes 3, 7.
std::vector<int32_t> flagged_values(std::span<const int32_t> forecast, int lo, int hi) {
    std::vector<int32_t> out;
    for (int32_t v : forecast)
        if (v >= lo && v <= hi) out.push_back(v);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// The builders below do not test for this case themselves: without a killed value,
// values_left_after_kills would list the whole range, a condition that excludes nothing. The test
// has to come before the call.
std::string no_forecast_values_text(int lo, int hi) {
    return "预测期没有" + std::to_string(lo) + "到" + std::to_string(hi) + "之间的预测值，没有可以转至过滤的数据。";
}

// Fixed numbers 3 and 8 give hit count 2 and the line "号码组: 3  8  ;出现个数: 2  "; as kills they give
// hit count 0 and single spaces. Each number is stored in one byte, so lo..hi must stay within
// 0..255.
kill_group_transfer number_group_transfer(std::span<const int32_t> forecast, int lo, int hi, bool fixed, bool tolerant,
                                          const std::string& tab_caption) {
    const std::vector<int32_t> numbers = flagged_values(forecast, lo, hi);
    kill_group_transfer t;
    // A group holds at most 49 numbers, which every main zone fits.
    const int count = std::min<int>(static_cast<int>(numbers.size()), tgroup_cond::max_numbers);
    // The values are ascending, so when the cap applies it is the smallest ones that stay. The hit
    // count and the line use the same capped count and agree with the stored numbers.
    for (int i = 0; i < count; ++i) t.condition.numbers[static_cast<std::size_t>(i)] = static_cast<uint8_t>(numbers[i]);
    t.condition.number_count = static_cast<uint8_t>(count);
    t.condition.tolerance = tolerant ? 1 : 0;
    t.condition.hit_counts.push_back(fixed ? count : 0);
    const std::string gap = fixed ? "  " : " ";
    t.line = "号码组: ";
    for (int i = 0; i < count; ++i) t.line += std::to_string(numbers[i]) + gap;
    t.line += std::string(";") + (fixed ? "出现个数: " : "出现个数:") + std::to_string(fixed ? count : 0) + gap;
    if (tolerant) t.line += "容错";
    t.message = "已将" + tab_caption + (fixed ? "的预测期定胆数据" : "的预测期杀号数据") +
                "转换成过滤条件，可在vava中的出号设置列表中查看。";
    return t;
}

namespace {

// Builds the complement of the kills: with lo 0, hi 4 and a forecast of 1, 3, 3, the condition
// allows 0, 2, 4. Values and line text grow in the same pass, so both show the same numbers in the
// same order. If the forecast kills the whole range, the value list stays empty.
kill_indicator_transfer values_left_after_kills(std::span<const int32_t> forecast, int lo, int hi,
                                                const std::string& caption, const std::string& formula, bool tolerant,
                                                const char* what) {
    const std::vector<int32_t> killed = flagged_values(forecast, lo, hi);
    kill_indicator_transfer t;
    t.condition.caption = caption;
    t.condition.formula = formula;
    t.condition.tolerance = tolerant ? 1 : 0;
    t.line = caption + (tolerant ? " 容错" : "") + " 取值: ";
    for (int v = lo; v <= hi; ++v) {
        if (std::binary_search(killed.begin(), killed.end(), v)) continue;
        t.condition.values.push_back(v);
        t.line += std::to_string(v) + " ";
    }
    t.message = "已将" + caption + "预测期的" + what + "转换成过滤条件，可在vava中的自定义指标列表中查看。";
    return t;
}

}  // namespace

kill_indicator_transfer xtjs_transfer(std::span<const int32_t> forecast, int lo, int hi, const std::string& caption,
                                      const std::string& formula, bool tolerant) {
    return values_left_after_kills(forecast, lo, hi, caption, formula, tolerant, "荐杀数据");
}

bool is_xtjs_group_pairs(const xtjs_choice& choice) {
    return choice.button == xtjs_two_digit_button && choice.two_digit_item == 0;
}

// The position of an item is its value minus style.lo, which xtjs_picked_condition relies on to
// turn ticks back into values. No value may be skipped here, so one without a label still gets an
// item, with nothing before the "=".
std::vector<std::string> xtjs_pick_items(const xtjs_choice& choice, const xtjs_style& style) {
    const std::vector<std::string> labels = fill_xtjs_labels(choice);
    std::vector<std::string> items;
    for (int v = style.lo; v <= style.hi; ++v) {
        if (choice.button == xtjs_indicator_button)
            items.push_back(std::to_string(v));
        else if (choice.button == xtjs_two_digit_button)
            items.push_back(format_ball_number(v));
        else
            items.push_back((v >= 0 && v < static_cast<int>(labels.size()) ? labels[static_cast<std::size_t>(v)] : "") +
                            "=  " + std::to_string(v));
    }
    return items;
}

kill_indicator_transfer xtjs_picked_condition(const xtjs_style& style, std::span<const int> ticked,
                                              const std::string& name, bool tolerant) {
    kill_indicator_transfer t;
    t.condition.caption = name;
    t.condition.formula = style.formula;
    t.condition.tolerance = tolerant ? 1 : 0;
    // With style.lo 5, tick 2 stands for the value 7. Ticks outside the list are dropped, and the
    // values keep the order of the ticks.
    for (int j : ticked)
        if (j >= 0 && j <= style.hi - style.lo) t.condition.values.push_back(style.lo + j);
    t.line = indicator_condition_line(t.condition, custom_line_form::picked);
    t.message = style.caption + "条件设置现已成功导出到vava的自定义指标列表中。";
    return t;
}

kill_indicator_transfer selfsh_transfer(std::span<const int32_t> forecast, int from, int to, const std::string& caption,
                                        const std::string& code, bool tolerant) {
    return values_left_after_kills(forecast, from, to, caption, code, tolerant, "杀号数据");
}

// The row test comes first so that a grid too small to hold a forecast row is never read. Because
// blank cells are left out, a position in the result does not tell which formula gave the value.
std::optional<std::vector<int32_t>> forecast_cells(const plan_grid& grid, int first_col, int count) {
    const int32_t row = grid.rows - 3;
    if (row < 1 || grid.cols < 2 || grid.text(row, 1) != "预测期") return std::nullopt;
    std::vector<int32_t> values;
    for (int k = 0; k < count; ++k) {
        const int32_t col = first_col + k;
        // A formula the grid has no column for reads as an empty cell, which is no integer; the
        // empty cell of a formula without values (an empty slot) predicts nothing.
        std::string text = col < grid.cols ? grid.text(row, col) : std::string();
        // A cell such as "12 正确" is cut at the word and read as 12.
        if (const std::size_t right = text.find("正确"); right != std::string::npos) text.resize(right);
        if (col < grid.cols && trimmed(text).empty()) continue;
        values.push_back(text_to_int(trimmed(text)));
    }
    return values;
}

// Without extra numbers the default result goes back: target none and the empty range 0..-1. The
// memo is filled only for the optional numbers, and zone_label appears only in the message for a
// single extra number.
extra_zone_transfer extra_kill_transfer(std::span<const int32_t> forecast, int lo, int hi, int extra_count,
                                        const std::string& zone_label) {
    extra_zone_transfer t;
    if (extra_count < 1) return t;
    const std::vector<int32_t> killed = flagged_values(forecast, lo, hi);
    t.lo = lo;
    t.hi = hi;
    for (int v = lo; v <= hi; ++v)
        if (!std::binary_search(killed.begin(), killed.end(), v)) t.numbers.push_back(v);
    if (extra_count > 1) {
        t.target = extra_zone_target::optional_numbers;
        t.memo = forecast_numbers_memo(t.numbers);
        t.message = "预测期副区杀号后剩余号码已成功导至vava中的副区过滤可选号码列表。";
    } else {
        t.target = extra_zone_target::results;
        t.message = "预测期" + zone_label + "杀号后剩余号码已成功导至vava中的" + zone_label + "过滤结果栏。";
    }
    return t;
}

// The message stays empty. A forecast without a value in 1..hi still gets the fixed_numbers
// target, with an empty number list.
extra_zone_transfer extra_fixed_transfer(std::span<const int32_t> forecast, int hi) {
    extra_zone_transfer t;
    t.target = extra_zone_target::fixed_numbers;
    t.lo = 1;
    t.hi = hi;
    t.numbers = flagged_values(forecast, 1, hi);
    t.memo = forecast_numbers_memo(t.numbers);
    return t;
}

std::vector<std::string> parse_formula_set(std::string_view gbk_bytes, int slots) {
    std::vector<std::string> lines = plan_text_lines(gbk_bytes);
    // A negative slot count is raised to 0 before the cast, since as an unsigned size it would
    // become a huge length.
    if (static_cast<int>(lines.size()) > slots) lines.resize(static_cast<std::size_t>(std::max(slots, 0)));
    return lines;
}

std::string formula_set_bytes(std::span<const std::string> formulas) { return plan_text_bytes(formulas); }

// A memo that holds only blank lines is not empty here: it gives the state codes with an empty
// list.
ddtj_memo read_ddtj_memo(const std::string& memo_text) {
    ddtj_memo memo;
    if (memo_text.empty()) return memo;
    const std::size_t first_end = memo_text.find('\n');
    if (memo_text.substr(0, first_end).find("单击") != std::string::npos) {
        memo.state = ddtj_memo_state::help_text;
        return memo;
    }
    // The lines are joined without a separator, so a code split by a line break becomes whole
    // again: "12,3" followed by "45,6" reads as 12, 345, 6. A line that ends with a complete code
    // therefore needs its comma.
    std::string joined;
    std::size_t at = 0;
    while (at <= memo_text.size()) {
        std::size_t end = memo_text.find('\n', at);
        if (end == std::string::npos) end = memo_text.size();
        joined += trimmed(memo_text.substr(at, end - at));
        at = end + 1;
    }
    std::vector<int32_t> items;
    at = 0;
    while (at < joined.size()) {
        std::size_t end = joined.find(',', at);
        if (end == std::string::npos) end = joined.size();
        const std::string item = joined.substr(at, end - at);
        // Empty items, as left by a trailing or doubled comma, are skipped because they would not
        // convert.
        if (!item.empty()) items.push_back(text_to_int(item));
        at = end + 1;
    }
    memo.state = ddtj_memo_state::codes;
    memo.codes = flagged_values(items, 0, 999);
    return memo;
}

// The codes are taken over in the order given, without sorting or a range check; read_ddtj_memo
// has already done both for codes from the memo.
kill_indicator_transfer ddtj_condition(std::span<const int32_t> codes, bool single, bool tolerant) {
    kill_indicator_transfer t;
    t.condition.caption = single ? "单选号码" : "组选号码";
    t.condition.formula = single ? "z_dxhm" : "z_zxhm";
    t.condition.tolerance = tolerant ? 1 : 0;
    t.line = t.condition.caption + (tolerant ? "  容错" : "") + "  取值: ";
    for (int32_t v : codes) {
        t.condition.values.push_back(v);
        t.line += std::to_string(v) + " ";
    }
    t.message =
        "已将上面结果栏中号码形成过滤条件，保存在vava的自定义指标条件列表中，可和其他过滤条件一样编辑、一起容错和过滤"
        "。";
    return t;
}

std::vector<tcombo_row> ddtj_bets(std::span<const int32_t> codes, int digits) {
    std::vector<tcombo_row> bets;
    for (int32_t v : codes) {
        tcombo_row row;
        int32_t rest = v;
        // Digits are peeled off from the right: 45 with three digits sets position 2 to 5,
        // position 1 to 4 and position 0 to 0. The division also runs for positions the row cannot
        // hold, which keeps the remaining digits in their places. A code longer than `digits`
        // loses its leading digits.
        for (int pos = digits - 1; pos >= 0; --pos) {
            if (pos < tcombo_row::size) row.set(pos, static_cast<uint8_t>(rest % 10));
            rest /= 10;
        }
        bets.push_back(row);
    }
    return bets;
}
