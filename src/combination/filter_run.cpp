#include "combination/filter_run.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <random>
#include <unordered_set>
#include <vector>

#include "combination/zh_capacity.h"
#include "platform/errors.h"
#include "store/evaluation_state.h"

namespace {

// Candidates between two looks at the cancel flag and two progress reports.
constexpr int32_t candidates_per_report = 1024;

// The passing bets of each range, put into the result in range order as soon as every range
// before them is in, so only the ranges still waiting for an earlier one are held twice.
class ordered_result {
public:
    ordered_result(tcombo_list& rows, int64_t most) : rows_(rows) { rows_.reserve_rows(std::max<int64_t>(1, most)); }

    void deliver(int32_t begin, int32_t end, std::vector<tcombo_row>&& found) {
        const std::lock_guard<std::mutex> lock(lock_);
        waiting_.emplace(begin, chunk{end, std::move(found)});
        for (auto it = waiting_.find(next_); it != waiting_.end(); it = waiting_.find(next_)) {
            const std::vector<tcombo_row>& add = it->second.rows;
            if (!add.empty()) {
                rows_.ensure_rows(count_ + static_cast<int64_t>(add.size()));
                std::memcpy(rows_.data() + count_, add.data(), add.size() * sizeof(tcombo_row));
                count_ += static_cast<int64_t>(add.size());
            }
            next_ = it->second.end;
            waiting_.erase(it);
        }
    }
    int64_t count() const { return count_; }

private:
    struct chunk {
        int32_t end;
        std::vector<tcombo_row> rows;
    };
    tcombo_list& rows_;
    std::mutex lock_;
    std::map<int32_t, chunk> waiting_;
    int32_t next_ = 0;
    int64_t count_ = 0;
};

tcombo_row as_row(const std::array<uint8_t, 8>& c, int k) {
    tcombo_row row{};
    std::memcpy(row.bytes.data(), c.data() + 1, static_cast<std::size_t>(k));
    return row;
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
    ordered_result result(out.rows, std::min<int64_t>(candidates, bet_list_capacity));

    const auto work = [&](t_s_dm& own, int32_t begin, int32_t end) {
        candidate_context at(own, k, candidate_context::borrow);
        filter_plan::tester test(plan, at);
        std::vector<tcombo_row> found;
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
            std::array<uint8_t, 8> c{};
            c[0] = static_cast<uint8_t>(k);
            for (int32_t r = begin; r < end && !stopped; ++r) {
                std::memcpy(c.data() + 1, request.bets->data()[r].bytes.data(), static_cast<std::size_t>(k));
                if (test.passes(c)) found.push_back(as_row(c, k));
                report(1);
            }
        } else {
            // Neighbouring candidates go to the tester together.
            std::array<std::array<uint8_t, 8>, filter_plan::max_batch> batch{};
            int in_batch = 0;
            const auto flush = [&] {
                const uint64_t passed = test.passes_batch(batch.data(), in_batch);
                for (int i = 0; i < in_batch; ++i)
                    if ((passed >> i) & 1u) found.push_back(as_row(batch[static_cast<std::size_t>(i)], k));
                report(in_batch);
                in_batch = 0;
            };
            const auto one = [&](const std::array<uint8_t, 8>& c) {
                if (in_batch == filter_plan::max_batch) flush();
                batch[static_cast<std::size_t>(in_batch++)] = c;
                return !stopped;
            };
            for (int32_t s = begin; s < end && !stopped; ++s)
                visit_share(space, shares[static_cast<std::size_t>(s)], one);
            if (in_batch > 0 && !stopped) flush();
        }
        control.advance(since_report);
        if (!stopped) result.deliver(begin, end, std::move(found));
    };
    out.completed = run_job_ranges(master.draws(), items, request.threads, work, &control);
    if (!out.completed) {
        out.rows.release();
        return out;
    }
    out.count = static_cast<int32_t>(result.count());
    if (request.random_pick) out.count = keep_random_rows(out.rows, out.count, *request.random_pick, request.seed);
    return out;
}

filter_outcome run_filter(const filter_request& request, job_control& control) {
    if (!request.conditions || !request.draws) throw range_error("过滤条件尚未编译");
    return run_filter(request, *request.conditions, *request.draws, control);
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
