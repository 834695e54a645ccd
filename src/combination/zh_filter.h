#pragma once
// The filtering run as the combination window starts it (its filter_run step): the options read
// from the window (optional and fixed numbers, the three boxes, the total tolerance, the random
// pick of 机选组号 / 过滤后机选), the run as a long job with its progress bar, and the passing bets
// handed over to the bet list. A cancelled or failed run leaves the bet list as it was.
#include <cstdint>
#include <functional>

#include "combination/compiled_conditions.h"
#include "combination/zh_model.h"

void run_filter_step(zh_model& window, const compiled_conditions& set, zh_filter_start start);

// Where the random pick takes its seed (the clock by default; tests fix it).
std::function<uint64_t()>& filter_seed_source();

inline constexpr const char* filter_wait_text = "正在过滤中，请稍候...";
inline constexpr const char* no_candidates_text = "没有可供过滤的组号";
