#pragma once
// The one routine that makes the indicator and formula engines ready for the current lottery type,
// play way, number order and interval processing. Evaluating before it ran, or after the type or
// the play way changed the counts or the main range without it running again, raises state_error
// (store/evaluation_state.h) instead of computing with stale tables. The doors are the
// lookups by code, the compilers, the interpreter, value_at/series_of and jobs; a tree compiled
// earlier and evaluated directly is not checked again on every draw (that is the hot path).
//
// What it readies: the zone tables over the working main range, the operator table of both
// compilers, the formula hook through which the indicator families evaluate prediction formulas,
// and the record of the working counts and ranges it was readied for. The cold/warm/hot rules and
// the other type-level globals are read where they are used; a job freezes them while it runs.

// Runs at start-up right after the first rebuild of the working set, and after every change of the
// type, play way, order or interval. state_error while a job runs.
void prepare_evaluation_context();

// What every change of the data view runs: rebuild_work_set, then prepare_evaluation_context. When
// the rebuild raises, the context is still prepared for whatever the globals hold now, and the
// rebuild's error is raised again.
void rebuild_work_set_and_context();
