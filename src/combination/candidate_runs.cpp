#include "combination/candidate_runs.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "core/store/evaluation_state.h"

namespace {

int64_t refused_in(const compiled_conditions& set, int32_t n, const candidate_space& space,
                   const candidate_share& share, candidate_context& at) {
    int64_t refused = 0;
    visit_share(space, share, [&](const std::array<uint8_t, 8>& c) {
        at.put(c);
        refused += evalzh(set, n, at) == 0 ? 1 : 0;
        return true;
    });
    return refused;
}

}  // namespace

int64_t count_refused(const compiled_conditions& set, int32_t n, const candidate_space& space, const t_s_dm& working,
                      int threads) {
    require_evaluation_context();
    const type_state_freeze freeze;  // the type and play way stay as the workers read them
    const std::vector<candidate_share> shares = candidate_shares(space);
    const int share_count = static_cast<int>(shares.size());
    threads = std::clamp(threads, 1, std::max(1, share_count));
    std::atomic<int> next_share{0};
    std::atomic<int64_t> refused{0};
    std::exception_ptr error;
    std::mutex error_lock;
    // Each worker copies the draws itself: the copies go on at once, and each lands in its own
    // thread's caches. The caller waits, so nothing writes the source while they read it.
    const auto work = [&] {
        try {
            candidate_context at(working, space.k);
            for (int s = next_share++; s < share_count; s = next_share++)
                refused += refused_in(set, n, space, shares[static_cast<std::size_t>(s)], at);
        } catch (...) {
            const std::lock_guard<std::mutex> lock(error_lock);
            if (!error) error = std::current_exception();
            next_share = share_count;  // the others stop after their share
        }
    };
    if (threads == 1) {
        work();
    } else {
        std::vector<std::jthread> workers;
        for (int t = 0; t < threads; ++t) workers.emplace_back(work);
    }
    if (error) std::rethrow_exception(error);
    return refused;
}
