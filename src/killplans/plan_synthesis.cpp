/*
 * Evaluates the formulas of several chosen plans together and sets each plan's value list beside
 * one merged list. run_synthesis copies work_set, adds a forecast row and fills a synthesis_run
 * with the value matrix; compare_plans then shows one row of it, and combine_plans every row from
 * a start issue to the forecast. Both test for failed formulas and values beyond 0..999 before
 * they build lists, because the list functions index arrays by the raw value. The value ranges,
 * labels and number formats follow the current lottery type, which is shared state, and a run also
 * removes the forecast row from work_set.
 */
#include "killplans/plan_synthesis.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <thread>

#include "combination/zh_bet_commands.h"
#include "killplans/kill_plans_model.h"
#include "killplans/plan_value_job.h"
#include "platform/format_int_padded.h"
#include "store/draw_tables.h"
#include "store/evaluation_job.h"
#include "store/issue_row.h"
#include "store/lottery_types.h"
#include "store/number_lists.h"
#include "store/tdm_record.h"

const std::vector<std::string>& synthesis_type_names() {
    static const std::vector<std::string> names{"红码杀号", "红码定胆", "红码杀尾", "自定义杀号", "蓝码杀号"};
    return names;
}

const std::vector<std::string>& synthesis_order_names() {
    static const std::vector<std::string> names{"常规显示", "按频率从低到高", "按频率从高到低"};
    return names;
}

// Table, value range, width and slot count of a type. Headers and width start from defaults that
// the cases override: a lotto's width 2 becomes 1 for tail digits and 3 for the custom kill. The
// slot count is read last because it depends on the table chosen.
synthesis_type_rules synthesis_rules(synthesis_type type) {
    synthesis_type_rules r;
    const bool lotto = lottery_types[cur_lottery_type].lotto_style == 1;
    r.headers = {"方案", "杀号列表", "杀号个数", "杀错个数"};
    r.width = lotto ? 2 : 1;
    switch (type) {
    case synthesis_type::hmsh: r.table = plan_kind::hmsh, r.lo = main_min, r.hi = main_max; break;
    case synthesis_type::hmtd:
        r.table = plan_kind::hmtd, r.lo = main_min, r.hi = main_max;
        r.headers = {"方案", "推荐列表", "推荐个数", "正确个数"};
        break;
    case synthesis_type::hmsw: r.table = plan_kind::hmsw, r.lo = 0, r.hi = 9, r.width = 1; break;
    case synthesis_type::selfsh: r.table = plan_kind::selfsh, r.lo = 0, r.hi = 999, r.width = 3; break;
    case synthesis_type::lmsh: r.table = plan_kind::lmsh, r.lo = type_extra_min, r.hi = type_extra_max; break;
    }
    r.formulas = plan_slots(r.table);
    return r;
}

std::string synthesis_value_text(synthesis_type type, int32_t v) {
    if (type == synthesis_type::selfsh) return format_int_padded(v, 3, true);
    if (type != synthesis_type::hmsw && lottery_types[cur_lottery_type].lotto_style == 1) return format_ball_number(v);
    return std::to_string(v);
}

std::string synthesis_list_text(synthesis_type type, const std::vector<int32_t>& values) {
    std::string text;
    for (const int32_t v : values) text += synthesis_value_text(type, v) + " ";
    return text;
}

// The item goes to the end of the plans in use, so plan_order follows the order of the moves. An
// index outside the list or an empty item changes nothing.
bool synthesis_plan_selection::move_to_using(int index) {
    if (index < 0 || index >= static_cast<int>(usable_items.size()) || usable_items[index].empty()) return false;
    using_items.push_back(usable_items[index]);
    usable_items.erase(usable_items.begin() + index);
    return true;
}

// The reverse move, refused for the last plan in use, so this method never leaves using_items
// empty.
bool synthesis_plan_selection::move_to_usable(int index) {
    if (index < 0 || index >= static_cast<int>(using_items.size()) || using_items[index].empty() ||
        using_items.size() <= 1)
        return false;
    usable_items.push_back(using_items[index]);
    using_items.erase(using_items.begin() + index);
    return true;
}

