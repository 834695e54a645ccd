#pragma once
// The plan optimiser: the first plan parameter, from a start value on and wrapping past the last
// combination, whose tickets (or compounds) over the conditions' draws satisfy every condition.
// The candidates are judged on all job threads; the result is the first passing one in that
// order whatever the number of threads.
#include <cstdint>
#include <vector>

#include "prediction/optimiser_conditions.h"
#include "prediction/recommendation_rules.h"

class job_control;

struct optimiser_request {
    bool compound = false;
    int32_t lucky_number = 8;
    int32_t tickets_per_draw = 100;    // single mode
    int32_t compound_main_count = 0;   // compound mode
    int32_t compound_extra_count = 0;  // compound mode
    std::vector<tdztj_cond> conditions;
    int32_t start_param = 1;  // the first candidate, 1..C
    int threads = 1;
};

enum class optimiser_end { found, not_found, stopped };

struct optimiser_outcome {
    optimiser_end end = optimiser_end::not_found;
    int32_t param = -1;                 // the found parameter
    std::vector<int32_t> match_counts;  // per condition, for the found parameter
};

// Tries the C - 1 parameters start, start + 1, .. (C follows by 1). A cancel through the control
// ends the search as stopped, whatever the candidate under way counted. The control's total is
// the number of candidates, its progress the candidates judged. range_error when a compound size
// exceeds its zone. Reads work_set (the job's copies) through the context.
optimiser_outcome search_plan_param(const recommendation_context& ctx, const optimiser_request& request,
                                    job_control* control = nullptr);

// "推荐号码个数超出号码范围" with the zone's size.
std::string compound_size_text(int zone_size);
