/*
 * Draws random formulas in batches, has evaluate_plan judge each batch, and keeps the candidates
 * that pass two tests in turn: judged_candidate looks at the formula alone, plan_limits_met at the
 * formula together with those already accepted. Each accepted formula leaves a right/wrong record,
 * and these records are the state that later candidates are measured against. The order of
 * acceptance is therefore the plan order, and a different order could let other formulas through.
 */
#include "killplans/plan_generator.h"

#include <algorithm>

#include "platform/errors.h"

// With back_count 2, indicator z_hw, range 1 to 10 and quick off, the weights 12, 7 and 45 give
// "((12*ref(z_hw,1))+(7*ref(z_hw,2))+45)%10+1". The modulus is the size of the range, so a sum
// that is not negative leaves 0..9, and adding value_from moves it to 1..10. The weights are drawn
// in text order, one per term and one for the constant; another order would change what a seed
// yields.
std::string generated_plan_formula(const plan_generation_params& p, std::mt19937_64& random) {
    std::uniform_int_distribution<int> weight(0, 99);
    std::string text = "(";
    for (int32_t i = 1; i <= p.back_count; ++i) {
        const std::string w = std::to_string(weight(random));
        const std::string k = std::to_string(i);
        text += p.quick ? "(" + w + "*[-" + k + "]" + p.indicator + ")+"
                        : "(" + w + "*ref(" + p.indicator + "," + k + "))+";
    }
    text += std::to_string(weight(random)) + ")%" + std::to_string(p.value_to - p.value_from + 1) + "+" +
            std::to_string(p.value_from);
    return text;
}