// The plan number is the item's last character, with 0 read as 10: an item ending in 3 gives 3,
// one ending in 10 gives 10. Items must not be empty and must end in a digit.
std::vector<int> synthesis_plan_selection::plan_order() const {
    std::vector<int> order;
    for (const std::string& item : using_items) {
        const char last = item.back();
        order.push_back(last == '0' ? 10 : last - '0');
    }
    return order;
}

std::string synthesis_numbers_header(synthesis_type type) {
    switch (type) {
    case synthesis_type::hmsw: return "尾号";
    case synthesis_type::selfsh: return "指标";
    case synthesis_type::lmsh: return lottery_types[cur_lottery_type].extra_label;
    default: return lottery_types[cur_lottery_type].main_label;
    }
}

std::string loaded_custom_kill_indicator(const kill_plans_model& model) {
    return model.selfsh_file() ? model.selfsh().code : std::string();
}

// Splits a list text at its blanks and marks each value found among the draw's numbers. Both sides
// are compared as integers, so "05" in the list matches "5" in numbers. Every token of numbers has
// to begin with an integer, as std::stoi raises otherwise.
std::vector<synthesis_field> synthesis_fields(const std::string& list, const std::string& numbers) {
    std::vector<int32_t> drawn;
    {
        std::istringstream in(numbers);
        std::string token;
        while (in >> token) drawn.push_back(std::stoi(token));
    }
    std::vector<synthesis_field> fields;
    std::istringstream in(list);
    std::string token;
    while (in >> token) {
        bool hit = false;
        if (std::all_of(token.begin(), token.end(), [](char c) { return c >= '0' && c <= '9'; }))
            hit = std::find(drawn.begin(), drawn.end(), std::stoi(token)) != drawn.end();
        fields.push_back({token, hit});
    }
    return fields;
}

namespace {

// The formulas of every plan in use (slot-major) with the custom indicator last, evaluated on
// work_set's copy with a forecast row from `first_row` on.
struct synthesis_run {
    synthesis_type type = synthesis_type::hmsh;
    synthesis_type_rules rules;
    int n_used = 0;
    int slots = 0;
    bool with_indicator = false;
    t_s_dm table;
    int32_t first_row = 0;
    int32_t rows = 0;  // walked rows plus the forecast row
    int threads = 1;
    plan_value_job_result job;

