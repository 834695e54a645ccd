/*
 * Fills the result grid of the five tabs whose formulas each predict a number: three kill tabs and
 * two fixed-number tabs. number_rules supplies the texts, separators and switches in which they
 * differ, and build_number_grid runs the same steps for all of them on the shared plan_run. It
 * sizes the grid, writes headers and widths, then judges each formula's value against the row's
 * drawn numbers, and ends with the frame, the selected cell and any error message. Row i + 1
 * belongs to draw i, and i = n is the forecast, which has values but no verdicts.
 */
#include <algorithm>
#include <array>

#include "killplans/plan_run.h"
#include "store/lottery_types.h"

namespace plan_eval {

namespace {

// ---- 不定位杀号, 红码杀尾, 蓝码杀号, 不定位定胆, 副区定胆 ----

struct number_tab_rules {
    const char* drawn_header;
    const char* list_header;
    const char* list_header_again;  // in row n + 2
    std::array<const char*, 4> summary_headers;
    bool fixed;           // 定胆: right when the number was drawn
    bool tails;           // the draw's tail digits, values as plain text
    bool extra_zone;      // the extra numbers
    bool number_columns;  // columns fc+6 and fc+7
    const char* formula_sep;
    bool formula_ball;  // the formula numbers of column fc+5 as two-digit texts
    const char* number_sep;
    const char* accuracy_label;
    const char* error_colon;
    const char* drawn_width_sample;
    int drawn_width_extra;
    int list_width_extra;  // of columns fc+5 and fc+7
    int selected_col;
};

// The tables are static, so the returned reference stays valid for the whole run of the program. A
// kind without a case of its own gets the rules of hmsh.
const number_tab_rules& number_rules(plan_kind kind) {
    static const number_tab_rules hmsh{"开奖号",   "杀号列表",
                                       "杀号列表", {"杀错的公式个数", "杀错的公式序号", "杀错的号码个数", "杀错的号码"},
                                       false,      false,
                                       false,      true,
                                       ",",        false,
                                       ",",        "正确率(%)",
                                       "：",       "01 02 03 04 05 06",
                                       20,         20,
                                       2};
    static const number_tab_rules hmsw{"主区尾号", "杀号列表",
                                       "杀号列表", {"杀错的公式个数", "杀错的公式序号", "杀错的尾号个数", "杀错的尾号"},
                                       false,      true,
                                       false,      true,
                                       " ",        false,
                                       " ",        "正确率(%)",
                                       "：",       "01 02 03 04 05 06",
                                       20,         20,
                                       2};
    // The last two summary headers are empty because number_columns is off; the header loop stops
    // after two and does not reach them.
    static const number_tab_rules lmsh{"副区号码", "杀号列表",
                                       "杀号列表", {"杀错的公式个数", "杀错的公式序号", "", ""},
                                       false,      false,
                                       true,       false,
                                       " ",        false,
                                       " ",        "正确率(%)",
                                       "：",       " 01 02 03 04 06 ",
                                       0,          20,
                                       2};
    static const number_tab_rules hmtd{"开奖号",   "定胆列表",
                                       "定胆列表", {"胆对的公式个数", "胆对的公式序号", "胆对的号码个数", "胆对的号码"},
                                       true,       false,
                                       false,      true,
                                       ",",        false,
                                       ",",        "正确率(%)",
                                       ":",        "01 02 03 04 05 06",
                                       20,         40,
                                       2};
    static const number_tab_rules fqtd{"副区号码", "定胆列表",
                                       "提胆列表", {"胆对的公式个数", "胆对的公式序号", "胆对的号码个数", "胆对的号码"},
                                       true,       false,
                                       true,       true,
                                       " ",        true,
                                       " ",        "正确率",
                                       ":",        "01 02 03 04 05 06",
                                       20,         40,
                                       1};
    switch (kind) {
    case plan_kind::hmsw: return hmsw;
    case plan_kind::lmsh: return lmsh;
    case plan_kind::hmtd: return hmtd;
    case plan_kind::fqtd: return fqtd;
    default: return hmsh;
    }
}

std::string plain_text(int32_t v) { return decimal(v); }
std::string ball_text(int32_t v) { return format_ball_number(v); }

}  // namespace

void build_number_grid(plan_run& run) {
    const number_tab_rules& r = number_rules(run.in.kind);
    const int32_t n = run.n;
    const int32_t fc = run.fc;
    plan_grid& g = run.out.grid;
    // Three leading columns, fc formulas, the list and two or four summary columns: 5 formulas
    // give 13 columns, or 11 on lmsh. The painter finds the list by counting back from the right
    // edge, so a column added here shifts what it reads.
    const int32_t cols = fc + (r.number_columns ? 8 : 6);
    g.resize(n + 4, cols);
    std::vector<std::string> headers{"序号", "期号", r.drawn_header};
    for (int32_t j = 1; j <= fc; ++j) headers.push_back("公式" + decimal(j));
    headers.push_back(r.list_header);
    for (int k = 0; k < (r.number_columns ? 4 : 2); ++k)
        headers.push_back(r.summary_headers[static_cast<std::size_t>(k)]);
    write_headers(g, n, headers);
    // Written after write_headers so that this text stands whatever that call left in the cell. It
    // differs from the upper header on fqtd alone.
    g.set(n + 2, fc + 3, r.list_header_again, plan_cell_mark::header);

    g.widths[2] = {r.drawn_width_sample, 1, r.drawn_width_extra, 0};
    for (int32_t j = 1; j <= fc; ++j) g.widths[static_cast<std::size_t>(j + 2)] = {"0000正确", 1, 20, 0};
    // The sample goes with fc here instead of 1, because a row's list can hold up to one number
    // for each formula.
    g.widths[static_cast<std::size_t>(fc + 3)] = {"000", fc, 20, 0};
    g.widths[static_cast<std::size_t>(fc + 4)] = {r.summary_headers[0], 1, 0, 0};
    g.widths[static_cast<std::size_t>(fc + 5)] = {r.summary_headers[0], 1, r.list_width_extra, 0};
    if (r.number_columns) {
        g.widths[static_cast<std::size_t>(fc + 6)] = {r.summary_headers[0], 1, 0, 0};
        g.widths[static_cast<std::size_t>(fc + 7)] = {r.summary_headers[0], 1, r.list_width_extra, 0};
    }

    // The numbers of the zone: flags and lists cover them, however far an edited type reaches.
    int32_t lo = 0;
    int32_t hi = 9;
    if (!r.tails) {
        lo = r.extra_zone ? 1 : main_min;
        // At least 49 is covered even when the lottery type's own maximum is smaller; number_flag
        // is sized from this bound.
        hi = std::max(49, r.extra_zone ? type_extra_max : main_max);
    }
    // On the fixed tabs 0 is kept out of the hit numbers, while a kill tab may list it, as the
    // tail 0 on 红码杀尾.
    const int32_t flag_lo = r.fixed ? std::max(1, lo) : lo;
    // Drawn numbers and predicted values must be formatted alike, since a hit is found by
    // searching one text in the other.
    std::string (*value_text)(int32_t) = r.tails ? plain_text : ball_text;
    const int32_t valued = run.valued_formulas();

    for_each_row(run, [&](int32_t i) {
        const bool walked = i < n;
        std::string drawn;
        if (walked) {
            const walked_draw& d = run.draws[static_cast<std::size_t>(i)];
            // A blank follows each number, the last one too, so a value's text cannot match across
            // two neighbours. Tails come from v % 10: 7 and 27 give "7 7 ", which is one tail when
            // the numbers are listed.
            for (int32_t v : r.extra_zone ? d.extra : d.main)
                drawn += (r.tails ? decimal(v % 10) : format_ball_number(v)) + " ";
            g.set(i + 1, 2, drawn);
        }
        std::vector<int32_t> wrong_or_hit_formulas;
        // Indexed by the number itself, which drops duplicates and yields the numbers in ascending
        // order without a sort.
        std::vector<uint8_t> number_flag(static_cast<std::size_t>(hi + 1), 0);
        int32_t hits = 0;
        for (int32_t j = 0; j < fc; ++j) {
            // A formula without a value is left out of the hits, the lists and the accuracy of the
            // row; `valued` is the matching total to compare with.
            if (!run.has_value(j)) continue;
            const int32_t v = run.value(i, j);
            const std::string text = value_text(v);
            // The hit is a text search in the drawn text, as the tab has always done it: a value of
            // 100 or more, or a negative one, never occurs there (a kill of it is always right, a
            // fixed number never), and on 红码杀尾 only the one-digit values can occur.
            const bool occurs = walked && drawn.find(text) != std::string::npos;
            // For a drawn 12, a fixed formula giving 12 is right and a kill formula giving 12 is
            // wrong.
            const bool right = r.fixed ? occurs : !occurs;
            write_formula_cell(run, i, j, j + 3, text, walked && right);
            if (!walked) continue;
            if (right) ++hits;
            // Comes down to `occurs` on both sorts of tab: a fixed tab collects its right
            // formulas, a kill tab its wrong ones. Numbers are stored from 1, as in the column
            // headers.
            if (r.fixed == right) wrong_or_hit_formulas.push_back(j + 1);
            // occurs implies v is one of the drawn numbers (or tails), so it has a flag.
            if (occurs && v >= flag_lo && v <= hi) number_flag[static_cast<std::size_t>(v)] = 1;
        }
        // Set before the return below, because the forecast row needs its list even though nothing
        // can be judged there.
        g.set(i + 1, fc + 3, list_text(row_values(run, i), run.in.list_order, lo, hi, value_text, true));
        if (!walked || valued == 0) return;  // no formula judged: no counts either
        // With 4 valued formulas on a kill tab, 4 hits mean that none was wrong and the formula
        // column stays empty; 3 hits give the count 1 and one formula number.
        const bool nothing_to_list = r.fixed ? hits == 0 : hits == valued;
        std::vector<int32_t> numbers;
        for (int32_t m = flag_lo; m <= hi; ++m)
            if (number_flag[static_cast<std::size_t>(m)]) numbers.push_back(m);
        g.set(i + 1, fc + 4, decimal(r.fixed ? hits : valued - hits));
        g.set(i + 1, fc + 5,
              nothing_to_list ? "" : formula_numbers(wrong_or_hit_formulas, r.formula_sep, r.formula_ball));
        if (r.number_columns) {
            // Counts distinct numbers, not formulas. If formulas 2 and 4 of hmsh both kill 12 and
            // it is drawn, column fc+4 shows 2, this one 1, and the next "12,", with the separator
            // after the last number as well.
            g.set(i + 1, fc + 6, decimal(static_cast<int32_t>(numbers.size())));
            std::string listed;
            for (int32_t m : numbers) listed += value_text(m) + r.number_sep;
            g.set(i + 1, fc + 7, listed);
        }
    });
    write_frame(run, 3, r.accuracy_label);
    // The accuracy row is preselected, not a draw.
    g.selected_row = n + 3;
    g.selected_col = r.selected_col;
    // A formula error does not stop the grid from being built; -1 stands for no error and leaves
    // the message alone.
    if (run.job.error_formula != -1) run.out.message = error_message(run, r.error_colon, true);
}

}  // namespace plan_eval
