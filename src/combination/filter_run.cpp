#include "combination/filter_run.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <map>
#include <mutex>
#include <random>
#include <unordered_set>
#include <vector>

#include "platform/errors.h"
#include "store/evaluation_job.h"
#include "store/evaluation_state.h"

namespace {

static_assert(candidate_batch_size <= filter_plan::max_batch, "the tester takes the walker's batches whole");

// Candidates between two looks at the cancel flag and two progress reports.
constexpr int32_t candidates_per_report = 1024;

// The pieces of each range, put in range order once every worker has stopped.
class piece_collector {
public:
    void deliver(int32_t begin, std::vector<filter_piece>&& pieces) {
        const std::lock_guard<std::mutex> lock(lock_);
        ranges_.emplace(begin, std::move(pieces));
    }
    std::vector<filter_piece> in_order() {
        std::vector<filter_piece> all;
        for (auto& range : ranges_)
            for (filter_piece& p : range.second) all.push_back(std::move(p));
        ranges_.clear();
        return all;
    }

private:
    std::mutex lock_;
    std::map<int32_t, std::vector<filter_piece>> ranges_;
};

// The bet of a candidate: its numbers; the candidate's bytes after its k numbers are 0.
tcombo_row as_row(const std::array<uint8_t, 8>& c) {
    tcombo_row row{};
    std::memcpy(row.bytes.data(), c.data() + 1, 7);
    return row;
}

// What is left of the request's dense_rows_kept while a run goes on, shared by its workers.
class row_allowance {
public:
    explicit row_allowance(int64_t rows) : left_(rows) {}
    // Whether n more rows may be kept; they are taken from the allowance if so.
    bool take(int64_t n) {
        int64_t left = left_.load(std::memory_order_relaxed);
        while (left >= n)
            if (left_.compare_exchange_weak(left, left - n, std::memory_order_relaxed)) return true;
        return false;
    }

private:
    std::atomic<int64_t> left_;
};

// The passing candidates of one share as a piece: rows while they are few (or the allowance lasts),
// else one bit each (the words of the visited candidates). The worker's buffers keep their room for
// the next share.
filter_piece share_piece(int32_t share, int64_t visited, const decltype(filter_piece::rows)& found,
                         const decltype(filter_piece::bits)& bits, row_allowance& allowance) {
    filter_piece p;
    p.passed = static_cast<int64_t>(found.size());
    if (p.passed * 64 > visited && !allowance.take(p.passed)) {
        p.share = share;
        p.bits.assign(bits.begin(), bits.begin() + (visited + 63) / 64);
    } else {
        p.rows.assign(found.begin(), found.end());
    }
    return p;
}

// Bets (or candidates behind bits) from which listing the pieces is shared among workers: below
// it, starting them costs more than it saves.
constexpr int64_t listed_alone_below = 1 << 16;

// Writes the pieces' bets in order into rows 1..total of the list, giving each piece's memory back
// once it is written; the total. Each piece has its own place in the list, so up to `threads`
// workers write them, with the same list for any number of them.
int32_t list_pieces(std::vector<filter_piece>& pieces, const candidate_space& space, tcombo_list& rows, int threads) {
    std::vector<int64_t> place(pieces.size() + 1, 0);
    int64_t behind_bits = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        place[i + 1] = place[i] + pieces[i].passed;
        if (pieces[i].share >= 0) behind_bits += static_cast<int64_t>(pieces[i].bits.size()) * 64;
    }
    const int64_t total = place.back();
    rows.reserve_rows(std::max<int64_t>(1, total));
    rows.ensure_rows(total);
    const std::vector<candidate_share> shares =
        behind_bits > 0 ? candidate_shares(space) : std::vector<candidate_share>{};
    tcombo_row* const list = rows.data();
    const auto list_piece = [&](std::size_t i) {
        filter_piece& p = pieces[i];
        tcombo_row* out = list + place[i];
        if (p.share < 0) {
            if (!p.rows.empty()) std::memcpy(out, p.rows.data(), p.rows.size() * sizeof(tcombo_row));
        } else {
            // The share walked again in the batches of the run: one word of bits per batch.
            std::size_t word = 0;
            visit_share_in_batches(space, shares[static_cast<std::size_t>(p.share)],
                                   [&](const std::array<uint8_t, 8>* c, int) {
                                       for (uint64_t m = p.bits[word]; m != 0; m &= m - 1)
                                           *out++ = as_row(c[__builtin_ctzll(m)]);
                                       return ++word < p.bits.size();
                                   });
        }
        p = filter_piece{};
    };
    const auto count = static_cast<int32_t>(pieces.size());
    if (threads > 1 && count > 1 && total + behind_bits >= listed_alone_below && evaluation_context_ready()) {
        static const t_s_dm no_draws;  // the workers read no draws
        run_job_ranges(no_draws, count, threads, [&](t_s_dm&, int32_t begin, int32_t end) {
            for (int32_t i = begin; i < end; ++i) list_piece(static_cast<std::size_t>(i));
        });
    } else {
        for (std::size_t i = 0; i < pieces.size(); ++i) list_piece(i);
    }
    pieces.clear();
    return static_cast<int32_t>(total);
}

}  // namespace

