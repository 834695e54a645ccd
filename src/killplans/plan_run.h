#pragma once
// What the grid builders of the plan evaluation share: the run (its draws, its value matrix, the
// result being filled) and the texts every tab writes the same way.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "killplans/plan_evaluation.h"
#include "killplans/plan_value_job.h"

namespace plan_eval {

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
    bool has_actual = false;
    int threads = 1;  // matrix.actual holds the style's or indicator's value per walked row
    // Row of the grid for walked row i (0-based) and the forecast row i = n: i + 1.
    int32_t value(int32_t i, int32_t j) const { return job.matrix.at(i, j); }
    // Whether formula j gives values: not an empty slot (nor, on 自定义杀, a formula that did not
    // compile). One without shows nothing, is never right and is left out of the lists and counts.
    bool has_value(int32_t j) const { return !job.matrix.no_value[static_cast<std::size_t>(j)]; }
    // How many of the formulas give values.
    int32_t valued_formulas() const;
};

std::string decimal(int32_t v);
// Every header text of row 0 again in row n + 2.
void write_headers(plan_grid& g, int32_t n, const std::vector<std::string>& headers);
// The list column: under 常规显示 every value among lo..hi that some formula gave, ascending, each
// after a blank (blank_before) or before one; under the frequency displays the values 0..999
// ordered by how many formulas gave them, each before a blank. A value outside those ranges has no
// place in the list and is left out.
std::string list_text(const std::vector<int32_t>& values, int order, int32_t lo, int32_t hi,
                      const std::function<std::string(int32_t)>& text_of, bool blank_before);
// The values of the formulas that give values on row i.
std::vector<int32_t> row_values(const plan_run& run, int32_t i);
// body(i) for the walked rows i = 0..n-1 and the forecast row i = n, shared out among the run's
// workers: each row writes only its own grid row and its own marks of `right`. Afterwards
// right_count holds every formula's hits.
void for_each_row(plan_run& run, const std::function<void(int32_t)>& body);
// Columns 0 and 1 of every walked and forecast row, the accuracy row's label and the accuracies of
// the formulas that give values.
void write_frame(plan_run& run, int32_t first_formula_col, const char* accuracy_label);
// A formula's cell: its text, "    正确" appended when right; counts the hit. A formula without
// values leaves its cell empty.
void write_formula_cell(plan_run& run, int32_t i, int32_t j, int32_t col, const std::string& text, bool right);
// The numbers, each followed by sep, as decimal or two-digit texts.
std::string formula_numbers(const std::vector<int32_t>& ks, const char* sep, bool ball);
// "第" + the last failed formula + "条公式有误" + colon, with the interpreter's message when asked.
std::string error_message(const plan_run& run, const char* colon, bool with_text);

void build_number_grid(plan_run& run);
// The size, both header rows and the widths of the 形态 grid (all a refused style shows).
void build_xtjs_headers(plan_run& run);
void build_xtjs_grid(plan_run& run);
void build_ddtj_grid(plan_run& run);
void build_selfsh_grid(plan_run& run);

}  // namespace plan_eval
