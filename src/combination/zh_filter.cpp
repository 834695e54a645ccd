/*
 * Starts a filtering run for the window and turns its failures into messages. The candidates are
 * counted first, then run_filter works inside a long job, and the caller gets back either a
 * finished outcome or an empty one.
 */
#include "combination/zh_filter.h"

#include <chrono>
#include <random>

#include "combination/zh_desktop.h"
#include "combination/filter_run.h"
#include "shell/desktop.h"
#include "store/draw_tables.h"
#include "platform/errors.h"
#include "platform/messages.h"

std::function<uint64_t()>& filter_seed_source() {
    static std::function<uint64_t()> source = [] {
        std::random_device device;
        const auto now = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        // The device word fills the high half, and mixing in the clock lets two runs differ even
        // where the device repeats.
        return (static_cast<uint64_t>(device()) << 32) ^ now;
    };
    return source;
}

filter_outcome run_filter_step(const filter_request& request) {
    try {
        const int64_t candidates = request.bets ? request.bet_count : request.space.count();
        if (candidates <= 0) {
            show_message(no_candidates_text);
            return {};
        }
        filter_outcome outcome;
        const bool completed =
            run_long_job(filter_wait_text, [&](job_control& control) { outcome = run_filter(request, control); });
        // Whatever the job had gathered is dropped, so completed is false.
        if (!completed) outcome = {};  // the user stopped it
        return outcome;
    } catch (const orvanta_error& e) {
        show_message(e.what());
        return {};
    }
}
