// The grids of the tabs that kill values other than numbers: 形态及常用指标荐杀 (a style's value),
// 大底推荐 (three-digit codes) and 自定义杀 (an indicator's value).
#include <algorithm>
#include <limits>
#include <set>

#include "formula/codes/digit_codes.h"
#include "killplans/plan_files.h"
#include "killplans/plan_run.h"
#include "platform/errors.h"
#include "platform/format_int_padded.h"
#include "store/lottery_types.h"

namespace plan_eval {

namespace {

// The main numbers' decimal texts one after another (0, 5, 9 give "059").
std::string digits_text(const walked_draw& d) {
    std::string text;
    for (int32_t v : d.main) text += decimal(v);
    return text;
}

// The same read as an integer; -1 when it is no 32-bit number (a lotto draw).
int32_t drawn_number(const walked_draw& d) {
    const std::string text = digits_text(d);
    // Leading zeros are lost, so 0, 5, 9 reads as 59. At most nine characters pass, which keeps
    // the result of std::stol inside 32 bits.
    if (text.empty() || text.size() > 9 || text.find('-') != std::string::npos) return -1;
    return static_cast<int32_t>(std::stol(text));
}

// How many different last digits the main numbers have: 5 5 9 gives 2. For a draw of three digits
// build_ddtj_grid tells by it whether all are equal (1), two are equal (2) or none repeats (3).
int32_t distinct_tails(const walked_draw& d) {
    std::set<int32_t> tails;
    for (int32_t v : d.main) tails.insert(v % 10);
    return static_cast<int32_t>(tails.size());
}

}  // namespace

void build_xtjs_headers(plan_run& run) {
    const plan_evaluation_input& in = run.in;
    const int32_t n = run.n;
    const int32_t fc = run.fc;
    plan_grid& g = run.out.grid;
    // Rows: header, n draws, forecast, second header, accuracy. Columns: four in front, fc
    // formulas, then the kill list, the wrong count and the wrong formulas' numbers.
    g.resize(n + 4, fc + 7);
    std::vector<std::string> headers{"序号", "期号", "", in.xtjs.caption};
    for (int32_t j = 1; j <= fc; ++j) headers.push_back("公式" + decimal(j));
    headers.insert(headers.end(), {"杀号列表", "杀错的公式个数", "杀错的公式序号"});
    write_headers(g, n, headers);
    // write_headers has just copied the empty caption of column 2 into this row, so the label must
    // be set after it.
    g.set(n + 2, 2, "开奖号", plan_cell_mark::header);
    const int32_t span = std::max(1, in.xtjs.hi - in.xtjs.lo + 1);
    g.widths[2] = {"", 1, 0, 1};
    g.widths[3] = {in.xtjs.caption + "一孤一邻一传", 1, 0, 0};
    for (int32_t j = 1; j <= fc; ++j) g.widths[static_cast<std::size_t>(j + 3)] = {"一奇一奇一奇 正确", 1, 20, 0};
    g.widths[static_cast<std::size_t>(fc + 4)] = {"奇奇奇", span, 6, 0};
    g.widths[static_cast<std::size_t>(fc + 5)] = {"杀错的公式个数", 1, 0, 0};
    g.widths[static_cast<std::size_t>(fc + 6)] = {"奇奇奇", span, 26, 0};
}

// Fills the 形态 grid: a formula is right when the value it kills did not come up in the draw. A
// style with a formula of its own is judged against matrix.actual, one without against the drawn
// digits.
void build_xtjs_grid(plan_run& run) {
    build_xtjs_headers(run);
    const plan_evaluation_input& in = run.in;
    const int32_t n = run.n;
    const int32_t fc = run.fc;
    plan_grid& g = run.out.grid;

    // A pattern value outside its labels shows raw and never equals the draw's (which has a label).
    const std::vector<std::string>& labels = in.xtjs_labels;
    const std::function<std::string(int32_t)> value_text = [&](int32_t v) -> std::string {
        if (!labels.empty())
            return v >= 0 && v < static_cast<int32_t>(labels.size()) ? labels[static_cast<std::size_t>(v)] : decimal(v);
        return in.xtjs_two_digit ? format_ball_number(v) : decimal(v);
    };
    const bool pair_style = in.xtjs.formula.empty();  // 组选二码
    const int32_t lo = std::max(0, in.xtjs.lo);
    const int32_t hi = std::min(2000, in.xtjs.hi);
    const int32_t valued = run.valued_formulas();

    // The body runs on several workers at once, so it keeps its counters local and writes only
    // grid row i + 1 and the marks of row i.
    for_each_row(run, [&](int32_t i) {
        const bool walked = i < n;
        int32_t actual = 0;
        int32_t number = -1;
        if (walked) {
            if (pair_style) {
                number = drawn_number(run.draws[static_cast<std::size_t>(i)]);
            } else {
                actual = run.job.matrix.actual[static_cast<std::size_t>(i)];
                g.set(i + 1, 3, value_text(actual));
            }
        }
        // Formula numbers from 1 by slot, not by position among the valued ones: with slot 2
        // empty, a miss in the third slot is still listed as 3.
        std::vector<int32_t> wrong;
        int32_t hits = 0;
        for (int32_t j = 0; j < fc; ++j) {
            if (!run.has_value(j)) continue;
            const int32_t v = run.value(i, j);
            bool right = true;
            if (walked && pair_style) {
                // A code outside 0..99 or a draw of no digits holds no pair.
                try {
                    // The range checks stand before the call, so digit_pair_in_number gets only a
                    // code of 0..99 and a draw that reads as a number; when a check fails, the
                    // code counts as right.
                    right = !(v >= 0 && v <= 99 && number >= 0 && digit_pair_in_number(v, number));
                } catch (const range_error&) {
                    right = true;
                }
            } else if (walked) {
                right = v != actual;
            }
            write_formula_cell(run, i, j, j + 4, value_text(v), walked && right);
            if (!walked) continue;
            if (right)
                ++hits;
            else
                wrong.push_back(j + 1);
        }
        g.set(i + 1, fc + 4, list_text(row_values(run, i), in.list_order, lo, hi, value_text, true));
        if (!walked || valued == 0) return;  // no formula judged: no counts either
        // Slots without values are in neither figure: 10 slots with 7 valued and 5 hits give 2
        // wrong, not 5.
        g.set(i + 1, fc + 5, decimal(valued - hits));
        g.set(i + 1, fc + 6, formula_numbers(wrong, ",", false));
    });
    // Has to follow for_each_row, which adds up right_count only after all rows are done; the
    // accuracies are read from it.
    write_frame(run, 4, "正确率(%)");
    g.selected_row = n + 3;
    g.selected_col = 2;
    if (run.job.error_formula != -1) run.out.message = error_message(run, "：", true);
}

// Here right means equal to the draw, the reverse of the two kill grids. The style is clamped
// because it indexes ddtj_style_names and picks the code table: style 0 takes a formula's value as
// the code itself, styles 1 to 3 take it as an index into a table.
void build_ddtj_grid(plan_run& run) {
    const int style = std::clamp(run.in.ddtj_style, 0, 3);
    const int32_t n = run.n;
    const int32_t fc = run.fc;
    plan_grid& g = run.out.grid;
    g.resize(n + 4, fc + 4);
    std::vector<std::string> headers{"序号", "期号", "开奖号", "是否中奖"};
    for (int32_t j = 1; j <= fc; ++j) headers.push_back("公式" + decimal(j));
    write_headers(g, n, headers);
    // Overwrites the plain formula captions that write_headers put in the lower header row; the
    // upper row keeps them.
    for (int32_t j = 1; j <= fc; ++j)
        g.set(n + 2, j + 3, std::string(ddtj_style_names[static_cast<std::size_t>(style)]) + "公式" + decimal(j),
              plan_cell_mark::header);
    g.widths[2] = {"01 02 03 04 05 06", 1, 20, 0};
    for (int32_t j = 1; j <= fc; ++j) g.widths[static_cast<std::size_t>(j + 3)] = {"0000正确", 1, 20, 0};

    // The code of a formula's value; -1 for an index outside its table, which shows raw and is
    // never the draw's.
    const auto code_of = [style](int32_t v) -> int32_t {
        // Entry 0 is never picked: a table of 11 entries accepts the indexes 1 to 10.
        const auto pick = [v](const auto& table) {
            return v >= 1 && v < static_cast<int32_t>(table.size()) ? table[static_cast<std::size_t>(v)] : -1;
        };
        switch (style) {
        case 1: return pick(group6_codes);
        case 2: return pick(group3_codes);
        case 3: return pick(sorted_digit_codes);
        default: return v;
        }
    };

    const int32_t valued = run.valued_formulas();
    for_each_row(run, [&](int32_t i) {
        const bool walked = i < n;
        int32_t target = -2;
        int32_t digits = 0;
        if (walked) {
            const walked_draw& d = run.draws[static_cast<std::size_t>(i)];
            g.set(i + 1, 2, digits_text(d));
            target = drawn_number(d);
            if (style != 0 && target >= 0) {
                try {
                    // Styles 1 to 3 compare sorted digits, so the order in which they were drawn
                    // does not count. If sorting is refused, -2 matches nothing, because these
                    // styles treat every code below 0 as outside.
                    target = sort_digits(target, work_main_count);
                } catch (const range_error&) {
                    target = -2;
                }
            }
            digits = distinct_tails(d);
        }
        int32_t hits = 0;
        for (int32_t j = 0; j < fc; ++j) {
            if (!run.has_value(j)) continue;
            const int32_t v = run.value(i, j);
            const int32_t code = code_of(v);
            const bool outside = style != 0 && code < 0;
            const std::string text = outside ? decimal(v) : pad_text(decimal(code), "0", work_main_count, false);
            const bool right = walked && !outside && code == target;
            write_formula_cell(run, i, j, j + 4, text, right);
            if (right) ++hits;
        }
        if (!walked || valued == 0) return;  // no formula judged: no verdict
        // A hit decides first. Without one, styles 1 and 2 name the shape of draw they do not
        // cover: 5 5 9 has two distinct digits, so style 1 answers 组三除外 and style 2 a plain 否.
        std::string verdict = "否";
        if (hits > 0)
            verdict = "是";
        else if (style == 1 && digits == 1)
            verdict = "豹子号除外";
        else if (style == 1 && digits == 2)
            verdict = "组三除外";
        else if (style == 2 && digits == 1)
            verdict = "豹子号除外";
        else if (style == 2 && digits == 3)
            verdict = "组六除外";
        g.set(i + 1, 3, verdict);
    });
    write_frame(run, 4, "正确率(%)");
    g.selected_row = n + 3;
    g.selected_col = 2;
    if (run.job.error_formula != -1) run.out.message = error_message(run, "!", false);
}

// Fills the 自定义杀 grid in one of two ways. With has_actual set, a formula is right when its value
// differs from the indicator's. Without it the rows still show the values and the kill list, but
// nothing is marked right or wrong, counted or given an accuracy.
void build_selfsh_grid(plan_run& run) {
    const std::string& code = run.in.selfsh_code;
    const bool judged = run.has_actual;
    const int32_t n = run.n;
    const int32_t fc = run.fc;
    plan_grid& g = run.out.grid;
    g.resize(n + 4, fc + 7);
    std::vector<std::string> headers{"序号", "期号", "开奖号", "指标" + code};
    for (int32_t j = 1; j <= fc; ++j) headers.push_back("公式" + decimal(j));
    headers.insert(headers.end(), {"杀" + code + "列表", "杀错的公式个数", "杀错的公式序号"});
    write_headers(g, n, headers);
    g.widths[2] = {" 11  11  11  11  11  11  11 11 ", 1, 0, 0};
    g.widths[3] = {code, 1, 30, 0};
    for (int32_t j = 1; j <= fc; ++j) g.widths[static_cast<std::size_t>(j + 3)] = {"00000000正确", 1, 20, 0};
    g.widths[static_cast<std::size_t>(fc + 4)] = {"0000", 10, 20, 0};
    g.widths[static_cast<std::size_t>(fc + 5)] = {"杀错的公式个数", 1, 0, 0};
    g.widths[static_cast<std::size_t>(fc + 6)] = {"杀错的公式个数", 1, 20, 0};
    const std::function<std::string(int32_t)> padded = [](int32_t v) { return format_int_padded(v, 3, true); };
    const int32_t valued = run.valued_formulas();

    for_each_row(run, [&](int32_t i) {
        const bool walked = i < n;
        int32_t actual = 0;
        if (walked) {
            const walked_draw& d = run.draws[static_cast<std::size_t>(i)];
            // Main numbers are joined by blanks; extras follow a dash, each with a blank after it:
            // 1 and 2 with extra 3 give "01 02-03 ".
            std::string drawn;
            for (std::size_t k = 0; k < d.main.size(); ++k) drawn += (k ? " " : "") + format_ball_number(d.main[k]);
            if (!d.extra.empty()) {
                drawn += "-";
                for (int32_t v : d.extra) drawn += format_ball_number(v) + " ";
            }
            g.set(i + 1, 2, drawn);
            if (judged) {
                actual = run.job.matrix.actual[static_cast<std::size_t>(i)];
                g.set(i + 1, 3, decimal(actual));
            }
        }
        std::vector<int32_t> wrong;
        int32_t hits = 0;
        for (int32_t j = 0; j < fc; ++j) {
            // A formula that did not compile shows nothing and kills nothing.
            if (!run.has_value(j)) continue;
            const int32_t v = run.value(i, j);
            const std::string text = decimal(v);
            // Written straight to the grid, because write_formula_cell would mark a walked row's
            // cell right or wrong.
            if (walked && !judged) {
                g.set(i + 1, j + 4, text);
                continue;
            }
            const bool right = walked && v != actual;
            write_formula_cell(run, i, j, j + 4, text, right);
            if (!walked) continue;
            if (right)
                ++hits;
            else
                wrong.push_back(j + 1);
        }
        g.set(i + 1, fc + 4, list_text(row_values(run, i), run.in.list_order, 0, 999, padded, false));
        if (!walked || !judged || valued == 0) return;
        g.set(i + 1, fc + 5, decimal(valued - hits));
        g.set(i + 1, fc + 6, formula_numbers(wrong, " ", false));
    });
    if (judged) {
        write_frame(run, 4, "正确率(%)");
    } else {
        // No indicator value, no formula judged: no accuracy either.
        write_frame(run, 4, "正确率(%)");
        // write_frame has just put accuracies in these cells although no row marked a hit in this
        // branch, so they are blanked after it.
        for (int32_t j = 0; j < fc; ++j) g.set(n + 3, j + 4, "");
    }
    g.selected_row = n + 3;
    g.selected_col = 2;
    std::string message;
    // Before a file is loaded there is no indicator to be wrong: the formulas' message alone.
    if (!judged && !code.empty()) message = indicator_wrong_text;
    // Both messages can apply; the line break goes in only when the indicator's text is already
    // there.
    if (run.job.error_formula != -1) message += (message.empty() ? "" : "\n") + error_message(run, "：", true);
    if (!message.empty()) run.out.message = message;
}

}  // namespace plan_eval
