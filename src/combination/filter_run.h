#pragma once
// The filtering run behind "常规过滤", "继续过滤" and "过滤后机选": every candidate of the type (or
// every bet of the current list) through the run's test (filter_plan.h), on the workers of an
// evaluation job over ranges of candidates, with progress and cancellation; the passing bets in
// candidate order (the order of the list for 继续过滤), the same for any number of workers. A
// random pick, when asked, then keeps that many of them, still in order.
//
// The run works on its own copy of the drawn history (the placeholder and forecast rows left out),
// so the caller's tables may change while it runs; the compiled conditions must stay.
#include <cstdint>
#include <optional>
#include <vector>

#include "combination/candidate_space.h"
#include "combination/compiled_conditions.h"
#include "combination/filter_plan.h"
#include "store/combo_list.h"
#include "store/evaluation_job.h"

// What a run is asked: the compiled conditions and the draws they were compiled over, the
// candidates and the options, all as values; nothing is read back from a window.
struct filter_request {
    const compiled_conditions* conditions = nullptr;
    const t_s_dm* draws = nullptr;      // the working draws (see run_filter)
    candidate_space space;              // the type's candidates (their numbers' range also for the bets)
    const tcombo_list* bets = nullptr;  // 继续过滤: rows 1..bet_count of this list instead
    int32_t bet_count = 0;
    filter_options options;
    std::optional<int32_t> random_pick;  // 机选: keep this many, chosen at random
    uint64_t seed = 0;                   // of the random pick
    int threads = 1;
    // The bets of a run over every candidate are listed only by take_filter_outcome, after the list
    // they replace is gone, so the old and the new list are never held at once.
    bool list_when_taken = false;
    // Bets of shares where many pass that may stay rows (4 MB of them): listing rows is a copy,
    // listing bits walks the share again. Beyond it such shares keep one bit per candidate, so a run
    // whose bets fill most of a large space holds little more than their list at its peak.
    int64_t dense_rows_kept = int64_t{1} << 19;
};

// The passing candidates of one share of the candidates (or of one range of bets): their rows, or,
// where more than one candidate in 64 passed and the request's dense_rows_kept is used up, one bit
// per candidate of the share, which is smaller.
// Its rows and bits live in blocks that go back to the system when the piece is listed.
struct filter_piece {
    int32_t share = -1;  // whose candidates the bits stand for; -1: the piece holds rows
    int64_t passed = 0;
    std::vector<tcombo_row, large_block_allocator<tcombo_row>> rows;
    std::vector<uint64_t, large_block_allocator<uint64_t>> bits;
};

struct filter_outcome {
    bool completed = false;  // false: cancelled, nothing to take over
    tcombo_list rows;        // the bets, numbers in bytes 0..k-1, hit count 0
    int32_t count = 0;
    // A run asked to list its bets when taken: the pieces in candidate order, listed by
    // take_filter_outcome (rows and count stay empty until then).
    std::vector<filter_piece> pieces;
    candidate_space space;
    std::optional<int32_t> random_pick;
    uint64_t seed = 0;
    int threads = 1;  // that list them
};

// draws: the working draws; their rows below the first placeholder or forecast row are the history.
// Errors of a formula are raised (the lowest candidate's when several workers hit one).
filter_outcome run_filter(const filter_request& request, const compiled_conditions& set, const t_s_dm& draws,
                          job_control& control);
// The same over the request's own conditions and draws.
filter_outcome run_filter(const filter_request& request, job_control& control);

// Hands a completed run's bets to the list (the window's bet list) and its count, replacing what the
// list held; the list's memory is given back before pieces still to be listed are written.
void take_filter_outcome(filter_outcome&& outcome, tcombo_list& list, int32_t& count);

// Keeps `pick` of the first `count` rows, chosen uniformly at random by the seed, in their order;
// all of them when there are no more.
int32_t keep_random_rows(tcombo_list& rows, int32_t count, int32_t pick, uint64_t seed);
