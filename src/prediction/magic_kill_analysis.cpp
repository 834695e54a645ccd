/*
 * Runs prediction plans over past draws plus one forecast row, judges whether the predictions
 * held, and lays the results out as a text grid. magic_walk_plan computes one plan on a worker's
 * table and stores raw numbers with the plan's earliest failure. run_magic_kill_analysis then
 * replays these numbers in row order after the job, so the grid and the reported failure do not
 * depend on how plans were shared out. judge_magic_plans uses the same walk and verdict but
 * returns right/wrong flags without a grid. The column scheme, three columns per plan after the
 * first three, is shared by the grid writer and magic_kill_history_rows, so both must change
 * together.
 */
#include "prediction/magic_kill_analysis.h"

#include <algorithm>
#include <array>
#include <limits>

#include "formula/codes/digit_codes.h"
#include "formula/compile_or_nil.h"
#include "formula/tbtreenode.h"
#include "formula/tgs.h"
#include "formula/tmycompiler.h"
#include "formula/tnode_cell.h"
#include "platform/errors.h"
#include "store/evaluation_job.h"
#include "store/indicators/shape_codes.h"
#include "store/lottery_types.h"
#include "store/tdm_record.h"

namespace {

// Kinds 1 and 3 compare the prediction with an indicator computed from the draw; kinds 0 and 2
// look for it among the main numbers.
bool magic_is_indicator(const tmlszh_fa_data& p) { return p.b_kind == 1 || p.b_kind == 3; }
// Kinds 0 and 1 claim that the value will not come; 2 and 3 claim that it will.
bool magic_is_kill(const tmlszh_fa_data& p) { return p.b_kind == 0 || p.b_kind == 1; }

// Where the walk of one plan stopped: the row (0-based, the forecast row is R) and the step on it
// (0 the prediction, 1 the draw's indicator value), with the message.
struct magic_failure {
    // The maximum stands for "no failure", so a plain less-than finds the earliest one without a
    // separate flag.
    int64_t key = std::numeric_limits<int64_t>::max();
    std::string text;
};

// The values of one plan on rows first..first+rows-1 of own, the indicator values on the walked
// rows. Stops at its first failure.
struct magic_plan_values {
    // One entry per row including the last, for which only a prediction is made. Rows after a
    // failure stay 0 and must not be read as predictions.
    std::vector<int32_t> values;
    // One entry fewer than values. Stays all 0 for plans that are not indicator plans, whose
    // verdict ignores it.
    std::vector<int32_t> actual;
    magic_failure failure;
};

// Failure key in walk order: rows, then the predictions of all plans, then their indicator values.
int64_t magic_failure_key(int32_t row, int step, int32_t plan, int32_t plans) {
    // With 3 plans, plan 2's prediction on row 2 gets (2*2+0)*3+2 = 14 and plan 0's indicator
    // value on the same row (2*2+1)*3+0 = 15, so the row's predictions come before its indicator
    // values. The cast widens before multiplying, which keeps long histories from overflowing 32
    // bits.
    return (static_cast<int64_t>(row) * 2 + step) * plans + plan;
}

// Fills out for plan k in up to two passes: indicator values first, then predictions by built-in
// method, interpreted formula or compiled formula. The evaluators are handed no row, so
// own.set_rec_no must come before each evaluation. k and plans serve the failure key and the
// message text only.
void magic_walk_plan(t_s_dm& own, const tmlszh_fa_data& p, int32_t k, int32_t plans, int32_t first, int32_t rows,
                     magic_plan_values& out, job_control* control) {
    // The last of the rows is predicted but not judged, so callers pass one row more than they
    // want scored.
    const int32_t walked = rows - 1;
    out.values.assign(static_cast<std::size_t>(rows), 0);
    out.actual.assign(static_cast<std::size_t>(walked), 0);
    // Counts from 1 within the plans handed to the job.
    const std::string number = std::to_string(k + 1);
    const auto fail = [&](int32_t row, int step, std::string text) {
        const int64_t key = magic_failure_key(row, step, k, plans);
        // Keeps the smallest key, not the first call: the indicator pass runs first but its
        // failures rank after the predictions of the same row.
        if (key < out.failure.key) out.failure = {key, std::move(text)};
    };

    // The draw's indicator value, for indicator plans, compiled once.
    if (magic_is_indicator(p)) {
        own.set_rec_no(first);
        const tnode_cell tree = compile_or_nil(p.str_zb);
        if (tree.is_nil()) {
            // Keyed to row 0, step 1, and the walk goes on, because a prediction failing on row 0
            // would rank earlier and has to be found.
            fail(0, 1, "第" + number + "个指标有误！");
        } else {
            for (int32_t i = 0; i < walked; ++i) {
                own.set_rec_no(first + i);
                try {
                    out.actual[static_cast<std::size_t>(i)] = evaluate_cell(tree);
                } catch (const state_error&) {
                    // state_error is rethrown ahead of the general handler, so it leaves the walk
                    // instead of being recorded as a mistake in the plan. The other loops below do
                    // the same.
                    throw;
                } catch (const orvanta_error&) {
                    // Later rows need no value, since the replay stops at this key. The prediction
                    // pass still runs, as it may fail on this row or an earlier one.
                    fail(i, 1, "第" + number + "个指标有误！");
                    break;
                }
            }
        }
    }

    if (p.b_method == 0) {
        // An indicator plan predicts its own indicator; a whole-number plan has none and uses the
        // shared number formula instead.
        const std::string code = magic_is_indicator(p) ? p.str_zb : std::string(magic_kill_number_formula);
        for (int32_t i = 0; i < rows; ++i) {
            // Leaves values half filled; the callers drop them when the job reports that it was
            // not completed.
            if (control && control->cancelled()) return;
            own.set_rec_no(first + i);
            try {
                out.values[static_cast<std::size_t>(i)] =
                    predict_value_by_method(code, p.i_zb_min, p.i_zb_max, p.i_mlszh_index);
            } catch (const state_error&) {
                throw;
            } catch (const orvanta_error& e) {
                fail(i, 0, "第" + number + "个魔力算法有误：" + e.what());
                break;
            }
            if (control) control->advance(1);
        }
        return;
    }
    if (p.str_gs.find("[q]") != std::string::npos) {
        // The interpreter reads the formula from its fourth character, wherever "[q]" stands.
        const std::string body = p.str_gs.size() > 3 ? p.str_gs.substr(3) : std::string();
        tgs interpreter;
        for (int32_t i = 0; i < rows; ++i) {
            own.set_rec_no(first + i);
            int32_t v = 0;
            bool ok = false;
            try {
                ok = interpreter.calc(body, v);
            } catch (const state_error&) {
                throw;
            } catch (const orvanta_error&) {
                ok = false;
            }
            // A false return and a thrown orvanta_error end the same way, as a failure on this
            // row.
            if (!ok) {
                fail(i, 0, "第" + number + "个简易公式有误！");
                break;
            }
            out.values[static_cast<std::size_t>(i)] = v;
            if (control) control->advance(1);
        }
        return;
    }
    own.set_rec_no(first);
    // Compiled once and evaluated per row; a formula that does not compile therefore fails at row
    // 0, before any prediction of this plan is shown.
    const tnode_cell tree = compile_or_nil(p.str_gs);
    if (tree.is_nil()) {
        fail(0, 0, "第" + number + "个公式有误！");
        return;
    }
    for (int32_t i = 0; i < rows; ++i) {
        own.set_rec_no(first + i);
        try {
            out.values[static_cast<std::size_t>(i)] = evaluate_cell(tree);
        } catch (const state_error&) {
            throw;
        } catch (const orvanta_error&) {
            fail(i, 0, "第" + number + "个公式有误！");
            break;
        }
        if (control) control->advance(1);
    }
}

// The kill or fix claim of the plan on the draw: v the prediction, a the draw's indicator value.
bool magic_plan_right(const tmlszh_fa_data& p, const tdm_record& draw, int32_t v, int32_t a) {
    // Only the main numbers count as drawn, not the extra ones. For main numbers 3, 7, 9 and v =
    // 7, kind 0 is wrong and kind 2 is right, whatever a holds.
    bool drawn = false;
    for (int f = 1; f <= work_main_count; ++f) drawn = drawn || draw.fields[static_cast<std::size_t>(f)] == v;
    switch (p.b_kind) {
    case 0: return !drawn;
    case 1: return v != a;
    case 2: return drawn;
    default: return v == a;
    }
}

// Joins main numbers with spaces, then a dash and the extra numbers, as in "01 02 03-04 ". The
// dash takes the place of one separator, so two-digit fields still start at every third character,
// which magic_kill_history_rows relies on. The blank after the last extra number stays.
std::string magic_draw_text(const tdm_record& row) {
    std::string text;
    for (int f = 1; f <= work_main_count; ++f)
        text += format_ball_number(row.fields[static_cast<std::size_t>(f)]) + " ";
    if (!text.empty()) text.pop_back();
    if (work_extra_count > 0) {
        text += "-";
        for (int f = work_main_count + 1; f <= work_main_count + work_extra_count && f < tdm_field_count; ++f)
            text += format_ball_number(row.fields[static_cast<std::size_t>(f)]) + " ";
    }
    return text;
}

// The longest run of rows 1..walked whose cell in column c contains the text.
int32_t magic_longest_run(const plan_grid& g, int32_t walked, int32_t c, const std::string& text) {
    // Searches for the text inside the cell rather than comparing, since a status may carry an
    // indicator value after it. A cell without the text, an empty one included, resets the run.
    int32_t best = 0;
    int32_t run = 0;
    for (int32_t r = 1; r <= walked; ++r) {
        run = g.text(r, c).find(text) != std::string::npos ? run + 1 : 0;
        best = std::max(best, run);
    }
    return best;
}

}  // namespace

