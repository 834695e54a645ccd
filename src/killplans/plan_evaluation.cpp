#include "killplans/plan_evaluation.h"

#include <algorithm>
#include <array>
#include <set>

#include "combination/zh_bet_commands.h"
#include "formula/codes/digit_codes.h"
#include "killplans/plan_value_job.h"
#include "platform/errors.h"
#include "platform/format_int_padded.h"
#include "store/draw_tables.h"
#include "store/evaluation_job.h"
#include "store/lottery_types.h"
#include "store/number_lists.h"
#include "store/tdm_record.h"

void plan_grid::resize(int32_t r, int32_t c) {
    rows = r;
    cols = c;
    texts.assign(static_cast<std::size_t>(r) * c, std::string());
    marks.assign(texts.size(), plan_cell_mark::plain);
    widths.assign(static_cast<std::size_t>(c), plan_column_width{});
}

void plan_grid::set(int32_t r, int32_t c, std::string t, plan_cell_mark m) {
    texts[index(r, c)] = std::move(t);
    marks[index(r, c)] = m;
}

std::string accuracy_text(int32_t right, int32_t n) {
    if (n <= 0) return "0";
    // Thousandths, halves to the even neighbour, in integers so that no binary fraction rounds.
    const int64_t scaled = static_cast<int64_t>(right) * 1000;
    int64_t q = scaled / n;
    const int64_t rest = scaled % n;
    if (rest * 2 > n || (rest * 2 == n && q % 2 != 0)) ++q;
    // Times 100: tenths of a per cent.
    std::string text = std::to_string(q / 10);
    if (q % 10 != 0) text += "." + std::to_string(q % 10);
    return text;
}

