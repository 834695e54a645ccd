/*
 * Tallies, for one row of a result grid, how many of the first k formula columns hold each value,
 * and lists the tally twice, by value and by count. row_frequency_range_of gives the values to
 * count over for a tab, and row_frequency reads the cells through the trimming and whole-number
 * helpers. A bad row, range, cell or value throws before a result is returned, so a caller gets
 * complete texts or none.
 */
#include "killplans/row_frequency.h"

#include <algorithm>
#include <vector>

#include "platform/errors.h"
#include "store/lottery_types.h"

namespace {

// Whether the digits of v, written with `digits` places, never decrease from left to right.
bool row_frequency_sorted_code(int32_t v, int32_t digits) {
    // The digits come off from the right, so none may exceed the one taken before it, and 10 lets
    // the first one pass. 112 gives 2, 1, 1 and passes; 121 gives 1, then 2, and fails. Missing
    // places read as 0, so 12 over three places is taken as 012.
    int32_t last = 10;
    for (int32_t i = 0; i < digits; ++i, v /= 10) {
        const int32_t d = v % 10;
        if (d > last) return false;
        last = d;
    }
    return true;
}

}  // namespace

std::string plan_cell_trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    // A text of blanks alone has no first character to cut from and becomes empty. Only the space
    // is trimmed; a tab stays and later fails as a number.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

int32_t plan_cell_whole_number(const std::string& text) {
    const std::string t = plan_cell_trimmed(text);
    const std::size_t at = !t.empty() && (t[0] == '-' || t[0] == '+') ? 1 : 0;
    // Ten characters at most, the sign included, keep stoll from overflowing; the range test below
    // then turns away values such as 2147483648. A sign without digits fails here.
    bool ok = at < t.size() && t.size() <= 10;
    for (std::size_t i = at; ok && i < t.size(); ++i) ok = t[i] >= '0' && t[i] <= '9';
    if (ok) {
        const long long v = std::stoll(t);
        if (v >= INT32_MIN && v <= INT32_MAX) return static_cast<int32_t>(v);
    }
    throw conversion_error("“" + text + "”不是有效的整数");
}

std::string field_number_text(const std::string& field) { return "请在“" + field + "”中填写一个整数。"; }

int32_t field_whole_number(const std::string& field, const std::string& text) {
    try {
        return plan_cell_whole_number(text);
    } catch (const conversion_error&) {
        throw conversion_error(field_number_text(field));
    }
}

row_frequency_range row_frequency_range_of(plan_kind kind, ddtj_style style) {
    row_frequency_range r;
    switch (plan_traits(kind).numbers) {
    case plan_zone::main: r.lo = main_min, r.hi = main_max; break;
    case plan_zone::extra: r.lo = type_extra_min, r.hi = type_extra_max; break;
    case plan_zone::tails: r.lo = 0, r.hi = 9; break;
    case plan_zone::codes:
        // Codes go up to 999, past the default limit of 49, so the limit has to rise together with
        // hi.
        r.lo = 0, r.hi = 999, r.limit = 999;
        r.label = [](int32_t v) { return pad_text(std::to_string(v), "0", work_main_count, false); };
        r.sorted_codes_only = style != ddtj_style::single;
        break;
    // Only the limit is set for this zone; lo and hi keep their 0.
    case plan_zone::values: r.limit = 2000; break;
    }
    return r;
}

row_frequency_result row_frequency(plan_kind kind, const plan_grid& grid, int32_t row, int32_t n,
                                   const std::string& count_text, const row_frequency_range& range) {
    if (row < 1 || row > n + 1 || row >= grid.rows) throw state_error(row_frequency_row_message);
    const int32_t k = plan_cell_whole_number(count_text);
    const auto label = [&](int32_t v) { return range.label ? range.label(v) : std::to_string(v); };
    // On these kinds' grids the formulas start one column further right: formula 1 is in column 4
    // instead of 3.
    const bool shifted = kind == plan_kind::ddtj || kind == plan_kind::xtjs || kind == plan_kind::selfsh;
    // The count array covers 0..limit; the listed range must lie inside it before anything counts.
    if (range.lo < 0 || range.hi > range.limit || range.lo > range.hi)
        throw range_error("统计范围超出界限：" + std::to_string(range.lo) + ".." + std::to_string(range.hi));
    std::vector<int32_t> counts(static_cast<std::size_t>(range.limit) + 1, 0);
    for (int32_t i = 1; i <= k; ++i) {
        const int32_t col = i + (shifted ? 3 : 2);
        const std::string cell = col < grid.cols ? grid.text(row, col) : std::string();
        // When the mark is absent, find gives npos and substr keeps the whole cell. A cell "07正确"
        // is cut to "07" and read as 7.
        const std::string text = plan_cell_trimmed(cell.substr(0, cell.find("正确")));
        // The column of a formula without values (an empty slot) counts nothing; a count beyond
        // the grid's columns still reads as no number.
        if (col < grid.cols && text.empty()) continue;
        int32_t v = -1;
        if (range.cells_hold_labels) {
            for (int32_t c = range.lo; c <= range.hi && v < 0; ++c)
                if (label(c) == text) v = c;
            if (v < 0) throw conversion_error("“" + text + "”不是有效的整数");
        } else {
            v = plan_cell_whole_number(text);
        }
        // The test is against the limit of the array, not against hi: with hi = 33 and limit = 49,
        // a 40 is counted but appears in neither list.
        if (v < 0 || v > range.limit) throw range_error("数值越界：" + std::to_string(v));
        ++counts[static_cast<std::size_t>(v)];
    }

    std::vector<int32_t> listed;
    for (int32_t v = range.lo; v <= range.hi; ++v)
        if (!range.sorted_codes_only || row_frequency_sorted_code(v, work_main_count)) listed.push_back(v);
    const auto entry = [&](int32_t v) {
        return label(v) + "（" + std::to_string(counts[static_cast<std::size_t>(v)]) + "）；";
    };
    row_frequency_result result;
    for (int32_t v : listed) result.by_number += entry(v);
    // listed is ascending before the sort, and a stable sort keeps that order among equal counts:
    // 3 twice, 5 four times and 8 twice come out as 5, 3, 8.
    std::stable_sort(listed.begin(), listed.end(), [&](int32_t a, int32_t b) {
        return counts[static_cast<std::size_t>(a)] > counts[static_cast<std::size_t>(b)];
    });
    for (int32_t v : listed) result.by_count += entry(v);
    result.caption = "第" + grid.text(row, 1) + "期　　　　多公式运算结果频率统计";
    return result;
}