magic_kill_result run_magic_kill_analysis(const history_snapshot& history, const tmlszh_fa& scheme,
                                          const magic_kill_options& options, job_control* control) {
    magic_kill_result out;
    // With no draws the result is returned with ran unset and no grid laid out.
    if (history.count() == 0) return out;
    int32_t start_row = history.row_of_issue(options.start_issue);
    // Rows count from 1, so 0 means that the issue was not found and the walk starts at the first
    // draw.
    if (start_row == 0) start_row = 1;

    std::vector<const tmlszh_fa_data*> plans;
    const int32_t count = std::clamp(scheme.i_count, 0, mlszh_max_plans);
    for (int32_t j = 0; j < count; ++j) {
        const tmlszh_fa_data& p = scheme.data[static_cast<std::size_t>(j)];
        // Unchecked plans get no columns, so from here on k indexes the checked plans, while
        // plan_numbers keeps the position in the scheme for the headers.
        if (!p.bln_check) continue;
        plans.push_back(&p);
        out.plan_numbers.push_back(j + 1);
    }
    const auto n = static_cast<int32_t>(plans.size());
    // Both ends count: 100 draws from row 91 give 10 walked rows.
    const int32_t walked = history.count() - start_row + 1;
    out.walked = walked;

    // Layout: captions, headers and widths.
    plan_grid& g = out.grid;
    // Three leading columns plus a spacer, a value and a status column per plan. With n = 2 the
    // plans take columns 3 to 8 and the totals start at 9.
    const int32_t total_col = 3 * n + 3;
    // The 5 extra rows are the header, the forecast row and three summary rows.
    g.resize(walked + 5, total_col + (options.show_totals ? 3 : 0));
    g.set(0, 0, "序号");
    g.set(0, 1, "期号");
    g.set(0, 2, "开奖号");
    g.widths[0] = {" 1000 ", 1, 5, 0};
    g.widths[1] = {" 201001235 ", 1, 5, 0};
    g.widths[2] = {" 01 02 03 04 05 06 07-01 ", 1, 5, 0};
    for (int32_t k = 1; k <= n; ++k) {
        const tmlszh_fa_data& p = *plans[static_cast<std::size_t>(k - 1)];
        const std::string header = std::to_string(out.plan_numbers[static_cast<std::size_t>(k - 1)]) + "：" +
                                   (magic_is_kill(p) ? "杀" : "定") + p.str_caption;
        g.widths[static_cast<std::size_t>(3 * k)] = {"", 1, 0, 2};
        g.set(0, 3 * k + 1, header);
        g.widths[static_cast<std::size_t>(3 * k + 1)] = {header, 1, 5, 0};
        g.set(0, 3 * k + 2, "状态");
        g.widths[static_cast<std::size_t>(3 * k + 2)] = {options.show_indicator_values ? " 正确 <值: 3> " : " 正确 ", 1,
                                                         5, 0};
    }
    if (options.show_totals) {
        g.set(0, total_col, "预测值列表");
        g.set(0, total_col + 1, "预测值个数");
        g.set(0, total_col + 2, "值错误个数");
        g.widths[static_cast<std::size_t>(total_col)] = {"", 1, 0, 200};
        g.widths[static_cast<std::size_t>(total_col + 1)] = {"", 1, 0, 80};
        g.widths[static_cast<std::size_t>(total_col + 2)] = {"", 1, 0, 80};
    }
    label_magic_summary_rows(g, walked);

    // The run's own table: the working rows and a clean forecast row.
    const t_s_dm table = history.with_forecast_row().table(start_row);

    // Sized before the workers start, so they write only to the elements of their own plans and
    // the vector does not move under them.
    std::vector<magic_plan_values> values(static_cast<std::size_t>(n));
    const int32_t rows = walked + 1;
    // One progress step per plan and row, forecast row included.
    if (control) control->set_total(static_cast<int64_t>(n) * rows);
    const int threads = options.threads > 0 ? options.threads : default_job_threads();
    const bool completed = run_job_ranges(
        table, n, threads,
        [&](t_s_dm& own, int32_t begin, int32_t end) {
            for (int32_t k = begin; k < end; ++k) {
                if (control && control->cancelled()) return;
                magic_walk_plan(own, *plans[static_cast<std::size_t>(k)], k, n, start_row, rows,
                                values[static_cast<std::size_t>(k)], control);
            }
        },
        control);
    // The grid holds just captions and labels at this point; partial values are discarded.
    if (!completed) {
        out.cancelled = true;
        return out;
    }
    out.ran = true;

    // The smallest key over all plans is the failure a single walk, row by row, would have met
    // first.
    magic_failure first;
    for (const magic_plan_values& v : values)
        if (v.failure.key < first.key) first = v.failure;

    // The grid in walk order up to the first failure.
    out.right_count.assign(static_cast<std::size_t>(n), 0);
    out.forecast_values.assign(static_cast<std::size_t>(n), 0);
    // Indexed by predicted value: 0 not predicted, 1 predicted and not judged wrong, 2 judged
    // wrong.
    std::array<uint8_t, magic_kill_max_flagged + 1> flags{};
    for (int32_t i = 0; i < rows; ++i) {
        const int32_t r = i + 1;
        const bool real = i < walked;
        const tdm_record& draw = table.row(start_row + i);
        if (real) {
            g.set(r, 0, std::to_string(r));
            g.set(r, 1, std::to_string(draw.fields[0]));
            g.set(r, 2, magic_draw_text(draw));
        }
        if (options.show_totals) flags.fill(0);
        bool stopped = false;
        for (int32_t k = 0; k < n && !stopped; ++k) {
            // Cells before the failure are still shown. If plan 1 of 3 fails its prediction on row
            // 4, first.key is 8*3+1 = 25; plan 0 has key 24 and is written, then the row stops.
            if (magic_failure_key(i, 0, k, n) >= first.key) {
                stopped = true;
                break;
            }
            const tmlszh_fa_data& p = *plans[static_cast<std::size_t>(k)];
            const int32_t v = values[static_cast<std::size_t>(k)].values[static_cast<std::size_t>(i)];
            std::string shown = std::to_string(v);
            // Padding affects the shown text only; flags, verdicts and forecast_values use the
            // number.
            if (p.bln_show_ws) shown = pad_text(shown, "0", p.b_show_ws, false);
            g.set(r, 3 * k + 4, shown);
            // Values outside 0..magic_kill_max_flagged still get their cell but are left out of
            // the totals, as they would index past the array.
            const bool flagged = v >= 0 && v <= magic_kill_max_flagged;
            if (flagged) flags[static_cast<std::size_t>(v)] = 1;
            if (!real) out.forecast_values[static_cast<std::size_t>(k)] = v;
        }
        // A second pass, matching the key order in which all predictions of a row precede its
        // indicator values. The forecast row has no draw and gets no status.
        if (real) {
            for (int32_t k = 0; k < n && !stopped; ++k) {
                if (magic_failure_key(i, 1, k, n) >= first.key) {
                    stopped = true;
                    break;
                }
                const tmlszh_fa_data& p = *plans[static_cast<std::size_t>(k)];
                const int32_t v = values[static_cast<std::size_t>(k)].values[static_cast<std::size_t>(i)];
                const int32_t a = values[static_cast<std::size_t>(k)].actual[static_cast<std::size_t>(i)];
                const bool right = magic_plan_right(p, draw, v, a);
                std::string status = right ? "正确" : "错误";
                if (magic_is_indicator(p) && options.show_indicator_values)
                    status += " <值: " + std::to_string(a) + ">";
                g.set(r, 3 * k + 5, status);
                if (right) ++out.right_count[static_cast<std::size_t>(k)];
                // Plans that predict the same value share one flag, so the value is listed once
                // and the last judged plan decides whether it counts as wrong.
                if (v >= 0 && v <= magic_kill_max_flagged) flags[static_cast<std::size_t>(v)] = right ? 1 : 2;
            }
        }
        // Written before the stop check, so a row cut short by a failure still gets totals for the
        // values reached. On the forecast row the wrong count is 0.
        if (options.show_totals) {
            std::string list;
            int32_t listed = 0;
            int32_t wrong = 0;
            for (int32_t v = 0; v <= magic_kill_max_flagged; ++v) {
                if (flags[static_cast<std::size_t>(v)] == 0) continue;
                list += std::to_string(v) + ",";
                ++listed;
                if (flags[static_cast<std::size_t>(v)] == 2) ++wrong;
            }
            if (!list.empty()) list.pop_back();
            g.set(r, total_col, list);
            g.set(r, total_col + 1, std::to_string(listed));
            g.set(r, total_col + 2, std::to_string(wrong));
        }
        // Returns with ran set and a message; the grid is filled up to the failure and the summary
        // figures are left out.
        if (stopped) {
            out.message = first.text;
            return out;
        }
    }

    // Column 3k+5 here is the status column 3k+2 of the layout, because k counts from 0 in this
    // loop.
    for (int32_t k = 0; k < n; ++k) {
        const int32_t c = 3 * k + 5;
        g.set(walked + 2, c, accuracy_text(out.right_count[static_cast<std::size_t>(k)], walked) + "%");
        g.set(walked + 3, c, std::to_string(magic_longest_run(g, walked, c, "正确")));
        g.set(walked + 4, c, std::to_string(magic_longest_run(g, walked, c, "错误")));
    }
    g.selected_row = g.rows - 1;
    g.selected_col = 1;
    return out;
}

