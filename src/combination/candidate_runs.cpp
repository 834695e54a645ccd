/*
 * Counts, for each requested condition, how many candidates of a space it refuses. One context
 * copies the drawn history and one plan is built on it, both shared by all workers. Each worker
 * tests whole shares in batches through a borrowed context and its own tester. Counts are kept per
 * share and added up once the job has ended, so the totals do not depend on which worker took
 * which share.
 */
#include "combination/candidate_runs.h"

#include <algorithm>
#include <exception>

#include "combination/filter_plan.h"
#include "store/evaluation_state.h"

static_assert(candidate_batch_size <= filter_plan::max_batch, "the tester counts the walker's batches whole");

std::optional<std::vector<int64_t>> count_refused_each(const compiled_conditions& set,
                                                       const std::vector<int32_t>& conditions,
                                                       const candidate_space& space, const t_s_dm& working, int threads,
                                                       job_control* control, int32_t history_rows) {
    // Comes before the history is copied or the plan built, so an unready context stops the run at
    // once.
    require_evaluation_context();
    const int32_t drawn = drawn_rows(working);
    // A requested history length can only shorten the drawn rows; it never brings forecast rows
    // back in.
    candidate_context master(working, space.k, history_rows < 0 ? drawn : std::min(history_rows, drawn));
    const filter_plan plan(set, master, space.low, space.high, space.combination_game);
    const std::vector<candidate_share> shares = candidate_shares(space);
    const auto share_count = static_cast<int32_t>(shares.size());
    if (control) control->set_total(space.count());
    const std::size_t width = conditions.size();
    // Each range counts into its own row; the rows are added up in order afterwards.
    std::vector<std::vector<int64_t>> per_share(shares.size());
    const auto work = [&](t_s_dm& own, int32_t begin, int32_t end) {
        candidate_context at(own, space.k, candidate_context::borrow);
        filter_plan::tester test(plan, at);
        // A batch is counted here first and added to `refused` only when it has gone through, so a
        // batch that raises leaves no partial counts.
        std::vector<int64_t> in_batch(width, 0);
        std::vector<int64_t> refused(width, 0);
        int64_t seen = 0;
        const auto count_batch = [&](const std::array<uint8_t, 8>* c, int n) {
            std::fill(in_batch.begin(), in_batch.end(), 0);
            try {
                test.count_refused(c, n, conditions, in_batch.data());
            } catch (const std::exception&) {
                // A formula raised: the candidates one at a time, so that the error raised is the
                // first one in candidate and condition order, as counting one by one meets it.
                for (int i = 0; i < n; ++i) {
                    test.take(c[i], true);
                    for (std::size_t j = 0; j < width; ++j) test.holds(conditions[j]);
                }
                // Reached only if the one-by-one pass raised nothing itself; the batch's own error
                // is then passed on.
                throw;
            }
            for (std::size_t j = 0; j < width; ++j) refused[j] += in_batch[j];
            seen += n;
            return true;
        };
        for (int32_t s = begin; s < end; ++s) {
            std::fill(refused.begin(), refused.end(), 0);
            seen = 0;
            visit_share_in_batches(space, shares[static_cast<std::size_t>(s)], count_batch);
            // Each share has its own row, so workers on different shares write without a lock.
            per_share[static_cast<std::size_t>(s)] = refused;
            if (control) {
                control->advance(seen);
                // Cancelling is noticed between shares, so a share already begun is counted to its
                // end.
                if (control->cancelled()) return;
            }
        }
    };
    if (!run_job_ranges(master.draws(), share_count, threads, work, control)) return std::nullopt;
    std::vector<int64_t> totals(width, 0);
    for (const std::vector<int64_t>& refused : per_share)
        for (std::size_t i = 0; i < refused.size(); ++i) totals[i] += refused[i];
    return totals;
}

// Passes no control, so the caller can neither follow nor cancel this run.
int64_t count_refused(const compiled_conditions& set, int32_t n, const candidate_space& space, const t_s_dm& working,
                      int threads) {
    const auto counts = count_refused_each(set, {n}, space, working, threads);
    return counts ? counts->front() : 0;
}
