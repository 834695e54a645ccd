/*
 * Works with the digits of numbers and their sorted group codes, and ranks values by what followed
 * similar earlier draws. The code tables are computed at compile time and copied into the shared
 * arrays. Both statistics functions note the cursor row of active_work_set(), step back to a
 * reference draw, scan from there towards row 1, rank the counts with tsortseqlist and put the
 * cursor back before returning.
 */
#include "formula/codes/digit_codes.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "store/tsortseqlist.h"
#include "formula/tmycompiler.h"
#include "platform/errors.h"

namespace {

// Slot 0 of each table stays 0 and entries start at 1, hence the sizes: 120 codes with three
// different digits, 90 with exactly one pair, and 220 whose digits never fall, triples included.
struct digit_code_tables {
    std::array<int32_t, 121> group6{};
    std::array<int32_t, 91> group3{};
    std::array<int32_t, 221> sorted{};
};

// Each v is read as three digits, so 12 counts as 0, 1, 2 and goes into group6 and sorted; 112 and
// 122 go into group3, 121 nowhere. As v climbs, each table comes out ascending.
constexpr digit_code_tables make_digit_code_tables() {
    digit_code_tables t;
    std::size_t n6 = 0, n3 = 0, ns = 0;
    for (int32_t v = 0; v <= 999; ++v) {
        const int32_t a = v / 100, b = v / 10 % 10, c = v % 10;
        if (a < b && b < c)
            t.group6[++n6] = v;
        else if ((a == b && b < c) || (a < b && b == c))
            t.group3[++n3] = v;
        if (a <= b && b <= c) t.sorted[++ns] = v;
    }
    return t;
}

constexpr digit_code_tables digit_codes = make_digit_code_tables();

}  // namespace

const std::array<int32_t, 121> group6_codes = digit_codes.group6;
const std::array<int32_t, 91> group3_codes = digit_codes.group3;
const std::array<int32_t, 221> sorted_digit_codes = digit_codes.sorted;
std::array<std::string, 4> predict_method_formulas;

namespace {

constexpr int32_t max_digits = 7;
constexpr int32_t max_group_index = 99999;
constexpr int32_t max_predict_value = 2000;

int32_t digit_count_checked(int32_t digits) {
    if (digits > max_digits) throw range_error("数字位数超出范围（最多7位）");
    return std::max(digits, 0);
}

// Decimal text of a non-negative number with zeros in front up to width characters.
std::string padded_digits(int32_t number, int32_t width) {
    std::string text = std::to_string(number);
    if (static_cast<int32_t>(text.size()) < width) text.insert(0, static_cast<std::size_t>(width) - text.size(), '0');
    return text;
}

// The numbers of `digits` digits whose digits never fall, ascending (a fixed-length text order).
void append_rising(std::vector<int32_t>& out, int32_t digits, int32_t prefix, int32_t lowest) {
    if (digits == 0) {
        out.push_back(prefix);
        return;
    }
    for (int32_t d = lowest; d <= 9; ++d) append_rising(out, digits - 1, prefix * 10 + d, d);
}

// Values that must index a 0..max table.
void check_table_value(int32_t v, int32_t max, const char* what) {
    if (v < 0 || v > max) throw range_error(what);
}

// Restores the noted row before the error leaves.
[[noreturn]] void refuse_formula(t_s_dm& t, int32_t noted, std::string_view formula) {
    t.set_rec_no(noted);
    throw conversion_error("公式有误：" + std::string(formula));
}

}  // namespace

// Sorts the digits ascending and reads them back as a number: 310 becomes 013, that is 13. A
// number longer than digits is not cut.
int32_t sort_digits(int32_t number, int32_t digits) {
    const int32_t width = digit_count_checked(digits);
    if (number < 0) throw range_error("号码不能为负数");
    std::string text = padded_digits(number, width);
    std::sort(text.begin(), text.end());
    // Sorting never makes an int32 larger than 2147483647 (a 10-digit value starts with 1 or 2).
    return static_cast<int32_t>(std::stoll(text));
}

