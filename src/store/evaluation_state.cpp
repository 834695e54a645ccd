/*
 * Two generation counters decide readiness, and a count of live freezes blocks writers while jobs
 * run. A type_level_inputs_writer refuses to start during a freeze and on leaving compares the
 * globals with seen_inputs. A difference raises inputs_generation, so ready_generation falls
 * behind until the context is marked ready again.
 */
#include "store/evaluation_state.h"

#include <atomic>

#include "store/lottery_types.h"
#include "platform/errors.h"

namespace {
// Ready means both are equal; the program starts not ready.
uint64_t inputs_generation = 1;
uint64_t ready_generation = 0;
}  // namespace

bool evaluation_context_ready() { return ready_generation == inputs_generation; }

void raise_evaluation_not_ready() {
    throw state_error("指标和公式的计算环境尚未准备好（彩种、玩法或开奖数据未载入或已改变），不能计算。");
}

namespace {
type_level_inputs seen_inputs;
std::atomic<int> freezes{0};
}  // namespace

type_level_inputs current_type_level_inputs() {
    type_level_inputs v;
    v.lottery_type = cur_lottery_type;
    v.type_main_count = type_main_count;
    v.type_extra_count = type_extra_count;
    v.main_min = main_min;
    v.main_max = main_max;
    v.type_extra_min = type_extra_min;
    v.type_extra_max = type_extra_max;
    v.work_main_count = work_main_count;
    v.work_extra_count = work_extra_count;
    return v;
}

void note_type_level_inputs() {
    const type_level_inputs now = current_type_level_inputs();
    // Writing the same values back keeps a ready context ready.
    if (now == seen_inputs) return;
    seen_inputs = now;
    ++inputs_generation;
}

void mark_evaluation_context_ready() {
    // Takes in a change nobody reported yet; otherwise the next note would find it and turn the
    // context just marked ready stale.
    note_type_level_inputs();
    ready_generation = inputs_generation;
}

// inputs_generation starts at 1 and only rises, so 0 never matches it.
void discard_evaluation_context() { ready_generation = 0; }

type_state_freeze::type_state_freeze() { freezes.fetch_add(1); }

type_state_freeze::~type_state_freeze() { freezes.fetch_sub(1); }

bool type_state_frozen() { return freezes.load() > 0; }

void require_type_state_unfrozen() {
    if (type_state_frozen()) throw state_error("计算任务进行中，不能更改彩种、玩法或数据设置。");
}

type_level_inputs_writer::type_level_inputs_writer() { require_type_state_unfrozen(); }

type_level_inputs_writer::~type_level_inputs_writer() { note_type_level_inputs(); }