filter_outcome run_filter(const filter_request& request, const compiled_conditions& set, const t_s_dm& draws,
                          job_control& control) {
    require_evaluation_context();
    const candidate_space& space = request.space;
    const int k = space.k;
    candidate_context master(draws, k, drawn_rows(draws));
    const filter_plan plan(set, master, space.low, space.high, space.combination_game, request.options);

    filter_outcome out;
    const bool over_bets = request.bets != nullptr;
    const std::vector<candidate_share> shares = over_bets ? std::vector<candidate_share>{} : candidate_shares(space);
    const int32_t items = over_bets ? request.bet_count : static_cast<int32_t>(shares.size());
    const int64_t candidates = over_bets ? request.bet_count : space.count();
    control.set_total(candidates);
    piece_collector result;
    row_allowance allowance(request.dense_rows_kept);

    const auto work = [&](t_s_dm& own, int32_t begin, int32_t end) {
        candidate_context at(own, k, candidate_context::borrow);
        filter_plan::tester test(plan, at);
        std::vector<filter_piece> pieces;
        int32_t since_report = 0;
        bool stopped = false;
        const auto report = [&](int32_t tested) {
            since_report += tested;
            if (since_report < candidates_per_report) return;
            control.advance(since_report);
            since_report = 0;
            stopped = control.cancelled();
        };
        if (over_bets) {
            // The bets go to the tester in batches in their order; a bet with a number beyond the
            // space's (one loaded from a file) alone, by the formulas.
            decltype(filter_piece::rows) found;
            std::array<std::array<uint8_t, 8>, candidate_batch_size> batch{};
            int filled = 0;
            const auto flush = [&] {
                uint64_t passed = 0;
                try {
                    passed = test.passes_batch(batch.data(), filled);
                } catch (...) {
                    // A formula raised: the batch's bets again one at a time, as the tester takes a
                    // single bet, so that the error raised is that of the first bet that raises.
                    passed = 0;
                    for (int i = 0; i < filled; ++i)
                        passed |= uint64_t{test.passes(batch[static_cast<std::size_t>(i)])} << i;
                }
                for (uint64_t m = passed; m != 0; m &= m - 1) found.push_back(as_row(batch[__builtin_ctzll(m)]));
                report(filled);
                filled = 0;
            };
            for (int32_t r = begin; r < end && !stopped; ++r) {
                std::array<uint8_t, 8>& c = batch[static_cast<std::size_t>(filled)];
                c = {};
                c[0] = static_cast<uint8_t>(k);
                std::memcpy(c.data() + 1, request.bets->data()[r].bytes.data(), static_cast<std::size_t>(k));
                bool in_space = true;
                for (int p = 1; p <= k; ++p)
                    in_space = in_space && c[static_cast<std::size_t>(p)] >= space.low &&
                               c[static_cast<std::size_t>(p)] <= space.high;
                if (in_space) {
                    if (++filled == candidate_batch_size) flush();
                    continue;
                }
                const std::array<uint8_t, 8> beyond = c;
                if (filled > 0) flush();
                if (test.passes(beyond)) found.push_back(as_row(beyond));
                report(1);
            }
            if (filled > 0 && !stopped) flush();
            filter_piece p;
            p.passed = static_cast<int64_t>(found.size());
            p.rows = std::move(found);
            pieces.push_back(std::move(p));
        } else {
            // Neighbouring candidates of a share go to the tester together. A passing bet is written
            // once, as a row; the share's bits are the batches' verdicts, one word each (a batch
            // begins at a multiple of 64 within its share).
            decltype(filter_piece::rows) found;
            decltype(filter_piece::bits) bits;
            int64_t visited = 0;  // of the share
            const auto batch = [&](const std::array<uint8_t, 8>* c, int n) {
                const uint64_t passed = test.passes_batch(c, n);
                bits.push_back(passed);
                visited += n;
                for (uint64_t m = passed; m != 0; m &= m - 1) found.push_back(as_row(c[__builtin_ctzll(m)]));
                report(n);
                return !stopped;
            };
            for (int32_t s = begin; s < end && !stopped; ++s) {
                const candidate_share& share = shares[static_cast<std::size_t>(s)];
                if (!visit_share_in_batches(space, share, batch)) break;
                pieces.push_back(share_piece(s, visited, found, bits, allowance));
                found.clear();
                bits.clear();
                visited = 0;
            }
        }
        control.advance(since_report);
        if (!stopped) result.deliver(begin, std::move(pieces));
    };
    out.completed = run_job_ranges(master.draws(), items, request.threads, work, &control);
    if (!out.completed) return out;
    std::vector<filter_piece> pieces = result.in_order();
    if (request.list_when_taken) {
        out.pieces = std::move(pieces);
        out.space = space;
        out.random_pick = request.random_pick;
        out.seed = request.seed;
        out.threads = request.threads;
        return out;
    }
    out.count = list_pieces(pieces, space, out.rows, request.threads);
    if (request.random_pick) out.count = keep_random_rows(out.rows, out.count, *request.random_pick, request.seed);
    return out;
}

