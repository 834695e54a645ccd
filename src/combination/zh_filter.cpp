#include "combination/zh_filter.h"

#include <chrono>
#include <random>

#include "combination/filter_run.h"
#include "shell/desktop.h"
#include "store/draw_tables.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "shell/text_numbers.h"

std::function<uint64_t()>& filter_seed_source() {
    static std::function<uint64_t()> source = [] {
        std::random_device device;
        const auto now = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        return (static_cast<uint64_t>(device()) << 32) ^ now;
    };
    return source;
}

namespace {

// The run's options from the window; conversion_error for a range or pick count that is no number.
filter_request request_of(const zh_model& window, zh_filter_start start) {
    const zh_controls& c = window.controls();
    filter_request r;
    r.space = candidate_space::current();
    r.options.optional_flags = window.main_optional_flags;
    r.options.fixed_flags = window.main_fixed_flags;
    r.options.not_in_history = c.cb_nothistory;
    r.options.no_equal_spacing = c.cb_notequaldist;
    r.options.no_special_runs = c.cb_specnext;
    r.options.tolerance_range = c.cb_rcnumlimit;
    if (c.cb_rcnumlimit) {
        r.options.tolerance_from = text_to_int(trimmed(c.combo_rcnum_from));
        r.options.tolerance_to = text_to_int(trimmed(c.combo_rcnum_to));
    }
    if (c.pick == zh_pick_kind::random) {
        r.random_pick = text_to_int(trimmed(c.me_jxzh_text));
        r.seed = filter_seed_source()();
    }
    if (start == zh_filter_start::current_bets) {
        r.bets = &combo_list;
        r.bet_count = std::min(combo_count, combo_list.rows());
    }
    r.threads = default_job_threads();
    return r;
}

}  // namespace

void run_filter_step(zh_model& window, const compiled_conditions& set, zh_filter_start start) {
    try {
        const filter_request request = request_of(window, start);
        const int64_t candidates = request.bets ? request.bet_count : request.space.count();
        if (candidates <= 0) {
            show_message(no_candidates_text);
            return;
        }
        // The run's own copy of the draws: the windows stay free to change theirs meanwhile.
        t_s_dm draws;
        work_set.copy_rows_to(draws);
        filter_outcome outcome;
        const bool completed = run_long_job(
            filter_wait_text, [&](job_control& control) { outcome = run_filter(request, set, draws, control); });
        if (!completed || !outcome.completed) return;  // the user stopped it: the bets stay
        combo_list = std::move(outcome.rows);
        combo_count = outcome.count;
        window.bets_handed_over();
    } catch (const orvanta_error& e) {
        show_message(e.what());
    }
}
