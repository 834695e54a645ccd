#include "combination/candidate_runs.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace {

int64_t refused_from(const compiled_conditions& set, int32_t n, const candidate_space& space, int first,
                     candidate_context& at) {
    int64_t refused = 0;
    visit_candidates_from(space, first, [&](const std::array<uint8_t, 8>& c) {
        at.put(c);
        refused += evalzh(set, n, at) == 0 ? 1 : 0;
        return true;
    });
    return refused;
}

}  // namespace

int64_t count_refused(const compiled_conditions& set, int32_t n, const candidate_space& space, const t_s_dm& working,
                      int threads) {
    if (space.k == 0) {  // the one empty candidate of a combination game, or none
        candidate_context at(working, 0);
        return refused_from(set, n, space, space.low, at);
    }
    const int shares = std::max(0, space.first_high() - space.first_low() + 1);
    threads = std::clamp(threads, 1, std::max(1, shares));
    std::vector<candidate_context> contexts;
    contexts.reserve(static_cast<std::size_t>(threads));
    for (int t = 0; t < threads; ++t) contexts.emplace_back(working, space.k);

    std::atomic<int> next_share{0};
    std::atomic<int64_t> refused{0};
    std::exception_ptr error;
    std::mutex error_lock;
    const auto work = [&](candidate_context& at) {
        try {
            for (int s = next_share++; s < shares; s = next_share++)
                refused += refused_from(set, n, space, space.first_low() + s, at);
        } catch (...) {
            const std::lock_guard<std::mutex> lock(error_lock);
            if (!error) error = std::current_exception();
            next_share = shares;  // the others stop after their share
        }
    };
    if (threads == 1) {
        work(contexts.front());
    } else {
        std::vector<std::jthread> workers;
        for (int t = 0; t < threads; ++t) workers.emplace_back(work, std::ref(contexts[static_cast<std::size_t>(t)]));
    }
    if (error) std::rethrow_exception(error);
    return refused;
}