// The records 1,0,0,1,0 give 2; an empty record gives 0.
int32_t longest_wrong_run(const std::vector<uint8_t>& right) {
    int32_t longest = 0;
    int32_t run = 0;
    for (uint8_t r : right) {
        run = r ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    return longest;
}

// Counts back from the newest draw to the last right one: 1,0,0,1,0 gives 1, and a record with no
// right draw gives its whole length.
int32_t last_wrong_run(const std::vector<uint8_t>& right) {
    int32_t run = 0;
    for (auto it = right.rbegin(); it != right.rend() && !*it; ++it) ++run;
    return run;
}

namespace {

// Per draw: how many of the plan's formulas up to `limit` (with the candidate) were wrong.
std::vector<int32_t> generator_wrong_counts(const std::vector<plan_formula_record>& accepted,
                                            const plan_formula_record& candidate, int32_t limit) {
    std::vector<int32_t> counts(candidate.right.size(), 0);
    const auto add = [&](const plan_formula_record& f) {
        for (std::size_t d = 0; d < counts.size() && d < f.right.size(); ++d)
            if (!f.right[d]) ++counts[d];
    };
    for (std::size_t k = 0; k < accepted.size() && static_cast<int32_t>(k) < limit; ++k) add(accepted[k]);
    // The candidate is counted whatever the limit, so callers first make sure that its place in
    // the plan is within the limit.
    add(candidate);
    return counts;
}

// The plan is wrong on a draw when one of the formulas counted was wrong there.
std::vector<uint8_t> generator_plan_right(const std::vector<int32_t>& wrong) {
    std::vector<uint8_t> right(wrong.size());
    for (std::size_t d = 0; d < wrong.size(); ++d) right[d] = wrong[d] == 0 ? 1 : 0;
    return right;
}

}  // namespace

// The two "at most" limits are tested on every formula they cover: a further formula can only add
// wrong draws, so a plan that exceeds one now cannot recover later. A limit no longer applies once
// the candidate's place is beyond its `first`.
bool plan_limits_met(const plan_generation_params& p, const std::vector<plan_formula_record>& accepted,
                     const plan_formula_record& candidate) {
    const auto index = static_cast<int32_t>(accepted.size()) + 1;  // the candidate's place in the plan
    if (p.plan_max_wrong_run && index <= p.plan_max_wrong_run->first) {
        const auto w = generator_wrong_counts(accepted, candidate, p.plan_max_wrong_run->first);
        if (longest_wrong_run(generator_plan_right(w)) > p.plan_max_wrong_run->value) return false;
    }
    if (p.wrong_formulas_per_draw && index <= p.wrong_formulas_per_draw->first) {
        const auto w = generator_wrong_counts(accepted, candidate, p.wrong_formulas_per_draw->first);
        if (std::any_of(w.begin(), w.end(), [&](int32_t c) { return c > p.wrong_formulas_per_draw->value; }))
            return false;
    }
    // An "at least" limit only grows with each formula: judged once, on the last formula it covers.
    if (p.plan_last_wrong_run) {
        // A plan shorter than the limit's `first` is judged on its own last formula: with first 10
        // and formula_count 5 that is formula 5, as place 10 would never come.
        const int32_t last = std::min(p.plan_last_wrong_run->first, p.formula_count);
        if (index == last) {
            const auto w = generator_wrong_counts(accepted, candidate, p.plan_last_wrong_run->first);
            if (last_wrong_run(generator_plan_right(w)) < p.plan_last_wrong_run->value) return false;
        }
    }
    return true;
}

namespace {

// The candidate j of a judged batch over the first `rows` walked rows: its record, or none when a
// value leaves the range, the formula fails, or a formula limit is not met.
std::optional<plan_formula_record> judged_candidate(const plan_generation_params& p, const plan_evaluation_result& r,
                                                    int32_t j, int32_t rows) {
    const plan_value_matrix& m = r.matrix;
    if (!m.not_compiled.empty() && m.not_compiled[static_cast<std::size_t>(j)]) return std::nullopt;
    // Runs through i == walked, the forecast row, so a formula whose prediction fails or leaves
    // the range is refused too, although that row has no place in the record.
    for (int32_t i = 0; i <= m.walked; ++i) {
        const std::size_t at = static_cast<std::size_t>(i) * m.formulas + j;
        if (!m.failed.empty() && m.failed[at]) return std::nullopt;
        const int32_t v = m.values[at];
        if (v < p.value_from || v > p.value_to) return std::nullopt;
    }
    plan_formula_record rec;
    rec.right.resize(static_cast<std::size_t>(rows));
    int32_t hits = 0;
    for (int32_t i = 0; i < rows; ++i) {
        rec.right[static_cast<std::size_t>(i)] = r.right[static_cast<std::size_t>(i) * m.formulas + j];
        hits += rec.right[static_cast<std::size_t>(i)];
    }
    if (p.formula_max_wrong_run && longest_wrong_run(rec.right) > *p.formula_max_wrong_run) return std::nullopt;
    if (p.search) {
        if (rows == 0) return std::nullopt;  // no draw judged: no accuracy to be in the band
        // 45 hits in 50 rows give 90; both ends of the target band are allowed.
        const double accuracy = hits * 100.0 / rows;
        if (accuracy < p.target_from || accuracy > p.target_to) return std::nullopt;
    }
    return rec;
}

}  // namespace

plan_generation_result generate_plan_formulas(const history_snapshot& history, const plan_generation_params& p,
                                              std::mt19937_64& random, job_control* control,
                                              const std::function<void(int32_t)>& progress) {
    plan_generation_result out;
    out.started = true;
    std::vector<plan_formula_record> accepted;
    // At least one candidate a batch, or the loop below would never advance.
    const int32_t batch = std::max(1, p.batch);
    while (static_cast<int32_t>(out.formulas.size()) < p.formula_count && out.candidates < p.max_candidates) {
        plan_evaluation_input in = p.base;
        in.formulas.clear();
        std::vector<std::string> bare;
        for (int32_t k = 0; k < batch; ++k) {
            bare.push_back(generated_plan_formula(p, random));
            in.formulas.push_back(p.quick ? "[q]" + bare.back() : bare.back());
        }
        in.start_issue = p.from_issue;
        in.threads = p.threads;
        in.list_order = 0;
        const plan_evaluation_result r = evaluate_plan(history, in, control);
        // Tested before `ran`, because a cancelled evaluation has not run either and would
        // otherwise be reported as not started. The formulas of earlier batches stay in the
        // result.
        if (r.cancelled) {
            out.cancelled = true;
            break;
        }
        if (!r.ran) {
            out.started = false;
            break;
        }
        // A 形态 style whose indicator does not compile here judges nothing: the evaluation's
        // message ends the run instead of a read past its empty matrix.
        const plan_value_matrix& m = r.matrix;
        if (m.formulas != batch || m.values.size() < static_cast<std::size_t>(m.walked + 1) * batch ||
            r.right.size() < static_cast<std::size_t>(m.walked) * batch)
            throw orvanta_error(r.message.value_or("指标有误"));
        // The issues come oldest first, so those up to to_issue are the leading rows and their
        // count is enough to bound the record: issues 101 to 150 with to_issue 140 give 40 rows.
        // The later rows still have to pass the range check.
        const auto rows = static_cast<int32_t>(
            std::count_if(r.issues.begin(), r.issues.end(), [&](int32_t issue) { return issue <= p.to_issue; }));
        for (int32_t j = 0; j < batch && static_cast<int32_t>(out.formulas.size()) < p.formula_count; ++j) {
            ++out.candidates;
            std::optional<plan_formula_record> rec = judged_candidate(p, r, j, rows);
            // The limits see the formulas accepted earlier in this same batch as well, so the
            // candidates must be taken one after the other.
            if (!rec || !plan_limits_met(p, accepted, *rec)) continue;
            accepted.push_back(std::move(*rec));
            out.formulas.push_back(bare[static_cast<std::size_t>(j)]);
            if (progress) progress(static_cast<int32_t>(out.formulas.size()));
        }
    }
    return out;
}
