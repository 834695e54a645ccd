#pragma once
// Running evaluations the way worker jobs do: on several threads at once, each with its own copy of
// work_set, and on a thread whose stack is as small as a worker's.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "store/t_s_dm.h"

// value_of() on every row of work_set, row r at index r - 1, computed by an evaluation job on
// `threads` workers: each evaluates on its own copy of work_set through scoped_work_set, the row
// current. The evaluation context must be ready. An error on any worker is raised again here.
std::vector<double> values_on_threads(int threads, const std::function<double()>& value_of);

// Runs job on a new thread with a stack of stack_bytes and waits for it; an error of the job is
// raised again here.
void run_on_stack(std::size_t stack_bytes, const std::function<void()>& job);

// The stack of the program's worker threads.
constexpr std::size_t worker_stack_bytes = std::size_t{1} << 20;
