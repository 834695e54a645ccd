/*
 * Builds a random weighted formula over past indicator values and measures how often its result
 * fits a tab's rule in a range of draws. Both ways of judging, through the plan evaluation or
 * straight from the weights, yield the same list of right and wrong flags, oldest first. One
 * shared step then turns that list into counts, accuracy, longest wrong run and the final verdict.
 * The text and the numeric weights of a formula must therefore describe the same calculation.
 */
#include "killplans/formula_search.h"

#include <algorithm>
#include <cstdio>

#include "formula/codes/indicator_codes.h"
#include "combination/zh_bet_commands.h"
#include "killplans/plan_evaluation.h"
#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "store/tdm_record.h"

bool formula_search_has_rule(plan_kind kind) {
    return kind == plan_kind::hmsh || kind == plan_kind::lmsh || kind == plan_kind::hmtd || kind == plan_kind::fqtd ||
           kind == plan_kind::selfsh;
}

// The random formula is kept without this prefix; it is added only when the formula is handed to
// the plan evaluation.
std::string judged_search_formula(const std::string& text) { return "[q]" + text; }

// With two steps back, values 1 to 10, weights 12 and 7 and constant 5, the text is
// "((12*[-1]z_hw)+(7*[-2]z_hw)+5)%10+1". The weights are also stored as numbers for the direct
// judgement, so a change to the text's shape needs the same change in direct_value.
search_formula random_search_formula(const formula_search_params& p, std::mt19937_64& random) {
    std::uniform_int_distribution<int32_t> weight(0, 99);
    search_formula f;
    f.text = "(";
    for (int32_t i = 1; i <= p.back_count; ++i) {
        f.weights.push_back(weight(random));
        f.text += "(" + std::to_string(f.weights.back()) + "*[-" + std::to_string(i) + "]" + p.indicator + ")+";
    }
    f.constant = weight(random);
    // The modulus is the number of values in the range, 10 for 1 to 10; value_to must not lie
    // below value_from, so that it is at least 1.
    f.text += std::to_string(f.constant) + ")%" + std::to_string(p.value_to - p.value_from + 1) + "+" +
              std::to_string(p.value_from);
    return f;
}