// Judges plans on rows first_row..last_row, counted from 1 with both ends included and clamped to
// the history. The outcome is all or nothing: one failing plan yields a message and no flags,
// unlike the grid, which keeps the rows before the failure.
magic_plan_hits judge_magic_plans(const history_snapshot& history, const std::vector<tmlszh_fa_data>& plans,
                                  int32_t first_row, int32_t last_row, int threads, job_control* control) {
    magic_plan_hits out;
    first_row = std::max(first_row, 1);
    last_row = std::min(last_row, history.count());
    if (last_row < first_row) return out;
    out.draws = last_row - first_row + 1;
    const auto n = static_cast<int32_t>(plans.size());
    // The appended forecast row guarantees a row after last_row even when that is the newest draw.
    const t_s_dm table = history.with_forecast_row().table(first_row);
    std::vector<magic_plan_values> values(static_cast<std::size_t>(n));
    const bool completed = run_job_ranges(
        table, n, std::max(1, threads),
        [&](t_s_dm& own, int32_t begin, int32_t end) {
            for (int32_t k = begin; k < end; ++k) {
                if (control && control->cancelled()) return;
                // draws + 1 because the walk leaves its last row unjudged. The null control means
                // no per-row progress or cancel check, so cancelling takes effect between plans.
                magic_walk_plan(own, plans[static_cast<std::size_t>(k)], k, n, first_row, out.draws + 1,
                                values[static_cast<std::size_t>(k)], nullptr);
            }
        },
        control);
    if (!completed) {
        out.cancelled = true;
        return out;
    }
    magic_failure first;
    for (const magic_plan_values& v : values)
        if (v.failure.key < first.key) first = v.failure;
    if (first.key != std::numeric_limits<int64_t>::max()) {
        out.message = first.text;
        return out;
    }
    // Indexed by plan, then by draw, with draw 0 standing for first_row; 1 marks a right
    // prediction.
    out.right.assign(static_cast<std::size_t>(n), std::vector<uint8_t>(static_cast<std::size_t>(out.draws), 0));
    for (int32_t k = 0; k < n; ++k)
        for (int32_t i = 0; i < out.draws; ++i) {
            const magic_plan_values& v = values[static_cast<std::size_t>(k)];
            out.right[static_cast<std::size_t>(k)][static_cast<std::size_t>(i)] =
                magic_plan_right(plans[static_cast<std::size_t>(k)], table.row(first_row + i),
                                 v.values[static_cast<std::size_t>(i)], v.actual[static_cast<std::size_t>(i)])
                    ? 1
                    : 0;
        }
    return out;
}

