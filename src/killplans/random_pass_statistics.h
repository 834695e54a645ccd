#pragma once
// The texts of "随机统计演绎": each chosen plan of 不定位杀号 is filled with random formulas r times;
// every pass is counted like 统计 (first pass), the passes of a plan are condensed (second pass) and
// the plans together (third pass).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "killplans/plan_evaluation.h"

struct random_pass_request {
    int32_t plan_from = 1;
    int32_t plan_to = 5;
    std::string formulas = "60";  // the text of "使用公式个数"
    int32_t passes = 5;           // r
    int32_t last_rows = 1;        // q, the forecast row included
    int32_t n = 0;                // the draw rows the grid shows
    std::string code = "z_hw";
    // The three passes' ranges as the edits hold them.
    std::string first_from = "8", first_to = "100";
    std::string second_from = "1", second_to = "100";
    std::string third_from = "2", third_to = "100";
    bool two_digits = true;
};

struct random_pass_hooks {
    // Randomises plan p (1-based) and evaluates it; the grid to read, or null when the run ends.
    std::function<const plan_grid*(int32_t plan, int32_t pass)> evaluate;
    std::function<bool()> stop_requested;
    std::function<void(const std::string&)> line;
};

// Checks every parameter (conversion_error for a text that is no whole number, state_error with the
// rows message, range_error for a plan outside 1..10) before any line or pass; then writes the
// lines as they come. False when a stop ended the run early.
bool run_random_pass_statistics(const random_pass_request& request, const random_pass_hooks& hooks);
