#pragma once
// The filtering run as the combination window starts it (its filter_run step): the window's typed
// request (filter_request_for) run as a long job with its progress bar. The step returns the
// passing bets and the window puts them into the bet list; a cancelled or failed run returns none
// (completed false), so the bet list stays as it was.
#include <cstdint>
#include <functional>

#include "combination/filter_run.h"

filter_outcome run_filter_step(const filter_request& request);

// Where the random pick takes its seed (the clock by default; tests fix it).
std::function<uint64_t()>& filter_seed_source();

inline constexpr const char* filter_wait_text = "正在过滤中，请稍候...";
inline constexpr const char* no_candidates_text = "没有可供过滤的组号";
