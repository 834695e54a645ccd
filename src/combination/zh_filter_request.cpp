// The window's controls as the filtering run's typed request.
#include <algorithm>

#include "combination/candidate_context.h"
#include "combination/zh_filter.h"
#include "combination/zh_model.h"
#include "store/evaluation_job.h"
#include "platform/errors.h"
#include "shell/text_numbers.h"

filter_request zh_model::filter_request_for(zh_filter_start start) const {
    if (!compiled_ || !context_) throw range_error("过滤条件尚未编译");
    const zh_controls& c = controls_;
    filter_request r;
    r.conditions = compiled_.get();
    r.draws = &context_->draws();  // the copy the conditions were compiled over; the run copies no other
    r.space = candidate_space::current();
    r.options.optional_flags = main_optional_flags_;
    r.options.fixed_flags = main_fixed_flags_;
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
    r.list_when_taken = true;  // take_filtered_bets lists them after the old bets are gone
    return r;
}