namespace {

// ---- what every tab shares ----

struct walked_draw {
    int32_t issue = 0;
    std::vector<int32_t> main;
    std::vector<int32_t> extra;
};

// The frame of a run: the rows, the forecast row and the matrix.
struct plan_run {
    const plan_evaluation_input& in;
    int32_t n = 0;
    int32_t fc = 0;
    std::vector<walked_draw> draws;  // n walked draws
    plan_value_job_result job;
    plan_evaluation_result& out;
    // Row of the grid for walked row i (0-based) and the forecast row i = n: i + 1.
    int32_t value(int32_t i, int32_t j) const { return job.matrix.at(i, j); }
};

std::string decimal(int32_t v) { return std::to_string(v); }

// Every header text of row 0 again in row n + 2.
void write_headers(plan_grid& g, int32_t n, const std::vector<std::string>& headers) {
    for (int32_t c = 0; c < g.cols && c < static_cast<int32_t>(headers.size()); ++c) {
        g.set(0, c, headers[static_cast<std::size_t>(c)], plan_cell_mark::header);
        g.set(n + 2, c, headers[static_cast<std::size_t>(c)], plan_cell_mark::header);
    }
}

// The list column: under 常规显示 every value among lo..hi that some formula gave, ascending; under
// the frequency displays the values 0..999 ordered by how many formulas gave them. A value outside
// those ranges has no place in the list and is left out.
std::string list_text(const std::vector<int32_t>& values, int order, int32_t lo, int32_t hi,
                      std::string (*text_of)(int32_t), bool blank_before) {
    std::string text;
    if (order == 1 || order == 2) {
        std::vector<int32_t> slots(1);
        for (int32_t v : values)
            if (v >= 0 && v <= 999) slots.push_back(v);
        int32_t count = static_cast<int32_t>(slots.size()) - 1;
        slots.push_back(0);
        order_values_by_count(slots, count, static_cast<uint8_t>(order));
        for (int32_t i = 1; i <= count; ++i) text += text_of(slots[static_cast<std::size_t>(i)]) + " ";
        return text;
    }
    const std::set<int32_t> listed(values.begin(), values.end());
    for (int32_t v : listed) {
        if (v < lo || v > hi) continue;
        text += blank_before ? " " + text_of(v) : text_of(v) + " ";
    }
    return text;
}

std::vector<int32_t> row_values(const plan_run& run, int32_t i) {
    std::vector<int32_t> v(static_cast<std::size_t>(run.fc));
    for (int32_t j = 0; j < run.fc; ++j) v[static_cast<std::size_t>(j)] = run.value(i, j);
    return v;
}

// Column 0 and 1 of every walked and forecast row, the accuracy row's label and the accuracies.
void write_frame(plan_run& run, int32_t first_formula_col, const char* accuracy_label) {
    plan_grid& g = run.out.grid;
    for (int32_t i = 0; i <= run.n; ++i) {
        if (i < run.n) {
            g.set(i + 1, 0, decimal(i + 1));
            g.set(i + 1, 1, decimal(run.draws[static_cast<std::size_t>(i)].issue));
        } else {
            g.set(i + 1, 1, "预测期");
        }
    }
    g.set(run.n + 3, 1, accuracy_label);
    for (int32_t j = 0; j < run.fc; ++j)
        g.set(run.n + 3, first_formula_col + j, accuracy_text(run.out.right_count[static_cast<std::size_t>(j)], run.n),
              plan_cell_mark::accuracy);
}

// A formula's cell: the text, "    正确" when right (hit tests are the caller's).
void write_formula_cell(plan_run& run, int32_t i, int32_t j, int32_t col, const std::string& text, bool right) {
    plan_grid& g = run.out.grid;
    if (i == run.n) {
        g.set(i + 1, col, text, plan_cell_mark::prediction);
        return;
    }
    if (right) {
        run.out.right[static_cast<std::size_t>(i) * run.fc + j] = 1;
        ++run.out.right_count[static_cast<std::size_t>(j)];
        g.set(i + 1, col, text + "    正确", plan_cell_mark::right);
    } else {
        g.set(i + 1, col, text, plan_cell_mark::wrong);
    }
}

std::string formula_numbers(const std::vector<int32_t>& ks, const char* sep, bool ball) {
    std::string text;
    for (int32_t k : ks) text += (ball ? format_ball_number(k) : decimal(k)) + sep;
    return text;
}

std::string error_message(const plan_run& run, const char* colon, bool with_text) {
    return "第" + decimal(run.job.error_formula) + "条公式有误" + colon + (with_text ? run.job.error_text : "");
}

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

void build_number_grid(plan_run& run) {
    const number_tab_rules& r = number_rules(run.in.kind);
    const int32_t n = run.n;
    const int32_t fc = run.fc;
    plan_grid& g = run.out.grid;
    const int32_t cols = fc + (r.number_columns ? 8 : 6);
    g.resize(n + 4, cols);
    std::vector<std::string> headers{"序号", "期号", r.drawn_header};
    for (int32_t j = 1; j <= fc; ++j) headers.push_back("公式" + decimal(j));
    headers.push_back(r.list_header);
    for (int k = 0; k < (r.number_columns ? 4 : 2); ++k)
        headers.push_back(r.summary_headers[static_cast<std::size_t>(k)]);
    write_headers(g, n, headers);
    g.set(n + 2, fc + 3, r.list_header_again, plan_cell_mark::header);

    g.widths[2] = {r.drawn_width_sample, 1, r.drawn_width_extra, 0};
    for (int32_t j = 1; j <= fc; ++j) g.widths[static_cast<std::size_t>(j + 2)] = {"0000正确", 1, 20, 0};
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
        hi = std::max(49, r.extra_zone ? type_extra_max : main_max);
    }
    const int32_t flag_lo = r.fixed ? std::max(1, lo) : lo;
    std::string (*value_text)(int32_t) = r.tails ? plain_text : ball_text;