// Both digits of pair must stand at two different positions. Padding to work_main_count matters:
// with three digits, 5 is read as 005 and contains pair 00, but not pair 55, as one 5 cannot serve
// twice.
bool digit_pair_in_number(int32_t pair, int32_t number) {
    if (pair < 0 || pair > 99) throw range_error("二码超出范围（00-99）");
    const std::string text = padded_digits(number, digit_count_checked(work_main_count));
    const char first = static_cast<char>('0' + pair / 10);
    const char second = static_cast<char>('0' + pair % 10);
    const std::size_t at = text.find(first);
    if (at == std::string::npos) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i != at && text[i] == second) return true;
    return false;
}

// Replaces the 1-based indexes in a[0] to a[high] by codes from the rising list. With three
// digits, index 10 gives 9, index 11 gives 11, and 221, one past the list, gives 0. An error
// leaves the entries before it already replaced.
void map_group_code_indexes(std::span<int32_t> a, int32_t high) {
    const int32_t digits = digit_count_checked(work_main_count);
    if (high >= static_cast<int32_t>(a.size())) throw range_error("序号表越界");
    std::vector<int32_t> codes;
    append_rising(codes, digits, 0, 0);
    for (int32_t j = 0; j <= high; ++j) {
        const int32_t index = a[static_cast<std::size_t>(j)];
        if (index < 1 || index > max_group_index) throw range_error("组选序号超出范围");
        a[static_cast<std::size_t>(j)] =
            index <= static_cast<int32_t>(codes.size()) ? codes[static_cast<std::size_t>(index - 1)] : 0;
    }
}

// Takes the draw back_step rows before the cursor as the pattern, looks for rows that agree with
// it in the positions marked '1' in mask, and counts the numbers of up to follow_count draws,
// starting gap rows after each match. On return the entry at main_min + rank - 1 holds the number
// of that rank, not a count.
void count_follow_values(std::span<int32_t> counts, int32_t high, std::string_view mask, int32_t gap,
                         int32_t follow_count, int32_t back_step, int32_t scan_limit, uint8_t any_position) {
    if (high < 0 || high >= static_cast<int32_t>(counts.size())) throw range_error("计数表越界");
    check_table_value(main_max, high, "号码超出计数表范围");
    check_table_value(main_min, high, "号码超出计数表范围");
    t_s_dm& t = active_work_set();
    const int32_t noted = t.rec_no();
    const int32_t rows = t.record_count();
    const int k = std::clamp(work_main_count, 0, tdm_field_count - 1);

    t.move_by(-back_step);
    const int32_t pattern_row = t.rec_no();
    std::fill(counts.begin(), counts.begin() + main_max + 1, 0);

    // The held positions and their numbers.
    std::vector<int> held_fields;
    std::vector<int32_t> held_numbers;
    if (pattern_row >= 1) {
        const tdm_record& p = std::as_const(t).row(pattern_row);
        for (int i = 1; i <= k; ++i) {
            if (static_cast<std::size_t>(i) <= mask.size() && mask[static_cast<std::size_t>(i - 1)] == '1') {
                held_fields.push_back(i);
                held_numbers.push_back(p.fields[static_cast<std::size_t>(i)]);
            }
        }
    }

    // With nothing held, as for a mask without a '1', every row matches.
    auto matches = [&](const tdm_record& r) {
        if (any_position == 0) {
            for (std::size_t h = 0; h < held_fields.size(); ++h)
                if (r.fields[static_cast<std::size_t>(held_fields[h])] != held_numbers[h]) return false;
            return true;
        }
        // Equal numbers are interchangeable, so taking the first free field is never worse.
        std::array<bool, tdm_field_count> used{};
        for (int32_t number : held_numbers) {
            int found = 0;
            for (int i = 1; i <= k && found == 0; ++i)
                if (!used[static_cast<std::size_t>(i)] && r.fields[static_cast<std::size_t>(i)] == number) found = i;
            if (found == 0) return false;
            used[static_cast<std::size_t>(found)] = true;
        }
        return true;
    };

    int32_t examined = 0;
    for (int32_t m = pattern_row; m >= 1; --m) {
        // The limit covers examined rows, matching or not, beginning with the pattern row; zero or
        // less means no limit.
        if (scan_limit > 0 && examined >= scan_limit) break;
        ++examined;
        if (!matches(std::as_const(t).row(m))) continue;
        const int32_t start = std::clamp(static_cast<int32_t>(std::min<int64_t>(int64_t{m} + gap, rows)), 1, rows);
        // r < noted keeps the noted draw and later ones out: with m = 10, gap = 1, follow_count =
        // 2 and noted = 12, only row 11 is counted.
        for (int32_t r = start, n = 0; n < follow_count && r < noted && r <= rows; ++r, ++n) {
            const tdm_record& follow = std::as_const(t).row(r);
            for (int i = 1; i <= k; ++i) {
                const int32_t number = follow.fields[static_cast<std::size_t>(i)];
                check_table_value(number, high, "号码超出计数表范围");
                ++counts[static_cast<std::size_t>(number)];
            }
        }
    }

    tsortseqlist ranking;
    for (int32_t n = main_min; n <= main_max; ++n) ranking.add(static_cast<float>(counts[static_cast<std::size_t>(n)]));
    ranking.sort(true);
    // The ranking has its own copy of the counts, so the table can be overwritten. seq is read as
    // the 1-based place in order of adding: with main_min 1, seq 7 means number 7.
    for (int32_t rank = 1; rank <= ranking.count(); ++rank)
        counts[static_cast<std::size_t>(main_min + rank - 1)] = main_min + ranking.get(rank).seq - 1;

    t.set_rec_no(noted);
}

