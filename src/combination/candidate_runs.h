#pragma once
// Runs of the tester over every candidate of a type, on the workers of an evaluation job: how many
// candidates each condition refuses on its own.
#include <cstdint>
#include <optional>
#include <vector>

#include "combination/candidate_space.h"
#include "combination/compiled_conditions.h"
#include "store/evaluation_job.h"
#include "store/t_s_dm.h"

// For each condition number of `conditions` (canonical numbering), the number of candidates of the
// space it refuses, tested as evalzh judges one condition alone. One pass over the candidates tests
// them all; the workers take shares of two first numbers, so the counts are the same on any number
// of threads. The history is `working` up to its first placeholder or forecast row (and at most
// history_rows rows when that is not negative), copied: nothing need hold still while the run goes
// on but the conditions. An error raised on a worker is raised
// again here once all have stopped; nothing when the control was cancelled. The evaluation context
// must be ready; the type-level state is frozen while the run goes on.
std::optional<std::vector<int64_t>> count_refused_each(const compiled_conditions& set,
                                                       const std::vector<int32_t>& conditions,
                                                       const candidate_space& space, const t_s_dm& working, int threads,
                                                       job_control* control = nullptr, int32_t history_rows = -1);

// The same for one condition.
int64_t count_refused(const compiled_conditions& set, int32_t n, const candidate_space& space, const t_s_dm& working,
                      int threads);
