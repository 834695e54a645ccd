#pragma once
// Whether the indicator and formula engines are ready for the current lottery type and play way,
// and whether a job is evaluating on several threads.
//
// The engines keep tables derived from the type-level inputs (the zone tables from the main range,
// the operator table, the formula hook). The routine that builds them marks the context ready; a
// writer of the inputs (the working-set rebuild, the switch of the lottery type) reports its change
// here, and when the values really changed the context is stale until it is prepared again.
// Evaluation doors check this and raise state_error instead of computing with stale tables.
//
// While a job runs, the type-level state it reads is frozen: its writers raise state_error.
#include <cstdint>

// The type-level values the engines' tables depend on.
struct type_level_inputs {
    int lottery_type = -1;
    int type_main_count = 0;
    int type_extra_count = 0;
    int main_min = 0;
    int main_max = 0;
    int type_extra_min = 0;
    int type_extra_max = 0;
    int work_main_count = 0;
    int work_extra_count = 0;
    bool operator==(const type_level_inputs&) const = default;
};

// The values as the globals hold them now.
type_level_inputs current_type_level_inputs();

// Called by the writers of the inputs after they ran (also after they raised): when the values
// differ from those seen last, the evaluation context goes stale.
void note_type_level_inputs();

// Called by the routine that readies the engines once everything derived from the inputs is built.
void mark_evaluation_context_ready();
// Back to "not set up" (tests; a start that failed before the engines were ready).
void discard_evaluation_context();

// Raises the state_error of an evaluation before the context is ready.
[[noreturn]] void raise_evaluation_not_ready();

bool evaluation_context_ready();

// state_error with a Chinese message when the engines are not ready for the current inputs.
inline void require_evaluation_context() {
    if (!evaluation_context_ready()) raise_evaluation_not_ready();
}

// Freezes the type-level state for its lifetime (jobs hold one while their workers run; nesting is
// allowed).
class type_state_freeze {
public:
    type_state_freeze();
    ~type_state_freeze();
    type_state_freeze(const type_state_freeze&) = delete;
    type_state_freeze& operator=(const type_state_freeze&) = delete;
};

bool type_state_frozen();

// state_error when a job is running; the writers of type-level state call this before they write.
void require_type_state_unfrozen();

// Runs note_type_level_inputs() when the scope ends, also when the writer raised.
class type_level_inputs_writer {
public:
    type_level_inputs_writer();
    ~type_level_inputs_writer();
    type_level_inputs_writer(const type_level_inputs_writer&) = delete;
    type_level_inputs_writer& operator=(const type_level_inputs_writer&) = delete;
};