// Evaluates formula on a reference draw, finds the rows up to it that give the same value, and
// counts the values on the method + 1 rows after each. The values low to high are ranked by these
// counts, and the method's own formula, evaluated one step before the noted row, picks the rank to
// return.
int32_t predict_value_by_method(std::string_view formula, int32_t low, int32_t high, int32_t method) {
    check_table_value(low, max_predict_value, "预测取值超出范围（0-2000）");
    check_table_value(high, max_predict_value, "预测取值超出范围（0-2000）");
    if (low > high) throw range_error("预测取值范围有误");
    if (method < 0 || method >= static_cast<int32_t>(predict_method_formulas.size()))
        throw range_error("预测方法超出范围");

    t_s_dm& t = active_work_set();
    const int32_t noted = t.rec_no();
    const int32_t rows = t.record_count();

    t.move_by(-2);
    const int32_t reference_row = t.rec_no();
    const tnode_cell tree = formula_compiler.compile(formula);
    if (!tree) refuse_formula(t, noted, formula);
    const int32_t target = evaluate_cell(tree);

    std::array<int32_t, max_predict_value + 1> counts{};
    for (int32_t m = reference_row; m >= 1; --m) {
        t.set_rec_no(m);
        if (evaluate_cell(tree) != target) continue;
        // With noted = 10 and the reference row 8, the match at row 8 adds only row 9; for method
        // 2, a match at row 5 adds rows 6, 7 and 8.
        for (int32_t r = m + 1; r <= m + method + 1 && r < noted && r <= rows; ++r) {
            t.set_rec_no(r);
            const int32_t v = evaluate_cell(tree);
            check_table_value(v, max_predict_value, "预测取值超出范围（0-2000）");
            ++counts[static_cast<std::size_t>(v)];
        }
    }

    tsortseqlist ranking;
    // Values with a count of 0 are added too, so the ranking has exactly high - low + 1 entries,
    // as the remainder below relies on.
    for (int32_t v = low; v <= high; ++v) ranking.add(static_cast<float>(counts[static_cast<std::size_t>(v)]));
    ranking.sort(false);

    t.set_rec_no(noted);
    t.move_by(-1);
    const tnode_cell pick_tree = formula_compiler.compile(predict_method_formulas[static_cast<std::size_t>(method)]);
    if (!pick_tree) refuse_formula(t, noted, predict_method_formulas[static_cast<std::size_t>(method)]);
    const int32_t pick = evaluate_cell(pick_tree);
    // For the range 0 to 9, a pick of 23 gives 23 % 10 + 1 = rank 4; if that entry has seq 6, the
    // result is 5.
    const int32_t rank = pick % (high - low + 1) + 1;  // a negative pick lands below the first rank
    if (rank < 1) throw range_error("预测序号超出范围");
    t.set_rec_no(noted);
    return low + ranking.get(rank).seq - 1;
}