    for (int32_t i = 0; i <= n; ++i) {
        const bool walked = i < n;
        std::string drawn;
        if (walked) {
            const walked_draw& d = run.draws[static_cast<std::size_t>(i)];
            for (int32_t v : r.extra_zone ? d.extra : d.main)
                drawn += (r.tails ? decimal(v % 10) : format_ball_number(v)) + " ";
            g.set(i + 1, 2, drawn);
        }
        std::vector<int32_t> wrong_or_hit_formulas;
        std::vector<uint8_t> number_flag(static_cast<std::size_t>(hi + 1), 0);
        int32_t hits = 0;
        for (int32_t j = 0; j < fc; ++j) {
            const int32_t v = run.value(i, j);
            const std::string text = value_text(v);
            // The hit is a text search in the drawn text, as the tab has always done it: a value of
            // 100 or more, or a negative one, never occurs there (a kill of it is always right, a
            // fixed number never), and on 红码杀尾 only the one-digit values can occur.
            const bool occurs = walked && drawn.find(text) != std::string::npos;
            const bool right = r.fixed ? occurs : !occurs;
            write_formula_cell(run, i, j, j + 3, text, walked && right);
            if (!walked) continue;
            if (right) ++hits;
            if (r.fixed == right) wrong_or_hit_formulas.push_back(j + 1);
            // occurs implies v is one of the drawn numbers (or tails), so it has a flag.
            if (occurs && v >= flag_lo && v <= hi) number_flag[static_cast<std::size_t>(v)] = 1;
        }
        g.set(i + 1, fc + 3, list_text(row_values(run, i), run.in.list_order, lo, hi, value_text, true));
        if (!walked) continue;
        const bool nothing_to_list = r.fixed ? hits == 0 : hits == fc;
        std::vector<int32_t> numbers;
        for (int32_t m = flag_lo; m <= hi; ++m)
            if (number_flag[static_cast<std::size_t>(m)]) numbers.push_back(m);
        g.set(i + 1, fc + 4, decimal(r.fixed ? hits : fc - hits));
        g.set(i + 1, fc + 5,
              nothing_to_list ? "" : formula_numbers(wrong_or_hit_formulas, r.formula_sep, r.formula_ball));
        if (r.number_columns) {
            g.set(i + 1, fc + 6, decimal(static_cast<int32_t>(numbers.size())));
            std::string listed;
            for (int32_t m : numbers) listed += value_text(m) + r.number_sep;
            g.set(i + 1, fc + 7, listed);
        }
    }
    write_frame(run, 3, r.accuracy_label);
    g.selected_row = n + 3;
    g.selected_col = r.selected_col;
    if (run.job.error_formula != -1) run.out.message = error_message(run, r.error_colon, true);
}

// The draws of rows first..first+n-1 of the table.
std::vector<walked_draw> read_draws(const t_s_dm& table, int32_t first, int32_t n) {
    std::vector<walked_draw> draws(static_cast<std::size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        const tdm_record& row = table.row(first + i);
        walked_draw& d = draws[static_cast<std::size_t>(i)];
        d.issue = row.fields[0];
        for (int f = 1; f <= work_main_count; ++f) d.main.push_back(row.fields[static_cast<std::size_t>(f)]);
        for (int f = work_main_count + 1; f <= work_main_count + work_extra_count && f < tdm_field_count; ++f)
            d.extra.push_back(row.fields[static_cast<std::size_t>(f)]);
    }
    return draws;
}

int32_t row_of_issue(const t_s_dm& table, int32_t issue) {
    for (int32_t r = 1; r <= table.record_count(); ++r)
        if (table.row(r).fields[0] == issue) return r;
    return 0;
}

}  // namespace

plan_evaluation_result evaluate_plan(const plan_evaluation_input& in, job_control* control) {
    plan_evaluation_result out;
    // A forecast row left by another window goes for good, as every evaluation of the plans does.
    delete_forecast_row();
    const int32_t start_row = row_of_issue(work_set, in.start_issue);
    if (start_row == 0 || in.formulas.empty()) return out;

    // The run's own table: work_set and a forecast row whose fields are all 0 but the issue.
    // work_set itself, its rows and its cursor, stays as it is whatever happens.
    t_s_dm table;
    work_set.copy_rows_to(table);
    table.append();
    table.edit();
    table.set_field(0, forecast_issue);
    table.set_rec_no(start_row);

    plan_run run{in, 0, 0, {}, {}, out};
    run.fc = static_cast<int32_t>(in.formulas.size());
    run.n = work_set.record_count() - start_row + 1;
    run.draws = read_draws(table, start_row, run.n);

    plan_value_job job;
    job.table = &table;
    job.first_row = start_row;
    job.rows = run.n + 1;
    job.formulas = in.formulas;
    job.threads = in.threads > 0 ? in.threads : default_job_threads();
    run.job = run_plan_value_job(job, control);
    if (run.job.cancelled) {
        out.cancelled = true;
        return out;
    }
    out.ran = true;
    out.matrix = run.job.matrix;
    for (const walked_draw& d : run.draws) out.issues.push_back(d.issue);
    out.right.assign(static_cast<std::size_t>(run.n) * run.fc, 0);
    out.right_count.assign(static_cast<std::size_t>(run.fc), 0);
    build_number_grid(run);
    return out;
}