namespace {

// Right (1) or wrong (0) for every draw of the range, oldest first; nothing when the first issue is
// not in work_set or the tab has no rule.
struct search_rows {
    std::vector<uint8_t> right;
    std::optional<std::string> error;
};

bool search_code_known(const std::string& code) { return find_fixed_indicator(code) != nullptr; }

// Checks the upper end only. The callers start at from_issue and stop at the first issue beyond
// the end, which relies on issues rising from row to row.
bool search_in_range(const formula_search_params& p, int32_t issue) { return issue <= p.to_issue; }

search_rows judged_by_interpreter(const formula_search_params& p, const search_formula& f) {
    search_rows out;
    plan_evaluation_input in;
    in.kind = p.kind;
    // A plan of one formula, so that entry i of the result's right flags belongs to issue i.
    in.formulas = {judged_search_formula(f.text)};
    in.start_issue = p.from_issue;
    in.selfsh_code = p.selfsh_code;
    in.threads = p.threads;
    const plan_evaluation_result r = evaluate_plan(history_for_plan_job(), in);
    // An evaluation that did not run leaves no rows, and the judgement then has no accuracy and no
    // error.
    if (!r.ran) return out;
    if (!r.matrix.failed.empty() &&
        std::any_of(r.matrix.failed.begin(), r.matrix.failed.end(), [](uint8_t x) { return x != 0; })) {
        // The error is set even when there is no message, because the caller tests whether it is
        // present, not whether it has text.
        out.error = r.message.value_or("");
        return out;
    }
    for (std::size_t i = 0; i < r.issues.size() && search_in_range(p, r.issues[i]); ++i)
        out.right.push_back(r.right[i]);
    return out;
}

// The formula's value on row `row` of work_set from the indicator's values `zb` (index row - 1):
// earlier rows only while the table has them.
int32_t direct_value(const formula_search_params& p, const search_formula& f, const std::vector<int32_t>& zb,
                     int32_t row) {
    // The sum is built in 64 bits, so large indicator values times weights do not overflow on the
    // way. On row 3 only the values of rows 2 and 1 are added, however many weights there are,
    // since row 0 does not exist.
    int64_t v = f.constant;
    for (int32_t i = 1; i <= static_cast<int32_t>(f.weights.size()) && row - i >= 1; ++i)
        v += static_cast<int64_t>(f.weights[static_cast<std::size_t>(i - 1)]) *
             zb[static_cast<std::size_t>(row - i - 1)];
    // For the range 1 to 10 a sum of 57 gives 7 + 1 = 8, while -13 gives -3 + 1 = -2, which lies
    // below the range.
    const int64_t m = p.value_to - p.value_from + 1;
    return static_cast<int32_t>(v % m + p.value_from);  // C++'s remainder keeps the dividend's sign
}

// Whether the two-digit text of v occurs among the draw's numbers of one zone.
bool search_value_drawn(const tdm_record& rec, bool extra_zone, int32_t v) {
    const int first = extra_zone ? 1 + work_main_count : 1;
    const int count = extra_zone ? work_extra_count : work_main_count;
    std::string drawn;
    // The blank before each number keeps digits of two neighbours from forming a match: " 12 34"
    // does not contain "23".
    for (int k = 0; k < count; ++k) drawn += " " + format_ball_number(rec.fields[static_cast<std::size_t>(first + k)]);
    return drawn.find(format_ball_number(v)) != std::string::npos;
}

search_rows judged_directly(const formula_search_params& p, const search_formula& f) {
    search_rows out;
    const int32_t rows = work_set.record_count();
    int32_t first = 0;
    for (int32_t r = 1; r <= rows && first == 0; ++r)
        if (work_set.row(r).fields[0] == p.from_issue) first = r;
    // No row carries the first issue, so there is nothing to judge; the cursor has not been moved
    // yet.
    if (first == 0) return out;
    const int32_t kept = work_set.rec_no();
    // Values are gathered for the whole table and not just from the first judged row, because the
    // formula looks back at rows before it.
    std::vector<int32_t> zb(static_cast<std::size_t>(rows), 0);
    std::vector<int32_t> killed(static_cast<std::size_t>(rows), 0);
    for (int32_t r = 1; r <= rows; ++r) {
        // get_zb_value takes no row, so the cursor is put on each row before the call; it returns
        // to its former place after the loop.
        work_set.set_rec_no(r);
        zb[static_cast<std::size_t>(r - 1)] = get_zb_value(p.indicator);
        if (p.kind == plan_kind::selfsh) killed[static_cast<std::size_t>(r - 1)] = get_zb_value(p.selfsh_code);
    }
    work_set.set_rec_no(kept);
    for (int32_t r = first; r <= rows && search_in_range(p, work_set.row(r).fields[0]); ++r) {
        const int32_t v = direct_value(p, f, zb, r);
        const tdm_record& rec = work_set.row(r);
        bool right = false;
        switch (p.kind) {
        // The kill rules count a draw as right when the value is absent from the zone, the 定胆
        // rules when it is present; 自定义杀 compares with the other indicator's value on the same
        // row.
        case plan_kind::hmsh: right = !search_value_drawn(rec, false, v); break;
        case plan_kind::lmsh: right = !search_value_drawn(rec, true, v); break;
        case plan_kind::hmtd: right = search_value_drawn(rec, false, v); break;
        case plan_kind::fqtd: right = search_value_drawn(rec, true, v); break;
        case plan_kind::selfsh: right = v != killed[static_cast<std::size_t>(r - 1)]; break;
        default: return {};
        }
        out.right.push_back(right ? 1 : 0);
    }
    return out;
}

}  // namespace

search_judgement judge_search_formula(const formula_search_params& p, const search_formula& f, bool direct) {
    search_judgement j;
    if (!formula_search_has_rule(p.kind)) return j;
    // 加速 reads the indicators by code; a 自定义杀 indicator that is a formula goes to the interpreter.
    const bool by_code =
        direct && search_code_known(p.indicator) && (p.kind != plan_kind::selfsh || search_code_known(p.selfsh_code));
    const search_rows rows = by_code ? judged_directly(p, f) : judged_by_interpreter(p, f);
    if (rows.error) {
        j.error = rows.error;
        return j;
    }
    // Flags right, wrong, wrong, right, wrong give 5 rows, 2 right, a longest wrong run of 2 and
    // an accuracy of 40.
    int32_t run = 0;
    for (uint8_t r : rows.right) {
        ++j.rows;
        if (r) {
            ++j.right;
            run = 0;
        } else {
            j.longest_wrong = std::max(j.longest_wrong, ++run);
        }
    }
    // A run equal to the limit still passes; without a limit nothing is dropped.
    j.dropped = p.max_wrong_run && j.longest_wrong > *p.max_wrong_run;
    if (j.rows > 0) j.accuracy = j.right * 100.0 / j.rows;
    // Both ends of the band count as inside, and a judgement without rows is never found.
    j.found = !j.dropped && j.accuracy && *j.accuracy >= p.target_from && *j.accuracy <= p.target_to;
    return j;
}

std::string search_accuracy_text(double accuracy) {
    char text[64];
    // One third of 100 is shown as 33.3333333333333, and trailing zeros are left out.
    std::snprintf(text, sizeof text, "%.15g", accuracy);
    return text;
}