// Rebuilds the per-draw series from the grid's text alone, so it depends on the texts and columns
// the analysis wrote.
std::vector<magic_kill_history_row> magic_kill_history_rows(const plan_grid& grid, int32_t walked, int32_t plans) {
    std::vector<magic_kill_history_row> rows;
    for (int32_t r = 1; r <= walked && r < grid.rows; ++r) {
        magic_kill_history_row row;
        try {
            row.issue = std::stoi(grid.text(r, 1));
        } catch (const std::exception&) {
            // Rows that the analysis did not reach have no issue text; std::stoi throws on them
            // and they are skipped.
            continue;
        }
        const std::string& numbers = grid.text(r, 2);
        // Reads two characters at every third position: "01 02-03" gives 1, 2 and 3, as space and
        // dash both fall between the fields. Pieces that are not two digits are passed over.
        for (std::size_t at = 0; at + 2 <= numbers.size(); at += 3) {
            const std::string piece = numbers.substr(at, 2);
            if (piece[0] < '0' || piece[0] > '9' || piece[1] < '0' || piece[1] > '9') continue;
            row.numbers.push_back(std::stoi(piece));
        }
        // The bound on grid.cols guards against a plan count larger than the grid. A status
        // without the right mark counts as an error, even an empty one.
        for (int32_t k = 1; k <= plans && 3 * k + 2 < grid.cols; ++k)
            if (grid.text(r, 3 * k + 2).find("正确") == std::string::npos) ++row.errors;
        rows.push_back(std::move(row));
    }
    return rows;
}

