/*
 * Fills a matrix of formula values by handing whole formulas, not rows, to the workers. Each
 * worker runs a formula over the rows on the table it is given, through the interpreter or a
 * compiled tree, and writes only that formula's column and failure record, so the shared result
 * needs no lock. After the workers finish, the failure records are merged in formula order, which
 * makes the reported error independent of how the threads were scheduled.
 */
#include "killplans/plan_value_job.h"

#include <algorithm>

#include "formula/compile_or_nil.h"
#include "formula/tgs.h"
#include "formula/tmycompiler.h"
#include "platform/errors.h"
#include "store/draw_tables.h"
#include "store/evaluation_job.h"

namespace {

// The last failure of one formula in walk order: its row, and that of its last interpreter failure
// with the interpreter's message.
struct formula_failures {
    // Both rows count from 0 at the run's first row, not from the table's start; -1 means no
    // failure.
    int32_t last_row = -1;
    int32_t last_interpreter_row = -1;
    std::string interpreter_text;
};

// A compile that raises (a number-like text that is no integer, too many arguments) counts as not
// compiling; an evaluation context that is not ready does not.
tnode_cell compile_plan_formula(t_s_dm& table, const std::string& text) {
    // The current row is put back after compiling, so the caller's position holds even if the
    // compile moves it.
    const int32_t row = table.rec_no();
    tnode_cell tree = compile_or_nil(text);
    table.set_rec_no(row);
    return tree;
}

// Values of one formula (or of the actual code) on rows first..first+rows-1 of own.
void evaluate_formula_rows(t_s_dm& own, const std::string& text, int32_t first_row, int32_t rows, int32_t* values,
                           uint8_t* failed, std::size_t stride, formula_failures& failures, uint8_t& not_compiled,
                           job_control* control) {
    // A failed row still gets the value 1, so the failed flag is what tells it from a computed 1.
    const auto fail = [&](int32_t i) {
        values[static_cast<std::size_t>(i) * stride] = 1;
        failed[static_cast<std::size_t>(i) * stride] = 1;
        failures.last_row = i;
    };
    if (text.find("[q]") != std::string::npos) {
        // The interpreter reads the text without its first three characters, wherever "[q]" stood.
        const std::string body = text.size() > 3 ? text.substr(3) : std::string();
        tgs interpreter;
        for (int32_t i = 0; i < rows; ++i) {
            // Cancellation is polled on every 256th row, starting with row 0; rows not reached
            // keep their initial 0.
            if (control && (i & 255) == 0 && control->cancelled()) return;
            own.set_rec_no(first_row + i);
            int32_t v = 0;
            bool ok = false;
            std::string message;
            try {
                ok = interpreter.calc(body, v);
                if (!ok) message = interpreter.errmsg;
            } catch (const state_error&) {
                // A state_error ends the job instead of counting as a failed row; this handler
                // must stay ahead of the broader one, since the first matching handler wins.
                throw;
            } catch (const orvanta_error& e) {
                message = e.what();
            }
            if (ok) {
                values[static_cast<std::size_t>(i) * stride] = v;
            } else {
                fail(i);
                failures.last_interpreter_row = i;
                failures.interpreter_text = message;
            }
        }
        return;
    }
    // The compile works on the current row, so the table is placed on the run's first row
    // beforehand.
    own.set_rec_no(first_row);
    const tnode_cell tree = compile_plan_formula(own, text);
    if (tree.is_nil()) {
        not_compiled = 1;
        // Without a tree each row is marked failed, which makes the last row of the run this
        // formula's last failure.
        for (int32_t i = 0; i < rows; ++i) fail(i);
        return;
    }
    for (int32_t i = 0; i < rows; ++i) {
        if (control && (i & 255) == 0 && control->cancelled()) return;
        own.set_rec_no(first_row + i);
        try {
            values[static_cast<std::size_t>(i) * stride] = evaluate_cell(tree);
        } catch (const state_error&) {
            throw;
        } catch (const orvanta_error&) {
            fail(i);
        }
    }
}

}  // namespace

bool plan_code_compiles(t_s_dm& table, const std::string& code) {
    const scoped_work_set scope(table);
    return !compile_plan_formula(table, code).is_nil();
}

plan_value_job_result run_plan_value_job(const plan_value_job& job, job_control* control) {
    plan_value_job_result out;
    plan_value_matrix& m = out.matrix;
    const auto fc = static_cast<int32_t>(job.formulas.size());
    // The last row is the forecast row: formulas are evaluated on it, the actual code is not. With
    // 101 rows, 100 are walked.
    m.walked = job.rows - 1;
    m.formulas = fc;
    m.values.assign(static_cast<std::size_t>(job.rows) * fc, 0);
    m.failed.assign(m.values.size(), 0);
    m.not_compiled.assign(static_cast<std::size_t>(fc), 0);
    const bool with_actual = !job.actual_code.empty();
    m.actual.assign(static_cast<std::size_t>(std::max(0, m.walked)), 0);
    std::vector<uint8_t> actual_failed(m.actual.size(), 0);
    uint8_t actual_not_compiled = 0;
    // The extra slot at index fc belongs to the actual code.
    std::vector<formula_failures> failures(static_cast<std::size_t>(fc) + 1);

    const int32_t items = fc + (with_actual ? 1 : 0);
    if (control) control->set_total(static_cast<int64_t>(items) * job.rows);
    const bool completed = run_job_ranges(
        *job.table, items, std::max(1, job.threads),
        [&](t_s_dm& own, int32_t begin, int32_t end) {
            for (int32_t j = begin; j < end; ++j) {
                if (control && control->cancelled()) return;
                const auto uj = static_cast<std::size_t>(j);
                if (j == fc) {
                    evaluate_formula_rows(own, job.actual_code, job.first_row, m.walked, m.actual.data(),
                                          actual_failed.data(), 1, failures[uj], actual_not_compiled, control);
                } else {
                    // Values lie row by row, so a column starts at j and steps by fc: with 5
                    // formulas, formula 2 on row 3 is element 3 * 5 + 2 = 17.
                    evaluate_formula_rows(own, job.formulas[uj], job.first_row, job.rows, m.values.data() + j,
                                          m.failed.data() + j, static_cast<std::size_t>(fc), failures[uj],
                                          m.not_compiled[uj], control);
                }
                // The actual code also advances by job.rows, though it walks one row fewer, to
                // match the total set above.
                if (control) control->advance(job.rows);
            }
        },
        control);
    out.cancelled = !completed;
    // The walk in rows, formulas within a row: the last failure is the latest row, then the highest
    // formula on it; the interpreter's message likewise.
    int32_t best_row = -1;
    int32_t best_text_row = -1;
    // Stops before fc, so a failure of the actual code is never reported here.
    for (int32_t j = 0; j < fc; ++j) {
        const formula_failures& f = failures[static_cast<std::size_t>(j)];
        // The >= lets the higher formula win a tie: if formulas 2 and 4 both last fail on row 7,
        // the result is 4; if formula 3 fails on row 9, it is 3.
        if (f.last_row >= 0 && f.last_row >= best_row) {
            best_row = f.last_row;
            out.error_formula = j + 1;
        }
        // Tracked apart from error_formula, so the message may come from a different formula than
        // the one named.
        if (f.last_interpreter_row >= 0 && f.last_interpreter_row >= best_text_row) {
            best_text_row = f.last_interpreter_row;
            out.error_text = f.interpreter_text;
        }
    }
    return out;
}
