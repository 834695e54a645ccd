#include "killplans/plan_evaluation.h"

#include <algorithm>

#include "killplans/kill_plans_model.h"
#include "killplans/plan_run.h"
#include "shell/text_numbers.h"
#include "store/evaluation_job.h"
#include "store/lottery_types.h"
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

// The draws of rows first..first+n-1 of the table.
std::vector<plan_eval::walked_draw> read_draws(const t_s_dm& table, int32_t first, int32_t n) {
    std::vector<plan_eval::walked_draw> draws(static_cast<std::size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        const tdm_record& row = table.row(first + i);
        plan_eval::walked_draw& d = draws[static_cast<std::size_t>(i)];
        d.issue = row.fields[0];
        for (int f = 1; f <= work_main_count; ++f) d.main.push_back(row.fields[static_cast<std::size_t>(f)]);
        for (int f = work_main_count + 1; f <= work_main_count + work_extra_count && f < tdm_field_count; ++f)
            d.extra.push_back(row.fields[static_cast<std::size_t>(f)]);
    }
    return draws;
}

// The job's result over the formulas that are not empty, spread over all fc slots: an empty slot
// fails on every row with the value 1 and is no compiled formula, as an empty text always was for
// the readers of the matrix, and has no value; a failure is named by its slot.
plan_value_job_result spread_over_slots(plan_value_job_result job, const std::vector<int32_t>& slot_of, int32_t fc) {
    plan_value_matrix& from = job.matrix;
    plan_value_matrix m;
    m.walked = from.walked;
    m.formulas = fc;
    m.actual = std::move(from.actual);
    const std::size_t rows = static_cast<std::size_t>(from.walked) + 1;
    m.values.assign(rows * fc, 1);
    m.failed.assign(m.values.size(), 1);
    m.not_compiled.assign(static_cast<std::size_t>(fc), 1);
    m.no_value.assign(static_cast<std::size_t>(fc), 1);
    for (std::size_t k = 0; k < slot_of.size(); ++k) {
        const auto j = static_cast<std::size_t>(slot_of[k]);
        m.not_compiled[j] = from.not_compiled[k];
        m.no_value[j] = 0;
        for (std::size_t i = 0; i < rows; ++i) {
            m.values[i * fc + j] = from.values[i * from.formulas + k];
            m.failed[i * fc + j] = from.failed[i * from.formulas + k];
        }
    }
    if (job.error_formula != -1) job.error_formula = slot_of[static_cast<std::size_t>(job.error_formula - 1)] + 1;
    job.matrix = std::move(m);
    return job;
}

}  // namespace

plan_evaluation_result evaluate_plan(const history_snapshot& history, const plan_evaluation_input& in,
                                     job_control* control) {
    plan_evaluation_result out;
    const int32_t start_row = history.row_of_issue(in.start_issue);
    if (start_row == 0 || in.formulas.empty()) return out;

    // The run's own table: the working rows and a forecast row whose fields are all 0 but the issue.
    t_s_dm table = history.with_forecast_row().table(start_row);

    plan_eval::plan_run run{in, 0, 0, {}, {}, out};
    run.fc = static_cast<int32_t>(in.formulas.size());
    run.n = history.count() - start_row + 1;
    run.draws = read_draws(table, start_row, run.n);

    // The value the formulas are judged against on 形态 and 自定义杀: compiled once to see that it
    // compiles, evaluated with the formulas.
    std::string actual_code;
    if (in.kind == plan_kind::xtjs) actual_code = in.xtjs.formula;
    if (in.kind == plan_kind::selfsh) actual_code = in.selfsh_code;
    if (!actual_code.empty() && !plan_code_compiles(table, actual_code)) {
        if (in.kind == plan_kind::xtjs) {
            out.ran = true;
            plan_eval::build_xtjs_headers(run);
            out.message = "形态指标有误!";
            return out;
        }
        actual_code.clear();
    }
    run.has_actual = !actual_code.empty();

    // Only the slots that hold a formula are evaluated.
    plan_value_job job;
    std::vector<int32_t> slot_of;
    for (int32_t j = 0; j < run.fc; ++j) {
        const std::string& formula = in.formulas[static_cast<std::size_t>(j)];
        if (trimmed(formula).empty()) continue;
        slot_of.push_back(j);
        job.formulas.push_back(formula);
    }
    job.actual_code = actual_code;
    job.table = &table;
    job.first_row = start_row;
    job.rows = run.n + 1;
    job.threads = in.threads > 0 ? in.threads : default_job_threads();
    run.threads = job.threads;
    run.job = spread_over_slots(run_plan_value_job(job, control), slot_of, run.fc);
    if (run.job.cancelled) {
        out.cancelled = true;
        return out;
    }
    // On 自定义杀 a formula that did not compile shows no value either.
    if (in.kind == plan_kind::selfsh)
        for (int32_t j = 0; j < run.fc; ++j)
            if (run.job.matrix.not_compiled[static_cast<std::size_t>(j)])
                run.job.matrix.no_value[static_cast<std::size_t>(j)] = 1;
    out.ran = true;
    out.matrix = run.job.matrix;
    for (const plan_eval::walked_draw& d : run.draws) out.issues.push_back(d.issue);
    out.right.assign(static_cast<std::size_t>(run.n) * run.fc, 0);
    out.right_count.assign(static_cast<std::size_t>(run.fc), 0);
    switch (in.kind) {
    case plan_kind::xtjs: plan_eval::build_xtjs_grid(run); break;
    case plan_kind::ddtj: plan_eval::build_ddtj_grid(run); break;
    case plan_kind::selfsh: plan_eval::build_selfsh_grid(run); break;
    default: plan_eval::build_number_grid(run); break;
    }
    if (slot_of.empty() && !out.message)
        out.message = in.kind == plan_kind::selfsh && in.selfsh_code.empty() ? no_selfsh_file_text : empty_plan_text;
    return out;
}

std::optional<plan_evaluation_input> tab_evaluation_input(const kill_plans_model& model, plan_kind kind,
                                                          int32_t start_issue, bool say_why) {
    plan_evaluation_input in;
    in.kind = kind;
    in.start_issue = start_issue;
    const plan_tab_state& tab = model.tab(kind);
    in.list_order = kind == plan_kind::ddtj ? 0 : tab.list_order;
    // 自定义杀 before a file was loaded runs its empty plans: no indicator, formulas that give 1.
    if (kind == plan_kind::selfsh) in.selfsh_code = model.selfsh().code;
    if (kind == plan_kind::xtjs) {
        std::optional<xtjs_style> style = model.xtjs_style_now(say_why);
        if (!style) return std::nullopt;
        in.xtjs = std::move(*style);
        in.xtjs_labels = fill_xtjs_labels(model.xtjs());
        in.xtjs_two_digit = model.xtjs().button == xtjs_two_digit_button;
    }
    if (kind == plan_kind::ddtj) in.ddtj_style = static_cast<int>(model.ddtj());
    const int count = std::clamp(model.formula_count(kind), 1, model.slots_in_use(kind));
    std::vector<std::string> plan = model.table(kind).plan(tab.plan);
    plan.resize(static_cast<std::size_t>(std::min<int>(count, static_cast<int>(plan.size()))));
    in.formulas = std::move(plan);
    return in;
}