filter_outcome run_filter(const filter_request& request, job_control& control) {
    if (!request.conditions || !request.draws) throw range_error("过滤条件尚未编译");
    return run_filter(request, *request.conditions, *request.draws, control);
}

void take_filter_outcome(filter_outcome&& outcome, tcombo_list& list, int32_t& count) {
    if (outcome.pieces.empty()) {
        list = std::move(outcome.rows);
        count = outcome.count;
        return;
    }
    list.release();
    count = list_pieces(outcome.pieces, outcome.space, list, outcome.threads);
    if (outcome.random_pick) count = keep_random_rows(list, count, *outcome.random_pick, outcome.seed);
}

int32_t keep_random_rows(tcombo_list& rows, int32_t count, int32_t pick, uint64_t seed) {
    if (pick < 0) pick = 0;
    if (pick >= count) return count;
    // Floyd's choice of `pick` different rows, then kept in their order.
    std::mt19937_64 rng(seed);
    std::unordered_set<int32_t> chosen;
    chosen.reserve(static_cast<std::size_t>(pick));
    for (int32_t j = count - pick; j < count; ++j) {
        const auto t = static_cast<int32_t>(std::uniform_int_distribution<int32_t>(0, j)(rng));
        if (!chosen.insert(t).second) chosen.insert(j);
    }
    std::vector<int32_t> keep(chosen.begin(), chosen.end());
    std::sort(keep.begin(), keep.end());
    tcombo_row* data = rows.data();
    for (std::size_t i = 0; i < keep.size(); ++i) data[i] = data[keep[i]];
    return pick;
}
