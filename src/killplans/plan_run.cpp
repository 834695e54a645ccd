#include "killplans/plan_run.h"

#include <algorithm>

#include "store/evaluation_job.h"
#include "store/lottery_types.h"
#include "store/number_lists.h"

namespace plan_eval {

void for_each_row(plan_run& run, const std::function<void(int32_t)>& body) {
    // The rows need no table: the workers' copies of an empty one cost nothing.
    static const t_s_dm no_rows;
    run_job_ranges(no_rows, run.n + 1, run.threads, [&](t_s_dm&, int32_t begin, int32_t end) {
        for (int32_t i = begin; i < end; ++i) body(i);
    });
    std::vector<int32_t>& counts = run.out.right_count;
    std::fill(counts.begin(), counts.end(), 0);
    for (int32_t i = 0; i < run.n; ++i)
        for (int32_t j = 0; j < run.fc; ++j)
            counts[static_cast<std::size_t>(j)] += run.out.right[static_cast<std::size_t>(i) * run.fc + j];
}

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
                      const std::function<std::string(int32_t)>& text_of, bool blank_before) {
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
    std::vector<int32_t> listed(values);
    std::sort(listed.begin(), listed.end());
    listed.erase(std::unique(listed.begin(), listed.end()), listed.end());
    for (int32_t v : listed) {
        if (v < lo || v > hi) continue;
        text += blank_before ? " " + text_of(v) : text_of(v) + " ";
    }
    return text;
}

int32_t plan_run::valued_formulas() const {
    int32_t count = 0;
    for (int32_t j = 0; j < fc; ++j) count += has_value(j) ? 1 : 0;
    return count;
}

std::vector<int32_t> row_values(const plan_run& run, int32_t i) {
    std::vector<int32_t> v;
    for (int32_t j = 0; j < run.fc; ++j)
        if (run.has_value(j)) v.push_back(run.value(i, j));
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
        if (run.has_value(j))
            g.set(run.n + 3, first_formula_col + j,
                  accuracy_text(run.out.right_count[static_cast<std::size_t>(j)], run.n), plan_cell_mark::accuracy);
}

// A formula's cell: the text, "    正确" when right (hit tests are the caller's).
void write_formula_cell(plan_run& run, int32_t i, int32_t j, int32_t col, const std::string& text, bool right) {
    if (!run.has_value(j)) return;
    plan_grid& g = run.out.grid;
    if (i == run.n) {
        g.set(i + 1, col, text, plan_cell_mark::prediction);
        return;
    }
    if (right) {
        run.out.right[static_cast<std::size_t>(i) * run.fc + j] = 1;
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

}  // namespace plan_eval
