#include "combination/filter_run.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <random>
#include <unordered_set>
#include <vector>

#include "platform/errors.h"
#include "store/evaluation_state.h"

namespace {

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

tcombo_row as_row(const std::array<uint8_t, 8>& c, int k) {
    tcombo_row row{};
    std::memcpy(row.bytes.data(), c.data() + 1, static_cast<std::size_t>(k));
    return row;
}

// The passing candidates of one share as a piece: rows while they are few, else one bit each.
filter_piece share_piece(int32_t share, int64_t visited, std::vector<tcombo_row>&& found,
                         std::vector<uint64_t>&& bits) {
    filter_piece p;
    p.passed = static_cast<int64_t>(found.size());
    if (p.passed * 64 > visited) {
        p.share = share;
        bits.resize(static_cast<std::size_t>((visited + 63) / 64));
        p.bits = std::move(bits);
    } else {
        p.rows = std::move(found);
    }
    return p;
}

// Writes the pieces' bets in order into rows 1..total of the list, giving each piece's memory back
// once it is written; the total.
int32_t list_pieces(std::vector<filter_piece>& pieces, const candidate_space& space, tcombo_list& rows) {
    int64_t total = 0;
    bool any_bits = false;
    for (const filter_piece& p : pieces) {
        total += p.passed;
        any_bits = any_bits || p.share >= 0;
    }
    rows.reserve_rows(std::max<int64_t>(1, total));
    rows.ensure_rows(total);
    const std::vector<candidate_share> shares = any_bits ? candidate_shares(space) : std::vector<candidate_share>{};
    tcombo_row* out = rows.data();
    for (filter_piece& p : pieces) {
        if (p.share < 0) {
            if (!p.rows.empty()) std::memcpy(out, p.rows.data(), p.rows.size() * sizeof(tcombo_row));
            out += p.rows.size();
        } else {
            std::size_t i = 0;
            visit_share(space, shares[static_cast<std::size_t>(p.share)], [&](const std::array<uint8_t, 8>& c) {
                if ((p.bits[i >> 6] >> (i & 63)) & 1u) *out++ = as_row(c, space.k);
                return ++i < p.bits.size() * 64;
            });
        }
        p = filter_piece{};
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
            std::vector<tcombo_row> found;
            std::array<uint8_t, 8> c{};
            c[0] = static_cast<uint8_t>(k);
            for (int32_t r = begin; r < end && !stopped; ++r) {
                std::memcpy(c.data() + 1, request.bets->data()[r].bytes.data(), static_cast<std::size_t>(k));
                if (test.passes(c)) found.push_back(as_row(c, k));
                report(1);
            }
            filter_piece p;
            p.passed = static_cast<int64_t>(found.size());
            p.rows = std::move(found);
            pieces.push_back(std::move(p));
        } else {
            // Neighbouring candidates of a share go to the tester together.
            std::array<std::array<uint8_t, 8>, filter_plan::max_batch> batch{};
            int in_batch = 0;
            std::vector<tcombo_row> found;
            std::vector<uint64_t> bits;
            std::size_t visited = 0;  // of the share, before the batch
            const auto flush = [&] {
                const uint64_t passed = test.passes_batch(batch.data(), in_batch);
                for (int i = 0; i < in_batch; ++i) {
                    if (!((passed >> i) & 1u)) continue;
                    found.push_back(as_row(batch[static_cast<std::size_t>(i)], k));
                    const std::size_t at_share = visited + static_cast<std::size_t>(i);
                    if (bits.size() <= at_share >> 6) bits.resize((at_share >> 6) + 1);
                    bits[at_share >> 6] |= uint64_t{1} << (at_share & 63);
                }
                visited += static_cast<std::size_t>(in_batch);
                report(in_batch);
                in_batch = 0;
            };
            const auto one = [&](const std::array<uint8_t, 8>& c) {
                if (in_batch == filter_plan::max_batch) flush();
                batch[static_cast<std::size_t>(in_batch++)] = c;
                return !stopped;
            };
            for (int32_t s = begin; s < end && !stopped; ++s) {
                visit_share(space, shares[static_cast<std::size_t>(s)], one);
                if (stopped) break;
                if (in_batch > 0) flush();
                pieces.push_back(share_piece(s, static_cast<int64_t>(visited), std::move(found), std::move(bits)));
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
        return out;
    }
    out.count = list_pieces(pieces, space, out.rows);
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
    count = list_pieces(outcome.pieces, outcome.space, list);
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