    // The matrix columns go plan by plan: with n_used 5, slot 2 and formula 3 read column 13.
    // run_synthesis has to push the formulas in the same order.
    int32_t value(int32_t i, int slot, int j) const { return job.matrix.at(i, slot * n_used + j); }
    bool formula_failed(int32_t i) const {
        for (int k = 0; k < slots * n_used; ++k)
            if (job.matrix.failed[static_cast<std::size_t>(i) * job.matrix.formulas + k]) return true;
        return false;
    }
    bool indicator_failed(int32_t i) const {
        return job.matrix.failed[static_cast<std::size_t>(i) * job.matrix.formulas + slots * n_used] != 0;
    }
    int32_t indicator(int32_t i) const { return job.matrix.at(i, slots * n_used); }
    // The lists index arrays of 1000 entries by these values, so callers test this before they
    // build any list.
    bool value_out_of_range(int32_t i) const {
        for (int k = 0; k < slots * n_used; ++k) {
            const int32_t v = job.matrix.at(i, k);
            if (v < 0 || v > 999) return true;
        }
        return false;
    }
};

const char* const value_range_message = "公式的值超出0..999的范围";

std::string missing_issue_message(int32_t issue) { return "期号" + std::to_string(issue) + "不存在"; }

// Prepares the run's table (work_set and a fresh forecast row) and evaluates from `issue`'s row
// (the forecast row for none or an issue no row has) to the forecast row.
void run_synthesis(synthesis_run& run, const kill_plan_tables& tables, const synthesis_settings& s,
                   std::optional<int32_t> issue, job_control* control) {
    run.type = s.type;
    run.rules = synthesis_rules(s.type);
    run.n_used = std::clamp(s.formula_count, 0, run.rules.formulas);
    run.slots = static_cast<int>(s.plan_order.size());
    run.with_indicator = s.type == synthesis_type::selfsh;
    // A forecast row left by another window goes for good, as every plan evaluation does.
    delete_forecast_row();
    // Copied after the deletion, so that the row appended below is the copy's only forecast row.
    // The evaluation then reads the copy.
    work_set.copy_rows_to(run.table);
    run.table.append();
    run.table.edit();
    run.table.set_field(0, forecast_issue);
    const int32_t forecast_row = run.table.record_count();
    run.first_row = issue ? first_row_of_issue(run.table, *issue) : forecast_row;
    if (run.first_row == 0) run.first_row = forecast_row;
    // Both ends count: first row 98 and forecast row 101 give 4 rows, three draws and the
    // forecast.
    run.rows = forecast_row - run.first_row + 1;
    run.table.set_rec_no(run.first_row);

    plan_value_job job;
    job.table = &run.table;
    job.first_row = run.first_row;
    job.rows = run.rows;
    const plan_table& plans = tables.of(run.rules.table);
    // Plans are numbered from 1, the table's rows from 0. The indicator goes in after all plan
    // formulas, because its readers look for it in column slots * n_used and at the back of
    // not_compiled.
    for (const int p : s.plan_order)
        for (int j = 0; j < run.n_used; ++j) job.formulas.push_back(plans.at(p - 1, j));
    if (run.with_indicator) job.formulas.push_back(s.indicator_code);
    job.threads = s.threads > 0 ? s.threads : default_job_threads();
    run.threads = job.threads;
    // Reached when no formula is used and there is no indicator. The loops over slots * n_used
    // then do nothing, so every list comes out empty and no value is read from the matrix.
    if (job.formulas.empty()) {
        run.job.matrix.walked = run.rows - 1;
        return;
    }
    run.job = run_plan_value_job(job, control);
}

// The draw's numbers that a hit is judged against, in column order: the main numbers (kill and
// fixed types), their tail digits with repeats, the extra numbers, or the custom indicator's value.
std::vector<int32_t> synthesis_draw_numbers(const synthesis_run& run, int32_t i) {
    std::vector<int32_t> numbers;
    if (run.type == synthesis_type::selfsh) {
        numbers.push_back(run.indicator(i));
        return numbers;
    }
    const tdm_record& row = run.table.row(run.first_row + i);
    if (run.type == synthesis_type::lmsh) {
        for (int f = work_main_count + 1; f <= work_main_count + work_extra_count && f < tdm_field_count; ++f)
            numbers.push_back(row.fields[static_cast<std::size_t>(f)]);
        return numbers;
    }
    for (int f = 1; f <= work_main_count; ++f) {
        const int32_t n = row.fields[static_cast<std::size_t>(f)];
        numbers.push_back(run.type == synthesis_type::hmsw ? n % 10 : n);
    }
    return numbers;
}

std::string synthesis_numbers_text(const synthesis_run& run, const std::vector<int32_t>& numbers) {
    if (run.type == synthesis_type::selfsh) return numbers.empty() ? std::string() : std::to_string(numbers.front());
    std::string text;
    for (const int32_t n : numbers)
        text += (run.type == synthesis_type::hmsw ? std::to_string(n) : format_ball_number(n)) + " ";
    return text;
}

// Values of the list that the draw's numbers hit, each counted once.
int32_t synthesis_hits_of(const std::vector<int32_t>& list, const std::vector<int32_t>& numbers) {
    int32_t hits = 0;
    for (const int32_t v : list)
        if (std::find(numbers.begin(), numbers.end(), v) != numbers.end()) ++hits;
    return hits;
}

// Matters for the frequency orders, whose lists are not cut to lo..hi here: a 12 among tail digits
// would not be counted.
int32_t synthesis_count_in_range(const synthesis_run& run, const std::vector<int32_t>& list) {
    return static_cast<int32_t>(
        std::count_if(list.begin(), list.end(), [&](int32_t v) { return v >= run.rules.lo && v <= run.rules.hi; }));
}

// The slot's values in formula order and its list, by the list order.
std::vector<int32_t> synthesis_slot_list(const synthesis_run& run, int32_t i, int slot, int order) {
    std::vector<int32_t> list;
    // Marking the values and reading lo..hi back sorts them, drops repeats and leaves out what
    // lies beyond the range: 7 3 7 40 over 1..33 gives 3 7.
    if (order == 0) {
        std::array<bool, 1000> set{};
        for (int j = 0; j < run.n_used; ++j) set[static_cast<std::size_t>(run.value(i, slot, j))] = true;
        for (int32_t v = run.rules.lo; v <= run.rules.hi; ++v)
            if (set[static_cast<std::size_t>(v)]) list.push_back(v);
        return list;
    }
    std::vector<int32_t> values(static_cast<std::size_t>(run.n_used) + 1, 0);
    for (int j = 0; j < run.n_used; ++j) values[static_cast<std::size_t>(j) + 1] = run.value(i, slot, j);
    int32_t count = run.n_used;
    if (count > 0) order_values_by_count(values, count, static_cast<uint8_t>(order));
    list.assign(values.begin() + 1, values.begin() + 1 + count);
    return list;
}

// The merged list of the slots' lists.
std::vector<int32_t> synthesis_union_list(const synthesis_run& run, const std::vector<std::vector<int32_t>>& lists,
                                          int order) {
    std::vector<int32_t> merged;
    if (order == 0) {
        std::array<bool, 1000> set{};
        for (const auto& l : lists)
            for (const int32_t v : l) set[static_cast<std::size_t>(v)] = true;
        for (int32_t v = run.rules.lo; v <= run.rules.hi; ++v)
            if (set[static_cast<std::size_t>(v)]) merged.push_back(v);
        return merged;
    }
    // The frequency order is worked out over the plans' finished lists, not over the raw formula
    // values. Entry 0 is a placeholder; the values start at 1.
    std::vector<int32_t> values(1, 0);
    for (const auto& l : lists) values.insert(values.end(), l.begin(), l.end());
    int32_t count = static_cast<int32_t>(values.size()) - 1;
    values.push_back(0);
    if (count > 0) order_values_by_count(values, count, static_cast<uint8_t>(order));
    merged.assign(values.begin() + 1, values.begin() + 1 + count);
    return merged;
}

}  // namespace

