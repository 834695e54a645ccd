#pragma once
// Runs of the tester over every candidate of a type, on one thread or several.
#include <cstdint>

#include "combination/candidate_space.h"
#include "combination/compiled_conditions.h"
#include "core/store/t_s_dm.h"

// The number of candidates of the space that condition n refuses. Each of `threads` workers tests
// with its own candidate_context, a copy of `working` (which nothing may change while the run
// goes on: the caller waits for it); the workers take shares of two first numbers one at a time,
// so the count is the same on any number of threads. An error raised on a worker is raised again
// here once all have stopped. The evaluation context must be ready; the type-level state is frozen
// while the run goes on.
int64_t count_refused(const compiled_conditions& set, int32_t n, const candidate_space& space, const t_s_dm& working,
                      int threads);