// Builds a short label: plan 2 of kind 1, by formula with no caption, on an indicator captioned X,
// reads "2：公式法杀X". A method index outside the name table leaves the name empty.
std::string magic_kill_check_line(const tmlszh_fa_data& plan, int32_t j) {
    std::string method;
    if (plan.b_method == 1) {
        method = plan.str_gs_caption.empty() ? "公式法" : plan.str_gs_caption;
    } else if (plan.i_mlszh_index >= 0 && plan.i_mlszh_index < static_cast<int32_t>(predict_method_names.size())) {
        method = std::string(predict_method_names[static_cast<std::size_t>(plan.i_mlszh_index)]);
    }
    // Whole-number kinds have no indicator to name, so a fixed word replaces the caption.
    const bool whole = plan.b_kind == 0 || plan.b_kind == 2;
    return std::to_string(j) + "：" + method + (magic_is_kill(plan) ? "杀" : "定") +
           (whole ? "全码" : plan.str_caption);
}

std::string magic_kill_plan_line(const tmlszh_fa_data& plan) {
    std::string line;
    switch (plan.b_kind) {
    case 0: line = "类别：杀全码"; break;
    case 1: line = "类别：指标杀值 指标名：" + plan.str_caption + "（指标代码：" + plan.str_zb + "） "; break;
    case 2: line = "类别：定全码"; break;
    default: line = "类别：指标定值 指标名：" + plan.str_caption + "（指标代码：" + plan.str_zb + "） "; break;
    }
    if (plan.b_method == 1) {
        line += " 方式：公式算法（" + plan.str_gs_caption + "，公式代码：" + plan.str_gs + "）";
    } else {
        std::string name;
        // The index is checked first because it comes from plan data; one out of range gives empty
        // brackets.
        if (plan.i_mlszh_index >= 0 && plan.i_mlszh_index < static_cast<int32_t>(predict_method_names.size()))
            name = std::string(predict_method_names[static_cast<std::size_t>(plan.i_mlszh_index)]);
        line += " 方式：魔力算法（" + name + "）";
    }
    line += " 值范围：" + std::to_string(plan.i_zb_min) + "-" + std::to_string(plan.i_zb_max);
    line += plan.bln_check ? "，状态：可用" : "，状态：禁用";
    if (plan.bln_show_ws) line += " 显示" + std::to_string(plan.b_show_ws) + "位";
    return line;
}

// Labels the rows below the draws, so the grid must already have walked + 5 rows. With walked =
// 10, row 11 is the forecast, 12 the accuracy, 13 and 14 the longest right and wrong runs; the
// summary loop of the analysis writes to the same offsets.
void label_magic_summary_rows(plan_grid& g, int32_t walked) {
    g.set(walked + 1, 1, "预测期");
    g.set(walked + 2, 1, "正确率");
    g.set(walked + 3, 1, "最大连对");
    g.set(walked + 4, 1, "最大连错");
}