// Shows one row of the evaluation: the issue's, or the forecast row when no issue is given. The
// result rows are set up first, so an early return still leaves one per plan plus the combination;
// complete is set only once all are filled.
synthesis_comparison compare_plans(const kill_plan_tables& tables, const synthesis_settings& s,
                                   std::optional<int32_t> issue, job_control* control) {
    synthesis_comparison out;
    for (const int p : s.plan_order) out.rows.push_back({"方案" + std::to_string(p), {}, {}, 0, std::nullopt});
    out.rows.push_back({"方案组合", {}, {}, 0, std::nullopt});
    // run_synthesis would take the forecast row for an unknown issue, so such an issue has to be
    // refused before it.
    if (issue && first_row_of_issue(work_set, *issue) == 0) {
        out.message = missing_issue_message(*issue);
        return out;
    }
    synthesis_run run;
    run_synthesis(run, tables, s, issue, control);
    if (run.job.cancelled) return out;
    // A single row is the forecast row, which has no drawn numbers, so numbers and hits are not
    // filled in.
    const bool forecast = run.rows == 1;
    if (run.with_indicator) {
        if (run.job.matrix.not_compiled.back() || run.indicator_failed(0)) {
            out.message = "自定义指标有误";
            return out;
        }
        out.indicator_value = run.indicator(0);
    }
    if (run.formula_failed(0)) {
        out.message = "公式有误";
        return out;
    }
    if (run.value_out_of_range(0)) {
        out.message = value_range_message;
        return out;
    }
    const std::vector<int32_t> numbers = synthesis_draw_numbers(run, 0);
    if (!forecast) out.numbers = synthesis_numbers_text(run, numbers);
    std::vector<std::vector<int32_t>> lists;
    for (int slot = 0; slot < run.slots; ++slot) lists.push_back(synthesis_slot_list(run, 0, slot, s.list_order));
    // The merged list is computed before it is added, so it covers the plans alone and lands on
    // the last result row.
    lists.push_back(synthesis_union_list(run, lists, s.list_order));
    for (std::size_t k = 0; k < lists.size(); ++k) {
        synthesis_comparison_row& row = out.rows[k];
        row.values = lists[k];
        row.list = synthesis_list_text(s.type, row.values);
        row.count = synthesis_count_in_range(run, row.values);
        if (!forecast) {
            std::vector<int32_t> counted;
            for (const int32_t v : row.values)
                if (v >= run.rules.lo && v <= run.rules.hi) counted.push_back(v);
            row.hits = synthesis_hits_of(counted, numbers);
        }
    }
    out.complete = true;
    return out;
}

// Works in three steps: evaluate every row from start_issue on, look for the first row that
// failed, then fill the rows above it in parallel.
synthesis_combination combine_plans(const kill_plan_tables& tables, const synthesis_settings& s, int32_t start_issue,
                                    job_control* control) {
    synthesis_combination out;
    if (first_row_of_issue(work_set, start_issue) == 0) {
        out.message = missing_issue_message(start_issue);
        return out;
    }
    synthesis_run run;
    run_synthesis(run, tables, s, start_issue, control);
    if (run.job.cancelled) {
        out.cancelled = true;
        return out;
    }
    std::vector<std::string> header{"序号", "期号", synthesis_numbers_header(s.type)};
    for (const int p : s.plan_order) header.push_back("方案" + std::to_string(p));
    header.push_back("方案组合");
    out.cells.push_back(header);
    // The build stops at the first draw that failed; the rows above it are filled.
    int32_t filled = run.rows;
    for (int32_t i = 0; i < run.rows && filled == run.rows; ++i) {
        const bool forecast = i == run.rows - 1;
        // The forecast row shows no draw numbers, so a failed indicator does not stop it; the
        // plans' formulas are checked there as on any other row.
        if (run.with_indicator && !forecast && (run.job.matrix.not_compiled.back() || run.indicator_failed(i)))
            out.message = "自定义指标有误";
        else if (run.formula_failed(i))
            out.message = "公式有误";
        else if (run.value_out_of_range(i))
            out.message = value_range_message;
        // Changing filled also ends the loop. A failure at i = 3 of 10 rows leaves rows 0 to 2 and
        // that row's message.
        if (out.message) filled = i;
    }
    // Every row is built from its own values alone, so the rows are shared out among the workers.
    out.cells.resize(static_cast<std::size_t>(filled) + 1);
    const auto build_row = [&](int32_t i) {
        const bool forecast = i == run.rows - 1;
        std::vector<std::string> cells{
            std::to_string(i + 1),
            forecast ? std::string("预测期") : std::to_string(run.table.row(run.first_row + i).fields[0]),
            forecast ? std::string() : synthesis_numbers_text(run, synthesis_draw_numbers(run, i))};
        std::vector<std::vector<int32_t>> lists;
        for (int slot = 0; slot < run.slots; ++slot) {
            lists.push_back(synthesis_slot_list(run, i, slot, s.list_order));
            cells.push_back(synthesis_list_text(s.type, lists.back()));
        }
        cells.push_back(synthesis_list_text(s.type, synthesis_union_list(run, lists, s.list_order)));
        // Each call writes its own element; the vector got its full size before the workers
        // started, so nothing is reallocated under them.
        out.cells[static_cast<std::size_t>(i) + 1] = std::move(cells);
    };
    // The inner max keeps the upper limit at 1 when filled is 0, since std::clamp needs a low
    // limit not above the high one.
    const int workers = std::clamp(run.threads, 1, std::max(1, filled));
    std::vector<std::thread> pool;
    for (int w = 1; w < workers; ++w)
        pool.emplace_back([&, w] {
            for (int32_t i = w; i < filled; i += workers) build_row(i);
        });
    // The calling thread takes share 0: with 4 workers and 10 rows it builds 0, 4 and 8, and
    // worker 1 builds 1, 5 and 9. The joins must come before the return, because the workers use
    // out and other locals by reference.
    for (int32_t i = 0; i < filled; i += workers) build_row(i);
    for (std::thread& t : pool) t.join();
    return out;
}
